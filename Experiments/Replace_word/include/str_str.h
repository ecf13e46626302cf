// Plain left-to-right substring search of the word replacement tool.
#ifndef REPLACE_WORD_STR_STR_H
#define REPLACE_WORD_STR_STR_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Pointer to the first occurrence of substr in str, or null when there is
// none.  An empty substr occurs nowhere, also in an empty str.
char *str_str(const char *str, const char *substr);

COLLECTION_END_DECLS

#endif // REPLACE_WORD_STR_STR_H
