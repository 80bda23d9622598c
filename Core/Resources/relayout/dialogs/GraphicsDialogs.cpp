// Graphics Settings (template 1080) and Adjustment (template 1081), the two
// dialogs reached from the imaging settings.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Fits the Graphics Settings and Adjustment dialogs to a language by running constant tables of
// relative resize and shift steps. Each main routine runs an entry table that first names two
// variant routines and then switches over the dialog's own rows by language code. The variant
// routines switch over separate tables that hold whole layouts, not additions, and that end in an
// OtherCodes row for languages without a row. The own tables have no such row, so there an
// unlisted language changes nothing. Steps on one control add up in the course of a row.
void ReLayOutDlg_GraphicsSettings1080_VariantA(CLocalizationManager& context);
void ReLayOutDlg_GraphicsSettings1080_VariantB(CLocalizationManager& context);
// Declared ahead of the tables because AdjustmentEntry refers to both functions, whose bodies
// stand after the unnamed namespace. The same holds for the Graphics Settings pair above. A change
// to a signature has to be made here and at the body, or the table would name an overload that has
// no definition.
void ReLayOutDlg_Adjustment1081_VariantA(CLocalizationManager& context);
void ReLayOutDlg_Adjustment1081_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// ---- Graphics Settings (1080) ----
// 1005 "Pattern Scaling" group (a label in the larger layout) with the combo
// box 1002; check boxes 1488 "Reverse Image" and 1502 "Mirror Print"; radio
// buttons 1011 "Fast Printing" and 1518 "Document Portability"; 1016
// "Halftone Screens..."; 1 OK, 2 Cancel. The other ids are those of the larger
// Graphics Settings layout: headings 1006, 1007, 1013, 1015; lines 1008, 1009,
// 1010, 1012, 1014; 5146 "Line thinning:" with the combo box 1128 and the check
// box 5159; 1351 the screen combo box; 1489 "CIE optimization"; radio buttons
// 1018 and 1519. 5124 is in none of the templates.

