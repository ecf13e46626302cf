# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# libbits: a few of the seventeen operations on a 32-bit word
# The bits example calls them and prints the words in hexadecimal (i386).
example i386 bits
notice "bit_swap_two_nums prints its own lines: swapping bit 0 of 0x1 with bit 0 of 0x0 turns the 1 into 0 and the 0 into 1"
