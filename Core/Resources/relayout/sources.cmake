# Sources of the dialog re-layout (paths relative to Core/Resources).
set(QZ_RELAYOUT_SOURCES
  relayout/LocalizationManager.cpp
)