constexpr Step GraphicsSettings[] = {
    Row({1}),  // Arabic
        Grow({1016}, 10, 0),
        Move({1016}, -10, 0),
        Grow({1006}, -20, 0),
        Move({1006}, 20, 0),
        Grow({1007}, -35, 0),
        Move({1007}, 35, 0),
        Grow({1009}, 10, 0),
        Grow({1010}, 20, 0),
        Grow({1015}, -40, 0),
        Move({1015}, 40, 0),
    Row({2}),  // Bulgarian
        GrowDialog(10, 0),
        Move({1}, 12, 0),
        Move({2}, 10, 0),
        Grow({1016}, 35, 0),
        Move({1016}, -5, 0),
        Grow({1002}, -60, 0),
        Move({1002}, 70, 0),
        Grow({1009, 1010, 1012, 1008}, 10, 0),
        Grow({1005}, 60, 0),
    Row({3}),  // Catalan
        Grow({1016}, 20, 0),
        Grow({5159}, 0, 10),
    Row({5}),  // Czech
        Grow({5124}, 35, 0),
        Move({5124}, -35, 0),
        Grow({1016}, 20, 0),
        Grow({5159}, 0, 10),
    Row({6}),  // Danish
        Grow({1006}, -10, 0),
        If(OsFlag),
            Grow({1006}, 20, 0),
            Grow({1007, 1013}, 10, 0),
        Then,
            Grow({5159}, 10, 0),
    Row({7}),  // German
        If(OsFlag),
            Grow({1006, 1007, 1013}, 10, 0),
            Grow({5159}, 10, 10),
        Otherwise,
            Grow({5159}, 0, 10),
        Then,
            Grow({1015}, 10, 0),
    Row({8}),  // Greek
        GrowDialog(60, 0),
        Move({1, 2}, 60, 0),
        Grow({1016}, 85, 0),
        Move({1016}, -5, 0),
        Grow({1009, 1010, 1008}, 60, 0),
        Grow({1006}, 10, 0),
        Grow({1007}, 7, 0),
        Grow({1002, 1351, 1128}, 30, 0),
        Grow({5159}, 30, 10),
        Move({5146, 1128, 5159}, 30, 0),
        Grow({1013}, 3, 0),
        Grow({1012}, 55, 0),
        Move({1012}, 5, 0),
        Grow({1015}, 10, 0),
        Grow({1014}, 60, 0),
    Row({10}),  // Spanish
        Grow({1016}, 18, 0),
        If(OsFlag),
            GrowDialog(10, 0),
            Grow({1009, 1010, 1012, 1008}, 10, 0),
            Move({1, 2}, 10, 0),
            Grow({1016}, 10, 0),
        Then,
            Grow({5159}, 0, 10),
            Grow({1015, 1018}, 10, 0),
    Row({12}),  // French
        If(OsFlag),
            Grow({1006, 1007}, 5, 0),
            Grow({5159}, 10, 10),
        Otherwise,
            Grow({1006}, -6, 0),
            Grow({1007}, -4, 0),
            Grow({5159}, 0, 10),
        Then,
            Grow({1015}, 5, 0),
    Row({13}),  // Hebrew
        Grow({1007}, -30, 0),
        Move({1007}, 30, 0),
        Grow({1010, 1013}, 10, 0),
        Move({1013}, -10, 0),
        Grow({1015}, -35, 0),
        Move({1015}, 35, 0),
    Row({14}),  // Hungarian
        GrowDialog(10, 0),
        Move({1}, 12, 0),
        Move({2}, 10, 0),
        Grow({1016}, 35, 0),
        Move({1016}, -5, 0),
        Grow({5159}, 0, 10),
    Row({16}),  // Italian
        Grow({1015}, 5, 0),
        Grow({5159}, 0, 10),
    Row({17}),  // Japanese
        Grow({1007}, 2, 0),
        Grow({5159}, 10, 0),
        If(SystemLanguage(1033)),
            Grow({1007}, 8, 0),
    Row({18}),  // Korean
        Grow({1006}, 23, 0),
        Grow({1007}, 20, 0),
        If(SystemLanguage(1042)),
            Grow({1006, 1007}, -20, 0),
        Then,
            Move({1015}, 0, 3),
    Row({19}),  // Dutch
        Grow({1006}, -3, 0),
        Grow({1007}, -4, 0),
        If(OsFlag),
            Grow({1006, 1007}, 10, 0),
            Grow({1013}, 5, 0),
        Then,
            Grow({5159}, 0, 10),
    Row({20}),  // Norwegian
        Grow({5159}, 10, 10),
    Row({21}),  // Polish
        Grow({1007, 1013}, -3, 0),
        Grow({5159}, 0, 10),
    Row({22}),  // Portuguese
        Grow({1016}, 14, 0),
        Grow({1015}, 10, 0),
        Grow({5159}, 0, 10),
    Row({24}),  // Romanian
        Grow({1006}, -3, 0),
        Grow({1007}, -4, 0),
        Grow({1013}, -3, 0),
        Grow({5159}, 0, 10),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1002, 1351, 1128}, 10, 0),
        Grow({5159}, 10, 10),
        Move({5146, 1128, 5159}, 10, 0),
        Grow({1007}, 3, 0),
        Grow({1016}, 35, 0),
        Move({1, 2}, 20, 0),
        Grow({1009, 1010, 1012, 1008, 1502}, 20, 0),
        Grow({1015, 1013}, 10, 0),
    Row({29}),  // Swedish
        Grow({5159}, 10, 0),
    Row({30}),  // Thai
        GrowDialog(30, 0),
        Grow({1002, 1351, 1128, 5159}, 15, 0),
        Move({5146, 1128, 5159}, 15, 0),
        Grow({1006}, -15, 0),
        Grow({1007}, -10, 0),
        Grow({1518}, 40, 0),
        Grow({1016}, 80, 0),
        Grow({1, 2}, -12, 0),
        Move({1}, 63, 0),
        Move({2}, 45, 0),
        Grow({1009, 1010, 1012, 1008}, 30, 0),
        If(SystemLanguage(1054)),
            Grow({1006, 1007}, 20, 0),
        Then,
            Grow({1015}, 10, 0),
            Grow({1014}, 23, 0),
            Move({1014}, 5, 0),
    Row({31, 42}),  // Turkish, Vietnamese
        Grow({5159}, 0, 10),
    Row({39}),  // Lithuanian
        Grow({1006}, -8, 0),
        Grow({1007}, -5, 0),
    Row({41}),  // Farsi
        Grow({1007}, -10, 0),
        Move({1007}, 10, 0),
        Grow({1013}, -5, 0),
        Move({1013}, 5, 0),
    Row({192}),  // Simplified Chinese
        Grow({1013}, 5, 0),
        Move({1015}, 0, 3),
        Grow({1006}, 20, 0),
        Grow({1007}, 10, 0),
        Grow({1013}, 12, 0),
        Grow({1015}, 30, 0),
    Row({193}),  // Traditional Chinese
        Move({1009}, 0, -2),
        Grow({1013}, 2, 0),
        Move({1012}, 0, -2),
        Move({1015}, 0, 3),
};

