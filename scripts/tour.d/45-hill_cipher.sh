# shellcheck shell=bash disable=SC2154 # work, cc32, run32: tour.sh and tour_lib.bash
# the Hill cipher program, with a key whose inverse is whole
# Text CAT under the upper triangular key of ones (rows 1 1 1 / 0 1 1 /
# 0 0 1): its determinant is 1, so the real-valued inverse is whole too.
type_in 'CAT\n1\n1\n1\n0\n1\n1\n0\n0\n1\n' "${run32[@]}" dist/bin/hill_cipher
echo
notice "CAT comes back because Det = 1 and no decryption sum is negative;" \
    "hill_cipher/README.md shows why other keys and texts fail"
