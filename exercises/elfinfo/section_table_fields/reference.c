/* elfinfo/section_table_fields, a correct answer: check the identification
 * bytes and the size, then assemble each field from its bytes in the file's
 * own byte order, at the offsets of its class. */
#include "section_table_fields.h"

enum { class_32 = 1, class_64 = 2, little_endian = 1, big_endian = 2 };

/* The width-byte unsigned number at p, in the given byte order. Built one
 * byte at a time, so the machine's own byte order never matters. */
static uint64_t number_at(const unsigned char *p, int width, int order) {
    uint64_t value = 0;
    for (int i = 0; i < width; i++) {
        int at = order == little_endian ? width - 1 - i : i; /* most significant first */
        value = (value << 8) | p[at];
    }
    return value;
}

int section_table_fields(const unsigned char *bytes, size_t size, struct section_table *out) {
    /* The identification: magic, class (byte 4), data encoding (byte 5). */
    if (size < 6 || bytes[0] != 0x7f || bytes[1] != 'E' || bytes[2] != 'L' || bytes[3] != 'F')
        return 0;
    int elf_class = bytes[4], order = bytes[5];
    if (elf_class != class_32 && elf_class != class_64)
        return 0;
    if (order != little_endian && order != big_endian)
        return 0;

    /* Offsets of the fields in the 32-bit header (52 bytes) and in the
     * 64-bit one (64 bytes), where e_entry, e_phoff and e_shoff are 8 bytes
     * wide and move everything after them. */
    size_t header_size = elf_class == class_32 ? 52 : 64;
    if (size < header_size)
        return 0;
    int shoff_at = elf_class == class_32 ? 32 : 40;
    int shoff_width = elf_class == class_32 ? 4 : 8;
    int shentsize_at = elf_class == class_32 ? 46 : 58;

    out->shoff = number_at(bytes + shoff_at, shoff_width, order);
    out->shentsize = (uint16_t)number_at(bytes + shentsize_at, 2, order);
    out->shnum = (uint16_t)number_at(bytes + shentsize_at + 2, 2, order);
    out->shstrndx = (uint16_t)number_at(bytes + shentsize_at + 4, 2, order);
    return 1;
}
