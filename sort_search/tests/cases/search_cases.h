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
     "the midpoint meets the second 2 first",
     5,
     {1, 2, 2, 2, 3},
     2,
     1,
     2},
    {"first_element", "the first element", 5, {1, 2, 2, 2, 3}, 1, 0, 0},
    {"last_element", "the last element", 5, {1, 2, 2, 2, 3}, 3, 4, 4},
    {"below_first", "below every element", 5, {1, 2, 2, 2, 3}, 0, -1, -1},
    {"above_last", "above every element", 5, {1, 2, 2, 2, 3}, 9, -1, -1},
    {"gap_between", "between two elements", 4, {1, 3, 5, 7}, 4, -1, -1},
    {"negative_values", "negative values", 5, {-9, -4, -1, 0, 6}, -4, 1, 1},
    {"single_hit", "one element, found", 1, {5}, 5, 0, 0},
    {"single_miss", "one element, not found", 1, {5}, 4, -1, -1},
    {"extremes", "the largest int", 3, {-2147483647 - 1, 0, 2147483647}, 2147483647, 2, 2},
    {"two_elements_right", "the right one of two", 2, {3, 8}, 8, 1, 1},
    {"eight_elements_every_step", "three halvings", 8, {1, 3, 5, 7, 9, 11, 13, 15}, 13, 6, 6},
    {"empty", "an empty array", 0, {0}, 1, -1, -1},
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
    {"subrange_below", "the key lies only below the range", 6, {1, 2, 3, 4, 5, 6}, 2, 4, 1, -1},
    {"subrange_above", "the key lies only above the range", 6, {1, 2, 3, 4, 5, 6}, 2, 4, 6, -1},
    {"subrange_hit", "inside the range", 6, {1, 2, 3, 4, 5, 6}, 2, 4, 4, 3},
    {"empty_range_null_array", "an empty range is never read", 0, {0}, 0, -1, 7, -1},
    {"reversed_range_null_array", "a reversed empty range is never read", 0, {0}, 5, 2, 7, -1},
};

#endif // SORTSEARCH_SEARCH_CASES_H
