/* elfinfo/section_table_fields: read the four fields that locate the
 * section header table from an ELF file header's bytes. The task is in
 * README.md. */
#include "section_table_fields.h"

int section_table_fields(const unsigned char *bytes, size_t size, struct section_table *out) {
    /* Write the reader here; -1 is no answer at all. */
    (void)bytes;
    (void)size;
    (void)out;
    return -1;
}