// OtherCodes gives the labels, check boxes and radio buttons extra height, mostly 2 or 4, and
// widens the headings. A language with its own row skips it and has to list those heights again if
// it needs them; the German, Spanish, French and Dutch rows do not, and stay close to the own
// table's steps. Bulgarian, Lithuanian and Farsi have rows in the own table but none here, so they
// take OtherCodes, and the wider dialog that the own table gives Bulgarian does not apply. A
// control added to OtherCodes therefore has to be considered for each language row as well.
constexpr Step GraphicsSettingsA[] = {
    Row({1}),  // Arabic
        Grow({1016}, 10, 0),
        Move({1016}, -10, 0),
        Grow({1010}, 20, 0),
        Grow({1006}, -95, 2),
        Move({1006}, 95, 0),
        Grow({1009}, 85, 0),
        Grow({1007}, -60, 2),
        Move({1007}, 60, 0),
        Grow({1013}, -25, 2),
        Move({1013}, 25, 2),
        Grow({1015}, -85, 2),
        Move({1015}, 85, 0),
    Row({3}),  // Catalan
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 10, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 35, 2),
        Grow({1519}, 0, 4),
        Grow({1016}, 20, 0),
        Grow({5159}, 0, 10),
    Row({5}),  // Czech
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 15, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 27, 2),
        Grow({1519}, 0, 4),
        Grow({5124}, 35, 0),
        Move({5124}, -35, 0),
        Grow({1016}, 20, 0),
        Grow({5159}, 0, 10),
    Row({6}),  // Danish
        If(OsFlag),
            Grow({1006}, 25, 2),
            Grow({1007}, 12, 2),
            Grow({1013}, 10, 0),
        Otherwise,
            Grow({1006}, 5, 2),
            Grow({1007}, 2, 2),
        Then,
            Grow({5159}, 10, 0),
            Grow({1005, 5146}, 0, 4),
            Grow({1488, 1502, 1011, 1518}, 0, 2),
            Grow({1013}, 5, 2),
            Grow({1489}, 0, 2),
            Grow({1015}, 25, 2),
            Grow({1519}, 0, 4),
    Row({7}),  // German
        If(OsFlag),
            Grow({1006, 1007, 1013}, 10, 0),
            Grow({5159}, 10, 10),
        Otherwise,
            Grow({5159}, 0, 10),
        Then,
            Grow({1015}, 10, 0),
    Row({8}),  // Greek
        GrowDialog(60, 0),
        Move({1, 2}, 60, 0),
        Grow({1016}, 95, 0),
        Move({1016}, -5, 0),
        Grow({1009, 1010, 1008}, 60, 0),
        Grow({1002, 1351, 1128}, 30, 0),
        Grow({5159}, 30, 10),
        Move({5146}, 30, 4),
        Move({1128, 5159}, 30, 0),
        Grow({1012}, 55, 0),
        Move({1012}, 5, 0),
        Grow({1014}, 60, 0),
        Grow({1005}, 0, 4),
        Grow({1006}, 30, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 19, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 8, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 20, 2),
        Grow({1519}, 0, 4),
    Row({10}),  // Spanish
        Grow({1016}, 18, 0),
        If(OsFlag),
            GrowDialog(10, 0),
            Grow({1009, 1010, 1012, 1008}, 10, 0),
            Move({1, 2}, 10, 0),
            Grow({1016}, 10, 0),
        Then,
            Grow({5159}, 0, 10),
            Grow({1015, 1018}, 10, 0),
    Row({12}),  // French
        If(OsFlag),
            Grow({1006, 1007}, 5, 0),
            Grow({5159}, 10, 15),
        Otherwise,
            Grow({1006}, -6, 0),
            Grow({1007}, -4, 0),
            Grow({5159}, 0, 10),
        Then,
            Grow({1015}, 5, 0),
    Row({13}),  // Hebrew
        Grow({1010}, 20, 0),
        Grow({1013}, 0, 2),
        Grow({1015}, -80, 2),
        Move({1015}, 80, 0),
        Grow({1006}, -30, 2),
        Move({1006}, 30, 2),
        Grow({1009}, 30, 0),
        Grow({1007}, -65, 2),
        Move({1007}, 65, 2),
    Row({14}),  // Hungarian
        GrowDialog(10, 0),
        Move({1}, 12, 0),
        Move({2}, 10, 0),
        Grow({1016}, 35, 0),
        Move({1016}, -5, 0),
        Grow({5159}, 0, 10),
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 10, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 20, 2),
        Grow({1519}, 0, 4),
    Row({16}),  // Italian
        Grow({5159}, 0, 20),
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 7, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 32, 2),
        Grow({1519}, 0, 4),
    Row({17}),  // Japanese
        Grow({1007}, 2, 0),
        Grow({5159}, 10, 0),
        If(SystemLanguage(1033)),
            Grow({1007}, 8, 0),
        Then,
            Grow({1005, 5146}, 0, 4),
            Grow({1006}, 5, 2),
            Grow({1488, 1502}, 0, 2),
            Grow({1007}, 40, 2),
            Grow({1011, 1518}, 0, 2),
            Grow({1013}, 10, 2),
            Grow({1489}, 0, 2),
            Grow({1015}, 50, 2),
            Grow({1519}, 0, 4),
    Row({18}),  // Korean
        If(SystemLanguage(1042)),
            Grow({1006}, 20, 0),
            Grow({1007}, 10, 0),
            Grow({1015}, 40, 2),
        Otherwise,
            Grow({1006}, 43, 2),
            Grow({1007}, 32, 2),
            Grow({1015}, 80, 2),
        Then,
            Move({1015}, 0, 3),
            Grow({1005, 5146}, 0, 4),
            Grow({1488, 1502, 1011, 1518}, 0, 2),
            Grow({1013}, 30, 2),
            Grow({1489}, 0, 2),
            Grow({1519}, 0, 4),
    Row({19}),  // Dutch
        If(OsFlag),
            Grow({1006}, 7, 0),
            Grow({1007}, 6, 0),
            Grow({1013}, 5, 0),
        Otherwise,
            Grow({1006}, -3, 0),
            Grow({1007}, -4, 0),
        Then,
            Grow({5159}, 0, 10),
    Row({20}),  // Norwegian
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 15, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 25, 2),
        Grow({1519}, 0, 4),
        Grow({5159}, 10, 10),
    Row({21}),  // Polish
        Grow({5159}, 0, 10),
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 12, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 25, 2),
        Grow({1519}, 0, 4),
    Row({22}),  // Portuguese
        If(WholeCode(2070)),
            Grow({1013}, 15, 2),
            Grow({1011}, 5, 0),
        Otherwise,
            Grow({1013}, 5, 2),
        Then,
            Grow({1489}, 0, 2),
            Grow({1015}, 35, 2),
            Grow({1519}, 0, 4),
            Grow({1016}, 14, 0),
            Grow({5159}, 0, 10),
            Grow({1005, 5146}, 0, 4),
            Grow({1006}, 20, 2),
            Grow({1488, 1502}, 0, 2),
            Grow({1007}, 12, 2),
            Grow({1011, 1518}, 0, 2),
    Row({24}),  // Romanian
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 17, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 8, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 12, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 25, 2),
        Grow({1519}, 0, 4),
        Grow({5159}, 0, 10),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1002, 1351, 1128}, 10, 0),
        Grow({5159}, 10, 10),
        Move({5146, 1128, 5159}, 10, 0),
        Grow({1016}, 50, 0),
        Move({1, 2}, 20, 0),
        Grow({1009, 1010, 1012, 1008}, 20, 0),
        Grow({1502}, 20, 2),
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 30, 2),
        Grow({1488}, 0, 2),
        Grow({1007}, 18, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 20, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 37, 2),
        Grow({1519}, 0, 4),
    Row({29}),  // Swedish
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 10, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 25, 2),
        Grow({1519}, 0, 4),
        Grow({5159}, 10, 0),
    Row({30}),  // Thai
        GrowDialog(30, 0),
        If(SystemLanguage(1054)),
            Grow({1006}, 0, 2),
            Grow({1007}, 5, 2),
        Otherwise,
            Grow({1006}, -20, 2),
            Grow({1007}, -15, 2),
        Then,
            Grow({1002, 1351, 1128, 5159}, 15, 0),
            Move({5146, 1128, 5159}, 15, 0),
            Grow({1518}, 40, 2),
            Grow({1016}, 80, 0),
            Grow({1, 2}, -12, 0),
            Move({1}, 63, 0),
            Move({2}, 45, 0),
            Grow({1009, 1010, 1012, 1008}, 30, 0),
            Grow({1014}, 23, 0),
            Move({1014}, 5, 0),
            Grow({1005, 5146}, 0, 4),
            Grow({1488, 1502, 1011, 1013, 1489}, 0, 2),
            Grow({1015}, 5, 2),
            Grow({1519}, 0, 4),
    Row({31}),  // Turkish
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 12, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 25, 2),
        Grow({1519}, 0, 4),
        Grow({5159}, 0, 10),
    Row({42}),  // Vietnamese
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 5, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 8, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 10, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 25, 2),
        Grow({1519}, 0, 4),
        Grow({5159}, 0, 10),
    Row({192}),  // Simplified Chinese
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 40, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 22, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 32, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 60, 5),
        Grow({1519}, 0, 4),
    Row({193}),  // Traditional Chinese
        Move({1009, 1012}, 0, -2),
        Move({1015}, 0, 3),
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 40, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 32, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 27, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 60, 2),
        Grow({1519}, 0, 4),
    OtherCodes,
        Grow({1005, 5146}, 0, 4),
        Grow({1006}, 20, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 12, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 5, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 25, 2),
        Grow({1519}, 0, 4),
};

