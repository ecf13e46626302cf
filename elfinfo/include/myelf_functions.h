// The two printers of the ELF viewer `elfinfo`.
//
// Both read the file through the 32-bit ELF layout (52-byte file header,
// 40-byte section headers) whatever its class byte says, take multi-byte
// fields in the host's byte order, and write tab-separated text to standard
// output. Neither validates the magic number.
#ifndef ELFINFO_MYELF_FUNCTIONS_H
#define ELFINFO_MYELF_FUNCTIONS_H

#include <stdio.h>

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// Prints the file header read from the start of `fp` ("-h"): the 16
// identification bytes, then each field by name from its table or as a
// number. A value missing from a name table prints nothing, not even a line
// end. Bytes a short file does not hold show as zero.
COLLECTION_API void elfhdr_print(FILE *fp);

// Prints the section header table of `fp` ("-S"): two heading lines, then
// one row per entry, `e_shnum` entries of 40 bytes each from `e_shoff`. The
// table ends early at the first entry the file does not hold in full.
COLLECTION_API void section_hdr_print(FILE *fp);

COLLECTION_END_DECLS

#endif // ELFINFO_MYELF_FUNCTIONS_H
