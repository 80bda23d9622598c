# Row checks of the graphics, administrator, password, user ID, code,
# storage and mailbox dialogs.
qz_add_relayout_test(relayout_graphics_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics_dialogs_test.cpp
  LINK qz_row_model RUNS default winxp64 default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_administrator_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/administrator_dialogs_test.cpp
  LINK qz_row_model RUNS default)
qz_add_relayout_test(relayout_user_code_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_code_dialogs_test.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_storage_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/storage_dialogs_test.cpp
  LINK qz_row_model RUNS default winxp64)
