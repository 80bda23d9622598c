# Row checks of the colour-correction, ICM, watermark-editor, Custom Color
# Adjustment and Custom Print Quality dialogs.
qz_add_relayout_test(relayout_colour_correction SOURCES ${CMAKE_CURRENT_LIST_DIR}/colour_correction_test.cpp
  LINK qz_row_model RUNS default winxp64)
