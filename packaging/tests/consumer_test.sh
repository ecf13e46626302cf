#!/usr/bin/env bash
# Uses dist/ as a learner would, with nothing else at hand: stages this build
# tree into a temporary directory outside the source tree, moves the copy
# elsewhere (so nothing may depend on where it was made), then runs one step:
#
#   consumer_test.sh <build tree> <abi> <step>
#
#   examples     make -C dist/examples ABI=<abi> check, and again once dist/
#                is moved (the examples are built again against it)
#   libraries    a client of each shared library, built through pkg-config
#                alone and run from another directory, prints what it should
#   packages     every package's modules and whole companion archives link
#                into one program: no symbol missing, none defined twice
#   red_black    the three red-black modules and the companions in one
#                program, random insertions and removals, rules checked
#   cmake        the CMake package: a project of this ABI builds and runs with it
#   cmake_other_abi  a project of the other ABI is refused by the version file
#   relocatable  nothing in dist/ names the source or the build tree
#
# RUN32 holds the emulator prefix for 32-bit programs (empty: run directly).
set -euo pipefail
build=$(cd "$1" && pwd)
abi=$2
step=$3
here=$(cd "$(dirname "$0")" && pwd)
source_tree=$(cd "$here/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/consumer.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/staged" >/dev/null
mkdir "$work/elsewhere"
mv "$work/staged" "$work/elsewhere/dist"
dist=$work/elsewhere/dist
export PKG_CONFIG_LIBDIR=$dist/$abi/lib/pkgconfig PKG_CONFIG_PATH=
run=()
if [ "$abi" = i386 ] && [ -n "${RUN32:-}" ]; then
    run=("$RUN32")
fi
cflags=(-Wall -Wextra -Werror)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

case $step in
examples)
    make -s -C "$dist/examples" ABI="$abi" check
    # Moved after its examples were built, dist/ builds them again against
    # itself: the old place is gone, and every example still passes.
    mv "$dist" "$work/moved"
    make -s -C "$work/moved/examples" ABI="$abi" check
    mv "$work/moved" "$dist"
    ;;

libraries)
    for lib in libsll libcqueue libsortsearch libbits libstr libsumdiff; do
        # shellcheck disable=SC2046 # pkg-config prints separate words
        cc "${cflags[@]}" "$here/clients/$lib.c" $(pkg-config --cflags --libs "$lib") \
            -o "$work/$lib"
        got=$(cd / && "${run[@]}" "$work/$lib" < "$here/clients/$lib.in")
        [ "$got" = "$(cat "$here/clients/$lib.out")" ] ||
            fail "$lib client printed '$got'"
        echo "ok    $lib"
    done
    ;;

packages)
    printf 'int main(void) { return 0; }\n' > "$work/empty_main.c"
    for pc in "$dist/$abi"/lib/pkgconfig/*.pc; do
        name=$(basename "$pc" .pc)
        modules=$(pkg-config --variable=modules "$name")
        companions=$(pkg-config --variable=companions "$name")
        main=("$work/empty_main.c")
        for module in $modules; do
            if nm --defined-only "$module" | grep -q ' T main$'; then
                main=()
            fi
        done
        # Every member of the companion archives goes in, not only those a
        # module asks for, so a name they share with a module is caught.
        libs=()
        for word in $(pkg-config --libs "$name"); do
            for archive in $companions; do
                [ "$word" = "-l$(basename "$archive" .a | sed 's/^lib//')" ] && continue 2
            done
            libs+=("$word")
        done
        # shellcheck disable=SC2046,SC2086 # lists of words
        cc "${main[@]}" $(pkg-config --cflags "$name") "${libs[@]}" \
            -Wl,--whole-archive $companions -Wl,--no-whole-archive -o "$work/$name" ||
            fail "$name: its modules and companions do not link together"
        echo "ok    $name"
    done
    ;;

red_black)
    # shellcheck disable=SC2046
    cc "${cflags[@]}" "$here/rb_random.c" $(pkg-config --cflags --libs red_black_tree) \
        -o "$work/rb_random"
    "${run[@]}" "$work/rb_random"
    ;;

cmake)
    m32=()
    if [ "$abi" = i386 ]; then
        m32=(-DCMAKE_C_FLAGS=-m32)
    fi
    cmake -S "$here/cmake_consumer" -B "$work/consumer" -DDIST="$dist" "${m32[@]}" >/dev/null
    cmake --build "$work/consumer" >/dev/null
    got=$(cd / && "${run[@]}" "$work/consumer/libsll_client" < "$here/clients/libsll.in")
    [ "$got" = "$(cat "$here/clients/libsll.out")" ] || fail "libsll client printed '$got'"
    "${run[@]}" "$work/consumer/rb_random"
    echo "ok    the $abi package"
    ;;

cmake_other_abi)
    # A project of the other ABI, given only this ABI's package, is refused by
    # the package's version file, which names this package's pointer size.
    other_m32=(-DCMAKE_C_FLAGS=-m32)
    bits=64
    if [ "$abi" = i386 ]; then
        other_m32=()
        bits=32
    fi
    if cmake -S "$here/cmake_consumer" -B "$work/other" -DDIST="$dist" "${other_m32[@]}" \
        >"$work/other.log" 2>&1; then
        fail "a project of the other ABI took the $abi package"
    fi
    grep -qE "StudyCollectionConfig.cmake, version: [0-9.]+ \\(${bits}bit\\)" "$work/other.log" ||
        fail "the other ABI's project was refused for another reason: $(cat "$work/other.log")"
    echo "ok    the $abi package refused to a project of the other ABI"
    ;;

relocatable)
    for tree in "$source_tree" "$build"; do
        if grep -rlF "$tree" "$dist"; then
            fail "the files above name $tree"
        fi
    done
    echo "ok    nothing in dist/ names $source_tree or $build"
    ;;

*)
    fail "unknown step '$step'"
    ;;
esac
