/*
 * Describes structures that live in plain arrays or a single word: queue, stack, bits, integers
 * and grid. Each describing function starts the model afresh and then appends cells in index
 * order, so a cell's index is also its slot, bit or position, and marks refer to cells by that
 * number. Queue and stack indexes are checked against their bounds before they select cells, and
 * bad ones become problem sentences.
 */
#include "model/model.h"

/* Both indexes in the slots, or both -1 (empty): otherwise the queue is broken. */
static int slot(int index) {
    return index >= 0 && index < KIT_QUEUE_SLOTS;
}

/* Front 8 and rear 1 give (1 - 8 + 10) % 10 + 1 = 4, the slots 8, 9, 0 and 1. Equal indexes mean
   one item, and a rear just behind the front means a full queue of 10. */
int kit_queue_count(int front, int rear) {
    if (!slot(front) || !slot(rear))
        return 0;
    /* Adding the slot count first keeps the dividend from going negative, since % in C would then
       give a negative remainder. */
    return (rear - front + KIT_QUEUE_SLOTS) % KIT_QUEUE_SLOTS + 1; /* wraps past slot 9 */
}

void kit_model_queue(kit_model *m, const char *label, int front, int rear, const int *items) {
    kit_model_start(m, KIT_KIND_QUEUE, label);
    kit_model_root(m, "front", front, front == -1);
    kit_model_root(m, "rear", rear, rear == -1);
    for (int i = 0; i < KIT_QUEUE_SLOTS; i++)
        kit_model_cell(m, items[i]);
    int count = kit_queue_count(front, rear);
    for (int k = 0; k < count; k++)
        kit_model_mark(m, (front + k) % KIT_QUEUE_SLOTS);
    /* A count of 0 covers both the empty and the broken queue, so the indexes are tested again
       here; a single -1 counts as broken. */
    if (!(front == -1 && rear == -1) && !(slot(front) && slot(rear)))
        kit_model_problem(m,
                          "%s: broken queue: frontIndex %d, rearIndex %d (an empty queue has "
                          "both -1, any other both in 0 .. %d)",
                          label, front, rear, KIT_QUEUE_SLOTS - 1);
}

void kit_model_stack(kit_model *m, const char *label, int top, const int *items, int capacity) {
    kit_model_start(m, KIT_KIND_STACK, label);
    kit_model_root(m, "top", top, top == -1);
    if (top >= capacity)
        kit_model_problem(m, "%s: broken stack: top = %d lies past the last slot (%d)", label, top,
                          capacity - 1);
    /* A negative top yields no cells, and the capacity bound stops the reading at the last slot
       when top lies beyond it. */
    for (int i = 0; i <= top && i < capacity; i++)
        kit_model_cell(m, items[i]);
}

void kit_model_word(kit_model *m, const char *label, unsigned word, unsigned mask) {
    kit_model_start(m, KIT_KIND_WORD, label);
    for (int bit = 0; bit < 32; bit++) {
        kit_model_cell(m, (int)((word >> bit) & 1u));
        if ((mask >> bit) & 1u)
            kit_model_mark(m, bit);
    }
}

unsigned kit_model_word_value(const kit_model *m) {
    unsigned word = 0;
    /* Bits without a cell stay 0, and any nonzero cell sets its bit. */
    for (int bit = 0; bit < 32 && bit < m->cell_count; bit++)
        word |= (m->cells[bit] ? 1u : 0u) << bit;
    return word;
}

unsigned kit_model_word_mask(const kit_model *m) {
    unsigned mask = 0;
    for (int i = 0; i < m->marked_count; i++)
        mask |= 1u << (m->marked[i] & 31);
    return mask;
}

void kit_model_array(kit_model *m, const char *label, const int *items, int n) {
    kit_model_start(m, KIT_KIND_ARRAY, label);
    for (int i = 0; i < n; i++)
        kit_model_cell(m, items[i]);
}

void kit_model_grid(kit_model *m, const char *label, const int *cells, const int *marked) {
    kit_model_start(m, KIT_KIND_GRID, label);
    /* Row r and column c, counted from 0, are cell r * 9 + c, so row 2, column 4 is cell 22. */
    for (int i = 0; i < 81; i++) {
        kit_model_cell(m, cells[i]);
        if (marked[i])
            kit_model_mark(m, i);
    }
}
