// Cases of merge: an array holding two sorted runs, the range to merge and
// the whole array afterwards. Valid C and C++: the library's tests and the
// graded exercise sort/merge read the same rows.
#ifndef SORTSEARCH_MERGE_CASES_H
#define SORTSEARCH_MERGE_CASES_H

enum { merge_case_room = 8 };

struct merge_case {
    const char *name;  // an identifier: the test's name
    const char *title; // what the case is, in words
    int count;         // elements of arr (and of after)
    int arr[merge_case_room];
    int low, mid, high;
    int after[merge_case_room];
};

static const struct merge_case merge_cases[] = {
    {"interleaved", "merge 1 4 7 with 2 3 9", 6, {1, 4, 7, 2, 3, 9}, 0, 2, 5, {1, 2, 3, 4, 7, 9}},
    {"right_first",
     "merge 5 6 with 1 2 (the right run goes first)",
     4,
     {5, 6, 1, 2},
     0,
     1,
     3,
     {1, 2, 5, 6}},
    {"left_first", "merge 1 2 with 5 6 (already in order)", 4, {1, 2, 5, 6}, 0, 1, 3, {1, 2, 5, 6}},
    {"uneven_runs",
     "merge a run of one (2) with a run of four (1 3 4 5)",
     5,
     {2, 1, 3, 4, 5},
     0,
     0,
     4,
     {1, 2, 3, 4, 5}},
    {"subrange",
     "merge [1..2] with [3..4] of 9 4 8 0 3, leaving 9 alone",
     5,
     {9, 4, 8, 0, 3},
     1,
     2,
     4,
     {9, 0, 3, 4, 8}},
    {"left_run_outlasts_right",
     "merge 3 8 9 with 1 (the left run is copied last)",
     4,
     {3, 8, 9, 1},
     0,
     2,
     3,
     {1, 3, 8, 9}},
    {"equal_values", "merge 2 2 5 with 2 5 (ties)", 5, {2, 2, 5, 2, 5}, 0, 2, 4, {2, 2, 2, 5, 5}},
    {"negative_and_extremes",
     "merge -2147483648 0 with -5 2147483647",
     4,
     {-2147483647 - 1, 0, -5, 2147483647},
     0,
     1,
     3,
     {-2147483647 - 1, -5, 0, 2147483647}},
    {"empty_left_run",
     "an empty left run (low 1, mid 0) changes nothing",
     3,
     {3, 2, 1},
     1,
     0,
     2,
     {3, 2, 1}},
    {"empty_right_run",
     "an empty right run (mid = high) changes nothing",
     3,
     {3, 2, 1},
     0,
     2,
     2,
     {3, 2, 1}},
};

#endif // SORTSEARCH_MERGE_CASES_H
