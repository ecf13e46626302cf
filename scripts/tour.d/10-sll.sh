# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# libsll, the singly linked list whose node factory asks for each value
# The singly_linked_list example built against the staged header and library
# (i386), typing 1 2 3 and 4 at the prompts.
example i386 singly_linked_list
echo
notice "every \"Enter The Data:\" is create_node asking for one typed value;" \
    "insert_middle puts 4 after node count/2 = 1, and insert_n_pos 9 on three nodes is refused before it asks"
