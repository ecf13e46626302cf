// String primitives working in place on the caller's NUL-terminated strings.
// They allocate nothing; every pointer they return points into the caller's
// string.  str_squeeze and rem_sstr take str_len, str_cpy and sub_str from
// the string library (str_lib.h).
#ifndef STR_PRIMITIVES_H
#define STR_PRIMITIVES_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Reduces every run of equal neighbouring characters of str to one
// character ("aaab" -> "ab").  Returns str.
char *str_squeeze(char *str);

// Appends at most n characters of src to the end of dst and terminates it;
// n of 0 or less appends nothing.  dst must have room for the result.
// Returns a pointer to the new terminator of dst.
char *snappend(char *dst, const char *src, int n);

// Removes the first occurrence of part from str, moving the rest of str to
// the left.  Returns a pointer to where the occurrence began, or null (str
// left unchanged) when part does not occur or is empty.
char *rem_sstr(char *str, const char *part);

// Pointer to the first character of str equal to the low 8 bits of c; for
// 0 that is the terminator.  Null when the character does not occur.
char *chr_add_instr(const char *str, int c);

COLLECTION_END_DECLS

#endif // STR_PRIMITIVES_H
