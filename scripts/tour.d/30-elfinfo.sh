#!/usr/bin/env bash
# elfinfo: the staged viewer reads its own file header, then the start of its
# section header table (sed reads all rows, so the viewer never meets a
# closed pipe).
set -euo pipefail
elfinfo="$DIST/bin/elfinfo"
echo "\$ elfinfo -h dist/bin/elfinfo"
$RUN32 "$elfinfo" -h "$elfinfo"
echo
echo "\$ elfinfo -S dist/bin/elfinfo   (first rows)"
$RUN32 "$elfinfo" -S "$elfinfo" | sed -n '1,8p'
