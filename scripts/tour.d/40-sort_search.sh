# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# libsortsearch: read, quicksort, print and search six typed numbers
# The program supplies my_atoi (built from strings/companions/my_atoi.cpp); the library
# finds it when it is loaded (i386).
tour_work sort_search
write_source "$work/session.c" <<'C'
#include <stdio.h>
#include <my_atoi.h>
#include <sortsearch.h>
int main(void) {
    int arr[16], n = 0;
    input(arr, &n, 16);
    quicksort(arr, 0, n - 1);
    display_array(arr, n);
    printf("\nbinary_search(42) = %d, linear_search(7) = %d\n",
           binary_search(arr, 0, n - 1, 42), linear_search(arr, n, 7));
    return 0;
}
C
companion 32 strings/companions/my_atoi.cpp "$work" -Istrings/include
run "${cc32[@]}" -Idist/include/sort_search -Idist/include -Istrings/include "$work/session.c" \
    "$work/my_atoi.o" -Ldist/lib -l:libsortsearch.so -Wl,-rpath,dist/lib -o "$work/session"
type_in '6\n42\n-7\n13\noops\n0\n99\n' "${run32[@]}" "$work/session"
notice "my_atoi reads \"oops\" as -1, its answer for anything not a number, so -1 is sorted with the rest;" \
    "the searches answer an index of the sorted array, or -1"
