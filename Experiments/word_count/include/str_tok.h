// Cutting a string at its first delimiter.
#ifndef WORD_COUNT_STR_TOK_H
#define WORD_COUNT_STR_TOK_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Overwrites the first character of str that occurs in delim with the
// terminator and returns str.  Keeps no position between calls and does not
// skip leading delimiters: a str that begins with a delimiter becomes empty,
// a str without any (or an empty delim) comes back unchanged.
char *str_tok(char *str, const char *delim);

COLLECTION_END_DECLS

#endif // WORD_COUNT_STR_TOK_H
