// Entry routines of the re-layout tables, one per dialog family. Each takes
// the re-layout context as its only argument.
#pragma once

class CLocalizationManager;

// Property-sheet pages.
void ReLayOutDlg_BasicPage1071(CLocalizationManager& context);

// Font dialogs.
void ReLayOutDlg_FontSettings1159(CLocalizationManager& context);
void ReLayOutDlg_FontSubstitution374(CLocalizationManager& context);

// Screen Settings dialog.
void ReLayOutDlg_ScreenSettings919(CLocalizationManager& context);
