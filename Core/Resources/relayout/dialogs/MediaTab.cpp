// The Media tab dialogs: "Tab Print Settings" (template 61100), "Custom Media
// Tab Settings" (61200) and "Customize Tab Settings" (61300).
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Moves and resizes the controls of three dialogs by amounts looked up per language code. Each
// dialog's entry routine runs a step list that does any shared steps, then may hand over to a
// variant A or B routine, and otherwise goes on to its own table. The tables are complete
// alternatives: a row missing from a variant table is not taken from the default one. Amounts are
// relative and add up in the order run, so running a routine twice on one dialog would shift its
// controls twice. The tables are constants; the context is all that passes between the routines.
void ReLayOutDlg_TabPrintSettings61100_VariantA(CLocalizationManager& context);
// The variant routines are declared up here because the entry lists name them as function pointers
// long before their definitions at the end.
void ReLayOutDlg_TabPrintSettings61100_VariantB(CLocalizationManager& context);
void ReLayOutDlg_CustomMediaTabSettings61200_VariantA(CLocalizationManager& context);
void ReLayOutDlg_CustomMediaTabSettings61200_VariantB(CLocalizationManager& context);
void ReLayOutDlg_CustomizeTabSettings61300_VariantA(CLocalizationManager& context);
void ReLayOutDlg_CustomizeTabSettings61300_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// Bit 0 of the settings record's byte 64.
constexpr Cond SettingsBit0At64 = SettingsBit(64, 0);
// The option record's 16-bit value at byte 234 is non-zero (the record asked
// afresh from the host at the start of each 61200 routine).
constexpr Cond OptionValueAt234 = OptionField16(234);

// ---- Tab Print Settings ----

// The own table; every code has had the common first steps of the entry
// routine. Only codes 1 to 25 have rows.
constexpr Step TabPrintDefault[] = {
    Row({1}),  // Arabic
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
    Row({5}),  // Czech
        DropWidth(61124, 80),
    Row({7, 16}),  // German, Italian
        DropWidth(61124, 75),
    Row({8, 12}),  // Greek, French
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
        Grow({61103}, 20, 0),
        If(SettingsBit0At64),
            DropWidth(61117, 225),
    Row({10}),  // Spanish
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
        If(OsVersionNow),
            Move({61125}, 0, -12),
            Grow({61125}, 0, 13),
            Move({61123}, 0, -3),
            Move({61124}, 0, -5),
    Row({14}),  // Hungarian
        Move({61116, 61117}, 10, 0),
        Grow({61103}, 20, 0),
        Grow({61118, 61111}, 50, 0),
        DropWidth(61117, 190),
    Row({19}),  // Dutch
        DropWidth(61124, 70),
    Row({25}),  // Russian
        DropWidth(61124, 90),
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
};

