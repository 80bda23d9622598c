// Entry routines of the re-layout tables, one per dialog family. Each takes
// the re-layout context as its only argument.
#pragma once

class CLocalizationManager;

// Property-sheet pages.
void ReLayOutDlg_BasicPage1071(CLocalizationManager& context);
void ReLayOutDlg_LayoutPage1072(CLocalizationManager& context);
void ReLayOutDlg_FinishingPage1073(CLocalizationManager& context);
void ReLayOutDlg_AdvancedPage1077(CLocalizationManager& context);
