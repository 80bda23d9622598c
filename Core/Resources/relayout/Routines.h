// Entry routines of the re-layout tables, one per dialog family. Each takes
// the re-layout context as its only argument.
#pragma once

class CLocalizationManager;

// Property-sheet pages.
void ReLayOutDlg_BasicPage1071(CLocalizationManager& context);

// Administrator Settings dialog.
void ReLayOutDlg_AdministratorSettings312(CLocalizationManager& context);
