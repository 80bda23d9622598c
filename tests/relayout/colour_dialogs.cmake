# Row checks of the colour-correction, ICM, watermark-editor, Custom Color
# Adjustment and Custom Print Quality dialogs.
qz_add_relayout_test(relayout_colour_correction SOURCES ${CMAKE_CURRENT_LIST_DIR}/colour_correction_test.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_icm_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/icm_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64 default.ja_JP default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_watermark_editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/watermark_editor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64)
qz_add_relayout_test(relayout_custom_color_adjustment SOURCES ${CMAKE_CURRENT_LIST_DIR}/custom_color_adjustment_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64 default.ja_JP default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_custom_print_quality SOURCES ${CMAKE_CURRENT_LIST_DIR}/custom_print_quality_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsCalls.cpp
  LINK qz_row_model RUNS default winxp64 default.ja_JP default.ko_KR default.th_TH)
qz_add_relayout_test(relayout_row_model_colour SOURCES ${CMAKE_CURRENT_LIST_DIR}/row_model_colour_test.cpp
  LINK qz_row_model RUNS default)
