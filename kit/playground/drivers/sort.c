/*
 * Playground driver for libsortsearch: the driver holds an array of up to
 * CAPACITY integers and its count; set fills it, input runs the library's
 * own dialogue, and every sort and search works on it by name.
 *
 * With trace on, every exchange (quicksort's, through the exported swap)
 * and every merge (mergesort's, through the exported merge) is drawn as it
 * happens. This program defines swap and merge itself: the dynamic linker
 * looks names up in the program before the library, so the library's own
 * calls land here. Each draws, then hands on to the library's definition,
 * found with dlsym(RTLD_NEXT, name).
 */
#include "driver_commands.h"
#include "interpose.h"
#include "sortsearch.h"

enum { CAPACITY = 90 };

static int arr[CAPACITY];
static int count;

static void describe(kit_model *m) {
    kit_model_array(m, "arr", arr, count < 0 ? 0 : count > CAPACITY ? CAPACITY : count);
}

/* The array as the picture shows it, for the traced swaps and merges. */
static void draw_array(void) {
    static kit_model m;
    describe(&m);
    kit_draw(stdout, &m);
    kit_model_free(&m);
}

static void release(void) {
    count = 0;
}

/* --- watching the library's swap and merge ---------------------------------- */

void swap(int *a, int *b) {
    static void (*next)(int *, int *);
    if (!next)
        NEXT("swap", next);
    next(a, b);
    if (kit_tracing && a >= arr && a < arr + CAPACITY && b >= arr && b < arr + CAPACITY) {
        printf("  swap(arr[%d], arr[%d]) -> ", (int)(a - arr), (int)(b - arr));
        draw_array();
    }
}

void merge(int *a, int low, int mid, int high) {
    static void (*next)(int *, int, int, int);
    if (!next)
        NEXT("merge", next);
    next(a, low, mid, high);
    if (kit_tracing && a == arr) {
        printf("  merge(%d..%d with %d..%d) -> ", low, mid, mid + 1, high);
        draw_array();
    }
}

/* --- the commands ----------------------------------------------------------- */

static int run_set(const long long *v, int n) {
    if (n > CAPACITY)
        return kit_refuse("the playground's array holds at most 90 values");
    for (int i = 0; i < n; i++)
        arr[i] = (int)v[i];
    count = n;
    return KIT_DONE;
}

COMMAND(input, input(arr, &count, CAPACITY))
COMMAND(display_array, display_array(arr, count))

/* Index arguments must name elements of the array (an empty range, low
 * above high, is allowed where the operation accepts it). */
static int indexes_ok(const long long *v, int n) {
    for (int i = 0; i < n; i++)
        if (v[i] < 0 || v[i] >= count)
            return 0;
    return 1;
}

#define INDEXES_OR_REFUSE(v, n)                                                                    \
    if (!indexes_ok(v, n))                                                                         \
    return kit_refuse("indexes must lie between 0 and count - 1")

RESULT(linear_search, linear_search(arr, count, ARG(0)))

static int run_binary_search(const long long *v, int n) {
    (void)n;
    INDEXES_OR_REFUSE(v, 2);
    kit_print_result("binary_search", binary_search(arr, (int)v[0], (int)v[1], (int)v[2]));
    return KIT_DONE;
}

static int run_swap(const long long *v, int n) {
    INDEXES_OR_REFUSE(v, n);
    swap(&arr[v[0]], &arr[v[1]]);
    return KIT_DONE;
}

#define COUNT_SORT(name) COMMAND(name, name(arr, count))
COUNT_SORT(bubble_sort)
COUNT_SORT(selection_sort)
COUNT_SORT(insertion_sort)

static int run_mergesort(const long long *v, int n) {
    INDEXES_OR_REFUSE(v, n);
    mergesort(arr, (int)v[0], (int)v[1]);
    return KIT_DONE;
}

static int run_merge(const long long *v, int n) {
    INDEXES_OR_REFUSE(v, n);
    if (!(v[0] <= v[1] && v[1] <= v[2]))
        return kit_refuse("expected LOW <= MID <= HIGH");
    merge(arr, (int)v[0], (int)v[1], (int)v[2]);
    return KIT_DONE;
}

static int run_partition(const long long *v, int n) {
    INDEXES_OR_REFUSE(v, n);
    if (v[0] > v[1])
        return kit_refuse("expected LOW <= HIGH");
    kit_print_result("partition", partition(arr, (int)v[0], (int)v[1]));
    return KIT_DONE;
}

static int run_quicksort(const long long *v, int n) {
    INDEXES_OR_REFUSE(v, n);
    quicksort(arr, (int)v[0], (int)v[1]);
    return KIT_DONE;
}

static const kit_command commands[] = {
    {"set", "V", "fill the array with these values", run_set, 0, 0, 1, 0},
    OP(input, "", "the library's dialogue: a count, then one value per line (typed)"),
    OP(display_array, "", "the library's own printout of the array"),
    OP(linear_search, "KEY", "index of the first element equal to KEY, or -1"),
    OP(binary_search, "LOW HIGH KEY", "index of KEY in the sorted range LOW..HIGH, or -1"),
    OP(swap, "I J", "exchange elements I and J"),
    OP(bubble_sort, "", "sort the array by bubbling"),
    OP(selection_sort, "", "sort the array by selecting the smallest"),
    OP(insertion_sort, "", "sort the array by inserting each element"),
    OP(mergesort, "LOW HIGH", "sort LOW..HIGH by merging halves"),
    OP(merge, "LOW MID HIGH", "merge the sorted runs LOW..MID and MID+1..HIGH"),
    OP(partition, "LOW HIGH", "move arr[HIGH] to its sorted place in LOW..HIGH, return that index"),
    OP(quicksort, "LOW HIGH", "sort LOW..HIGH by partitioning"),
};

PLAYGROUND_MAIN_TRACED(
    "sort", "sort: an array to sort and search (libsortsearch.so); the playground keeps the array",
    "every swap and merge the sorts call is drawn as it happens")
