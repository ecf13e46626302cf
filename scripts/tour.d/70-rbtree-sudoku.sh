# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# red-black insertion and removal, then the three sudoku validators
# Insertion runs on the staged x86-64 modules, removal on the staged i386
# fix-up; the caller's side of the tree (search, rotations, printer, ...) is
# built from its companion sources. The three i386 validator modules then
# link into one program and share its grid.
tour_work rbtree-sudoku
rb=DS/Assignments/Assignment2/RBTree
inc=(-Idist/include/rbtree -Idist/include -I"$rb/companions")
write_source "$work/insert.c" <<'C'
#include <stdio.h>
#include <rb_tree.h>
int main(void) {
    static const int keys[] = {10, 20, 30, 15, 25, 5, 1};
    RBNode *root = NULL;
    for (unsigned i = 0; i < sizeof keys / sizeof *keys; ++i) {
        RBNode *n = rb_new_node(keys[i]);
        root = BST_insert_node(root, n);
        root = fix_insert_violations(root, n);
        printf("insert %-3d ", keys[i]);
        rb_print(root);
    }
    rb_free(root);
    return 0;
}
C
for unit in search_node rotate_left rotate_right rb_new_node rb_print rb_free; do
    companion 64 "$rb/companions/$unit.cpp" "$work/c64" "${inc[@]}" -I"$rb/src"
done
run gcc -no-pie "${inc[@]}" "$work/insert.c" dist/obj/bst_insert_unit.o dist/obj/rb_insert_fix.o \
    "$work"/c64/*.o -o "$work/insert"
run "$work/insert"
write_source "$work/remove.c" <<'C'
#include <stdio.h>
#include <rb_tree.h>
int main(void) {
    static const int keys[] = {10, 20, 30, 15, 25, 5, 1}, gone[] = {1, 20, 5, 10};
    RBNode *root = NULL;
    for (unsigned i = 0; i < sizeof keys / sizeof *keys; ++i)
        rb_insert(&root, rb_new_node(keys[i]));
    for (unsigned i = 0; i < sizeof gone / sizeof *gone; ++i) {
        rb_remove(&root, gone[i]); /* successor swap, then fix_delete_violations */
        printf("remove %-3d ", gone[i]);
        rb_print(root);
    }
    rb_free(root);
    return 0;
}
C
for src in "$rb"/companions/*.cpp "$rb/src/BST_insert_node.cpp" "$rb/src/fix_insert_violations.cpp"; do
    companion 32 "$src" "$work/c32" "${inc[@]}" -I"$rb/src"
done
run "${cc32[@]}" -no-pie "${inc[@]}" "$work/remove.c" dist/obj/rb_delete_fix.o "$work"/c32/*.o \
    -o "$work/remove"
run "${run32[@]}" "$work/remove"
write_source "$work/sudoku.c" <<'C'
#include <stdio.h>
#include <sudoku.h>
static const int solved[9][9] = {
    {5, 3, 4, 6, 7, 8, 9, 1, 2}, {6, 7, 2, 1, 9, 5, 3, 4, 8}, {1, 9, 8, 3, 4, 2, 5, 6, 7},
    {8, 5, 9, 7, 6, 1, 4, 2, 3}, {4, 2, 6, 8, 5, 3, 7, 9, 1}, {7, 1, 3, 9, 2, 4, 8, 5, 6},
    {9, 6, 1, 5, 3, 7, 2, 8, 4}, {2, 8, 7, 4, 1, 9, 6, 3, 5}, {3, 4, 5, 2, 8, 6, 1, 7, 9}};
static void report(const char *title) {
    static const char *names[] = {"row", "column", "sub-grid"};
    void *(*const checks[])(void *) = {validate_row, validate_column, validate_submatrix};
    int bad = 0;
    printf("%-22s", title);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 9; ++i) {
            arg a = {k == 0 ? i : k == 1 ? 0 : i / 3 * 3, k == 0 ? 0 : k == 1 ? i : i % 3 * 3};
            if (!checks[k](&a))
                printf(" %s %d", names[k], i + 1), ++bad;
        }
    printf(bad ? " not valid\n" : " all 27 units valid\n");
}
int main(void) {
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            arr[r][c] = solved[r][c];
    report("solved grid:");
    arr[4][4] = 3;
    report("centre cell set to 3:");
    return 0;
}
C
run "${cc32[@]}" -no-pie -Idist/include/sudoku -Idist/include "$work/sudoku.c" \
    dist/obj/validate_row_unit.o dist/obj/validate_column_unit.o \
    dist/obj/validate_submatrix_unit.o -o "$work/sudoku"
run "${run32[@]}" "$work/sudoku"
notice "inserting 10 20 30 in order rotates once and 20 becomes the root, black with two red children"
