// The project's own small string library (libstr): length, forward copy and
// substring search over NUL-terminated strings of 8-bit characters.
#ifndef STR_LIB_H
#define STR_LIB_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Number of characters before the terminator of s.
COLLECTION_API int str_len(const char *s);

// Copies src, terminator included, to dst, one character at a time from the
// first one forward, so a source lying after the destination inside the same
// string (an overlapping move to the left) is copied correctly.  Returns dst.
COLLECTION_API char *str_cpy(char *dst, const char *src);

// Pointer to the first occurrence of part inside s, or null when part does
// not occur; an empty part occurs nowhere.
COLLECTION_API char *sub_str(const char *s, const char *part);

COLLECTION_END_DECLS

#endif // STR_LIB_H
