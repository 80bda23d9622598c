# String tables: the reader of their text format and the tables the module carries.
add_library(qz_string_table STATIC ${CMAKE_CURRENT_LIST_DIR}/StringTable.cpp)
target_include_directories(qz_string_table PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(qz_string_table PRIVATE -Wall -Wextra -Wpedantic -Werror)

qz_add_test(strings_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/reader_test.cpp LINK qz_string_table)
target_compile_options(strings_reader PRIVATE -Wpedantic)

# The tables' source files are compared with the resources byte for byte.
qz_add_test(strings_tables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tables_test.cpp LINK qz_string_table
  ENVIRONMENT QZ_STRINGS_DIR=Z:${CMAKE_SOURCE_DIR}/Core/Resources/res/strings)
target_compile_options(strings_tables PRIVATE -Wpedantic)
