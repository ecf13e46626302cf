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
#
# The step-through page's browser tests also need their npm packages
# (kit/steps/tests/browser: playwright-core and @axe-core/playwright, from
# its package-lock.json); they are installed there when missing, without
# any browser download: the tests drive Debian's chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ g++-multilib make cmake ccache googletest libgtest-dev libbenchmark-dev binutils gdb
          qemu-user valgrind libc6-dbg:i386 python3 pkgconf graphviz tmux libedit-dev libedit-dev:i386
          chromium)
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
# node and npm may come from another packaging of Node.js: asked for by command
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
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
fi

browser_tests=kit/steps/tests/browser
if [ ! -d "$browser_tests/node_modules/playwright-core" ] ||
    [ ! -d "$browser_tests/node_modules/@axe-core/playwright" ]; then
    echo "setup: installing the browser tests' npm packages in $browser_tests"
    (cd "$browser_tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
fi
