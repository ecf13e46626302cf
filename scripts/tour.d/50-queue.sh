# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# the circular queue of ten slots, and the stack display
# The queue example fills, wraps and drains a libcqueue queue, printing it
# with the cq_display_pic module (which takes isEmpty from the library); the
# stack example drives the stack display with the stack companions (i386).
example i386 queue
example i386 stack
notice "after 3 out and 2 in, rear (1) is below front (3): the indexes wrap past slot 9"
