# Ends a spin program from outside: writes 42 into g_var, which the loop
# loads again on its next pass, so the program exits with status 42.
#   gdb -nx -batch -p <pid> -x linking_demos/stop_spin.gdb
# g_var is named through its address, so this works without debug
# information too.
set pagination off
set confirm off
# Attached before spindemo_store has stored its 5? Run up to that store first.
if *(int *)&g_var != 5
  watch *(int *)&g_var
  continue
  delete
end
set var *(int *)&g_var = 42
detach
quit
