#!/usr/bin/env bash
# Linking and loading demos: every demo program once, what libsumdiff exports
# and what sum_module_unit still needs, the extern-variable modules linked
# with a small driver, and the spin loops, bounded (a debugger ends one, a
# timeout the other).
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin="$DIST/bin"

for demo in sumdemo callbackdemo strcpydemo constdemo; do
    echo "\$ $demo"
    $RUN32 "$bin/$demo"
done
echo "\$ echo | piddemo   (its process identifier masked, as it changes every run)"
echo | $RUN32 "$bin/piddemo" | sed 's/^PID = [0-9]*$/PID = <pid>/'

echo "libsumdiff.so exports:     $(nm -D --defined-only "$DIST/lib/libsumdiff.so" | awk '{print $3}' | xargs)"
echo "sum_module_unit.o defines: $(nm --defined-only "$DIST/obj/sum_module_unit.o" | awk '$2 ~ /[A-Z]/ {print $3}' | xargs)"
echo "sum_module_unit.o needs:   $(nm --undefined-only "$DIST/obj/sum_module_unit.o" | awk '{print $2}' | xargs)"
echo "strcpydemo needs at load:  $(readelf -d "$bin/strcpydemo" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | xargs)"

cat > "$work/driver.c" <<'C'
#include <stdio.h>
int g_ivar2 = 7, e_ivar1 = 0;
int fun(void);
void fun1(void);
int main(void) {
    fun();
    fun();
    fun1();
    printf("\ne_ivar1 = %d\n", e_ivar1);
    return 0;
}
C
$CC32 "$work/driver.c" "$DIST/obj/extern_var_reader.o" "$DIST/obj/extern_var_writer.o" \
    -no-pie -o "$work/extern_vars"
echo "extern_var_reader.o + extern_var_writer.o + driver: fun twice, fun1"
$RUN32 "$work/extern_vars"
echo "its two e_ivar1, the local one of extern_var_reader.o (b) and the driver's (B):"
nm "$work/extern_vars" | grep ' e_ivar1$'

status=0
timeout 0.5 $RUN32 "$bin/spindemo_load" || status=$?
echo "spindemo_load, stopped by a timeout after 0.5 s: status $status"
if [ -z "$RUN32" ] && command -v gdb >/dev/null; then
    "$bin/spindemo_store" &
    pid=$!
    sleep 0.2
    timeout 30 gdb -nx -batch -p "$pid" -x linking_demos/stop_spin.gdb >/dev/null 2>&1 || true
    # Bounded even if the debugger could not attach.
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    status=0
    wait "$pid" || status=$?
    echo "spindemo_store, g_var set to 42 by gdb: status $status"
else
    status=0
    timeout 0.5 $RUN32 "$bin/spindemo_store" || status=$?
    echo "spindemo_store, stopped by a timeout after 0.5 s (no native debugger here): status $status"
fi
