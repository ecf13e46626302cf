// Key matrix input of the Hill cipher.
#ifndef GET_KEY_MATRIX_H
#define GET_KEY_MATRIX_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// get_key_matrix - read a row x col key matrix from standard input.
//
// Prints "%dx%d key matrix\n", then for each entry, row after row, the
// prompt "key_matrix[%d][%d] : " and reads one line through my_atoi into
// key_matrix[i * col + j]. Echoes the matrix ("%d " per entry, a newline per
// row) and returns 1 when every entry was read. Returns 0, without the echo
// and leaving the later entries untouched, on end of input (reported as
// "Enter numbers") or on a line my_atoi refuses with -1 ("Not a valid no");
// both reports go through perror.
int get_key_matrix(int row, int col, int *key_matrix);

COLLECTION_END_DECLS

#endif // GET_KEY_MATRIX_H
