// Entry routines of the re-layout tables, one per dialog family. Each takes
// the re-layout context as its only argument.
#pragma once

class CLocalizationManager;

// Property-sheet pages.
void ReLayOutDlg_BasicPage1071(CLocalizationManager& context);
void ReLayOutDlg_LayoutPage1072(CLocalizationManager& context);
void ReLayOutDlg_FinishingPage1073(CLocalizationManager& context);
void ReLayOutDlg_AdvancedPage1077(CLocalizationManager& context);

// Colour-correction dialogs.
void ReLayOutDlg_CorrectionSettings164(CLocalizationManager& context);
void ReLayOutDlg_ColorReproductionSettings211(CLocalizationManager& context);
void ReLayOutDlg_ColorCorrection438(CLocalizationManager& context);

// ICM dialogs.
void ReLayOutDlg_IcmSettings868(CLocalizationManager& context);
void ReLayOutDlg_IcmSettings947(CLocalizationManager& context);

// Watermark editor.
void ReLayOutDlg_WatermarkEditor61353(CLocalizationManager& context);

// Custom Color Adjustment dialog.
void ReLayOutDlg_CustomColorAdjustment168(CLocalizationManager& context);

// Custom Print Quality dialog.
void ReLayOutDlg_CustomPrintQuality1157(CLocalizationManager& context);
