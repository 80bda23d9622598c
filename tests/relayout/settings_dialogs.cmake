# Row checks of the administrator, information, finishing option, user
# settings and job storage dialogs.

qz_add_relayout_test(relayout_administrator_settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/administrator_settings_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ChangesModel.cpp
  LINK qz_row_model RUNS default winxp64)

# A word of the table language that rows written as changes to another row use.
qz_add_relayout_test(relayout_same_row_except SOURCES ${CMAKE_CURRENT_LIST_DIR}/same_row_except_test.cpp
  LINK QZRC6399_code RUNS default)
