# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# the linking and loading demos, and what nm and readelf say about them
# Every demo program once, what libsumdiff exports and what sum_module_unit
# still needs, the extern-variable modules linked into the extern_vars example, and
# the spin loops, bounded (a debugger ends one where it can, a timeout the
# other).
for demo in sumdemo callbackdemo strcpydemo constdemo; do
    run "${run32[@]}" "dist/bin/$demo"
done
echo "\$ echo | ${run32[*]:+${run32[*]} }dist/bin/piddemo   # the process identifier masked: it changes every run"
echo | "${run32[@]}" dist/bin/piddemo | sed 's/^PID = [0-9]*$/PID = <pid>/'
run nm -D --defined-only dist/lib/libsumdiff.so
run nm dist/obj/sum_module_unit.o
run_line "readelf -d dist/bin/strcpydemo | grep NEEDED"
example i386 extern_vars
run_line "nm $(example_program i386 extern_vars) | grep ' e_ivar1\$'"
status=0
echo "\$ timeout 0.5 ${run32[*]:+${run32[*]} }dist/bin/spindemo_load"
timeout 0.5 "${run32[@]}" dist/bin/spindemo_load || status=$?
echo "spindemo_load stopped by the timeout: status $status"
if [ ${#run32[@]} -eq 0 ] && command -v gdb >/dev/null; then
    echo "\$ dist/bin/spindemo_store &"
    dist/bin/spindemo_store &
    pid=$!
    sleep 0.2
    echo "\$ gdb -nx -batch -p \$! -x linking_demos/stop_spin.gdb"
    timeout 30 gdb -nx -batch -p "$pid" -x linking_demos/stop_spin.gdb >/dev/null 2>&1 || true
    # Bounded even if the debugger could not attach.
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    status=0
    wait "$pid" || status=$?
    echo "spindemo_store ended after gdb set g_var to 42: status $status"
else
    status=0
    echo "\$ timeout 0.5 ${run32[*]:+${run32[*]} }dist/bin/spindemo_store   # no native debugger for i386 here"
    timeout 0.5 "${run32[@]}" dist/bin/spindemo_store || status=$?
    echo "spindemo_store stopped by the timeout: status $status"
fi
notice "extern_vars holds two e_ivar1: the reader's own local (b) and the program's global (B)"
