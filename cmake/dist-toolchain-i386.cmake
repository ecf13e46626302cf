# For a learner's own CMake project built for 32-bit x86 against dist/;
# staged as dist/share/cmake/toolchain-i386.cmake:
#
#   cmake -S . -B build32 --toolchain /path/to/dist/share/cmake/toolchain-i386.cmake \
#         -DCMAKE_PREFIX_PATH=/path/to/dist/i386
#
# The project's programs (its tests, try_run) run through dist/bin/run32:
# directly where the kernel runs 32-bit programs, through qemu-i386 otherwise.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i386)
foreach(lang C CXX)
    set(CMAKE_${lang}_FLAGS_INIT "-m32")
endforeach()
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-m32")
endforeach()
get_filename_component(_run32 "${CMAKE_CURRENT_LIST_DIR}/../../bin/run32" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${_run32}")
unset(_run32)
