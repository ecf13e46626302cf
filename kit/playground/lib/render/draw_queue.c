#include <string.h>

#include "render/render.h"

/* The root's index, or -1 when it is null. */
static int index_of(const kit_model *m, const char *name) {
    for (int r = 0; r < m->root_count; r++)
        if (strcmp(m->roots[r].name, name) == 0)
            return m->roots[r].null ? -1 : m->roots[r].to;
    return -1;
}

/*   q  [5][7][9][ ][ ][ ][ ][ ][ ][ ]
 *       F     R
 *   front 0, rear 2, count 3
 * The slots in use are the marked ones. The middle line marks front and
 * rear under the first character inside their slots; it is left out for
 * the empty queue. A broken queue is only named (its problem line). */
void kit_draw_queue(FILE *out, const kit_model *m) {
    if (m->problem_count > 0)
        return;
    const int front = index_of(m, "front"), rear = index_of(m, "rear");
    char used[KIT_QUEUE_SLOTS] = {0};
    for (int k = 0; k < m->marked_count; k++)
        used[m->marked[k]] = 1;
    char marks[KIT_QUEUE_SLOTS * 16 + 64];
    int column = (int)strlen(m->label) + 2; /* where the first slot starts */
    int front_column = -1, rear_column = -1;

    fprintf(out, "%s  ", m->label);
    for (int slot = 0; slot < KIT_QUEUE_SLOTS; slot++) {
        char text[16];
        if (used[slot])
            snprintf(text, sizeof text, "[%d]", m->cells[slot]);
        else
            snprintf(text, sizeof text, "[ ]");
        if (slot == front)
            front_column = column + 1;
        if (slot == rear)
            rear_column = column + 1;
        fputs(text, out);
        column += (int)strlen(text);
    }
    fputc('\n', out);

    if (m->marked_count > 0 && column + 2 < (int)sizeof marks) {
        memset(marks, ' ', (size_t)column + 2);
        marks[front_column] = 'F';
        marks[front == rear ? front_column + 1 : rear_column] = 'R';
        int end = (front == rear ? front_column + 1 : rear_column);
        if (front_column > end)
            end = front_column;
        marks[end + 1] = '\0';
        fprintf(out, "%s\n", marks);
    }
    fprintf(out, "front %d, rear %d, count %d\n", front, rear, m->marked_count);
}
