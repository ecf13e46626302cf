# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# libsll, the singly linked list whose node factory asks for each value
# A C program built against the staged header and library (i386), typing
# 1 2 3 and 4 at the prompts.
tour_work sll
run "${cc32[@]}" -Idist/include sll/tests/c_user.c -Ldist/lib -lsll -Wl,-rpath,dist/lib \
    -o "$work/sll_user"
type_in '1\n2\n3\n4\n' "${run32[@]}" "$work/sll_user"
echo
notice "every \"Enter The Data:\" is create_node asking for one typed value;" \
    "insert_middle puts 4 after node count/2 = 1, and insert_n_pos 9 on three nodes is refused before it asks"
