# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# the circular doubly linked list (i386) and the character list (x86-64)
# The doubly_circular_list example links the staged dcll modules, the
# character_list example the ten dlist modules with the search companion,
# each printing the list after every call.
example i386 doubly_circular_list
example x86_64 character_list
notice "dcll counts steps from the head (i_at_pos 30, p=2 lands third), dlist counts positions from 1"