// Variant A: no common first steps; the last row is every other code's.
constexpr Step TabPrintVariantA[] = {
    Row({1}),  // Arabic
        Grow({61101, 61125, 61111}, 0, 2),
        Grow({61103}, 0, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
        Grow({61118}, 0, 18),
        Move({61118}, 0, -6),
        Grow({61109}, 50, 0),
    Row({7, 16}),  // German, Italian
        Grow({61101}, 0, 2),
        Grow({61118}, 0, 5),
        Grow({61125, 61111}, 0, 2),
        Grow({61103}, 0, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
        DropWidth(61124, 75),
    Row({8, 12}),  // Greek, French
        Grow({61101, 61125, 61111}, 0, 2),
        Grow({61103}, 20, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
        Grow({61118}, 0, 18),
        Move({61118}, 0, -6),
        If(SettingsBit0At64),
            DropWidth(61117, 225),
    Row({10}),  // Spanish
        Grow({61101, 61111}, 0, 2),
        Grow({61103}, 0, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
        Grow({61118}, 0, 18),
        Move({61118}, 0, -6),
        If(OsVersionNow),
            Move({61125}, 0, -12),
            Grow({61125}, 0, 15),
            Move({61123}, 0, -3),
            Move({61124}, 0, -5),
        Otherwise,
            Grow({61125}, 0, 2),
    Row({13}),  // Hebrew
        Grow({61101}, 0, 2),
        Grow({61118}, 0, 5),
        Grow({61125, 61111}, 0, 2),
        Grow({61103}, 0, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
        Grow({61109}, 50, 0),
    Row({14}),  // Hungarian
        Grow({61101}, 0, 2),
        Grow({61118}, 50, 5),
        Grow({61125}, 0, 2),
        Grow({61111}, 50, 2),
        Grow({61103}, 20, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
        Move({61116, 61117}, 10, 0),
        DropWidth(61117, 190),
    Row({19}),  // Dutch
        Grow({61101}, 0, 2),
        Grow({61118}, 0, 5),
        Grow({61125, 61111}, 0, 2),
        Grow({61103}, 0, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
        DropWidth(61124, 70),
    Row({25}),  // Russian
        DropWidth(61124, 90),
        Grow({61118}, 0, 18),
        Move({61118}, 0, -8),
        Grow({61101, 61125, 61111}, 0, 2),
        Grow({61103}, 0, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
    OtherCodes,  // every other code
        Grow({61101}, 0, 2),
        Grow({61118}, 0, 5),
        Grow({61125, 61111}, 0, 2),
        Grow({61103}, 0, 4),
        Move({61109}, 0, 27),
        Move({61110}, 0, -20),
};

// In this table only codes 7 and 17 and the last row move 61109 and 61110. The swap in
// TabPrintEntry stands behind its variant choice and is not reached from here, so the other rows
// leave both controls at their old heights. For code 7, 61109 is first widened by 50 in the
// variant's entry list, then goes down 23 while 61110 goes up 16, and five controls become 2
// taller. Code 17 is close to the last row but moves 61109 by 22, not 23, and leaves the heights
// of 61116 and 61125 alone. Code 13 has no row and takes the last one.
constexpr Step TabPrintVariantB[] = {
    Row({1}),  // Arabic
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
    Row({7}),  // German
        DropWidth(61124, 75),
        Grow({61125, 61116, 61101, 61103, 61111}, 0, 2),
        Move({61110}, 0, -16),
        Move({61109}, 0, 23),
    Row({8}),  // Greek
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
        Grow({61103}, 20, 0),
        If(SettingsBit0At64),
            DropWidth(61117, 225),
    Row({10}),  // Spanish
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
        If(OsVersionNow),
            Move({61125}, 0, -12),
            Grow({61125}, 0, 13),
            Move({61123}, 0, -3),
            Move({61124}, 0, -5),
    Row({12}),  // French
        Grow({61101, 61103, 61125, 61111}, 0, 2),
    Row({14}),  // Hungarian
        Move({61116, 61117}, 10, 0),
        Grow({61103}, 20, 0),
        Grow({61118, 61111}, 50, 0),
        DropWidth(61117, 190),
    Row({16}),  // Italian
        DropWidth(61124, 75),
    Row({17}),  // Japanese
        Move({61109}, 0, 22),
        Move({61110}, 0, -16),
        Grow({61111, 61103, 61101}, 0, 2),
    Row({19}),  // Dutch
        DropWidth(61124, 70),
    Row({25}),  // Russian
        DropWidth(61124, 90),
        Grow({61118}, 0, 13),
        Move({61118}, 0, -6),
    OtherCodes,  // every other code
        Move({61109}, 0, 23),
        Move({61110}, 0, -16),
        Grow({61111, 61103, 61101, 61116, 61125}, 0, 2),
};

// The place of a step relative to Variants decides who gets it: steps above it reach both variants
// and the default, steps below it the default alone. In a right-to-left layout 61122 moves 35 left
// and then grows 34, so the new width opens on its left and its right edge ends 1 further left
// (-35 + 34). Otherwise 61122 keeps its left edge, grows 34 to the right, and 61120 makes room by
// moving 34. The growth of 61122 stands after Then because both branches need it. A step moved
// across Variants must be added to or removed from the variant tables too.
constexpr Step TabPrintEntry[] = {
    // Before the variant choice, whatever the variant flags.
    If(RightToLeft),
        Move({61122, 61120}, -35, 0),
    Otherwise,
        Move({61120}, 34, 0),
    Then,
        Grow({61122}, 34, 0),
    Variants(ReLayOutDlg_TabPrintSettings61100_VariantA, ReLayOutDlg_TabPrintSettings61100_VariantB),
    // Every code of the own table first: "Font:" and "Size:" change places.
    Move({61109}, 0, 16),
    Move({61110}, 0, -16),
    If(Not(RightToLeft)),
        Grow({61109}, 50, 0),
    Then,
    Switch(TableOf(TabPrintDefault)),
};

// The table switch is the whole list, because the steps above Variants in TabPrintEntry have
// already run. The swap below Variants has not, so each row of the table does its own, with 61109
// going 27 down and 61110 going 20 up. A new row must contain both moves, or the two controls stay
// in their old order for that code.
constexpr Step TabPrintVariantAEntry[] = {Switch(TableOf(TabPrintVariantA))};

// The widening of 61109 by 50 repeats a step of TabPrintEntry that stands below its variant choice
// and so is not reached on this path. The swap of 61109 and 61110 is not repeated here; the rows
// that want it contain it. In a right-to-left layout the widening is left out, and codes 1 and 13
// go straight to the table.
constexpr Step TabPrintVariantBEntry[] = {
    If(Not(RightToLeft)),
        Grow({61109}, 50, 0),
    Then,
    Switch(TableOf(TabPrintVariantB)),
};

// ---- Custom Media Tab Settings ----

// The own table; codes without a row change nothing.
constexpr Step CustomMediaDefault[] = {
    Row({1, 13}),  // Arabic, Hebrew
        Grow({61204}, -5, 20),
        Grow({61212}, 0, 20),
        Move({61204}, 0, -10),
        Move({61212}, 40, -10),
    Row({3, 8, 10}),  // Catalan, Greek, Spanish
        Move({61204}, 0, -10),
        Grow({61204}, 0, 15),
        Move({61212}, 0, -10),
        Grow({61212}, 0, 15),
    Row({5, 31, 193}),  // Czech, Turkish, Traditional Chinese
        Grow({61212}, 20, 0),
    Row({7}),  // German
        Grow({61212}, 20, 0),
        If(OsFlag),
            Grow({61204, 61208}, 20, 0),
    Row({11}),  // Finnish
        Move({61204}, 0, -10),
        Grow({61204}, 0, 15),
        Move({61212}, 0, -10),
        Grow({61212}, 0, 15),
        If(Not(OptionValueAt234)),
            GrowDialog(15, 0),
            Move({61228, 61225}, 12, 0),
            Grow({61225}, 10, 0),
            Grow({61218}, 15, 0),
            Move({1, 2}, 15, 0),
            Grow({61227}, 6, 0),
    Row({12}),  // French
        If(OsFlag),
            Move({61204}, 0, -10),
            Grow({61204}, 0, 15),
            Move({61212}, 0, -10),
            Grow({61212}, 0, 15),
        Otherwise,
            Grow({61204, 61212}, 20, 0),
    Row({14}),  // Hungarian
        GrowDialog(30, 0),
        Grow({61227}, 10, 0),
        Move({61228, 61225}, 10, 0),
        Grow({61225, 61218}, 30, 0),
        Move({1, 2}, 30, 0),
    Row({16}),  // Italian
        Move({61204}, 0, -10),
        Grow({61204}, 0, 15),
        Grow({61225}, 10, 0),
        If(OsFlag),
            Move({61212}, 0, -10),
            Grow({61212}, 0, 15),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Move({61204}, 0, -10),
            Grow({61204}, 0, 15),
            Move({61204, 61207, 61206, 61205, 61226, 61229, 61223, 61227}, 0, 8),
            Move({61208, 61211, 61210, 61209}, 0, 4),
        Otherwise,
            Move({61207, 61206, 61205}, 0, 12),
            Grow({61204}, 0, 15),
            Move({61212}, 0, -10),
            Grow({61212}, 0, 15),
    Row({24}),  // Romanian
        Move({61204}, 0, -10),
        Grow({61204}, 0, 15),
        Grow({61212}, 20, 0),
    Row({25}),  // Russian
        Move({61207, 61206, 61205, 61226, 61229, 61223, 61227}, 0, 10),
        Grow({61204}, 0, 15),
        Move({61212}, 0, -10),
        Grow({61212}, 0, 15),
    Row({42}),  // Vietnamese
        Move({61225}, -5, 0),
        Grow({61225}, 10, 0),
};

// There is no last row for other codes, so a code without a row, such as 6, leaves the dialog as
// it was, even where the default table has one. Steps on one control add up. In row 22 with whole
// code 1046, 61204 goes up 20 and then down 8 with its neighbours, a net 12 up; being 25 taller,
// its lower edge ends 13 lower. In row 11 with a zero option value, 61225 moves 12 and grows 10,
// so its right edge goes 22 out while the dialog gains 15. Ids 1 and 2, the standard Windows OK
// and Cancel buttons, move by the dialog's growth.
constexpr Step CustomMediaVariantA[] = {
    Row({1, 13}),  // Arabic, Hebrew
        Grow({61204}, -5, 20),
        Grow({61212}, 0, 20),
        Move({61204}, 0, -10),
        Move({61212}, 55, -10),
    Row({3}),  // Catalan
        Grow({61201, 61219, 61203}, 0, 5),
        Move({61204}, 0, -10),
        Grow({61204}, 0, 25),
        Move({61207, 61205, 61206, 61226, 61229, 61227, 61223}, 0, 10),
        Grow({61208}, 0, 5),
        Move({61212}, 0, -20),
        Grow({61212}, 0, 25),
        Grow({61224}, -150, 25),
        Move({61224}, 0, -10),
        Grow({61225}, 0, 5),
    Row({5, 193}),  // Czech, Traditional Chinese
        Grow({61212}, 20, 0),
    Row({7}),  // German
        Grow({61201, 61203, 61208, 61224}, 0, 5),
        Grow({61212}, 20, 5),
        If(OsFlag),
            Grow({61204, 61208}, 20, 5),
    Row({8}),  // Greek
        Grow({61201, 61219, 61203, 61208, 61224, 61226, 61225, 61208}, 0, 5),
        Move({61204}, 0, -20),
        Grow({61204}, 0, 25),
        Move({61212}, 0, -20),
        Grow({61212}, 0, 25),
    Row({9}),  // English
        Grow({61203}, 0, 5),
    Row({10}),  // Spanish
        Grow({61201, 61219, 61203, 61205, 61209, 61213, 61227, 61208}, 0, 5),
        Move({61204}, 0, -20),
        Grow({61204}, 0, 25),
        Move({61212}, 0, -20),
        Grow({61212}, 0, 25),
        Grow({61224, 61225}, 0, 5),
    Row({11}),  // Finnish
        Move({61204}, 0, -20),
        Grow({61204}, 0, 25),
        Move({61212}, 0, -20),
        Grow({61212}, 0, 25),
        If(OptionValueAt234),
            Grow({61225}, 0, 5),
        Otherwise,
            GrowDialog(15, 0),
            Move({61228, 61225}, 12, 0),
            Grow({61225}, 10, 5),
            Grow({61218}, 15, 0),
            Move({1, 2}, 15, 0),
            Grow({61227}, 10, 0),
    Row({12}),  // French
        GrowDialog(20, 0),
        Move({61228, 61225}, 20, 0),
        Grow({61218}, 20, 0),
        Move({1, 2}, 20, 0),
        Grow({61205, 61209, 61213}, 0, 5),
        Grow({61227}, 20, 5),
        Grow({61201, 61219, 61203, 61208, 61224, 61225}, 0, 5),
        If(OsFlag),
            Move({61204}, 0, -20),
            Grow({61204}, 0, 25),
            Move({61212}, 0, -20),
            Grow({61212}, 0, 25),
        Otherwise,
            Grow({61204, 61212}, 20, 0),
    Row({14}),  // Hungarian
        GrowDialog(30, 0),
        Move({61228, 61225}, 10, 0),
        Grow({61225}, 30, 5),
        Grow({61218}, 30, 0),
        Move({1, 2}, 30, 0),
        Grow({61205, 61209, 61213}, 0, 5),
        Grow({61227}, 10, 5),
        Grow({61201, 61219, 61203, 61226}, 0, 5),
    Row({16}),  // Italian
        Grow({61205, 61209, 61213, 61227, 61219, 61203}, 0, 5),
        Grow({61225}, 10, 5),
        Move({61204}, 0, -20),
        Grow({61204}, 0, 25),
        Grow({61212}, 0, 5),
    Row({19}),  // Dutch
        Grow({61224}, 0, 7),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Move({61204}, 0, -20),
            Grow({61204}, 0, 25),
            Move({61204, 61207, 61206, 61205, 61226, 61229, 61223, 61227}, 0, 8),
            Move({61208, 61211, 61210, 61209}, 0, 4),
            Grow({61205, 61209, 61213, 61227, 61201, 61219, 61203, 61208, 61212, 61224, 61225}, 0, 5),
        Otherwise,
            Move({61207, 61206, 61205}, 0, 22),
            Grow({61204}, 0, 25),
            Move({61226, 61229, 61227, 61223}, 0, 22),
            Move({61212}, 0, -20),
            Grow({61212}, 0, 25),
            Grow({61205, 61209, 61213, 61227, 61201, 61219, 61203, 61208}, 0, 5),
            Grow({61224}, -120, 25),
            Grow({61225}, 0, 5),
    Row({24}),  // Romanian
        Grow({61219, 61203}, 0, 5),
        Move({61204}, 0, -20),
        Grow({61204}, 0, 25),
        Grow({61212}, 20, 5),
    Row({25}),  // Russian
        Move({61207, 61206, 61205, 61226, 61229, 61223, 61227}, 0, 10),
        Grow({61204}, 0, 15),
        Move({61204}, 0, 10),
        Move({61212}, 0, -20),
        Grow({61212}, 0, 20),
    Row({29}),  // Swedish
        Grow({61226}, 0, 5),
    Row({31}),  // Turkish
        Grow({61201, 61219, 61203, 61224}, 0, 5),
        Grow({61212}, 20, 0),
    Row({42}),  // Vietnamese
        Move({61225}, -5, 0),
        Grow({61201, 61203, 61226, 61212}, 0, 5),
        Grow({61225}, 10, 5),
};

// The empty rows for codes 17, 21, 29 and 30 have an effect: without them these codes would fall
// to the last row, which makes eight controls 2 taller. Row 12 tests the option value first, so
// the OsFlag branch counts only when that value is non-zero; the steps after Then follow all three
// branches. With a zero value there, 61204 goes up 10 and grows 20, which puts its lower edge 10
// lower, and 61207, 61206 and 61205 go down the same 10. In row 22 61204 grows 20 without moving,
// so the seven controls listed after it go down the full 20.
constexpr Step CustomMediaVariantB[] = {
    Row({1, 13}),  // Arabic, Hebrew
        Grow({61204}, -5, 20),
        Grow({61212}, 0, 20),
        Move({61204}, 0, -10),
        Move({61212}, 40, -10),
    Row({3}),  // Catalan
        Move({61204}, 0, -5),
        Grow({61204}, 0, 20),
        Move({61207, 61206, 61205}, 0, 15),
        Move({61212}, 0, -15),
        Grow({61212}, 0, 20),
        Move({61226, 61229, 61223, 61227}, 0, 15),
        If(LanguageOverride),
            Grow({1324}, 10, 0),
            Move({1324, 1335, 1336, 1012}, -10, 0),
    Row({5, 31, 192}),  // Czech, Turkish, Simplified Chinese
        Grow({61212}, 20, 0),
    Row({6, 20}),  // Danish, Norwegian
        If(Not(OptionValueAt234)),
            GrowDialog(20, 0),
            Move({61228, 61225}, 20, 0),
            Grow({61218}, 20, 0),
            Move({1, 2}, 20, 0),
            Grow({61227}, 10, 0),
    Row({7}),  // German
        Grow({61212}, 20, 5),
        Grow({61201, 61203, 61224}, 0, 5),
        If(OsFlag),
            Grow({61204, 61208}, 20, 5),
        Otherwise,
            Grow({61204, 61208}, 0, 5),
    Row({8}),  // Greek
        Move({61204}, 0, -10),
        Grow({61204}, 0, 15),
        Move({61212}, 0, -10),
        Grow({61212}, 0, 15),
    Row({10}),  // Spanish
        Move({61204}, 0, -10),
        Grow({61204}, 0, 20),
        Move({61207, 61206, 61205}, 0, 10),
        Move({61208, 61211, 61210, 61209}, 0, 5),
        Move({61212}, 0, -20),
        Grow({61212}, 0, 20),
        Move({61226}, 0, 5),
        Move({61229, 61223, 61227}, 0, 10),
        Grow({61201, 61219, 61203, 61224, 61225, 61205, 61208, 61209, 61213, 61227}, 0, 5),
    Row({11}),  // Finnish
        Move({61204}, 0, -10),
        Grow({61204}, 0, 15),
        Move({61212}, 0, -10),
        Grow({61212}, 0, 15),
        If(OptionValueAt234),
            Move({61228}, 8, 0),
            Move({61225}, 5, 0),
            Grow({61227}, 5, 0),
        Otherwise,
            GrowDialog(15, 0),
            Move({61228}, 20, 0),
            Move({61225}, 17, 0),
            Grow({61225}, 10, 0),
            Grow({61218}, 15, 0),
            Move({1, 2}, 15, 0),
            Grow({61227}, 11, 0),
    Row({12}),  // French
        If(Not(OptionValueAt234)),
            GrowDialog(40, 0),
            Move({61228, 61225}, 40, 0),
            Grow({61218}, 40, 0),
            Move({1, 2}, 40, 0),
            Move({61204}, 0, -10),
            Grow({61204}, 0, 20),
            Move({61207, 61206, 61205}, 0, 10),
            Grow({61205}, 10, 5),
            Move({61224}, 10, 0),
            Move({61226, 61229, 61223, 61227}, 10, 10),
            Grow({61227}, 15, 5),
            Grow({61209}, 0, 5),
            Move({61212}, 0, -20),
            Grow({61212}, 0, 20),
            Grow({61213}, 0, 5),
        ElseIf(OsFlag),
            Move({61204}, 0, -10),
            Grow({61204}, 0, 20),
            Move({61207, 61206, 61205, 61226, 61229, 61223, 61227}, 0, 10),
            Move({61212}, 0, -20),
            Grow({61212}, 0, 20),
        Otherwise,
            Grow({61204, 61212}, 20, 5),
        Then,
            Grow({61201, 61219, 61203, 61224, 61208, 61225}, 0, 5),
    Row({14}),  // Hungarian
        GrowDialog(30, 0),
        Grow({61227}, 15, 0),
        Move({61228, 61225}, 15, 0),
        Grow({61225, 61218}, 30, 0),
        Move({1, 2}, 30, 0),
    Row({16}),  // Italian
        Grow({61219, 61203}, 0, 5),
        Move({61204}, 0, -15),
        Grow({61204}, 0, 15),
        Grow({61205, 61209, 61213, 61227}, 0, 5),
        Grow({61225}, 10, 5),
        If(OsFlag),
            Move({61212}, 0, -15),
            Grow({61212}, 0, 15),
    Row({17}),  // Japanese
        // no steps
    Row({18}),  // Korean
        Grow({61204, 61212}, 10, 0),
    Row({19}),  // Dutch
        Grow({61224}, 0, 5),
    Row({21}),  // Polish
        // no steps
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({61201}, 0, 5),
            Move({61208, 61211, 61210, 61209}, 0, 10),
            Grow({61212}, 0, 5),
        Otherwise,
            Grow({61201}, 20, 5),
            Move({61219, 61220}, 10, 0),
            Move({61208, 61211, 61210, 61209}, 0, 5),
            Grow({61212}, 0, 20),
            Move({61212}, 0, -20),
        Then,
            Grow({61204}, 0, 20),
            Move({61207, 61206, 61205, 61226, 61229, 61223, 61227}, 0, 20),
            Grow({61219, 61203, 61224, 61225, 61208, 61205, 61209, 61213, 61227}, 0, 5),
    Row({24}),  // Romanian
        Move({61204}, 0, -10),
        Grow({61204}, 0, 15),
        Grow({61212}, 20, 0),
    Row({25}),  // Russian
        Move({61207, 61206, 61205, 61226, 61229, 61223, 61227}, 0, 10),
        Grow({61204}, 0, 15),
        Move({61212}, 0, -10),
        Grow({61212}, 0, 15),
    Row({29, 30}),  // Swedish, Thai
        // no steps
    Row({42}),  // Vietnamese
        Move({61225}, -5, 0),
        Grow({61225}, 10, 0),
    Row({193}),  // Traditional Chinese
        Grow({61204}, 10, 0),
        Grow({61212}, 20, 0),
    OtherCodes,  // every other code
        Grow({61201, 61224, 61204, 61208, 61212, 61225, 61219, 61203}, 0, 2),
};

// Nothing before the variant choice; each routine asks for the option record
// at its start, the entry routine after its variant choice.
constexpr Step CustomMediaEntry[] = {
    Variants(ReLayOutDlg_CustomMediaTabSettings61200_VariantA, ReLayOutDlg_CustomMediaTabSettings61200_VariantB),
    FetchOptionRecord,
    Switch(TableOf(CustomMediaDefault)),
};

// The option record has to be asked for before the switch, since row 11 of the table branches on
// its value at byte 234. The fetch in CustomMediaEntry does not serve here, because it stands
// after the variant choice.
constexpr Step CustomMediaVariantAEntry[] = {FetchOptionRecord, Switch(TableOf(CustomMediaVariantA))};
// Rows 6, 11, 12 and 20 of this table branch on the option record, so the fetch must stay ahead of
// the switch. With the two swapped, those rows would test a value that this routine had not yet
// asked for.
constexpr Step CustomMediaVariantBEntry[] = {FetchOptionRecord, Switch(TableOf(CustomMediaVariantB))};

// ---- Customize Tab Settings ----

constexpr Step CustomizeDefault[] = {
    Row({5, 10, 42}),  // Czech, Spanish, Vietnamese
        Grow({61318}, 0, 15),
        Move({61318}, 0, -5),
        Move({61321, 61320, 61319}, 0, 7),
        Move({61322, 61324, 61323, 61334}, 0, 5),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            GrowDialog(15, 0),
            Grow({61325}, 15, 0),
            Move({1, 2}, 15, 0),
            Grow({61322}, 15, 0),
        Otherwise,
            GrowDialog(0, 15),
            Grow({61316}, 0, 12),
            Move({61317, 61318, 61321, 61320, 61319, 61322, 61324, 61323, 61334, 61307, 61338, 61325, 1, 2}, 0, 12),
            Move({61305}, 0, 8),
    Row({25}),  // Russian
        Grow({61322}, 0, 15),
        Move({61324, 61323, 61334}, 0, 15),
};

// Most heights are the default table's plus a basic growth of 2 or 4. For code 5, 61318 grows 19,
// which is the default's 15 and the 4 of the last row. In row 22 without whole code 1046, 61316
// grows 12, then moves up 10 and grows 10 more: it ends 22 taller with its lower edge 12 down,
// just the distance that the controls in the long list move. A code with a default row but none
// here, such as 25, gets the last row and not its default steps.
constexpr Step CustomizeVariantA[] = {
    Row({5, 42}),  // Czech, Vietnamese
        Grow({61318}, 0, 19),
        Move({61318}, 0, -10),
        Move({61321, 61320, 61319}, 0, 7),
        Move({61322, 61324, 61323, 61334}, 0, 5),
        Grow({61312, 61319, 61334, 61307, 61338, 61314}, 0, 2),
        Grow({61316, 61322}, 0, 4),
    Row({10}),  // Spanish
        Grow({61318}, 0, 19),
        Move({61318}, 0, 5),
        Move({61321, 61320, 61319}, 0, 7),
        Move({61322, 61324, 61323, 61334}, 0, 5),
        Grow({61312, 61319, 61334, 61307, 61338, 61314}, 0, 2),
        Grow({61316, 61322}, 0, 4),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            GrowDialog(15, 0),
            Grow({61325}, 15, 0),
            Move({1, 2}, 15, 0),
            Grow({61322}, 15, 4),
            Grow({61316}, 0, 4),
        Otherwise,
            GrowDialog(0, 15),
            Grow({61316}, 0, 12),
            Move({61317, 61318, 61321, 61320, 61319, 61322, 61324, 61323, 61334, 61307, 61338, 61325, 1, 2}, 0, 12),
            Move({61305}, 0, 8),
            Move({61316}, 0, -10),
            Grow({61316}, 0, 10),
            Grow({61322}, 0, 4),
        Then,
            Grow({61312, 61319, 61334, 61307, 61338, 61314}, 0, 2),
            Grow({61318}, 0, 4),
    OtherCodes,  // every other code
        Grow({61312, 61319, 61334, 61307, 61338, 61314}, 0, 2),
        Grow({61316, 61318, 61322}, 0, 4),
};

// The basic growth is 2 for five controls, and codes 7, 12 and 16 add 61307 and 61338 to them. Row
// 22 does its shared steps before the test, and they add to the branch that follows. Without whole
// code 1046, 61317 goes down 5 and then 12, together 17, which equals the growth of 61316, so the
// distance between them is kept. With 1046 both numbers are 5. Change one of such a pair and the
// other has to follow. Code 25 has no row here and takes the last one.
constexpr Step CustomizeVariantB[] = {
    Row({5, 42}),  // Czech, Vietnamese
        Grow({61318}, 0, 15),
        Move({61318}, 0, -5),
        Move({61321, 61320, 61319}, 0, 7),
        Move({61322, 61324, 61323, 61334}, 0, 5),
    Row({7, 12, 16}),  // German, French, Italian
        Grow({61307, 61338, 61316, 61318, 61322, 61301, 61314}, 0, 2),
    Row({10}),  // Spanish
        Grow({61307, 61338}, 0, 2),
        Grow({61318}, 0, 15),
        Move({61318}, 0, -5),
        Move({61321, 61320, 61319}, 0, 7),
        Move({61322, 61324, 61323, 61334}, 0, 5),
    Row({22}),  // Portuguese
        Move({61317}, 0, 5),
        Grow({61318, 61301, 61314, 61307, 61338}, 0, 2),
        If(WholeCode(1046)),
            GrowDialog(15, 0),
            Grow({61325}, 15, 0),
            Move({1, 2}, 15, 0),
            Grow({61322}, 15, 2),
            Grow({61316}, 0, 5),
        Otherwise,
            GrowDialog(0, 15),
            Grow({61316}, 0, 17),
            Move({61317, 61318, 61321, 61320, 61319, 61322, 61324, 61323, 61334, 61307, 61338, 61325, 1, 2}, 0, 12),
            Move({61305}, 0, 8),
            Grow({61322}, 0, 2),
    OtherCodes,  // every other code
        Grow({61316, 61318, 61322, 61301, 61314}, 0, 2),
};


// Each field and its up-down control form a pair with the same amount: 61313 grows 34 and 61311
// moves 34, so the control stays at the field's right edge. Because this happens above Variants,
// the three tables must not widen the fields again; they add only vertical steps to them. For code
// 10 in the default table, 61321 ends 34 wider and 7 lower. Right-to-left layouts skip the
// widening altogether, and a code without a default row gets nothing further.
constexpr Step CustomizeEntry[] = {
    // Before the variant choice, whatever the variant flags: the size,
    // text-position and line-spacing fields widen and their up-down controls
    // follow.
    If(Not(RightToLeft)),
        Grow({61313}, 34, 0),
        Move({61311}, 34, 0),
        Grow({61321}, 34, 0),
        Move({61320}, 34, 0),
        Grow({61324}, 34, 0),
        Move({61323}, 34, 0),
    Then,
    Variants(ReLayOutDlg_CustomizeTabSettings61300_VariantA, ReLayOutDlg_CustomizeTabSettings61300_VariantB),
    Switch(TableOf(CustomizeDefault)),
};

// No shared steps are needed here, since the 34-unit widening is done by CustomizeEntry before it
// chooses a variant. Repeating it would widen the fields by 68.
constexpr Step CustomizeVariantAEntry[] = {Switch(TableOf(CustomizeVariantA))};
// The table switch alone is enough, for the widening of the three fields has run before control
// arrives here. The last row catches each code that the table does not name.
constexpr Step CustomizeVariantBEntry[] = {Switch(TableOf(CustomizeVariantB))};

}  // namespace

// The routine to call for this dialog whatever variant applies, because the choice is made inside
// the step list. The moves above that choice would be lost if a caller went straight to a variant.
void ReLayOutDlg_TabPrintSettings61100(CLocalizationManager& context) {
    RunRoutine(context, TableOf(TabPrintEntry));
}

// Relies on TabPrintEntry having already shifted 61120 and widened 61122. None of the rows of the
// variant A table touches these two controls, so nothing here would make up for a missing first
// part.
void ReLayOutDlg_TabPrintSettings61100_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(TabPrintVariantAEntry));
}

// Continues from the same point as variant A, but its list has one step of its own before the
// table, the widening of 61109.
void ReLayOutDlg_TabPrintSettings61100_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(TabPrintVariantBEntry));
}

// Runs no layout step before the variant choice. The option record is asked for here only when
// neither variant takes over, so each variant routine has to ask for it itself.
void ReLayOutDlg_CustomMediaTabSettings61200(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomMediaEntry));
}

// Depends on no earlier layout steps, unlike the variants of the other two dialogs: its list
// fetches the record and its rows hold the full amounts.
void ReLayOutDlg_CustomMediaTabSettings61200_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomMediaVariantAEntry));
}

// Fetches the option record anew, then applies one row. Codes not named in the table still get a
// change, the 2-unit growth of its last row, where variant A would do nothing.
void ReLayOutDlg_CustomMediaTabSettings61200_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomMediaVariantBEntry));
}

// Start here for this dialog, so that the fields are widened once and before any table row,
// whichever of the three tables then applies.
void ReLayOutDlg_CustomizeTabSettings61300(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomizeEntry));
}

// Completes a layout that CustomizeEntry has begun; run alone it would leave the fields at their
// old width in layouts that are not right-to-left.
void ReLayOutDlg_CustomizeTabSettings61300_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomizeVariantAEntry));
}

// Also completes what CustomizeEntry began, and applies exactly one row, since its table ends with
// one for the remaining codes.
void ReLayOutDlg_CustomizeTabSettings61300_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CustomizeVariantBEntry));
}
