#include <string.h>

#include "kit.h"

/* The calls seen since the last kit_trace_print, as one line
 * "a -> b, b -> c (x3)": consecutive repeats of one call are counted. */
enum { STACK_MAX = 64 };
static const char *stack[STACK_MAX];
static int depth;
static char calls[4096];
static const char *pending_caller, *pending_callee;
static int pending_times;

static void append_pending(void) {
    if (!pending_times)
        return;
    size_t used = strlen(calls);
    snprintf(calls + used, sizeof calls - used, "%s%s -> %s", used ? ", " : "", pending_caller,
             pending_callee);
    used = strlen(calls);
    if (pending_times > 1)
        snprintf(calls + used, sizeof calls - used, " (x%d)", pending_times);
    pending_times = 0;
}

void kit_trace_enter(const char *name) {
    kit_record_call(name); /* a recorded step keeps every watched call, trace on or off */
    if (kit_tracing && depth > 0 && depth <= STACK_MAX) {
        const char *caller = stack[depth - 1];
        if (pending_times && pending_caller == caller && pending_callee == name) {
            pending_times++;
        } else {
            append_pending();
            pending_caller = caller;
            pending_callee = name;
            pending_times = 1;
        }
    }
    if (depth < STACK_MAX)
        stack[depth] = name;
    depth++;
}

void kit_trace_leave(void) {
    if (depth > 0)
        depth--;
}

void kit_trace_print(FILE *out) {
    append_pending();
    if (calls[0])
        fprintf(out, "calls: %s\n", calls);
    calls[0] = '\0';
}
