#!/usr/bin/env bash
# The Hill cipher program (i386): CAT under an upper triangular key of ones,
# whose inverse is whole, so the decryption gives CAT back.
set -euo pipefail
echo "hill_cipher (i386), text CAT, key rows 1 1 1 / 0 1 1 / 0 0 1:"
printf 'CAT\n1\n1\n1\n0\n1\n1\n0\n0\n1\n' | $RUN32 "$DIST/bin/hill_cipher"
echo
