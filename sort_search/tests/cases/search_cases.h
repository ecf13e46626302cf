// Cases of the two searches: a sorted array, a key, and the index each search
// returns. Valid C and C++: the library's tests and the graded exercise
// sort/binary_search read the same rows.
#ifndef SORTSEARCH_SEARCH_CASES_H
#define SORTSEARCH_SEARCH_CASES_H

enum { search_case_room = 8 };

// A search of the whole array: linear_search over count elements,
// binary_search over [0, count - 1].
struct search_case {
    const char *name;  // an identifier: the test's name
    const char *title; // what the case is, in words
    int count;
    int arr[search_case_room];
    int key;
    int linear; // linear_search's answer
    int binary; // binary_search's answer
};

static const struct search_case search_cases[] = {
    {"repeated_key_midpoint_first",
     "search 2 in 1 2 2 2 3 (the midpoint meets index 2 first)",
     5,
     {1, 2, 2, 2, 3},
     2,
     1,
     2},
    {"first_element", "search 1 in 1 2 2 2 3", 5, {1, 2, 2, 2, 3}, 1, 0, 0},
    {"last_element", "search 3 in 1 2 2 2 3", 5, {1, 2, 2, 2, 3}, 3, 4, 4},
    {"below_first", "search 0 in 1 2 2 2 3 (below every element)", 5, {1, 2, 2, 2, 3}, 0, -1, -1},
    {"above_last", "search 9 in 1 2 2 2 3 (above every element)", 5, {1, 2, 2, 2, 3}, 9, -1, -1},
    {"gap_between", "search 4 in 1 3 5 7 (between two elements)", 4, {1, 3, 5, 7}, 4, -1, -1},
    {"negative_values", "search -4 in -9 -4 -1 0 6", 5, {-9, -4, -1, 0, 6}, -4, 1, 1},
    {"single_hit", "search 5 in the one-element array 5", 1, {5}, 5, 0, 0},
    {"single_miss", "search 4 in the one-element array 5", 1, {5}, 4, -1, -1},
    {"extremes",
     "search 2147483647 in -2147483648 0 2147483647",
     3,
     {-2147483647 - 1, 0, 2147483647},
     2147483647,
     2,
     2},
    {"two_elements_right", "search 8 in 3 8 (the right one of two)", 2, {3, 8}, 8, 1, 1},
    {"eight_elements_every_step",
     "search 13 in 1 3 5 7 9 11 13 15",
     8,
     {1, 3, 5, 7, 9, 11, 13, 15},
     13,
     6,
     6},
    {"empty", "search 1 in an empty array", 0, {0}, 1, -1, -1},
};

// binary_search over [low, high] only; arr may be null when the range is
// empty, since an empty range is never read.
struct search_range_case {
    const char *name;
    const char *title;
    int count; // elements of arr; 0 with a null arr
    int arr[search_case_room];
    int low, high, key;
    int binary;
};

static const struct search_range_case search_range_cases[] = {
    {"subrange_below",
     "search 1 in [2..4] of 1 2 3 4 5 6 (only outside the range)",
     6,
     {1, 2, 3, 4, 5, 6},
     2,
     4,
     1,
     -1},
    {"subrange_above",
     "search 6 in [2..4] of 1 2 3 4 5 6 (only outside the range)",
     6,
     {1, 2, 3, 4, 5, 6},
     2,
     4,
     6,
     -1},
    {"subrange_hit", "search 4 in [2..4] of 1 2 3 4 5 6", 6, {1, 2, 3, 4, 5, 6}, 2, 4, 4, 3},
    {"empty_range_null_array",
     "search 7 in the empty range [0..-1] of a null array",
     0,
     {0},
     0,
     -1,
     7,
     -1},
    {"reversed_range_null_array",
     "search 7 in the empty range [5..2] of a null array",
     0,
     {0},
     5,
     2,
     7,
     -1},
};

#endif // SORTSEARCH_SEARCH_CASES_H
