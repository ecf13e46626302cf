#!/usr/bin/env bash
# Installs the system packages that the build and the tests need, on a Debian
# machine; does nothing when all of them are there.
#
#   scripts/setup.sh        what scripts/build.sh and scripts/test.sh need,
#                           including ccache (kept compilations across runs),
#                           valgrind and the 32-bit C library's debug symbols
#                           for the memcheck run of the i386 tree
#   scripts/setup.sh fuzz   also clang and its libFuzzer runtime, for
#                           scripts/fuzz.sh
#   scripts/setup.sh plots  also gnuplot, for scripts/plots.sh
set -euo pipefail

packages=(g++ g++-multilib make cmake ccache googletest libgtest-dev libbenchmark-dev binutils gdb
          qemu-user valgrind libc6-dbg:i386 python3 pkgconf graphviz tmux libedit-dev libedit-dev:i386)
case ${1:-} in
fuzz) packages+=(clang libclang-rt-dev) ;;
plots) packages+=(gnuplot-nox) ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Packages of the 32-bit architecture (libc6-dbg:i386) need it enabled.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
