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
  relayout/PlugInPage4400.cpp
  # Secondary dialogs.
  relayout/dialogs/PaperSizes1078.cpp
  relayout/dialogs/PosterGutter.cpp
  relayout/dialogs/MediaTab.cpp
  relayout/dialogs/FontDialogs.cpp
  relayout/dialogs/ScreenSettings919.cpp
  relayout/dialogs/GraphicsDialogs.cpp
  relayout/dialogs/AdministratorDialogs.cpp
  relayout/dialogs/UserCodeDialogs.cpp
  relayout/dialogs/StorageDialogs.cpp
  relayout/ImagingPage1074.cpp
  relayout/PublishingPage1075.cpp
  relayout/JobPage1076.cpp
  relayout/QuickPrintPage11138.cpp
  relayout/DeviceSettingsPage199.cpp
  # Administrator Settings dialog.
  relayout/dialogs/AdministratorSettings312.cpp
  # User Settings dialogs.
  relayout/dialogs/UserSettings.cpp
  # Information, status and compatibility dialogs.
  relayout/dialogs/InformationDialogs.cpp
  # Finishing option dialogs.
  relayout/dialogs/FinishingOptionDialogs.cpp
  # Job storage, notification and quick print dialogs.
  relayout/dialogs/JobStorageDialogs.cpp
  relayout/dialogs/ColourCorrection.cpp
  relayout/dialogs/IcmSettings.cpp
  relayout/dialogs/WatermarkEditor.cpp
  relayout/dialogs/CustomColorAdjustment.cpp
  relayout/dialogs/CustomPrintQuality.cpp
)
