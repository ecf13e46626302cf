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
#include <dlfcn.h>

#include "driver_commands.h"
#include "sortsearch.h"

enum { CAPACITY = 90 };

static int arr[CAPACITY];
static int count;

/*   arr (3): [5] [3] [9]      arr (0): empty */
static void draw_array(FILE *out, const char *label) {
    fprintf(out, "%s (%d):", label, count);
    if (count <= 0)
        fputs(" empty", out);
    for (int i = 0; i < count && i < CAPACITY; i++)
        fprintf(out, " [%d]", arr[i]);
    fputc('\n', out);
}

static void draw(FILE *out) {
    draw_array(out, "arr");
}

/* DOT: one node per element, left to right in index order. */
static void dot(FILE *out) {
    fputs("digraph \"arr\" {\n  rankdir=LR;\n  node [shape=box];\n", out);
    for (int i = 0; i < count && i < CAPACITY; i++) {
        fprintf(out, "  e%d [label=\"%d\", xlabel=\"%d\"];\n", i, arr[i], i);
        if (i > 0)
            fprintf(out, "  e%d -> e%d [style=invis];\n", i - 1, i);
    }
    fputs("}\n", out);
}

static void release(void) {
    count = 0;
}

/* --- watching the library's swap and merge ---------------------------------- */

#define NEXT(name, pointer) (*(void **)&(pointer) = dlsym(RTLD_NEXT, name))

void swap(int *a, int *b) {
    static void (*next)(int *, int *);
    if (!next)
        NEXT("swap", next);
    next(a, b);
    if (kit_tracing && a >= arr && a < arr + CAPACITY && b >= arr && b < arr + CAPACITY) {
        printf("  swap(arr[%d], arr[%d]) -> ", (int)(a - arr), (int)(b - arr));
        draw_array(stdout, "arr");
    }
}

void merge(int *a, int low, int mid, int high) {
    static void (*next)(int *, int, int, int);
    if (!next)
        NEXT("merge", next);
    next(a, low, mid, high);
    if (kit_tracing && a == arr) {
        printf("  merge(%d..%d with %d..%d) -> ", low, mid, mid + 1, high);
        draw_array(stdout, "arr");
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

static int run_input(const long long *v, int n) {
    (void)v;
    (void)n;
    input(arr, &count, CAPACITY);
    return KIT_DONE;
}

static int run_display_array(const long long *v, int n) {
    (void)v;
    (void)n;
    display_array(arr, count);
    return KIT_DONE;
}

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

static int run_linear_search(const long long *v, int n) {
    (void)n;
    kit_print_result("linear_search", linear_search(arr, count, (int)v[0]));
    return KIT_DONE;
}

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

#define COUNT_SORT(name)                                                                           \
    static int run_##name(const long long *v, int n) {                                             \
        (void)v;                                                                                   \
        (void)n;                                                                                   \
        name(arr, count);                                                                          \
        return KIT_DONE;                                                                           \
    }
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
