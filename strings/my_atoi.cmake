# my_atoi: the integer parser shared by the array reader and the Hill cipher.
# One position-independent object, so it can go into programs, into test
# programs that load libsortsearch, and beside any other unit.
collection_object(my_atoi SOURCE ${CMAKE_CURRENT_LIST_DIR}/my_atoi.cpp PIC
                  INCLUDES ${CMAKE_CURRENT_LIST_DIR}/include)

collection_test(my_atoi_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/my_atoi_test.cpp
                LIBS my_atoi)
