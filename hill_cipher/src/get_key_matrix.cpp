/*
 * Gives the header's internal-linkage read_key_matrix one externally linkable entry point.
 */
#include "get_key_matrix.h"

#include "key_dialogue.h"

int get_key_matrix(int row, int col, int *key_matrix) {
    return read_key_matrix(row, col, key_matrix);
}
