#include <sortsearch.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct Range {
    int low, high;
};

// The right parts still to sort, most recent on top. Popping the top gives
// the same order as the recursive form (left part first, then right part),
// without a stack frame per level. Starts in automatic storage (`local`) and
// moves to the heap when it outgrows it.
struct PendingRanges {
    Range local[32];
    Range *items;
    size_t size, capacity;
};

void pending_init(PendingRanges *p) {
    p->items = p->local;
    p->size = 0;
    p->capacity = 32;
}

void pending_release(PendingRanges *p) {
    if (p->items != p->local)
        std::free(p->items);
    p->items = p->local;
}

// Doubles the room; false when the heap refuses.
bool pending_grow(PendingRanges *p) {
    if (p->capacity > SIZE_MAX / sizeof(Range) / 2)
        return false;
    size_t capacity = p->capacity * 2;
    Range *items = static_cast<Range *>(std::malloc(capacity * sizeof(Range)));
    if (!items)
        return false;
    std::memcpy(items, p->items, p->size * sizeof(Range));
    if (p->items != p->local)
        std::free(p->items);
    p->items = items;
    p->capacity = capacity;
    return true;
}

// False when there is no room and the heap refuses more.
bool pending_push(PendingRanges *p, Range r) {
    if (p->size == p->capacity && !pending_grow(p))
        return false;
    p->items[p->size++] = r;
    return true;
}

// Takes the top range into *r; false when none waits.
bool pending_pop(PendingRanges *p, Range *r) {
    if (p->size == 0)
        return false;
    *r = p->items[--p->size];
    return true;
}

// Fallback when the pending stack cannot grow: the smaller part goes first
// and the larger one waits, so at most log2(n) + 1 ranges ever wait. The
// partitions are the same as in quicksort (the parts are disjoint), only
// their order differs.
void sort_smaller_first(int *arr, int low, int high) {
    Range waiting[64];
    int top = 0;
    for (;;) {
        while (low < high) {
            int p = partition(arr, low, high);
            if (p - low < high - p) {
                waiting[top++] = {p + 1, high};
                high = p - 1;
            } else {
                waiting[top++] = {low, p - 1};
                low = p + 1;
            }
        }
        if (top == 0)
            return;
        --top;
        low = waiting[top].low;
        high = waiting[top].high;
    }
}

} // namespace

// O(n log n) expected; O(n^2) on sorted, reversed or few-distinct input.
void quicksort(int *arr, int low, int high) {
    PendingRanges pending;
    pending_init(&pending);
    Range next;
    for (;;) {
        // Partition [low, high]; sort the left part now, the right part later.
        // Right parts of fewer than two elements need no work and never wait;
        // when the right part cannot wait, the left part is sorted by the
        // fallback and the loop goes on with the right part.
        while (low < high) {
            int p = partition(arr, low, high);
            if (p < high - 1 && !pending_push(&pending, {p + 1, high})) {
                sort_smaller_first(arr, low, p - 1);
                low = p + 1;
                continue;
            }
            high = p - 1;
        }
        if (!pending_pop(&pending, &next)) {
            pending_release(&pending);
            return;
        }
        low = next.low;
        high = next.high;
    }
}