// No row here widens the dialog, unlike both other Graphics Settings tables, so any wider control
// has to fit in the space the template leaves. That makes the widths smaller for some languages:
// Russian widens 1016 by 10 here and by 50 in GraphicsSettingsA, where the dialog gains 20.
// Arabic, Catalan, Danish and Dutch have no row and take OtherCodes, which changes heights alone.
// In the Hebrew row a heading gives way to its line: 1006 narrows by 20 and moves right by 20,
// which keeps its right edge, and 1009 grows by 20.
constexpr Step GraphicsSettingsB[] = {
    Row({7}),  // German
        Grow({5159}, 10, 10),
    Row({8}),  // Greek
        Grow({1005, 5146, 1006, 1488, 1502, 1007, 1011, 1518, 1013, 1489}, 0, 2),
        Grow({1015}, -15, 2),
        Grow({1519}, 0, 4),
    Row({10}),  // Spanish
        Grow({1016}, 20, 0),
        Grow({5159}, 0, 15),
    Row({12}),  // French
        Grow({5159}, 0, 20),
    Row({13}),  // Hebrew
        Grow({1010}, 20, 0),
        Grow({1007}, -50, 0),
        Move({1007}, 50, 0),
        Grow({1006}, -20, 0),
        Move({1006}, 20, 0),
        Grow({1009}, 20, 0),
        Grow({1015}, -65, 0),
        Move({1015}, 65, 0),
        Grow({1014}, 10, 0),
    Row({16}),  // Italian
        Grow({1015}, 5, 0),
        Grow({5159}, 0, 15),
    Row({17}),  // Japanese
        Grow({1007}, 10, 0),
        Grow({1015}, 25, 0),
    Row({18}),  // Korean
        Grow({1005, 5146}, 0, 2),
        Grow({1006}, 25, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 20, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 20, 2),
        Grow({1489}, 0, 2),
        If(SystemLanguage(1042)),
            Grow({1015}, 10, 2),
        Otherwise,
            Grow({1015}, 50, 2),
        Then,
            Grow({1519, 1018}, 0, 4),
    Row({22}),  // Portuguese
        Grow({1005, 5146, 1006, 1488, 1502, 1007, 1011, 1518, 1013, 1489, 1015}, 0, 2),
        Grow({1519, 1018}, 0, 4),
        If(WholeCode(2070)),
            Grow({1015}, 10, 0),
    Row({25}),  // Russian
        Grow({1005, 5146}, 0, 2),
        Grow({1006}, 15, 2),
        Grow({1488, 1502, 1007, 1011, 1518, 1013, 1489}, 0, 2),
        Grow({1015}, 10, 2),
        Grow({1013}, 10, 0),
        Grow({1519, 1018}, 0, 4),
        Grow({1016}, 10, 0),
    Row({30}),  // Thai
        Grow({1005, 5146}, 0, 2),
        Grow({1006}, -40, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, -40, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, -25, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, -30, 2),
        Grow({1519}, 0, 4),
    Row({42}),  // Vietnamese
        Grow({1006}, -30, 0),
        Grow({1009}, 10, 0),
        Move({1009}, -10, 0),
    Row({192}),  // Simplified Chinese
        Grow({1005, 5146}, 0, 2),
        Grow({1006}, 40, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 10, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 30, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 50, 2),
        Grow({1519, 1018}, 0, 4),
    Row({193}),  // Traditional Chinese
        Grow({1005, 5146}, 0, 2),
        Grow({1006}, 30, 2),
        Grow({1488, 1502}, 0, 2),
        Grow({1007}, 20, 2),
        Grow({1011, 1518}, 0, 2),
        Grow({1013}, 20, 2),
        Grow({1489}, 0, 2),
        Grow({1015}, 40, 2),
        Grow({1519, 1018}, 0, 4),
    OtherCodes,
        Grow({1005, 5146, 1006, 1488, 1502, 1007, 1011, 1518, 1013, 1489, 1015}, 0, 2),
        Grow({1519, 1018}, 0, 4),
};

