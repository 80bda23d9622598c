# The dialog templates are written at build time: dialoggen.py reads the family
# descriptions (dialogs/*.txt) and writes dialogs.gen.rc under
# ${QZ_GENERATED_RES}/dialogs. Included from res/resources.cmake.

if(NOT QZ_PYTHON)
  find_program(QZ_PYTHON python3 REQUIRED)
endif()

set(QZ_DIALOGS_DIR ${QZ_GENERATED_RES}/dialogs)
file(GLOB QZ_DIALOG_DESCRIPTIONS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)

add_custom_command(
  OUTPUT ${QZ_DIALOGS_DIR}/dialogs.gen.rc
  COMMAND ${QZ_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/dialoggen.py --out ${QZ_DIALOGS_DIR}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/dialoggen.py ${QZ_DIALOG_DESCRIPTIONS}
  COMMENT "Writing the module's dialog templates"
  VERBATIM)
list(APPEND QZ_GENERATED_RES_DEPENDS ${QZ_DIALOGS_DIR}/dialogs.gen.rc)
