/*
 * Playground driver for the sudoku validators: the three object modules
 * share the grid arr, which the driver fills (load, set). Each validator is
 * run as a thread, as the collection's own checker runs them: the thread
 * starts at the validator with its arg record and its result comes back
 * through pthread_join. The picture marks the cells of the last check.
 */
#include <pthread.h>
#include <string.h>

#include "driver_commands.h"
#include "sudoku.h"

static int marked[9][9];    /* the cells of the last check */
static const char *verdict; /* its result, shown under the grid */

static void describe(kit_model *m) {
    kit_model_grid(m, "grid", &arr[0][0], &marked[0][0]);
}

/* Below the grid: the result of the last check. */
static void more(FILE *out, const kit_model *m) {
    (void)m;
    if (verdict)
        fprintf(out, "%s\n", verdict);
}

static void release(void) {
    memset(arr, 0, sizeof arr);
    memset(marked, 0, sizeof marked);
    verdict = NULL;
}

/* 81 values on the lines that follow; the grid changes only when all 81
 * are whole numbers from 0 to 9. */
static int run_load(const long long *v, int n) {
    (void)v;
    (void)n;
    int grid[81];
    int got = 0;
    char line[KIT_LINE_MAX];
    char *words[KIT_MAX_WORDS];
    while (got < 81) {
        int status = kit_read_line(stdin, line);
        if (status == 0)
            return kit_refuse("end of input before 81 values");
        int count = status < 0 ? 0 : kit_split_words(line, words, KIT_MAX_WORDS);
        for (int i = 0; i < count; i++) {
            long long value;
            if (got == 81 || !kit_parse_integer(words[i], &value) || value < 0 || value > 9)
                return kit_refuse("expected 81 values from 0 to 9");
            grid[got++] = (int)value;
        }
    }
    memcpy(arr, grid, sizeof arr);
    memset(marked, 0, sizeof marked);
    verdict = NULL;
    return KIT_DONE;
}

static int run_set(const long long *v, int n) {
    (void)n;
    if (v[0] > 8 || v[1] > 8)
        return kit_refuse("ROW and COL must be from 0 to 8");
    arr[v[0]][v[1]] = (int)v[2];
    memset(marked, 0, sizeof marked); /* the last check no longer applies */
    verdict = NULL;
    return KIT_DONE;
}

/* Runs one validator as a thread from (row, col) and marks what it checks:
 * the rest of the row, the rest of the column, or the 3 x 3 block. */
static int check(void *(*validate)(void *), const char *kind, long long row, long long col) {
    arg start = {(int)row, (int)col};
    pthread_t thread;
    void *result = NULL;
    if (pthread_create(&thread, NULL, validate, &start) == 0)
        pthread_join(thread, &result);
    else
        result = validate(&start); /* no thread to be had: check here */

    memset(marked, 0, sizeof marked);
    for (int r = 0; r < 9; r++)
        for (int c = 0; c < 9; c++)
            marked[r][c] = kind[0] == 'r'   ? r == row && c >= col
                           : kind[0] == 'c' ? c == col && r >= row
                                            : r >= row && r < row + 3 && c >= col && c < col + 3;
    static char text[96];
    snprintf(text, sizeof text, "%s from (%lld, %lld): %s", kind, row, col,
             result ? "valid, no value repeats" : "a value repeats (or lies outside 0..9)");
    verdict = text;
    kit_print_result(kind[0] == 'r'   ? "validate_row"
                     : kind[0] == 'c' ? "validate_column"
                                      : "validate_submatrix",
                     result ? 1 : 0);
    return KIT_DONE;
}

static int run_validate_row(const long long *v, int n) {
    (void)n;
    return check(validate_row, "row", v[0], v[1]);
}

static int run_validate_column(const long long *v, int n) {
    (void)n;
    return check(validate_column, "column", v[0], v[1]);
}

static int run_validate_submatrix(const long long *v, int n) {
    (void)n;
    return check(validate_submatrix, "sub-grid", v[0], v[1]);
}

static const kit_command commands[] = {
    {"load", "", "fill the grid: 81 values from 0 to 9, typed on the following lines", run_load, 0,
     0, 0, 0},
    {"set", "ROW COL VALUE", "put VALUE into one cell", run_set, 0, 9, 0, 0},
    {"validate_row", "ROW COL", "check row ROW from column COL (as a thread)", run_validate_row, 0,
     8, 0, 1},
    {"validate_column", "ROW COL", "check column COL from row ROW (as a thread)",
     run_validate_column, 0, 8, 0, 1},
    {"validate_submatrix", "ROW COL", "check the 3 x 3 block at ROW, COL (as a thread)",
     run_validate_submatrix, 0, 8, 0, 1},
};

PLAYGROUND_MAIN_MORE(
    "sudoku",
    "sudoku: the grid arr and the three validators (object modules); the playground fills arr",
    more)
