# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# the pointer-to-head list, updated through &head, answering 1 or 0
# The pointer_to_head_list example (i386) links the two staged modules with
# their companions and prints the list after each call and its result.
example i386 pointer_to_head_list
notice "no messages here: this edition answers 1 or 0 and changes the caller's head through &head"