// The variants are named before the Switch because a variant stands in for the own table. The
// German rows show why the two must not be combined: the own table and GraphicsSettingsA both
// widen 1015 by 10, and running one after the other would make it 20. The ids in the rows come
// from more than one layout, and the Czech row even has steps for 5124, so an id in a row is no
// proof that the dialog has that control.
constexpr Step GraphicsSettingsEntry[] = {
    Variants(ReLayOutDlg_GraphicsSettings1080_VariantA, ReLayOutDlg_GraphicsSettings1080_VariantB),
    Switch(TableOf(GraphicsSettings)),
};
// Some rows behind this Switch depend on the language of the system as well as that of the dialog.
// In the Japanese row 1007 grows by 2, by another 8 when the system language is 1033, and then by
// 40, so it ends 42 or 50 wider and 2 taller. In the Korean row the test for 1042 has two full
// branches: 1015 grows by 40 on a Korean system and by 80 on others, and after Then it moves down
// by 3 in both cases.
constexpr Step GraphicsSettingsAEntry[] = {Switch(TableOf(GraphicsSettingsA))};
// With a single Switch step and no Variants, running this table cannot start another choice of
// variant. In the Portuguese row the test on the whole code comes last and needs no Then, since
// nothing follows it: 1015 has already grown 2 in height for all forms of Portuguese, and 2070
// adds 10 in width. A step appended to that row would fall under the test unless a Then is put
// before it.
constexpr Step GraphicsSettingsBEntry[] = {Switch(TableOf(GraphicsSettingsB))};

