// Re-layout tables of the finishing option dialogs: custom finishing edges,
// staple position (832 and 974 share one routine family), punch unit,
// booklet and carbon copies. Every family with variant tables makes the
// standard variant choice; Punch Unit Settings looks at neither flag.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Applies language-dependent size and position changes to the finishing option dialogs, driven by
// constant tables. For four of the five families the plain routine runs an entry with a Variants
// step followed by a switch over the standard table, and the A and B routines run a switch over a
// variant table. Punch Unit Settings has just one table and one routine. The variant tables end in
// OtherCodes, which serves languages without a row of their own, whereas the standard tables leave
// those languages unchanged. Booklet tables also borrow rows from a shared table through
// SameRowAs.
void ReLayOutDlg_CustomFinishingEdgeSettings269_VariantA(CLocalizationManager& context);
void ReLayOutDlg_CustomFinishingEdgeSettings269_VariantB(CLocalizationManager& context);
void ReLayOutDlg_StaplePositionSetting832_VariantA(CLocalizationManager& context);
void ReLayOutDlg_StaplePositionSetting832_VariantB(CLocalizationManager& context);
void ReLayOutDlg_BookletSettings11710_VariantA(CLocalizationManager& context);
void ReLayOutDlg_BookletSettings11710_VariantB(CLocalizationManager& context);
void ReLayOutDlg_CarbonCopySettings11757_VariantA(CLocalizationManager& context);
void ReLayOutDlg_CarbonCopySettings11757_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// Custom Finishing Edge Settings (269).
constexpr Step CustomFinishingEdgeSettings269[] = {
    Row({17}),  // Japanese
        Grow({1070, 1071}, 5, 0),
    Row({18}),  // Korean
        Grow({1070}, 5, 0),
        Grow({1071}, 15, 0),
    Row({192}),  // Simplified Chinese
        Grow({1070, 1071}, 6, 0),
};

// The empty row for Arabic and Hebrew has a purpose: it matches them, so they do not reach
// OtherCodes, which would widen 1070 by 7 and 1071 by 15. Amounts here stand in place of the
// standard ones: Japanese 1071 grows by 30 in total, not by 5 + 30.
constexpr Step CustomFinishingEdgeSettings269_VariantA[] = {
    Row({1, 13}),  // Arabic, Hebrew: nothing
    Row({17}),  // Japanese
        Grow({1070}, 20, 0),
        Grow({1071}, 30, 2),
    Row({18}),  // Korean
        Grow({1070}, 20, 0),
        Grow({1071}, 35, 2),
    Row({192}),  // Simplified Chinese
        Grow({1070}, 22, 0),
        Grow({1071}, 37, 2),
    OtherCodes,
        Grow({1070}, 7, 0),
        Grow({1071}, 15, 2),
};

// The Japanese and Korean rows equal the standard ones but are not redundant: without them both
// languages would take OtherCodes, losing the extra width and gaining a height of 2. In Simplified
// Chinese, 1066 shrinks by 75 and moves right by 75, so its right edge stays while its left edge
// makes room; 1068 does the same with 125. Arabic and Hebrew have no row here and take OtherCodes.
constexpr Step CustomFinishingEdgeSettings269_VariantB[] = {
    Row({17}),  // Japanese
        Grow({1070, 1071}, 5, 0),
    Row({18}),  // Korean
        Grow({1070}, 5, 0),
        Grow({1071}, 15, 0),
    Row({192}),  // Simplified Chinese
        Grow({1070}, 14, 0),
        Grow({1066}, -75, 0),
        Move({1066}, 75, 0),
        Grow({1071}, 21, 0),
        Grow({1068}, -125, 0),
        Move({1068}, 125, 0),
    OtherCodes,
        Grow({1071}, 0, 2),
};

// Staple Position Setting (832) and Staple Settings (974). The variant-A and
// variant-B tables are one and the same.
constexpr Step StaplePositionSetting832[] = {
    Row({2}),  // Bulgarian
        GrowDialog(100, 0),
        Move({1, 2}, 100, 0),
        Grow({1808}, 100, 0),
    Row({7, 12}),  // German, French
        GrowDialog(60, 0),
        Move({1, 2}, 60, 0),
        Grow({1808}, 60, 0),
    Row({10}),  // Spanish
        GrowDialog(40, 0),
        Move({1, 2}, 40, 0),
        Grow({1808}, 40, 0),
    Row({22}),  // Portuguese
        GrowDialog(60, 0),
        Grow({1808}, 60, 0),
        Move({1, 2}, 60, 0),
    Row({39}),  // Lithuanian
        GrowDialog(20, 0),
        Move({1, 2}, 20, 0),
        Grow({1808}, 20, 0),
};

