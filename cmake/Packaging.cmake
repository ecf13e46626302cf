# What a learner's own program links against in dist/: the companion
# archives, a pkg-config file and a CMake package per library and per group
# of object modules, the examples, and the tests that use all of it from a
# copy of dist/. Every tree packages its own ABI into dist/<arch>/.
include_guard(GLOBAL)

set(COLLECTION_PACKAGE_DIR ${CMAKE_BINARY_DIR}/packaging)
set(COLLECTION_PC_DIR ${COLLECTION_PACKAGE_DIR}/pkgconfig)
set(COLLECTION_CMAKE_PACKAGE_DIR ${COLLECTION_PACKAGE_DIR}/cmake/StudyCollection)
# Written anew at every configure, so no file of a dropped package stays.
file(REMOVE_RECURSE ${COLLECTION_PC_DIR} ${COLLECTION_CMAKE_PACKAGE_DIR})
set(COLLECTION_ABI_FLAGS "")
if(COLLECTION_ARCH STREQUAL "i386")
    set(COLLECTION_ABI_FLAGS -m32)
endif()

# collection_companions(<name> TARGETS <object target>...)
# The static archive lib<name>.a of a subsystem's companion units, staged
# into dist/<arch>/lib/. A program takes from it only the members it needs.
function(collection_companions name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TARGETS")
    set(objects "")
    foreach(target IN LISTS arg_TARGETS)
        list(APPEND objects $<TARGET_OBJECTS:${target}>)
    endforeach()
    add_library(${name} STATIC ${objects})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C
                          ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
    _collection_drop_cxx_locals(${name})
    if(COLLECTION_STAGES)
        install(TARGETS ${name} ARCHIVE DESTINATION ${COLLECTION_ARCH}/lib)
    endif()
    set_property(GLOBAL APPEND PROPERTY COLLECTION_STAGED_TARGETS ${name})
endfunction()

# collection_package(<name> DESCRIPTION <text> [LIBRARY <lib name>]
#                    [MODULES <deliverable>...] [COMPANIONS <archive>...]
#                    [REQUIRES <package>...])
#
# One package of dist/<arch>: <name>.pc in lib/pkgconfig/ and the imported
# target StudyCollection::<name> of the CMake package. A LIBRARY is a shared
# library of lib/ (libsll gives -lsll); MODULES are object modules of obj/,
# which are not position independent, so the program links with -no-pie;
# COMPANIONS are archives of lib/ made by collection_companions. Paths are
# found from the file's own place, so dist/ may be copied anywhere.
function(collection_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;LIBRARY" "MODULES;COMPANIONS;REQUIRES")

    # pkg-config: the variables modules= and companions= list the files, so a
    # script can also take them one by one.
    set(modules "")
    foreach(module IN LISTS arg_MODULES)
        string(APPEND modules " \${objdir}/${module}.o")
    endforeach()
    string(STRIP "${modules}" modules)
    set(companions "")
    set(libs "")
    foreach(archive IN LISTS arg_COMPANIONS)
        string(APPEND companions " \${libdir}/lib${archive}.a")
        string(APPEND libs " -l${archive}")
    endforeach()
    string(STRIP "${companions}" companions)
    if(arg_LIBRARY)
        string(REGEX REPLACE "^lib" "" short ${arg_LIBRARY})
        set(libs " -l${short}${libs}")
    endif()
    set(cflags ${COLLECTION_ABI_FLAGS} "-I\${includedir}")
    set(link ${COLLECTION_ABI_FLAGS})
    if(arg_MODULES)
        list(APPEND link -no-pie "\${modules}")
    endif()
    list(APPEND link "-L\${libdir}${libs}" "-Wl,-rpath,\${libdir}")
    string(JOIN " " cflags ${cflags})
    string(JOIN " " link ${link})
    set(requires "")
    if(arg_REQUIRES)
        string(JOIN " " requires ${arg_REQUIRES})
        set(requires "Requires: ${requires}\n")
    endif()
    file(WRITE ${COLLECTION_PC_DIR}/${name}.pc
"# ${name} for ${COLLECTION_ARCH}; every path is relative to this file.
abi=${COLLECTION_ARCH}
prefix=\${pcfiledir}/../..
includedir=\${pcfiledir}/../../../include
libdir=\${prefix}/lib
objdir=\${prefix}/obj
modules=${modules}
companions=${companions}

Name: ${name}
Description: ${arg_DESCRIPTION} (${COLLECTION_ARCH})
Version: 1.0
${requires}Cflags: ${cflags}
Libs: ${link}
")

    # CMake: one imported target, whose usage requirements are the same.
    set(items "")
    foreach(module IN LISTS arg_MODULES)
        list(APPEND items "\${_sc_prefix}/obj/${module}.o")
    endforeach()
    if(arg_LIBRARY)
        list(APPEND items "\${_sc_prefix}/lib/${arg_LIBRARY}.so")
    endif()
    foreach(archive IN LISTS arg_COMPANIONS)
        list(APPEND items "\${_sc_prefix}/lib/lib${archive}.a")
    endforeach()
    foreach(required IN LISTS arg_REQUIRES)
        list(APPEND items "StudyCollection::${required}")
    endforeach()
    set(options "")
    if(arg_MODULES)
        set(options "-no-pie")
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY COLLECTION_CMAKE_TARGETS
"
# ${arg_DESCRIPTION}
add_library(StudyCollection::${name} INTERFACE IMPORTED)
set_target_properties(StudyCollection::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES \"\${_sc_include}\"
    INTERFACE_LINK_LIBRARIES \"${items}\"
    INTERFACE_LINK_OPTIONS \"${options}\")
")
    set_property(GLOBAL APPEND PROPERTY COLLECTION_PACKAGES ${name})
endfunction()

# The package file of the CMake package, written once every package is known.
function(_collection_cmake_package)
    get_property(targets GLOBAL PROPERTY COLLECTION_CMAKE_TARGETS)
    get_property(packages GLOBAL PROPERTY COLLECTION_PACKAGES)
    string(JOIN " " package_list ${packages})
    file(WRITE ${COLLECTION_CMAKE_PACKAGE_DIR}/StudyCollectionConfig.cmake
"# The study collection for ${COLLECTION_ARCH}, found from this file's own place
# (dist/${COLLECTION_ARCH}/lib/cmake/StudyCollection/).
#
#   find_package(StudyCollection REQUIRED PATHS <dist>/i386 <dist>/x86_64)
#   target_link_libraries(me PRIVATE StudyCollection::libsll)
#
# Targets: ${package_list}
get_filename_component(_sc_prefix \"\${CMAKE_CURRENT_LIST_DIR}/../../..\" ABSOLUTE)
get_filename_component(_sc_include \"\${_sc_prefix}/../include\" ABSOLUTE)
if(NOT TARGET StudyCollection::libsll)
${targets}
endif()
unset(_sc_prefix)
unset(_sc_include)
")
    file(WRITE ${COLLECTION_CMAKE_PACKAGE_DIR}/StudyCollectionConfigVersion.cmake
"# Suitable only for a project of the same ABI (${COLLECTION_ARCH}), so that
# find_package, given both dist/i386 and dist/x86_64, takes the right one.
set(PACKAGE_VERSION 1.0)
if(NOT CMAKE_SIZEOF_VOID_P EQUAL ${CMAKE_SIZEOF_VOID_P})
    set(PACKAGE_VERSION \"1.0 (${COLLECTION_ARCH})\")
    set(PACKAGE_VERSION_UNSUITABLE TRUE)
elseif(NOT PACKAGE_FIND_VERSION OR PACKAGE_FIND_VERSION VERSION_LESS_EQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
    if(PACKAGE_FIND_VERSION VERSION_EQUAL PACKAGE_VERSION)
        set(PACKAGE_VERSION_EXACT TRUE)
    endif()
endif()
")
    if(COLLECTION_STAGES)
        install(DIRECTORY ${COLLECTION_PC_DIR}/ DESTINATION ${COLLECTION_ARCH}/lib/pkgconfig)
        install(DIRECTORY ${COLLECTION_CMAKE_PACKAGE_DIR}/
                DESTINATION ${COLLECTION_ARCH}/lib/cmake/StudyCollection)
    endif()
endfunction()
