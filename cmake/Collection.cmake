# The collection's build machinery: one place for flags, the target helpers
# every subsystem uses, staging into dist/ and the deliverable checks.
# cmake/Packaging.cmake builds on it (packaging/ includes it); nothing here
# depends on that file.
include_guard(GLOBAL)
include(GoogleTest)

# --- Compiler launcher --------------------------------------------------------
# ccache, where the machine has it, keeps every compiled unit across runs: a
# tree configured anew (or a removed build/) compiles again only what changed.
# A launcher given on the command line or in the cache stays as given.
find_program(CCACHE_PROGRAM ccache)
foreach(lang C CXX)
    if(CCACHE_PROGRAM AND NOT CMAKE_${lang}_COMPILER_LAUNCHER)
        set(CMAKE_${lang}_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    endif()
endforeach()

# GoogleTest comes as source only for the host ABI, so every tree builds its
# own copy, before the project's warning flags are set.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# --- Architecture of this tree ---------------------------------------------
# COLLECTION_ARCH names the ABI; COLLECTION_ABI_FLAGS are the compiler flags
# that select it, for commands this build hands a compiler itself (the header
# tests, the pkg-config files).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(COLLECTION_ARCH i386)
    set(COLLECTION_ABI_FLAGS -m32)
else()
    set(COLLECTION_ARCH x86_64)
    set(COLLECTION_ABI_FLAGS "")
endif()

# Only the plain trees stage; the sanitizer trees build and test alone. The
# tests of what is staged (deliverable and header checks, the consumer tests,
# the tour, the gdb walkthrough, the staged modules' symbols) are therefore
# left to the plain trees: they look at staged files or build from dist/, and
# run none of the tree's own instrumented code.
if(COLLECTION_SANITIZE)
    set(COLLECTION_STAGES OFF)
else()
    set(COLLECTION_STAGES ON)
endif()

# 32-bit programs run directly when the host kernel accepts them, otherwise
# (or when asked to) through qemu-i386. cmake/i386_runner.sh decides, on the
# probe cmake/i386_probe.c built by this tree's compiler. Both are kept in the
# tree's libexec/ and staged once, by the i386 tree, into dist/libexec/, where
# the launchers and the examples' Makefile ask them the same question:
#
#   dist/libexec/i386_runner.sh dist/libexec/i386_probe
option(COLLECTION_FORCE_EMULATOR "Run 32-bit programs through qemu-i386 always" OFF)
if(COLLECTION_ARCH STREQUAL "i386")
    set(COLLECTION_RUNNER ${CMAKE_BINARY_DIR}/libexec/i386_runner.sh)
    set(COLLECTION_PROBE ${CMAKE_BINARY_DIR}/libexec/i386_probe)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/i386_runner.sh ${COLLECTION_RUNNER} COPYONLY)
    try_compile(probe_built ${CMAKE_BINARY_DIR}/i386_probe
                SOURCES ${CMAKE_CURRENT_LIST_DIR}/i386_probe.c
                COPY_FILE ${COLLECTION_PROBE})
    if(NOT probe_built)
        message(FATAL_ERROR "The 32-bit compiler cannot build a program: is g++-multilib installed?")
    endif()
    if(COLLECTION_STAGES)
        install(PROGRAMS ${COLLECTION_RUNNER} ${COLLECTION_PROBE} DESTINATION libexec)
    endif()
endif()
if(COLLECTION_ARCH STREQUAL "i386" AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(runner_args "")
    if(COLLECTION_FORCE_EMULATOR)
        set(runner_args --force-emulator)
    endif()
    execute_process(COMMAND ${COLLECTION_RUNNER} ${runner_args} ${COLLECTION_PROBE}
                    RESULT_VARIABLE runner_rc OUTPUT_VARIABLE runner
                    ERROR_VARIABLE runner_error OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT runner_rc EQUAL 0)
        message(FATAL_ERROR "No way to run 32-bit programs here: ${runner_error}")
    endif()
    if(runner)
        find_program(QEMU_I386 ${runner} REQUIRED)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_I386})
        message(STATUS "32-bit programs run through ${QEMU_I386}")
    endif()