// In the rows that widen the dialog, the buttons 1 and 2 move and 1808 grows by the same amount,
// 40 for Spanish, so their distance from the right edge is kept; change the three numbers
// together. Bulgarian, German and Lithuanian are widened by the standard table but have no row
// here, so they only get the taller 1810 and 1811.
constexpr Step StaplePositionSetting832_Variants[] = {
    Row({10}),  // Spanish
        GrowDialog(40, 0),
        Grow({1810, 1811}, 0, 2),
        Move({1, 2}, 40, 0),
        Grow({1808}, 40, 0),
    Row({12}),  // French
        GrowDialog(60, 0),
        Grow({1810, 1811}, 0, 2),
        Move({1, 2}, 60, 0),
        Grow({1808}, 60, 0),
    Row({22}),  // Portuguese
        GrowDialog(60, 0),
        Grow({1808}, 60, 0),
        Grow({1810, 1811}, 0, 2),
        Move({1, 2}, 60, 0),
    OtherCodes,
        Grow({1810, 1811}, 0, 2),
};

// Punch Unit Settings (206): 1041 and 1897 are not in template 206.
constexpr Step PunchUnitSettings206[] = {
    Row({2}),  // Bulgarian
        GrowDialog(80, 10),
        Grow({1033}, 80, 0),
        Grow({1041}, -80, 0),
        Move({1041}, 80, 0),
        Move({1, 2}, 80, 0),
    Row({7, 11}),  // German, Finnish
        Grow({1033}, 30, 0),
        Grow({1041}, -20, 0),
        Move({1041}, 20, 0),
    Row({8}),  // Greek
        Grow({1033}, 70, 0),
        Grow({1041}, -50, 0),
        Move({1041}, 50, 0),
    Row({12}),  // French
        GrowDialog(40, 0),
        Move({1, 2}, 40, 0),
        If(OsFlag),
            Grow({1033}, 20, 0),
    Row({14}),  // Hungarian
        Grow({1033}, 30, 0),
        Grow({1041}, -30, 0),
        Move({1041}, 30, 0),
    Row({16}),  // Italian
        Grow({1033}, 70, 0),
        Grow({1041}, -70, 0),
        Move({1041}, 70, 0),
    Row({19}),  // Dutch
        Grow({1033}, 70, 0),
        If(OsFlag),
            Grow({1897}, 0, 5),
    Row({22}),  // Portuguese
        GrowDialog(60, 10),
        Grow({1033}, 100, 0),
        Grow({1041}, -70, 0),
        Move({1041}, 70, 0),
        Move({1, 2}, 60, 10),
    Row({24}),  // Romanian
        Grow({1033}, 50, 0),
        Grow({1041}, -50, 0),
        Move({1041}, 50, 0),
    Row({25}),  // Russian
        Grow({1033}, 50, 0),
        Grow({1041}, -50, 0),
        Move({1041}, 50, 0),
        GrowDialog(10, 0),
        Move({1, 2}, 10, 0),
    Row({29}),  // Swedish
        Grow({1033}, 70, 0),
};

// Booklet Settings (11710): 61368 is not in template 11710. The rows that
// all three tables share come first; in the variant tables they keep German
// without the OS flag and the low byte 22 (other than 1046) from the row of
// every other code.
constexpr Step Booklet11710AllThree[] = {
    Row({3}),  // Catalan
        If(OsFlag),
            GrowDialog(25, 0),
            Grow({5248}, 14, 0),
        Otherwise,
            GrowDialog(20, 0),
            Grow({5247}, 8, 0),
            Grow({5248}, 15, 0),
    Row({7}),  // German
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({5247}, 12, 0),
        // otherwise nothing
    Row({10}),  // Spanish
        GrowDialog(30, 0),
        Grow({5247}, 22, 0),
        Grow({5248}, 30, 0),
    Row({19}),  // Dutch
        If(OsFlag),
            GrowDialog(55, 0),
            Grow({5247}, 20, 0),
            Grow({5248}, 60, 0),
        Otherwise,
            GrowDialog(30, 0),
            Grow({5247}, 8, 0),
            Grow({5248}, 35, 0),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            GrowDialog(24, 0),
            Grow({5247}, 22, 0),
            Grow({5248}, 12, 0),
        // any other code with this low byte: nothing
};

