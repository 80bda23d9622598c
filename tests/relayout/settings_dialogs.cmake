# Row checks of the administrator, information, finishing option, user
# settings and job storage dialogs.

qz_add_relayout_test(relayout_administrator_settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/administrator_settings_test.cpp ${CMAKE_CURRENT_LIST_DIR}/ChangesModel.cpp
  LINK qz_row_model RUNS default winxp64)

# Words of the table language these dialogs' rows added.
qz_add_relayout_test(relayout_settings_dialog_words SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_dialog_words_test.cpp
  LINK QZRC6399_code RUNS default)

qz_add_relayout_test(relayout_information_dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/information_dialogs_test.cpp ${CMAKE_CURRENT_LIST_DIR}/FamilyCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_finishing_option_dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/finishing_option_dialogs_test.cpp ${CMAKE_CURRENT_LIST_DIR}/FamilyCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_job_storage_dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/job_storage_dialogs_test.cpp ${CMAKE_CURRENT_LIST_DIR}/FamilyCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default)
qz_add_relayout_test(relayout_user_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64 default.ja_JP)
