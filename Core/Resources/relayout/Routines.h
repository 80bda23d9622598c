// Entry routines of the re-layout tables, one per dialog family. Each takes
// the re-layout context as its only argument.
#pragma once

class CLocalizationManager;

// Property-sheet pages.
void ReLayOutDlg_BasicPage1071(CLocalizationManager& context);
void ReLayOutDlg_LayoutPage1072(CLocalizationManager& context);
void ReLayOutDlg_FinishingPage1073(CLocalizationManager& context);
void ReLayOutDlg_AdvancedPage1077(CLocalizationManager& context);
void ReLayOutDlg_PlugInPage4400(CLocalizationManager& context);

// Secondary dialogs.
void ReLayOutDlg_PaperSizes1078(CLocalizationManager& context);
void ReLayOutDlg_Gutter989(CLocalizationManager& context);
void ReLayOutDlg_PosterSettings1079(CLocalizationManager& context);
void ReLayOutDlg_TabPrintSettings61100(CLocalizationManager& context);
void ReLayOutDlg_CustomMediaTabSettings61200(CLocalizationManager& context);
void ReLayOutDlg_CustomizeTabSettings61300(CLocalizationManager& context);
void ReLayOutDlg_ImagingPage1074(CLocalizationManager& context);
void ReLayOutDlg_PublishingPage1075(CLocalizationManager& context);
void ReLayOutDlg_JobPage1076(CLocalizationManager& context);
void ReLayOutDlg_QuickPrintPage11138(CLocalizationManager& context);
void ReLayOutDlg_DeviceSettingsPage199(CLocalizationManager& context);
