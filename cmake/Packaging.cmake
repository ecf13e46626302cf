# What a learner's own program links against in dist/: the companion
# archives, and a pkg-config file and a CMake package target per library and
# per group of object modules. Every tree packages its own ABI into
# dist/<arch>/. Built on cmake/Collection.cmake (the tree's ABI, staging,
# collection_drop_cxx_locals); packaging/CMakeLists.txt includes it, declares
# the packages and ends with collection_cmake_package().
include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

set(COLLECTION_PACKAGE_DIR ${CMAKE_BINARY_DIR}/packaging)
set(COLLECTION_PC_DIR ${COLLECTION_PACKAGE_DIR}/pkgconfig)
set(COLLECTION_CMAKE_PACKAGE_DIR ${COLLECTION_PACKAGE_DIR}/cmake/StudyCollection)
# Written anew at every configure, so no file of a dropped package stays.
file(REMOVE_RECURSE ${COLLECTION_PC_DIR} ${COLLECTION_CMAKE_PACKAGE_DIR})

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
    collection_drop_cxx_locals(${name})
    if(COLLECTION_STAGES)
        install(TARGETS ${name} ARCHIVE DESTINATION ${COLLECTION_ARCH}/lib)
    endif()
    set_property(GLOBAL APPEND PROPERTY COLLECTION_STAGED_TARGETS ${name})
endfunction()

# collection_package(<name> DESCRIPTION <text> [LIBRARY <lib name>]
#                    [MODULES <deliverable>...] [COMPANIONS <archive>...]
#                    [REQUIRES <package>...])
#
# One package of dist/<arch>: <name>.pc in lib/pkgconfig/ (from
# cmake/package.pc.in) and the imported target StudyCollection::<name> of the
# CMake package. A LIBRARY is a shared library of lib/ (libsll gives -lsll);
# MODULES are object modules of obj/, which are not position independent, so
# the program links with -no-pie; COMPANIONS are archives of lib/ made by
# collection_companions. Paths are found from the file's own place, so dist/
# may be copied anywhere.
function(collection_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;LIBRARY" "MODULES;COMPANIONS;REQUIRES")

    # pkg-config: the variables modules= and companions= list the files, so a
    # script can also take them one by one.
    set(modules ${arg_MODULES})
    list(TRANSFORM modules REPLACE "^(.+)$" "\${objdir}/\\1.o")
    list(JOIN modules " " modules)
    set(companions ${arg_COMPANIONS})
    list(TRANSFORM companions REPLACE "^(.+)$" "\${libdir}/lib\\1.a")
    list(JOIN companions " " companions)
    string(REGEX REPLACE "^lib" "-l" libs "${arg_LIBRARY}")
    foreach(archive IN LISTS arg_COMPANIONS)
        list(APPEND libs -l${archive})
    endforeach()
    set(cflags ${COLLECTION_ABI_FLAGS} "-I\${includedir}")
    set(link ${COLLECTION_ABI_FLAGS})
    if(arg_MODULES)
        list(APPEND link -no-pie "\${modules}")
    endif()
    list(APPEND link "-L\${libdir}" ${libs} "-Wl,-rpath,\${libdir}")
    list(JOIN cflags " " cflags)
    list(JOIN link " " link)
    list(JOIN arg_REQUIRES " " requires)
    set(description ${arg_DESCRIPTION})
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/package.pc.in ${COLLECTION_PC_DIR}/${name}.pc
                   @ONLY)

    # CMake: one call in the package's config file, which makes the imported
    # targets (see StudyCollectionConfig.cmake.in).
    set(call "_study_collection_package(${name}")
    foreach(keyword LIBRARY MODULES COMPANIONS REQUIRES)
        if(arg_${keyword})
            list(JOIN arg_${keyword} " " words)
            string(APPEND call " ${keyword} ${words}")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY COLLECTION_PACKAGE_ENTRIES "${call})")
    set_property(GLOBAL APPEND PROPERTY COLLECTION_PACKAGES ${name})
endfunction()

# collection_cmake_package()
# The CMake package of dist/<arch>/lib/cmake/StudyCollection/, once every
# package is declared: the config file from cmake/StudyCollectionConfig.cmake.in
# and a version file that refuses a project of the other ABI (its pointer
# size differs from this tree's).
function(collection_cmake_package)
    get_property(entries GLOBAL PROPERTY COLLECTION_PACKAGE_ENTRIES)
    get_property(packages GLOBAL PROPERTY COLLECTION_PACKAGES)
    list(JOIN entries "\n" COLLECTION_PACKAGE_ENTRIES)
    list(JOIN packages " " COLLECTION_PACKAGE_LIST)
    # Places under the installation prefix, which the config file finds from
    # its own place.
    set(COLLECTION_PACKAGE_INCLUDEDIR include)
    set(COLLECTION_PACKAGE_LIBDIR ${COLLECTION_ARCH}/lib)
    set(COLLECTION_PACKAGE_OBJDIR ${COLLECTION_ARCH}/obj)
    set(destination ${COLLECTION_ARCH}/lib/cmake/StudyCollection)
    configure_package_config_file(
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StudyCollectionConfig.cmake.in
        ${COLLECTION_CMAKE_PACKAGE_DIR}/StudyCollectionConfig.cmake
        INSTALL_DESTINATION ${destination}
        PATH_VARS COLLECTION_PACKAGE_INCLUDEDIR COLLECTION_PACKAGE_LIBDIR COLLECTION_PACKAGE_OBJDIR
        NO_CHECK_REQUIRED_COMPONENTS_MACRO)
    write_basic_package_version_file(
        ${COLLECTION_CMAKE_PACKAGE_DIR}/StudyCollectionConfigVersion.cmake
        VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
    if(COLLECTION_STAGES)
        install(DIRECTORY ${COLLECTION_PC_DIR}/ DESTINATION ${COLLECTION_ARCH}/lib/pkgconfig)
        install(DIRECTORY ${COLLECTION_CMAKE_PACKAGE_DIR}/ DESTINATION ${destination})
    endif()
endfunction()
