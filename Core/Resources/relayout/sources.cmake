# Sources of the dialog re-layout (paths relative to Core/Resources).
set(QZ_RELAYOUT_SOURCES
  relayout/LocalizationManager.cpp
  relayout/Engine.cpp
  relayout/Dispatch.cpp
  # Property-sheet pages.
  relayout/BasicPage1071.cpp
  relayout/LayoutPage1072.cpp
  relayout/FinishingPage1073.cpp
  relayout/AdvancedPage1077.cpp
  # Secondary dialogs.
  relayout/dialogs/ColourCorrection.cpp
  relayout/dialogs/IcmSettings.cpp
  relayout/dialogs/WatermarkEditor.cpp
  relayout/dialogs/CustomColorAdjustment.cpp
  relayout/dialogs/CustomPrintQuality.cpp
)
