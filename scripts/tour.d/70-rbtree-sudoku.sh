# shellcheck shell=bash disable=SC2154 # run32: tour.sh
# red-black insertion and removal, then the three sudoku validators
# The red_black_tree example links the staged insertion and removal fix-ups
# with the caller's side of the tree (search, rotations, printer, ...) from
# the companion archive; the sudoku example links the three validator
# modules into one program that shares their grid.
example x86_64 red_black_tree
example i386 sudoku
notice "inserting 10 20 30 in order rotates once and 20 becomes the root, black with two red children"
