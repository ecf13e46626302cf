// Summing the decimal digits of a text.
#ifndef DIGITSUM_GET_SUM_H
#define DIGITSUM_GET_SUM_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Sum of the decimal digits '0'..'9' in text, each digit counted on its own
// ("12" sums to 3); other characters, bytes of 128 and above included, are
// skipped.  Sets *found to 1 when a digit is met and never clears it.
// Recurses once per character.
int get_sum(const char *text, int *found);

COLLECTION_END_DECLS

#endif // DIGITSUM_GET_SUM_H
