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
    {"interleaved", "interleaved runs", 6, {1, 4, 7, 2, 3, 9}, 0, 2, 5, {1, 2, 3, 4, 7, 9}},
    {"right_first", "the right run goes first", 4, {5, 6, 1, 2}, 0, 1, 3, {1, 2, 5, 6}},
    {"left_first", "runs already in order", 4, {1, 2, 5, 6}, 0, 1, 3, {1, 2, 5, 6}},
    {"uneven_runs",
     "a run of one before a run of four",
     5,
     {2, 1, 3, 4, 5},
     0,
     0,
     4,
     {1, 2, 3, 4, 5}},
    {"subrange", "a range that does not start at 0", 5, {9, 4, 8, 0, 3}, 1, 2, 4, {9, 0, 3, 4, 8}},
    {"left_run_outlasts_right",
     "the left run outlasts the right one",
     4,
     {3, 8, 9, 1},
     0,
     2,
     3,
     {1, 3, 8, 9}},
    {"equal_values",
     "equal values: ties take the left run",
     5,
     {2, 2, 5, 2, 5},
     0,
     2,
     4,
     {2, 2, 2, 5, 5}},
    {"negative_and_extremes",
     "the extremes of int",
     4,
     {-2147483647 - 1, 0, -5, 2147483647},
     0,
     1,
     3,
     {-2147483647 - 1, -5, 0, 2147483647}},
    {"empty_left_run", "an empty left run changes nothing", 3, {3, 2, 1}, 1, 0, 2, {3, 2, 1}},
    {"empty_right_run", "an empty right run changes nothing", 3, {3, 2, 1}, 0, 2, 2, {3, 2, 1}},
};

#endif // SORTSEARCH_MERGE_CASES_H
