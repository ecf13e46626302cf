# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# the two circular singly linked lists, csll (i386) and Singly Circular (x86-64)
# The circular_list example links the staged csll modules, the
# circular_list_modules example the Singly Circular modules with their
# companions. Values come from standard input as the node factory prompts;
# the ring is printed after every step, with the value its last node leads
# back to.
example i386 circular_list
echo
example x86_64 circular_list_modules
echo
notice "(last -> N) is always the head's value: every change of the head relinks the last node too"