// SameRowAs looks up the current language again in the shared table, so the codes listed in this
// Row must agree with the rows there. A language added to the shared table has no effect until its
// code is also listed here and in both variant tables.
constexpr Step BookletSettings11710[] = {
    Row({3, 7, 10, 19, 22}),  // Catalan, German, Spanish, Dutch, Portuguese
        SameRowAs(TableOf(Booklet11710AllThree)),
    Row({8}),  // Greek
        GrowDialog(52, 0),
        Grow({5248}, 58, 0),
    Row({12}),  // French
        GrowDialog(30, 0),
        Grow({5247}, 28, 0),
        Grow({5248}, 12, 0),
        Grow({61368}, 10, 0),
    Row({25}),  // Russian
        Grow({61368}, 58, 0),
};

// Greek totals are 58 + 10 = 68 for 5248 with the dialog wider by 62, each 10 more than in the
// standard table. Greek and Hungarian repeat the height of 2 for 5245 and 5246 because a matched
// row does not run OtherCodes. The languages sent to the shared table do not get that height
// either: code 2070 has low byte 22, matches there, fails the test for 1046 and ends with no
// change.
constexpr Step BookletSettings11710_VariantA[] = {
    Row({3, 7, 10, 19, 22}),  // Catalan, German, Spanish, Dutch, Portuguese
        SameRowAs(TableOf(Booklet11710AllThree)),
    Row({8}),  // Greek
        GrowDialog(62, 0),
        Grow({5248}, 58, 0),
        Grow({5248}, 10, 0),
        Grow({5245, 5246}, 0, 2),
    Row({12}),  // French
        GrowDialog(30, 0),
        Grow({5247}, 28, 0),
        Grow({5248}, 12, 0),
        Grow({61368}, 10, 0),
    Row({14}),  // Hungarian
        Grow({5248}, 5, 0),
        Grow({5245, 5246}, 0, 2),
    OtherCodes,
        Grow({5245, 5246}, 0, 2),
};

// Greek has the standard amounts, and it and French keep the height of 5245 and 5246, since their
// rows shut out OtherCodes. Hungarian has no row in this table and gets the height alone, without
// the 5 units of width that variant A gives 5248.
constexpr Step BookletSettings11710_VariantB[] = {
    Row({3, 7, 10, 19, 22}),  // Catalan, German, Spanish, Dutch, Portuguese
        SameRowAs(TableOf(Booklet11710AllThree)),
    Row({8}),  // Greek
        GrowDialog(52, 0),
        Grow({5248}, 58, 0),
    Row({12}),  // French
        GrowDialog(30, 0),
        Grow({5247}, 28, 0),
        Grow({5248}, 12, 0),
    OtherCodes,
        Grow({5245, 5246}, 0, 2),
};

// Carbon Copy Settings (11757): the ten "Source:" combo boxes and the column
// headings.
constexpr Step CarbonCopySettings11757[] = {
    Row({3}),  // Catalan
        DropWidth({5381, 5382, 5383, 5384, 5385, 5386, 5387, 5388, 5389, 5390}, 155),
};

// Catalan needs both steps in its row: DropWidth alone would leave 1933, 1924 and 1073 without the
// height that OtherCodes gives the remaining languages.
constexpr Step CarbonCopySettings11757_VariantA[] = {
    Row({3}),  // Catalan
        DropWidth({5381, 5382, 5383, 5384, 5385, 5386, 5387, 5388, 5389, 5390}, 155),
        Grow({1933, 1924, 1073}, 0, 2),
    OtherCodes,
        Grow({1933, 1924, 1073}, 0, 2),
};

// Here the Catalan row holds only DropWidth, so 1933, 1924 and 1073 keep their height in Catalan
// and grow by 2 in every other language.
constexpr Step CarbonCopySettings11757_VariantB[] = {
    Row({3}),  // Catalan
        DropWidth({5381, 5382, 5383, 5384, 5385, 5386, 5387, 5388, 5389, 5390}, 155),
    OtherCodes,
        Grow({1933, 1924, 1073}, 0, 2),
};

