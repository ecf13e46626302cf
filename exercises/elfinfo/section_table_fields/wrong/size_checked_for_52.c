/* elfinfo/section_table_fields, a wrong answer: the size is checked against
 * the 32-bit header's 52 bytes whatever the class, so a 64-bit header cut
 * short is read past its end.
 *
 * Fails: the x86-64 library's header cut to 52 bytes (a 32-bit header's size, too short for a 64-bit one)
 */
#include "section_table_fields.h"

static uint64_t number_at(const unsigned char *p, int width, int big) {
    uint64_t value = 0;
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
    int is64 = bytes[4] == 2;
    int at = is64 ? 58 : 46;
    out->shoff = number_at(bytes + (is64 ? 40 : 32), is64 ? 8 : 4, big);
    out->shentsize = (uint16_t)number_at(bytes + at, 2, big);
    out->shnum = (uint16_t)number_at(bytes + at + 2, 2, big);
    out->shstrndx = (uint16_t)number_at(bytes + at + 4, 2, big);
    return 1;
}
