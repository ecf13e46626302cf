/* elfinfo/section_table_fields: write section_table_fields here, then grade it:
 *
 *     dist/bin/grade elfinfo/section_table_fields solution.c
 *
 * README.md beside this file says what section_table_fields must do. */
#include "section_table_fields.h"

int section_table_fields(const unsigned char *bytes, size_t size, struct section_table *out) {
    /* Write the reader here; -1 is no answer at all. */
    (void)bytes;
    (void)size;
    (void)out;
    return -1;
}
