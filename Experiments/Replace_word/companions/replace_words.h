// Replacement of a word inside one piece of text of the word replacement tool.
#ifndef REPLACE_WORD_REPLACE_WORDS_H
#define REPLACE_WORD_REPLACE_WORDS_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Size of the tool's line buffer: a piece holds at most 999 characters.
enum { REPLACE_LINE_SIZE = 1000 };

// Replaces, left to right, every occurrence of oldword in line (a buffer of
// REPLACE_LINE_SIZE bytes) by newword.  Occurrences are plain text matches
// (not only whole words) and do not overlap; the replaced text is never
// searched again.  An empty oldword matches nowhere.  When a replacement
// would make the text longer than REPLACE_LINE_SIZE - 1 characters, it and
// every later occurrence are left as they are, so no character is lost.
// Returns the number of replacements made.
int replace_words(char *line, const char *oldword, const char *newword);

COLLECTION_END_DECLS

#endif // REPLACE_WORD_REPLACE_WORDS_H
