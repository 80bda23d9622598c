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

# The translated tables, read back from the module and checked against the
# inventory that the build step writes beside them.
set(QZ_STRINGS_SOURCE ${CMAKE_SOURCE_DIR}/Core/Resources/res/strings)
set(QZ_STRINGS_TOOL ${QZ_STRINGS_SOURCE}/stringtables.py)
set(QZ_STRINGS_FIXTURE ${CMAKE_CURRENT_LIST_DIR}/fixture)
set(QZ_STRINGS_FIXTURE_OUT ${CMAKE_BINARY_DIR}/strings-fixture)
add_custom_command(
  OUTPUT ${QZ_STRINGS_FIXTURE_OUT}/900_Fixture.txt
  COMMAND ${QZ_PYTHON_POLIB} ${QZ_STRINGS_TOOL} --english ${QZ_STRINGS_FIXTURE}/170_English.txt
          --inventory ${QZ_STRINGS_FIXTURE}/inventory.ini --po-dir ${QZ_STRINGS_FIXTURE}/po
          build --out ${QZ_STRINGS_FIXTURE_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${QZ_STRINGS_FIXTURE_OUT}/900_Fixture.txt
  DEPENDS ${QZ_STRINGS_TOOL} ${QZ_STRINGS_FIXTURE}/170_English.txt ${QZ_STRINGS_FIXTURE}/inventory.ini
          ${QZ_STRINGS_FIXTURE}/po/900_Fixture.po
  COMMENT "Writing the string-table fixture"
  VERBATIM)
add_custom_target(strings_fixture DEPENDS ${QZ_STRINGS_FIXTURE_OUT}/900_Fixture.txt)
qz_add_test(strings_translated SOURCES ${CMAKE_CURRENT_LIST_DIR}/translated_test.cpp LINK qz_string_table
  ENVIRONMENT QZ_STRINGS_FIXTURE_TABLE=Z:${QZ_STRINGS_FIXTURE_OUT}/900_Fixture.txt)
target_include_directories(strings_translated PRIVATE ${QZ_STRING_TABLES_DIR})
target_compile_options(strings_translated PRIVATE -Wpedantic)
add_dependencies(strings_translated strings_fixture)

# The PO files: gettext's own check, the template against the English table,
# and the text rules of every table present.
add_test(NAME strings_po_msgfmt
  COMMAND bash -c "set -e; for f in \"$1\"/po/strings.pot \"$1\"/po/*.po; do [ -e \"$f\" ] || continue; msgfmt --check -o /dev/null \"$f\"; done" _ ${QZ_STRINGS_SOURCE})
add_test(NAME strings_po_template COMMAND ${QZ_PYTHON_POLIB} ${QZ_STRINGS_TOOL} template --check)
add_test(NAME strings_po_rules COMMAND ${QZ_PYTHON_POLIB} ${QZ_STRINGS_TOOL} check)
# A Windows-1252 table with a character that code page lacks stops the build,
# naming the table, the id and the character.
add_test(NAME strings_po_unencodable
  COMMAND ${QZ_PYTHON_POLIB} ${QZ_STRINGS_TOOL} --english ${QZ_STRINGS_FIXTURE}/170_English.txt
          --inventory ${QZ_STRINGS_FIXTURE}/inventory.ini --po-dir ${QZ_STRINGS_FIXTURE}/bad-po
          build --out ${CMAKE_BINARY_DIR}/strings-fixture-bad)
set_tests_properties(strings_po_unencodable PROPERTIES
  PASS_REGULAR_EXPRESSION "table 900 \\(Fixture\\), id 3: character U\\+0142 'ł' cannot be encoded in Windows-1252")
