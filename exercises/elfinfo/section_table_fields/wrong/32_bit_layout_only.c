/* elfinfo/section_table_fields, a wrong answer: every header is read
 * through the 32-bit layout, as the viewer elfinfo does, so 64-bit headers
 * give the wrong fields.
 *
 * Fails: the header of a 64-bit little-endian shared library (x86-64)
 */
#include "section_table_fields.h"

static unsigned number_at(const unsigned char *p, int width, int big) {
    unsigned value = 0;
    for (int i = 0; i < width; i++)
        value = (value << 8) | p[big ? i : width - 1 - i];
    return value;
}

int section_table_fields(const unsigned char *bytes, size_t size, struct section_table *out) {
    if (size < 52 || bytes[0] != 0x7f || bytes[1] != 'E' || bytes[2] != 'L' || bytes[3] != 'F')
        return 0;
    if ((bytes[4] != 1 && bytes[4] != 2) || (bytes[5] != 1 && bytes[5] != 2))
        return 0;
    int big = bytes[5] == 2;
    out->shoff = number_at(bytes + 32, 4, big);
    out->shentsize = (uint16_t)number_at(bytes + 46, 2, big);
    out->shnum = (uint16_t)number_at(bytes + 48, 2, big);
    out->shstrndx = (uint16_t)number_at(bytes + 50, 2, big);
    return 1;
}