endif()

# --- Memory checking ----------------------------------------------------------
# valgrind's memcheck with these settings runs the i386 suite in
# scripts/test.sh (scripts/memcheck.py, one valgrind per test program), and
# one test by hand: `ctest -T memcheck -R NAME`. Programs the tests start are
# traced too, except the system's own tools (a shell, gdb, the compiler);
# leaks and any other error give the exit status 99, which fails the test. The allocator that
# the harness defines to fail on demand stays in place (nouserintercepts):
# it forwards to the C library's, which valgrind watches.
find_program(MEMORYCHECK_COMMAND valgrind)
set(MEMORYCHECK_COMMAND_OPTIONS
    "--trace-children=yes --trace-children-skip=/usr/*,/bin/*,/sbin/* --leak-check=full --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 --num-callers=30 --soname-synonyms=somalloc=nouserintercepts")
# Only the memcheck settings are wanted from CTest, not its dashboard targets.
set_property(GLOBAL PROPERTY CTEST_TARGETS_ADDED 1)
include(CTest)

# --- Flags -------------------------------------------------------------------
include_directories(${PROJECT_SOURCE_DIR}/include)
add_compile_options(-Wall -Wextra -Wpedantic)
# Debug information names sources and build directories relative to the
# repository, so that nothing staged in dist/ names the tree it came from.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=build/${COLLECTION_ARCH})
if(COLLECTION_WERROR)
    add_compile_options(-Werror)
endif()
if(COLLECTION_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                       -fno-omit-frame-pointer)
    add_compile_options(${sanitize_flags})
    add_link_options(${sanitize_flags})
    # What the sanitizers do at run time, in the environment of every test
    # (collection_test, collection_sanitizer_environment).
    set(asan_options detect_stack_use_after_return=1)
    if(COLLECTION_ARCH STREQUAL "i386")
        # No leak checking in the 32-bit tree: LeakSanitizer stops every
        # thread of the process to scan its memory, which hangs under
        # qemu-i386 (the way this tree runs on a kernel without 32-bit
        # support), and the tree must behave the same on every machine. The
        # x86-64 sanitize tree builds the same units and checks their leaks.
        list(PREPEND asan_options detect_leaks=0)
    else()
        list(PREPEND asan_options detect_leaks=1)
    endif()
    list(JOIN asan_options ":" asan_options)
    set(COLLECTION_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=${asan_options}" "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
if(COLLECTION_FUZZ)
    # Coverage feedback for libFuzzer in every unit; the fuzz targets add
    # libFuzzer itself when they link.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# Executables are plain (non-PIE) so that plain object modules link into them;
# every file records only the libraries it really uses.
add_link_options(-Wl,--as-needed
                 $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)

# The build tree mirrors dist/: programs in bin/, shared libraries in lib/,
# so the relative run path of a program works in both places.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Code that ships: no exceptions, no RTTI, so nothing needs the C++ runtime.
function(_collection_code target)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)
endfunction()

# collection_object(<target> SOURCE <unit> [PIC] [INCLUDES <dir>...] [LIBS <target>...])
# One unit compiled alone into one object module; LIBS are header-only
# targets whose include directories the unit uses.
function(collection_object target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PIC" "SOURCE" "INCLUDES;LIBS")
    add_library(${target} OBJECT ${arg_SOURCE})
    target_include_directories(${target} PUBLIC ${arg_INCLUDES})
    target_link_libraries(${target} PRIVATE ${arg_LIBS})
    _collection_code(${target})
    if(arg_PIC)
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    else()
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fno-pic -fno-pie)
    endif()
endfunction()

