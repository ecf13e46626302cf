/* elfinfo/section_table_fields, a wrong answer: the fields are copied with
 * memcpy, in the byte order of the machine running it (little-endian on
 * x86), so every big-endian header comes out byte-swapped.
 *
 * Fails: the header of a 32-bit big-endian relocatable object (PowerPC)
 */
#include <string.h>
#include "section_table_fields.h"

int section_table_fields(const unsigned char *bytes, size_t size, struct section_table *out) {
    if (size < 6 || memcmp(bytes, "\177ELF", 4) != 0)
        return 0;
    if ((bytes[4] != 1 && bytes[4] != 2) || (bytes[5] != 1 && bytes[5] != 2))
        return 0;
    if (bytes[4] == 1) {
        uint32_t shoff;
        if (size < 52)
            return 0;
        memcpy(&shoff, bytes + 32, 4);
        out->shoff = shoff;
        memcpy(&out->shentsize, bytes + 46, 2);
        memcpy(&out->shnum, bytes + 48, 2);
        memcpy(&out->shstrndx, bytes + 50, 2);
    } else {
        if (size < 64)
            return 0;
        memcpy(&out->shoff, bytes + 40, 8);
        memcpy(&out->shentsize, bytes + 58, 2);
        memcpy(&out->shnum, bytes + 60, 2);
        memcpy(&out->shstrndx, bytes + 62, 2);
    }
    return 1;
}