// ---- Adjustment (1081) ----
// 1213 preview frame; 1588, 1589 the grayscale icons; 1023 "Brightness:" with
// the slider 1022, the field 1102 and its up-down 1817; 1025 "Contrast:" with
// the slider 1024, the field 1061 and its up-down 1818; 1593, 1594 the slider
// end marks; 1016 "Settings..."; 1 OK, 2 Cancel. 1000 and 1017 are labels of
// the other Adjustment templates.

constexpr Step Adjustment[] = {
    Row({2}),  // Bulgarian
        Grow({1017}, 100, 0),
        Grow({1000}, 150, 0),
    Row({5, 6, 20, 24}),  // Czech, Danish, Norwegian, Romanian
        Grow({1017}, 50, 0),
        Grow({1000}, 40, 0),
    Row({7, 11, 12, 14}),  // German, Finnish, French, Hungarian
        Grow({1017}, 50, 0),
    Row({8}),  // Greek
        Grow({1000}, 50, 0),
        Grow({1023}, 20, 0),
        Grow({1022, 1024}, -20, 0),
        Move({1022, 1024}, 20, 0),
        Grow({1017}, 50, 0),
    Row({10}),  // Spanish
        Grow({1017}, 25, 0),
        Grow({1000}, 15, 0),
        Grow({1000}, 20, 0),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1000}, 50, 0),
        Then,
            Grow({1017}, 50, 0),
    Row({19}),  // Dutch
        Grow({1000}, 30, 0),
        If(OsFlag),
            Grow({1000, 1017}, 20, 0),
    Row({21}),  // Polish
        Grow({1017}, 40, 0),
    Row({22}),  // Portuguese
        If(OsFlag),
            Grow({1017}, 50, 0),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1000}, 130, 0),
        Grow({1017}, 100, 0),
        Grow({1025}, 20, 0),
        Grow({1022, 1024}, -10, 0),
        Move({1022, 1024}, 20, 0),
        Move({1213}, 10, 0),
        Move({1016, 1, 2}, 20, 0),
        Move({1588, 1589, 1593, 1594, 1102, 1817, 1061, 1818}, 10, 0),
    Row({39}),  // Lithuanian
        Grow({1000}, 40, 0),
        Grow({1017}, 70, 0),
};