# collection_shared(<target> OUTPUT_NAME <name> SOURCES <unit>... [INCLUDES <dir>...] [LIBS ...])
# A shared library lib<name>.so exporting only what its headers mark COLLECTION_API.
function(collection_shared target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "SOURCES;INCLUDES;LIBS")
    add_library(${target} SHARED ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${arg_INCLUDES})
    target_link_libraries(${target} PRIVATE ${arg_LIBS})
    _collection_code(${target})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${arg_OUTPUT_NAME}
        C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
        BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN")
    collection_drop_cxx_locals(${target})
endfunction()

# Local C++ names. What a unit keeps to itself (a message array, a static
# helper) g++ names with a mangled local symbol, such as
# _ZN12_GLOBAL__N_1L10empty_listE. Libraries, modules and archives are
# shipped without those, so `nm` on one shows its C operations, what it
# imports and the plain local names a lesson is about (extern_var_reader's
# own e_ivar1); the debug information still names everything for gdb.
set(COLLECTION_DROP_CXX_LOCALS
    --discard-all --wildcard "--keep-symbol=[!_]*" "--keep-symbol=_[!Z]*")

# collection_drop_cxx_locals(<shared or static library target>)
# Rewrites the library after each build.
function(collection_drop_cxx_locals target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} ${COLLECTION_DROP_CXX_LOCALS} $<TARGET_FILE:${target}>
        VERBATIM)
endfunction()

# collection_staged_object(<custom target> <object target> <file>)
# <file>: the one object of <object target> without local C++ names, made by
# <custom target> in every build.
function(collection_staged_object name target file)
    get_filename_component(dir ${file} DIRECTORY)
    add_custom_command(OUTPUT ${file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_OBJCOPY} ${COLLECTION_DROP_CXX_LOCALS} $<TARGET_OBJECTS:${target}> ${file}
        DEPENDS $<TARGET_OBJECTS:${target}>
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${file})
    add_dependencies(${name} ${target})
endfunction()

# collection_program(<target> OUTPUT_NAME <name> SOURCES <unit>... [INCLUDES <dir>...] [LIBS ...])
function(collection_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "SOURCES;INCLUDES;LIBS")
    add_executable(${target} ${arg_SOURCES})
    target_include_directories(${target} PRIVATE ${arg_INCLUDES})
    target_link_libraries(${target} PRIVATE ${arg_LIBS})
    _collection_code(${target})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${arg_OUTPUT_NAME}
        BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "$ORIGIN/../lib")
endfunction()

