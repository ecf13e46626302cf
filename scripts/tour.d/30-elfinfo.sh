# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# elfinfo, the ELF viewer, reading its own file
# The staged viewer prints its file header, then the first rows of its
# section header table (sed reads every row, so the viewer never meets a
# closed pipe).
run "${run32[@]}" dist/bin/elfinfo -h dist/bin/elfinfo
echo
run_line "${run32[*]:+${run32[*]} }dist/bin/elfinfo -S dist/bin/elfinfo | sed -n 1,8p"
notice "Class ELF32, Machine Intel 80386 and Type EXEC: the viewer is a 32-bit x86 program, linked without -pie"
