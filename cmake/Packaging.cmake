# What a learner's own program links against in dist/: the companion
# archives. Every tree packages its own ABI into dist/<arch>/.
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
    if(COLLECTION_STAGES)
        install(TARGETS ${name} ARCHIVE DESTINATION ${COLLECTION_ARCH}/lib)
    endif()
    set_property(GLOBAL APPEND PROPERTY COLLECTION_STAGED_TARGETS ${name})
endfunction()