// OtherCodes makes 1023 taller by 2, and each row above it repeats that step, because a matching
// row keeps OtherCodes from running. A new row needs it too. The Then in the Italian, Dutch and
// Portuguese rows matters for the same reason: without it the height step would belong to the If
// and be skipped when the OS flag is not set. Bulgarian and Lithuanian, which have rows in the own
// table, have none here, so 1000 and 1017 are not widened for them.
constexpr Step AdjustmentA[] = {
    Row({5, 6, 20, 24}),  // Czech, Danish, Norwegian, Romanian
        Grow({1017}, 50, 0),
        Grow({1000}, 40, 0),
        Grow({1023}, 0, 2),
    Row({7, 11, 12, 14}),  // German, Finnish, French, Hungarian
        Grow({1017}, 50, 0),
        Grow({1023}, 0, 2),
    Row({8}),  // Greek
        Grow({1000}, 50, 0),
        Grow({1023}, 20, 0),
        Grow({1022, 1024}, -20, 0),
        Move({1022, 1024}, 20, 0),
        Grow({1017}, 50, 0),
        Grow({1023}, 0, 2),
    Row({10}),  // Spanish
        Grow({1017}, 25, 0),
        Grow({1000}, 15, 0),
        Grow({1000}, 20, 0),
        Grow({1023}, 0, 2),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1000}, 50, 0),
        Then,
            Grow({1017}, 50, 0),
            Grow({1023}, 0, 2),
    Row({19}),  // Dutch
        Grow({1000}, 30, 0),
        If(OsFlag),
            Grow({1000, 1017}, 20, 0),
        Then,
            Grow({1023}, 0, 2),
    Row({21}),  // Polish
        Grow({1017}, 40, 0),
        Grow({1023}, 0, 2),
    Row({22}),  // Portuguese
        If(OsFlag),
            Grow({1017}, 50, 0),
        Then,
            Grow({1023}, 0, 2),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1000}, 130, 0),
        Grow({1017}, 100, 0),
        Grow({1025}, 30, 0),
        Grow({1022, 1024}, -10, 0),
        Move({1022, 1024}, 20, 0),
        Move({1213}, 10, 0),
        Move({1016, 1, 2}, 20, 0),
        Move({1588, 1589, 1593, 1594, 1102, 1817, 1061, 1818}, 10, 0),
        Grow({1023}, 0, 2),
    OtherCodes,
        Grow({1023}, 0, 2),
};

// This table matches AdjustmentA step for step except in the Russian row, where 1025 widens by 20,
// as in the own table, and not by 30. A correction to any other row most likely has to be made in
// both tables. Steps on one control may be split and still give one result: Greek widens 1023 by
// 20 and later heightens it by 2, and Spanish widens 1000 by 15 and then 20, which makes 35.
constexpr Step AdjustmentB[] = {
    Row({5, 6, 20, 24}),  // Czech, Danish, Norwegian, Romanian
        Grow({1017}, 50, 0),
        Grow({1000}, 40, 0),
        Grow({1023}, 0, 2),
    Row({7, 11, 12, 14}),  // German, Finnish, French, Hungarian
        Grow({1017}, 50, 0),
        Grow({1023}, 0, 2),
    Row({8}),  // Greek
        Grow({1000}, 50, 0),
        Grow({1023}, 20, 0),
        Grow({1022, 1024}, -20, 0),
        Move({1022, 1024}, 20, 0),
        Grow({1017}, 50, 0),
        Grow({1023}, 0, 2),
    Row({10}),  // Spanish
        Grow({1017}, 25, 0),
        Grow({1000}, 15, 0),
        Grow({1000}, 20, 0),
        Grow({1023}, 0, 2),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1000}, 50, 0),
        Then,
            Grow({1017}, 50, 0),
            Grow({1023}, 0, 2),
    Row({19}),  // Dutch
        Grow({1000}, 30, 0),
        If(OsFlag),
            Grow({1000, 1017}, 20, 0),
        Then,
            Grow({1023}, 0, 2),
    Row({21}),  // Polish
        Grow({1017}, 40, 0),
        Grow({1023}, 0, 2),
    Row({22}),  // Portuguese
        If(OsFlag),
            Grow({1017}, 50, 0),
        Then,
            Grow({1023}, 0, 2),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1000}, 130, 0),
        Grow({1017}, 100, 0),
        Grow({1025}, 20, 0),
        Grow({1022, 1024}, -10, 0),
        Move({1022, 1024}, 20, 0),
        Move({1213}, 10, 0),
        Move({1016, 1, 2}, 20, 0),
        Move({1588, 1589, 1593, 1594, 1102, 1817, 1061, 1818}, 10, 0),
        Grow({1023}, 0, 2),
    OtherCodes,
        Grow({1023}, 0, 2),
};

