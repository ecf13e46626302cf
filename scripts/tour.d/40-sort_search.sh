# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# libsortsearch: read, quicksort, print and search six typed numbers
# The sort_search example (i386) does not define my_atoi: the shipped one
# from the strings companions is linked in, and the library finds it when it
# is loaded.
example i386 sort_search
notice "my_atoi reads \"oops\" as -1, its answer for anything not a number, so -1 is sorted with the rest;" \
    "the searches answer an index of the sorted array, or -1"
