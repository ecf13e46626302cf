// spindemo_store / spindemo_load: a loop on an ordinary global.  Built
// without optimisation, every pass loads g_var from memory again, so a
// debugger that writes another value into g_var ends the loop; an optimised
// build may keep the value in a register and spin forever.
//
// SPIN_STORE_AT_RUN_TIME selects the edition: 1 stores 5 when main starts
// (g_var starts at 0), 0 starts g_var at 5.

#if SPIN_STORE_AT_RUN_TIME
int g_var = 0;
#else
int g_var = 5;
#endif

int main() {
#if SPIN_STORE_AT_RUN_TIME
    g_var = 5;
#endif
    int seen;
    do
        seen = g_var; // one load of g_var per pass
    while (seen == 5);
    return seen;
}
