# read_typed_line: one typed answer per line, the rest of an over-long line
# dropped, for every dialogue that reads lines. Header only, so that each
# unit keeps its own copy and no delivered module gains a symbol.
add_library(typed_line INTERFACE)
target_include_directories(typed_line INTERFACE ${CMAKE_CURRENT_LIST_DIR}/typed_line)

collection_test(typed_line_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/typed_line_test.cpp
                LIBS typed_line)
