/*
 * Copies "dist" into 16 bytes, room for its terminator, and prints its length.
 */
#include <stdio.h>
#include <strings/str_lib.h>
int main(void) {
    char copy[16];
    str_cpy(copy, "dist");
    printf("%s %d\n", copy, str_len(copy));
    return 0;
}
