// libsortsearch: reading, printing, searching and sorting a caller-owned
// array of 32-bit signed integers.
//
// The library leaves my_atoi (the integer parser of every typed line) to be
// supplied by the program or another library when it is loaded.
// Ranges are inclusive index ranges: a whole array of n elements is
// [0, n - 1]. No operation allocates, grows or frees the caller's array.
#ifndef SORTSEARCH_H
#define SORTSEARCH_H

#include <collection_api.h>

COLLECTION_BEGIN_DECLS

// input - read a count and that many elements from standard input.
//
// Prompts "Enter number of elements in array : ", reads one line and stores
// its value through count; a typed count above capacity is lowered to
// capacity, so the array is never written past its room. Then prompts
// "Enter %d numbers : \n" with the stored count and reads one line per
// element. Every line goes through my_atoi unchecked: text that is not a
// number is stored as -1, and end of input reaches my_atoi as a null pointer
// (also -1). A count of 0 or less reads no element.
COLLECTION_API void input(int *arr, int *count, int capacity);

// display_array - print "Sorted Array : " and then every element as "%d ".
COLLECTION_API void display_array(const int *arr, int count);

// linear_search - index of the first element equal to key, or -1.
COLLECTION_API int linear_search(const int *arr, int count, int key);

// binary_search - index of an element equal to key in the non-decreasing
// range [low, high], or -1. Among equal elements it returns the first one a
// midpoint meets. An empty range (low > high) returns -1 without reading.
COLLECTION_API int binary_search(const int *arr, int low, int high, int key);

// swap - exchange the values *a and *b.
COLLECTION_API void swap(int *a, int *b);

// bubble_sort - stable; every pass runs, all count*(count-1)/2 comparisons.
COLLECTION_API void bubble_sort(int *arr, int count);

// selection_sort - not stable; the first of equal smallest elements wins.
COLLECTION_API void selection_sort(int *arr, int count);

// insertion_sort - stable.
COLLECTION_API void insertion_sort(int *arr, int count);

// mergesort - stable top-down merge sort of [low, high]; writes one newline
// to standard output after every merge (n - 1 newlines for n elements).
// Each merge is a call of merge, whose scratch storage is off the stack.
COLLECTION_API void mergesort(int *arr, int low, int high);

// merge - merge the sorted runs [low, mid] and [mid + 1, high]; ties take the left run.
COLLECTION_API void merge(int *arr, int low, int mid, int high);

// partition - Lomuto partition of [low, high] around the last element.
// Returns the pivot's final index: everything left of it is <= the pivot,
// everything right of it is greater. Exchanges through swap, and only when
// the two indexes differ.
COLLECTION_API int partition(int *arr, int low, int high);

// quicksort - sort [low, high] by repeated partition, the left part before
// the right one, as the recursive form would. Pending ranges are kept on an
// explicit stack, so depth needs no stack space.
COLLECTION_API void quicksort(int *arr, int low, int high);

COLLECTION_END_DECLS

#endif // SORTSEARCH_H
