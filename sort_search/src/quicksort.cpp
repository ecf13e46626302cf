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
// without a stack frame per level. Starts in automatic storage and moves to
// the heap when it outgrows it.
class PendingRanges {
  public:
    PendingRanges() = default;
    PendingRanges(const PendingRanges &) = delete;
    PendingRanges &operator=(const PendingRanges &) = delete;
    ~PendingRanges() {
        if (items_ != local_)
            std::free(items_);
    }

    // False when there is no room and the heap refuses more.
    bool push(Range r) {
        if (size_ == capacity_ && !grow())
            return false;
        items_[size_++] = r;
        return true;
    }

    bool pop(Range &r) {
        if (size_ == 0)
            return false;
        r = items_[--size_];
        return true;
    }

  private:
    bool grow() {
        if (capacity_ > SIZE_MAX / sizeof(Range) / 2)
            return false;
        size_t capacity = capacity_ * 2;
        auto *items = static_cast<Range *>(std::malloc(capacity * sizeof(Range)));
        if (!items)
            return false;
        std::memcpy(items, items_, size_ * sizeof(Range));
        if (items_ != local_)
            std::free(items_);
        items_ = items;
        capacity_ = capacity;
        return true;
    }

    Range local_[32];
    Range *items_ = local_;
    size_t size_ = 0, capacity_ = 32;
};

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
    Range next;
    for (;;) {
        // Partition [low, high]; sort the left part now, the right part later.
        // Right parts of fewer than two elements need no work and never wait;
        // when the right part cannot wait, the left part is sorted by the
        // fallback and the loop goes on with the right part.
        while (low < high) {
            int p = partition(arr, low, high);
            if (p < high - 1 && !pending.push({p + 1, high})) {
                sort_smaller_first(arr, low, p - 1);
                low = p + 1;
                continue;
            }
            high = p - 1;
        }
        if (!pending.pop(next))
            return;
        low = next.low;
        high = next.high;
    }
}