// The standard switch follows the variant choice, as in the other entries with variants. For
// German (7) the standard table does nothing, variant A widens 1070 by 7 and 1071 by 15 and makes
// 1071 taller by 2, and variant B only does the last.
constexpr Step CustomFinishingEdgeSettings269Entry[] = {
    Variants(ReLayOutDlg_CustomFinishingEdgeSettings269_VariantA, ReLayOutDlg_CustomFinishingEdgeSettings269_VariantB),
    Switch(TableOf(CustomFinishingEdgeSettings269)),
};
constexpr Step CustomFinishingEdgeSettings269EntryA[] = {Switch(TableOf(CustomFinishingEdgeSettings269_VariantA))};
constexpr Step CustomFinishingEdgeSettings269EntryB[] = {Switch(TableOf(CustomFinishingEdgeSettings269_VariantB))};
constexpr Step StaplePositionSetting832Entry[] = {
    Variants(ReLayOutDlg_StaplePositionSetting832_VariantA, ReLayOutDlg_StaplePositionSetting832_VariantB),
    Switch(TableOf(StaplePositionSetting832)),
};
constexpr Step StaplePositionSetting832EntryA[] = {Switch(TableOf(StaplePositionSetting832_Variants))};
// Names the same table as the entry for variant A, so an edit to that table changes both variants.
// To let them differ, give this entry a table of its own.
constexpr Step StaplePositionSetting832EntryB[] = {Switch(TableOf(StaplePositionSetting832_Variants))};
constexpr Step BookletSettings11710Entry[] = {
    Variants(ReLayOutDlg_BookletSettings11710_VariantA, ReLayOutDlg_BookletSettings11710_VariantB),
    Switch(TableOf(BookletSettings11710)),
};
constexpr Step BookletSettings11710EntryA[] = {Switch(TableOf(BookletSettings11710_VariantA))};
constexpr Step BookletSettings11710EntryB[] = {Switch(TableOf(BookletSettings11710_VariantB))};
constexpr Step CarbonCopySettings11757Entry[] = {
    Variants(ReLayOutDlg_CarbonCopySettings11757_VariantA, ReLayOutDlg_CarbonCopySettings11757_VariantB),
    Switch(TableOf(CarbonCopySettings11757)),
};
constexpr Step CarbonCopySettings11757EntryA[] = {Switch(TableOf(CarbonCopySettings11757_VariantA))};
constexpr Step CarbonCopySettings11757EntryB[] = {Switch(TableOf(CarbonCopySettings11757_VariantB))};
// With no Variants step, one table serves every case. OsFlag is still tested inside the French and
// Dutch rows: French widens 1033 by 20 only when it holds, while Dutch widens 1033 by 70 either
// way.
constexpr Step PunchUnitSettings206Entry[] = {Switch(TableOf(PunchUnitSettings206))};

}  // namespace

void ReLayOutDlg_BookletSettings11710(CLocalizationManager& context) {
    RunRoutine(context, TableOf(BookletSettings11710Entry));
}

void ReLayOutDlg_BookletSettings11710_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(BookletSettings11710EntryA));
}

void ReLayOutDlg_BookletSettings11710_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(BookletSettings11710EntryB));
}

void ReLayOutDlg_CarbonCopySettings11757(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CarbonCopySettings11757Entry));
}

void ReLayOutDlg_CarbonCopySettings11757_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CarbonCopySettings11757EntryA));
}

void ReLayOutDlg_CarbonCopySettings11757_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CarbonCopySettings11757EntryB));
}

void ReLayOutDlg_CustomFinishingEdgeSettings269(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomFinishingEdgeSettings269Entry));
}

void ReLayOutDlg_CustomFinishingEdgeSettings269_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomFinishingEdgeSettings269EntryA));
}

void ReLayOutDlg_CustomFinishingEdgeSettings269_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomFinishingEdgeSettings269EntryB));
}

void ReLayOutDlg_PunchUnitSettings206(CLocalizationManager& context) {
    RunRoutine(context, TableOf(PunchUnitSettings206Entry));
}

// Staple Settings (974) uses this family too, so a change to the 832 tables also shows in that
// dialog and must suit both templates.
void ReLayOutDlg_StaplePositionSetting832(CLocalizationManager& context) {
    RunRoutine(context, TableOf(StaplePositionSetting832Entry));
}

void ReLayOutDlg_StaplePositionSetting832_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(StaplePositionSetting832EntryA));
}

void ReLayOutDlg_StaplePositionSetting832_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(StaplePositionSetting832EntryB));
}
