// The integer parser shared by the interactive units of the collection.
//
// Every number typed at a prompt (array counts and elements, key matrix
// entries) is one line read with fgets and handed to my_atoi.
#ifndef MY_ATOI_H
#define MY_ATOI_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// my_atoi - value of one typed line.
//
// Accepts optional leading blanks or tabs, an optional '+' or '-', one or
// more decimal digits, optional trailing blanks, tabs or a carriage return,
// and an optional final newline; nothing else. Returns the value when it lies
// in the 32-bit signed range, and -1 for everything else: a null pointer
// (end of input, never dereferenced), an empty or blank line, stray
// characters, a lone sign, or a value beyond the range.
COLLECTION_API int my_atoi(const char *text);

COLLECTION_END_DECLS

#endif // MY_ATOI_H
