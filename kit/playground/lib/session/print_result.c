#include "kit.h"

/* "\nNAME returned VALUE": an operation's result, on a line of its own below
 * whatever the operation printed. */
void kit_print_result(const char *name, long long value) {
    printf("\n%s returned %lld", name, value);
}