# collection_headers(<dir> DEST <folder> [FILES <header>...])
# Ships the headers of <dir> (or only FILES) as dist/include/<folder>/. A
# learner needs one include root, dist/include: the headers find
# collection_api.h there. Each header is tested alone, as C99 and as C++ of
# this tree's ABI, in a copy of that root kept in the build tree.
function(collection_headers dir)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEST" "FILES")
    if(NOT IS_ABSOLUTE "${dir}")
        set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    endif()
    if(arg_FILES)
        list(TRANSFORM arg_FILES PREPEND ${dir}/ OUTPUT_VARIABLE headers)
    else()
        file(GLOB headers ${dir}/*.h)
    endif()
    # Every tree lays the root out (the in-tree examples include from it);
    # only a staging tree installs it and tests each header alone.
    foreach(header IN LISTS headers)
        get_filename_component(file ${header} NAME)
        configure_file(${header} ${COLLECTION_INCLUDE_ROOT}/${arg_DEST}/${file} COPYONLY)
    endforeach()
    if(NOT COLLECTION_STAGES)
        return()
    endif()
    install(FILES ${headers} DESTINATION include/${arg_DEST})
    foreach(header IN LISTS headers)
        get_filename_component(file ${header} NAME)
        _collection_header_test(${arg_DEST}/${file})
    endforeach()
endfunction()

set(COLLECTION_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include_root)
configure_file(${PROJECT_SOURCE_DIR}/include/collection_api.h
               ${COLLECTION_INCLUDE_ROOT}/collection_api.h COPYONLY)

# header.<folder>/<file>.c99 and .c++: a unit that includes only that header,
# compiled against the include root alone with every warning an error.
function(_collection_header_test path)
    set(unit ${CMAKE_BINARY_DIR}/header_units/${path})
    file(WRITE ${unit}.c "#include <${path}>\n")
    file(WRITE ${unit}.cpp "#include <${path}>\n")
    set(common ${COLLECTION_ABI_FLAGS} -fsyntax-only -Wall -Wextra -Werror -pedantic-errors
               -I${COLLECTION_INCLUDE_ROOT})
    add_test(NAME header.${path}.c99
             COMMAND ${CMAKE_C_COMPILER} -std=c99 ${common} ${unit}.c)
    add_test(NAME header.${path}.c++
             COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${common} ${unit}.cpp)
endfunction()

# collection_deliverable(<name> KIND shared|object|pic_object|program TARGET <target>
#                        ARCH i386|x86_64 [DEFINES ...] [UNDEFINED ...] [NEEDED ...] [NO_SYMTAB])
#
# The one entry of a deliverable: the tree of its architecture stages the
# target's file into dist/, every tree into the mirror of its own ABI
# (dist/i386/ or dist/x86_64/), and each checks its built file against this
# entry.
function(collection_deliverable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_SYMTAB" "KIND;TARGET;ARCH" "DEFINES;UNDEFINED;NEEDED")
    if(NOT arg_KIND MATCHES "^(shared|object|pic_object|program)$")
        message(FATAL_ERROR "deliverable ${name}: unknown KIND '${arg_KIND}'")
    endif()
    if(NOT arg_ARCH MATCHES "^(i386|x86_64)$")
        message(FATAL_ERROR "deliverable ${name}: unknown ARCH '${arg_ARCH}'")
    endif()
    get_property(known GLOBAL PROPERTY COLLECTION_DELIVERABLES)
    if(name IN_LIST known)
        message(FATAL_ERROR "deliverable ${name} is listed twice")
    endif()
    set_property(GLOBAL APPEND PROPERTY COLLECTION_DELIVERABLES ${name})
    set_property(GLOBAL APPEND PROPERTY COLLECTION_STAGED_TARGETS ${arg_TARGET})
    if(NOT COLLECTION_STAGES)
        return()
    endif()

    # Every tree stages every deliverable into the mirror of its own ABI,
    # dist/<arch>/{bin,lib,obj}; the tree of the official ABI also into
    # dist/{bin,lib,obj}.
    set(official FALSE)
    if(arg_ARCH STREQUAL COLLECTION_ARCH)
        set(official TRUE)
    endif()
    set(dests ${COLLECTION_ARCH}/)
    if(official)
        list(APPEND dests "")
    endif()
    foreach(prefix IN LISTS dests)
        if(arg_KIND STREQUAL "shared")
            set(file $<TARGET_FILE:${arg_TARGET}>)
            install(FILES ${file} DESTINATION ${prefix}lib RENAME ${name}.so)
        elseif(arg_KIND STREQUAL "program")
            set(file $<TARGET_FILE:${arg_TARGET}>)
            install(PROGRAMS ${file} DESTINATION ${prefix}bin RENAME ${name})
        else()
            # The module as staged: the target's object without local names.
            set(file ${CMAKE_BINARY_DIR}/staged_obj/${name}.o)
            install(FILES ${file} DESTINATION ${prefix}obj)
        endif()
    endforeach()
    if(arg_KIND MATCHES "object$")
        collection_staged_object(staged_module_${name} ${arg_TARGET} ${file})
        set_property(GLOBAL APPEND PROPERTY COLLECTION_STAGED_TARGETS staged_module_${name})
    endif()

    # The official copy is checked as deliverable.<name>; a mirror copy of
    # the other ABI as deliverable.<arch>.<name>, with the same entry.
    set(test_name deliverable.${name})
    if(NOT official)
        set(test_name deliverable.${COLLECTION_ARCH}.${name})
    endif()
    set(cmd deliverable_check --file ${file} --arch ${COLLECTION_ARCH} --kind ${arg_KIND}
            --platform ${PROJECT_SOURCE_DIR}/tests/deliverables/platform_symbols.txt)
    foreach(sym IN LISTS arg_DEFINES)
        list(APPEND cmd --defines ${sym})
    endforeach()
    foreach(sym IN LISTS arg_UNDEFINED)
        list(APPEND cmd --undefined ${sym})
    endforeach()
    foreach(lib IN LISTS arg_NEEDED)
        list(APPEND cmd --needed ${lib})
    endforeach()
    if(arg_NO_SYMTAB)
        list(APPEND cmd --no-symtab)
    endif()
    add_test(NAME ${test_name} COMMAND ${cmd})
endfunction()

# collection_test(<target> SOURCES <test>... [LIBS <target>...]
#                 [PROGRAMS <MACRO>=<program target>...] [NO_MEMCHECK <reason>])
# A GoogleTest program with the harness; each of its tests becomes a ctest.
# Each PROGRAMS entry hands the test the path of a program it runs, as the
# string macro MACRO, and builds that program before the test.
# NO_MEMCHECK labels its tests no_memcheck, which the memcheck run leaves
# out; the reason says why they cannot run under valgrind.
function(collection_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NO_MEMCHECK" "SOURCES;LIBS;PROGRAMS")
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBS} collection_harness GTest::gtest_main)
    foreach(entry IN LISTS arg_PROGRAMS)
        if(NOT entry MATCHES "^([A-Z_][A-Z0-9_]*)=(.+)$")
            message(FATAL_ERROR "collection_test(${target}): PROGRAMS entry '${entry}' "
                                "is not MACRO=target")
        endif()
        target_compile_definitions(${target} PRIVATE
                                   ${CMAKE_MATCH_1}="$<TARGET_FILE:${CMAKE_MATCH_2}>")
        add_dependencies(${target} ${CMAKE_MATCH_2})
    endforeach()
    set(props "")
    if(COLLECTION_SANITIZE)
        list(APPEND props ENVIRONMENT ${COLLECTION_SANITIZER_ENVIRONMENT})
        if(CMAKE_CROSSCOMPILING_EMULATOR)
            # Listing the program's tests runs it outside any test, without
            # the tests' environment: the emulator starts with that
            # environment instead (under qemu-i386 the listing would
            # otherwise hang in the leak check at its exit).
            set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
                ${CMAKE_COMMAND} -E env ${COLLECTION_SANITIZER_ENVIRONMENT}
                ${CMAKE_CROSSCOMPILING_EMULATOR})
        endif()
    endif()
    if(arg_NO_MEMCHECK)
        list(APPEND props LABELS no_memcheck)
    endif()
    if(props)
        list(PREPEND props PROPERTIES)
    endif()
    gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         DISCOVERY_TIMEOUT 300 ${props})
endfunction()

# collection_sanitizer_environment(<test>...)
# In a sanitizer tree, gives tests that run programs of the tree (other than
# through collection_test, which does it itself) the sanitizers' run-time
# options; elsewhere does nothing.
function(collection_sanitizer_environment)
    if(COLLECTION_SANITIZE)
        set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT ${COLLECTION_SANITIZER_ENVIRONMENT})
    endif()
endfunction()

# Called once at the end of the top-level list.
function(collection_finish)
    if(COLLECTION_STAGES)
        install(FILES ${PROJECT_SOURCE_DIR}/include/collection_api.h DESTINATION include)
    endif()
    # `cmake --build <tree> --target staged` builds what `cmake --install` stages.
    get_property(staged GLOBAL PROPERTY COLLECTION_STAGED_TARGETS)
    add_custom_target(staged)
    add_dependencies(staged ${staged})
endfunction()
