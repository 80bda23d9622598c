# The translated string tables are written at build time: stringtables.py reads
# the English table, inventory.ini and every po/<id>_<Name>.po present, and
# writes each table in its own encoding with the resource script that names
# them (strings.gen.rc, included by strings.rc) under
# ${QZ_GENERATED_RES}/string-tables. A table whose PO file is not there yet is
# left out. Included from res/resources.cmake.

# Debian's python3-polib reads the PO files; pick an interpreter that has it.
if(NOT QZ_PYTHON_POLIB)
  find_program(QZ_POLIB_CANDIDATE_PATH python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(QZ_POLIB_CANDIDATE_ANY python3)
  foreach(candidate IN ITEMS ${QZ_POLIB_CANDIDATE_PATH} ${QZ_POLIB_CANDIDATE_ANY})
    execute_process(COMMAND ${candidate} -c "import polib"
      RESULT_VARIABLE qz_polib_missing OUTPUT_QUIET ERROR_QUIET)
    if(qz_polib_missing EQUAL 0)
      set(QZ_PYTHON_POLIB ${candidate} CACHE FILEPATH "Python 3 with polib, for the string tables")
      break()
    endif()
  endforeach()
  if(NOT QZ_PYTHON_POLIB)
    message(FATAL_ERROR "No python3 with polib found (install the Debian package python3-polib)")
  endif()
endif()

set(QZ_STRING_TABLES_DIR ${QZ_GENERATED_RES}/string-tables CACHE INTERNAL "Generated string tables")
file(GLOB QZ_STRING_TABLES_PO CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/po/*.po)

add_custom_command(
  OUTPUT ${QZ_STRING_TABLES_DIR}/strings.gen.rc ${QZ_STRING_TABLES_DIR}/strings_inventory.gen.h
  COMMAND ${QZ_PYTHON_POLIB} ${CMAKE_CURRENT_LIST_DIR}/stringtables.py build
          --out ${QZ_STRING_TABLES_DIR} --rc-prefix string-tables
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/stringtables.py ${CMAKE_CURRENT_LIST_DIR}/inventory.ini
          ${CMAKE_CURRENT_LIST_DIR}/170_English.txt ${QZ_STRING_TABLES_PO}
  COMMENT "Writing the translated string tables"
  VERBATIM)
list(APPEND QZ_GENERATED_RES_DEPENDS ${QZ_STRING_TABLES_DIR}/strings.gen.rc)
