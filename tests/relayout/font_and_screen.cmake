# Row checks of the font dialogs and the Screen Settings dialog.
qz_add_relayout_test(relayout_font_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/font_dialogs_test.cpp LINK qz_row_model
  RUNS default winxp64 default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_screen_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/screen_settings_test.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_grow_sum SOURCES ${CMAKE_CURRENT_LIST_DIR}/grow_sum_test.cpp LINK QZRC6399_code
  RUNS default)
