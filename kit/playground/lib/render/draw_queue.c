#include <string.h>

#include "kit.h"

enum { QUEUE_SLOTS = 10 };

/* The slot index is in use when it lies on the way from front to rear. */
static int in_use(int front, int rear, int slot) {
    if (front < 0 || rear < 0)
        return 0;
    if (front <= rear)
        return slot >= front && slot <= rear;
    return slot >= front || slot <= rear; /* the run wraps past slot 9 */
}

/*   q  [5][7][9][ ][ ][ ][ ][ ][ ][ ]
 *       F     R
 *   front 0, rear 2, count 3
 * The middle line marks front and rear under the first character inside
 * their slots; it is left out for the empty queue (front -1). */
void kit_draw_queue(FILE *out, const char *label, int front, int rear, const int *items) {
    int valid = front >= 0 && front < QUEUE_SLOTS && rear >= 0 && rear < QUEUE_SLOTS;
    char marks[QUEUE_SLOTS * 16 + 64];
    int column = (int)strlen(label) + 2; /* where the first slot starts */
    int front_column = -1, rear_column = -1;

    fprintf(out, "%s  ", label);
    for (int slot = 0; slot < QUEUE_SLOTS; slot++) {
        char text[16];
        if (valid && in_use(front, rear, slot))
            snprintf(text, sizeof text, "[%d]", items[slot]);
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

    if (valid && column + 2 < (int)sizeof marks) {
        memset(marks, ' ', (size_t)column + 2);
        marks[front_column] = 'F';
        marks[front == rear ? front_column + 1 : rear_column] = 'R';
        int end = (front == rear ? front_column + 1 : rear_column);
        if (front_column > end)
            end = front_column;
        marks[end + 1] = '\0';
        fprintf(out, "%s\n", marks);
    }

    int count = 0;
    if (valid)
        count = (rear - front + QUEUE_SLOTS) % QUEUE_SLOTS + 1;
    fprintf(out, "front %d, rear %d, count %d\n", front, rear, count);
}
