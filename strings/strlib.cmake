# The project's string library (libstr.so: str_len, str_cpy, sub_str) and the
# string primitives built on it.  sub_str is the search of str_str, which the
# library compiles in as a hidden helper.
set(strings_dir ${CMAKE_CURRENT_LIST_DIR})
set(strings_search_dir ${PROJECT_SOURCE_DIR}/Experiments/Replace_word/src)

collection_shared(strlib OUTPUT_NAME str
    SOURCES ${strings_dir}/src/str_len.cpp ${strings_dir}/src/str_cpy.cpp
            ${strings_dir}/src/sub_str.cpp ${strings_search_dir}/str_str.cpp
    INCLUDES ${strings_dir}/include)
target_include_directories(strlib PRIVATE ${strings_search_dir})
collection_deliverable(libstr KIND shared TARGET strlib ARCH i386
    DEFINES str_len str_cpy sub_str NEEDED libc.so.6)
collection_headers(${strings_dir}/include DEST strings)

# The four primitives of this directory, one object module each.
collection_object(strings_str_squeeze SOURCE ${strings_dir}/src/str_squeeze.cpp PIC
    INCLUDES ${strings_dir}/include)
collection_deliverable(str_squeeze_unit KIND pic_object TARGET strings_str_squeeze ARCH i386
    DEFINES str_squeeze UNDEFINED str_len)

collection_object(strings_snappend SOURCE ${strings_dir}/src/snappend.cpp
    INCLUDES ${strings_dir}/include)
collection_deliverable(snappend_unit KIND object TARGET strings_snappend ARCH i386
    DEFINES snappend)

collection_object(strings_rem_sstr SOURCE ${strings_dir}/src/rem_sstr.cpp PIC
    INCLUDES ${strings_dir}/include)
collection_deliverable(rem_sstr_unit KIND pic_object TARGET strings_rem_sstr ARCH i386
    DEFINES rem_sstr UNDEFINED str_len sub_str str_cpy)

collection_object(strings_chr_add_instr SOURCE ${strings_dir}/src/chr_add_instr.cpp
    INCLUDES ${strings_dir}/include)
collection_deliverable(chr_add_instr_unit KIND object TARGET strings_chr_add_instr ARCH i386
    DEFINES chr_add_instr)

collection_test(strlib_test SOURCES ${strings_dir}/tests/str_lib_test.cpp LIBS strlib)
target_include_directories(strlib_test PRIVATE ${PROJECT_SOURCE_DIR}/Experiments/Replace_word/tests)
collection_test(str_primitives_test SOURCES ${strings_dir}/tests/str_primitives_test.cpp
    LIBS strings_str_squeeze strings_snappend strings_rem_sstr strings_chr_add_instr strlib)
