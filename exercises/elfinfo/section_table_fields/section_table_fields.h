/* The fields of an ELF file header that locate its section header table. */
#ifndef SECTION_TABLE_FIELDS_H
#define SECTION_TABLE_FIELDS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct section_table {
    uint64_t shoff;     /* e_shoff: file offset of the section header table */
    uint16_t shentsize; /* e_shentsize: size of one section header */
    uint16_t shnum;     /* e_shnum: number of section headers */
    uint16_t shstrndx;  /* e_shstrndx: index of the section name table */
};

/* section_table_fields - read e_shoff, e_shentsize, e_shnum and e_shstrndx
 * from the first size bytes of an ELF file.
 *
 * Reads the header in the layout of its class (byte 4: 1 for 32-bit, 52
 * bytes; 2 for 64-bit, 64 bytes) and the byte order of its data encoding
 * (byte 5: 1 little-endian, 2 big-endian), whatever the machine running it
 * uses. Returns 1 and fills *out when the bytes start with the magic
 * 7f 'E' 'L' 'F', name a known class and encoding, and hold the whole
 * header of that class. Otherwise returns 0 and leaves *out untouched.
 * Reads nothing beyond bytes[size - 1]; prints nothing. */
int section_table_fields(const unsigned char *bytes, size_t size, struct section_table *out);

#ifdef __cplusplus
}
#endif

#endif /* SECTION_TABLE_FIELDS_H */