// The own table lists just the languages whose labels need room and has no OtherCodes row, so
// Japanese, Korean and Chinese pass through this Switch unchanged. Portuguese has a row, but its
// one step sits under the OS flag, so without the flag it changes nothing either. Many rows resize
// 1000 and 1017, which belong to other Adjustment templates, so for this template such a row can
// have no visible effect.
constexpr Step AdjustmentEntry[] = {
    Variants(ReLayOutDlg_Adjustment1081_VariantA, ReLayOutDlg_Adjustment1081_VariantB),
    Switch(TableOf(Adjustment)),
};
// The OS flag changes widths in three of the rows behind this Switch. For Dutch, 1000 grows by 30
// without the flag and by 30 + 20 = 50 with it, while 1017 grows by 20 with the flag and not at
// all without it. The 2 of extra height for 1023 comes after Then and applies either way.
constexpr Step AdjustmentAEntry[] = {Switch(TableOf(AdjustmentA))};
// Kept separate from AdjustmentAEntry although the two tables behind them are nearly equal, so
// that the Russian row can differ. Pointing both entries at one table would change the width of
// 1025 in one of the variants.
constexpr Step AdjustmentBEntry[] = {Switch(TableOf(AdjustmentB))};

}  // namespace

void ReLayOutDlg_GraphicsSettings1080(CLocalizationManager& context) {
    RunRoutine(context, TableOf(GraphicsSettingsEntry));
}

// Uses the rows of GraphicsSettingsA, reached through the Variants step. Differences due to the OS
// flag carry over from the own table: for Danish, 1006 grows by 25 with the flag and 5 without,
// the same gap of 20 as the own table's 10 and -10. The common steps after Then are added on top,
// so 1013 gains 10 + 5 = 15 in width with the flag and 5 without it, and 2 in height in both
// cases.
void ReLayOutDlg_GraphicsSettings1080_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(GraphicsSettingsAEntry));
}

// Uses the rows of GraphicsSettingsB, where the dialog keeps its size and much of the work is
// extra height. The Korean row makes one width depend on the system: 1015 grows by 10 when the
// system language is 1042 and by 50 otherwise, with 2 in height both times. The heights of 1519
// and 1018 follow after Then, so they grow by 4 on either kind of system.
void ReLayOutDlg_GraphicsSettings1080_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(GraphicsSettingsBEntry));
}

// Lays out Adjustment. The Russian row of the own table is the one that widens the dialog, and its
// numbers depend on each other: the label 1025 grows by 20, so the sliders 1022 and 1024 start 20
// further right; they also shrink by 10, so their right ends advance by just 10. The fields,
// up-downs, end marks and icons move by that same 10, and the buttons move by 20 with the dialog's
// border.
void ReLayOutDlg_Adjustment1081(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdjustmentEntry));
}

// Differs from the own table's result mainly by the extra height of 1023, which applies to any
// language here. For Russian it also gives 1025 10 more in width than the own table does, while
// the sliders beside it still move by 20.
void ReLayOutDlg_Adjustment1081_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdjustmentAEntry));
}

// For Russian this gives the own table's layout plus 2 in height for 1023. For Greek the sliders
// shrink by 20 and move by 20, so they make room for the wider 1023 while their right ends stay in
// place and the dialog needs no extra width.
void ReLayOutDlg_Adjustment1081_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdjustmentBEntry));
}
