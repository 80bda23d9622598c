// "Poster Settings" (template 1079) and "Gutter" (template 989) dialogs. The
// ids 1789, 1791 and 1825 name different controls in the two dialogs.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Moves and resizes the controls of two dialogs by amounts looked up per language code. Each entry
// routine runs a list that adjusts number fields and their spin controls first, then may hand over
// to a variant routine, and otherwise applies the default table. The poster variant borrows
// default rows it does not replace, while the two gutter variants have full tables and borrow
// nothing. Steps are relative and add up in order, so each routine should run once on a freshly
// built dialog. Ids are reused between the dialogs, so a table works only on its own dialog.
void ReLayOutDlg_PosterSettings1079_VariantA(CLocalizationManager& context);
// Both gutter variants are declared ahead because GutterEntry stores pointers to them and stands
// above their definitions.
void ReLayOutDlg_Gutter989_VariantA(CLocalizationManager& context);
void ReLayOutDlg_Gutter989_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// ---- Poster Settings ----

// The default table: variant-A flag clear, whatever the variant-B flag.
constexpr Step PosterDefault[] = {
    Row({1}),  // Arabic
        Grow({1789}, 20, 0),
        Move({1789}, -20, 0),
        Move({1508}, -30, 0),
        Move({1791}, -60, 0),
    Row({2}),  // Bulgarian
        GrowDialog(30, 0),
        Grow({1789}, 30, 0),
        Move({1789}, 0, 3),
        Grow({1826}, 70, 0),
        Move({1826}, 0, 5),
        Grow({1827}, 100, 0),
        Move({1827}, 0, 5),
        Grow({1825}, 0, 5),
        Move({1, 2}, 30, 5),
        Move({1508, 1791, 1789}, 0, 3),
    Row({5}),  // Czech
        Grow({1789}, 15, 0),
        Grow({1826}, 30, 0),
        Move({1789}, 0, 3),
    Row({6}),  // Danish
        GrowDialog(25, 0),
        Grow({1789}, 30, 0),
        Move({1789}, 0, 3),
        Move({1, 2}, 25, 0),
    Row({7}),  // German
        Grow({1789}, 15, 0),
        Grow({1827}, 50, 0),
        Grow({1825}, 15, 2),
        Move({1789}, 0, 3),
        If(OsFlag),
            Grow({1825}, 5, 0),
            Grow({1827, 1826}, 20, 0),
            Move({1508, 1791}, 5, 0),
            Move({1789}, 7, 0),
    Row({8}),  // Greek
        GrowDialog(20, 0),
        Grow({1789}, 15, 0),
        Move({1789}, 10, 3),
        Move({1, 2}, 20, 0),
        Grow({1825}, 10, 0),
        Move({1508, 1791}, 10, 0),
        Grow({1826}, 60, 0),
        Grow({1827}, 90, 0),
    Row({9}),  // English
        Move({1789}, 0, 3),
    Row({10}),  // Spanish
        Grow({1826, 1827}, 50, 0),
        If(Not(WholeCode(2058))),
            Grow({1789}, 12, 0),
        Then,
        If(OsFlag),
            GrowDialog(15, -9),
            Grow({1789}, 10, 0),
            Move({1, 2}, 15, -5),
        Otherwise,
            GrowDialog(8, -9),
            Move({1, 2}, 10, -5),
        Then,
            Move({1789}, 0, 2),
            GrowDialog(0, 5),
            Move({1, 2}, 0, 5),
    Row({11}),  // Finnish
        Grow({1789}, 15, 0),
        Move({1789}, 0, 3),
    Row({12}),  // French
        Grow({1826, 1827}, 85, 0),
        Grow({1825}, 15, 2),
        If(WholeCode(3084)),
            Grow({1825}, 5, 0),
            Move({1508, 1791}, 4, 0),
            Move({1789}, 4, 3),
        Otherwise,
            Grow({1825}, 11, -3),
            Grow({1826}, 0, -3),
            Move({1508, 1791}, 8, 0),
            Move({1789}, 8, 3),
    Row({13}),  // Hebrew
        Grow({1789}, -15, 0),
        Move({1789}, 15, 0),
        Move({1508}, -30, 0),
        Move({1791}, -60, 0),
    Row({14, 21}),  // Hungarian, Polish
        Grow({1789}, 15, 0),
        Grow({1827}, 60, 0),
        Move({1789}, 0, 3),
    Row({16}),  // Italian
        Move({1789}, 1, 2),
        Grow({1789}, 15, 0),
        Grow({1826}, 60, 0),
        Grow({1827}, 90, 0),
    Row({17}),  // Japanese
        Grow({1827}, 20, -5),
        Move({1789}, 0, 3),
    Row({18}),  // Korean
        GrowDialog(20, 0),
        Grow({1789}, 40, 0),
        Move({1789}, 0, 3),
        Move({1, 2}, 20, 0),
    Row({19}),  // Dutch
        Grow({1826}, 20, 0),
        Grow({1827}, 45, 0),
        Grow({1789}, 12, 0),
        Move({1789}, -4, 0),
        Move({1508, 1791}, -3, 0),
        Move({1789}, 0, 3),
        If(OsFlag),
            Grow({1825}, 0, 5),
            Grow({1826, 1827}, 20, 0),
            Move({1789, 1508, 1791}, 0, 3),
    Row({20}),  // Norwegian
        Grow({1789}, 15, 0),
        Grow({1826}, 30, 0),
        Move({1789}, 0, 3),
        Grow({1827}, 20, 0),
    Row({22}),  // Portuguese
        Grow({1826}, 15, 0),
        If(Not(WholeCode(1046)), OsFlag),
            Grow({1827}, 35, 0),
            GrowDialog(0, 5),
            Move({1, 2}, 0, 5),
        Otherwise,
            Grow({1827}, 35, 0),
        Then,
            Grow({1789}, 15, 0),
        If(Not(WholeCode(1046))),
            GrowDialog(10, 0),
            Grow({1825}, 18, 0),
            Move({1508, 1791, 1789}, 15, 0),
        Otherwise,
            If(OsFlag),
                Grow({1827}, 20, 0),
            Then,
        Then,
            GrowDialog(10, 0),
            Grow({1789}, 20, 0),
            Move({1789}, 0, 3),
            Grow({1826}, 10, 0),
    Row({24}),  // Romanian
        Grow({1789}, 15, 0),
        Grow({1826, 1827}, 50, 0),
        Move({1789}, 0, 3),
    Row({25}),  // Russian
        Grow({1825}, 5, 0),
        Grow({1826}, 30, 0),
        Grow({1827}, 60, 0),
        Move({1825, 1826, 1827}, -10, 0),
        Move({1789}, 0, 3),
        Grow({1827}, 10, 0),
    Row({29}),  // Swedish
        Grow({1826}, 85, 0),
        Grow({1827}, 65, 0),
        Grow({1789}, 15, 0),
        Move({1789}, 0, 3),
    Row({30}),  // Thai
        Grow({1826, 1827}, 85, 0),
        Move({1789}, 0, 3),
    Row({31}),  // Turkish
        Grow({1827}, 20, 0),
        Move({1789}, 0, 3),
    Row({39}),  // Lithuanian
        Grow({1826, 1827}, 50, 0),
        Move({1789}, 0, 3),
    Row({192}),  // Simplified Chinese
        GrowDialog(20, 0),
        Move({1, 2}, 20, 0),
        Grow({1789}, 40, 0),
        Move({1789}, 3, 3),
    Row({193}),  // Traditional Chinese
        GrowDialog(25, 0),
        Move({1, 2}, 25, 0),
        Grow({1789}, 40, 0),
        Move({1789}, 8, 3),
};

// Variant A: the rows of the default table but Spanish and Korean.
constexpr Step PosterVariantA[] = {
    Row({10}),  // Spanish
        Grow({1826, 1827}, 50, 0),
        Grow({1789}, 12, 0),
        If(OsFlag),
            GrowDialog(15, -9),
            Grow({1789}, 10, 5),
            Move({1, 2}, 15, -5),
        Otherwise,
            GrowDialog(8, -9),
            Move({1, 2}, 10, -5),
        Then,
            Move({1789}, -10, 2),
            GrowDialog(0, 5),
            Move({1, 2}, 0, 5),
    Row({18}),  // Korean
        GrowDialog(20, 0),
        Grow({1789}, 40, 0),
        Move({1789}, -10, 3),
        Move({1, 2}, 20, 0),
    OtherCodes,  // every other row is the default table's
        SameRowAs(TableOf(PosterDefault)),
};


// The widening of 1508 by 5 and the equal move of 1791 stand after Then, so they run whatever the
// system version; only the 2 units of height depend on it. Row amounts come on top. For code 7
// with OsFlag, 1791 goes 5 here and 5 in the row, 10 to the right in all, and 1827 grows 50 + 20 =
// 70. The null second argument means there is no variant B routine: with that flag alone the list
// goes on to the default table. Steps meant for variant A as well must stay above Variants.
constexpr Step PosterEntry[] = {
    // For every language, before the variant test; the routine asks the
    // operating system's version itself.
    If(OsVersionNow),
        Grow({1508, 1791}, 0, 2),
    Then,
        Grow({1508}, 5, 0),
        Move({1791}, 5, 0),
    Variants(ReLayOutDlg_PosterSettings1079_VariantA, nullptr),
    Switch(TableOf(PosterDefault)),
};

// Only rows 10 and 18 are the variant's own; for another code the last row looks up the default
// table, so an edit there changes variant A too. A row added to the variant replaces the default
// row as a whole and must repeat the steps it wants to keep. Row 10 shows this: it grows 1789 by
// 12 for each whole code, where the default leaves out 2058. With OsFlag that makes 12 + 10 = 22
// wider, and the dialog ends 15 wider and 4 shorter (-9 + 5), with its buttons 15 right and at
// their old height.
constexpr Step PosterVariantAEntry[] = {Switch(TableOf(PosterVariantA))};

// ---- Gutter ----

// The default table: neither variant flag set.
constexpr Step GutterDefault[] = {
    Row({1}),  // Arabic
        Move({1792, 1789}, -10, 0),
        Move({1509}, -18, 0),
        Grow({1509}, 12, 2),
        Move({1793}, -18, 0),
        Grow({1793}, 0, 2),
        Move({1876}, -18, 0),
        Grow({1876}, 12, 2),
        Move({1877}, -18, 0),
        Grow({1877}, 0, 2),
    Row({2}),  // Bulgarian
        Grow({1825}, 30, 0),
        Move({1846}, 10, 0),
        GrowDialog(30, 0),
        Move({1, 2}, 30, 0),
        Grow({1789, 1792}, 30, 0),
        Move({1825}, 0, -5),
        Grow({1790, 1791}, 25, 0),
        Grow({1825}, -50, 10),
        Move({1846}, -10, 0),
        Grow({1825}, 20, 0),
        Grow({1790}, 30, 0),
    Row({6}),  // Danish
        GrowDialog(30, 0),
        Grow({1789, 1792}, 30, 0),
        Move({1, 2}, 30, 0),
        If(OsFlag),
            GrowDialog(10, 0),
            Grow({1789, 1792}, 10, 0),
            Move({1, 2}, 10, 0),
    Row({8}),  // Greek
        Grow({1846}, 50, 0),
        Grow({1790, 1825}, 40, 0),
        Grow({1792, 1789}, 10, 0),
        Grow({1791}, 15, 0),
        GrowDialog(20, 0),
        Move({1, 2}, 20, 0),
        GrowDialog(20, 0),
        Move({1, 2}, 20, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1789}, 20, 0),
            Grow({1790}, 10, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            GrowDialog(10, 0),
            Grow({1789}, 10, 0),
            Move({1, 2}, 10, 0),
        Then,
            Grow({1792}, 50, 0),
        If(WholeCode(2058)),
            Grow({1789}, 50, 0),
    Row({11}),  // Finnish
        Grow({1789, 1792}, 40, 0),
    Row({12}),  // French
        Grow({1825}, 50, 0),
    Row({13}),  // Hebrew
        Grow({1789}, 30, 0),
        Move({1789}, -30, 0),
        Grow({1792}, 30, 0),
        Move({1792}, -30, 0),
        Move({1509}, -8, 0),
        Grow({1509}, 8, 2),
        Move({1793}, -8, 0),
        Grow({1793}, 0, 2),
        Move({1876}, -8, 0),
        Grow({1876}, 8, 2),
        Move({1877}, -8, 0),
        Grow({1877}, 0, 2),
    Row({14}),  // Hungarian
        Grow({1825}, 40, 0),
        Grow({1789, 1792}, 50, 0),
        Move({1825}, 0, -5),
        Grow({1825}, -50, 10),
    Row({18}),  // Korean
        Move({1825}, -40, 0),
        Grow({1825}, 50, 0),
    Row({19}),  // Dutch
        Move({1825}, 0, -5),
        Grow({1825}, -50, 10),
        If(OsFlag),
            Grow({1825}, 20, 0),
    Row({21}),  // Polish
        GrowDialog(30, 0),
        Grow({1792}, 10, 0),
        Move({1, 2}, 30, 0),
        Grow({1790}, 30, 0),
    Row({22}),  // Portuguese
        Grow({1789, 1792}, 50, 0),
        Grow({1790}, 30, 0),
        Grow({1791}, 10, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1790}, 10, 0),
            Move({1, 2}, 20, 0),
    Row({24}),  // Romanian
        Grow({1789, 1792}, 50, 0),
    Row({25}),  // Russian
        GrowDialog(30, 0),
        Move({1, 2}, 30, 0),
        Grow({1789, 1792}, 30, 0),
        Move({1825}, 0, -5),
        Grow({1790, 1791}, 25, 0),
        Grow({1825}, -50, 10),
        Move({1846}, -10, 0),
        Grow({1825}, 20, 0),
        Grow({1790}, 30, 0),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        Grow({1789, 1792}, 50, 0),
        GrowDialog(20, 0),
        Move({1, 2}, 20, 0),
};

// Many rows reach the default table's totals in fewer steps: row 8 grows the dialog by 40 at once
// instead of 20 and 20, and row 25 narrows 1825 by 30 where the default does -50 and +20. The
// differences lie mainly in height. In row 25, 1825 goes up 5 and grows 20, so its lower edge ends
// 15 lower, and the dialog and the buttons 1 and 2 gain 10 to make room. With no last row for
// other codes, a code such as 2, which has a default row, gets nothing here beyond the shared
// steps.
constexpr Step GutterVariantA[] = {
    Row({1}),  // Arabic
        Move({1792, 1789}, -10, 0),
        Move({1509}, -18, 0),
        Grow({1509}, 12, 2),
        Move({1793}, -18, 0),
        Grow({1793}, 0, 2),
        Move({1876}, -18, 0),
        Grow({1876}, 12, 2),
        Move({1877}, -18, 0),
        Grow({1877}, 0, 2),
    Row({6}),  // Danish
        If(OsFlag),
            GrowDialog(40, 0),
            Grow({1789, 1792}, 40, 0),
            Move({1, 2}, 40, 0),
        Otherwise,
            GrowDialog(30, 0),
            Grow({1789, 1792}, 30, 0),
            Move({1, 2}, 30, 0),
    Row({7, 16}),  // German, Italian
        Grow({1846}, 0, 5),
    Row({8}),  // Greek
        Grow({1846}, 50, 0),
        Grow({1790, 1825}, 40, 0),
        Grow({1792, 1789}, 10, 0),
        Grow({1791}, 15, 0),
        GrowDialog(40, 0),
        Move({1, 2}, 40, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1789}, 20, 0),
            Grow({1790}, 10, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            GrowDialog(10, 0),
            Grow({1789}, 10, 0),
            Move({1, 2}, 10, 0),
        Then,
            Grow({1792}, 50, 0),
        If(WholeCode(2058)),
            Grow({1789}, 50, 0),
    Row({11}),  // Finnish
        Grow({1789, 1792}, 40, 0),
    Row({12}),  // French
        Grow({1846}, 0, 5),
        Grow({1825}, 50, 0),
    Row({13}),  // Hebrew
        Grow({1789}, 30, 0),
        Move({1789}, -30, 0),
        Grow({1792}, 30, 0),
        Move({1792}, -30, 0),
        Move({1509}, -8, 0),
        Grow({1509}, 8, 2),
        Move({1793}, -8, 0),
        Grow({1793}, 0, 2),
        Move({1876}, -8, 0),
        Grow({1876}, 8, 2),
        Move({1877}, -8, 0),
        Grow({1877}, 0, 2),
    Row({14}),  // Hungarian
        GrowDialog(0, 10),
        Move({1, 2}, 0, 10),
        Grow({1789, 1792}, 50, 0),
        Grow({1825}, -10, 20),
        Move({1825}, 0, -5),
    Row({18}),  // Korean
        Move({1825}, -40, 0),
        Grow({1825}, 50, 0),
        Grow({1508}, 10, 0),
        Move({1791}, 10, 0),
    Row({19}),  // Dutch
        GrowDialog(0, 10),
        Move({1, 2}, 0, 10),
        Move({1825}, 0, -5),
        Grow({1846}, 0, 5),
        If(OsFlag),
            Grow({1825}, -30, 20),
        Otherwise,
            Grow({1825}, -50, 20),
    Row({21}),  // Polish
        GrowDialog(30, 0),
        Grow({1792}, 10, 0),
        Move({1, 2}, 30, 0),
        Grow({1790}, 30, 0),
    Row({22}),  // Portuguese
        Grow({1789, 1792}, 50, 0),
        Grow({1791}, 10, 0),
        Grow({1846}, 0, 5),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1790}, 40, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            Grow({1790}, 30, 0),
    Row({24}),  // Romanian
        Grow({1789, 1792}, 50, 0),
    Row({25}),  // Russian
        GrowDialog(30, 10),
        Move({1, 2}, 30, 10),
        Grow({1789, 1792}, 30, 0),
        Move({1825}, 0, -5),
        Grow({1790}, 55, 0),
        Grow({1791}, 25, 0),
        Grow({1825}, -30, 20),
        Move({1846}, -10, 0),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        Grow({1789, 1792}, 50, 0),
        GrowDialog(20, 0),
        Move({1, 2}, 20, 0),
};

// Needs less height than variant A in several rows. In row 14, 1825 goes up 5 and grows 15, so its
// lower edge ends 10 lower and the dialog gains 5; variant A has 20 and 10 for the same growths.
// In row 19, 1825 grows 10 and the dialog keeps its size. The width there depends on OsFlag, -30
// with it and -50 without, while the move after Then serves both cases. Row 6 with OsFlag grows
// the dialog by 40 but 1789 and 1792 by 30, not 40. Codes without a row get the shared steps
// alone.
constexpr Step GutterVariantB[] = {
    Row({1}),  // Arabic
        Move({1792, 1789}, -10, 0),
        Move({1509}, -18, 0),
        Grow({1509}, 12, 2),
        Move({1793}, -18, 0),
        Grow({1793}, 0, 2),
        Move({1876}, -18, 0),
        Grow({1876}, 12, 2),
        Move({1877}, -18, 0),
        Grow({1877}, 0, 2),
    Row({6}),  // Danish
        If(OsFlag),
            GrowDialog(40, 0),
            Grow({1789, 1792}, 30, 0),
            Move({1, 2}, 40, 0),
        Otherwise,
            GrowDialog(30, 0),
            Grow({1789, 1792}, 30, 0),
            Move({1, 2}, 30, 0),
    Row({7, 16}),  // German, Italian
        Grow({1846}, 0, 5),
    Row({8}),  // Greek
        Grow({1846}, 50, 0),
        Grow({1790, 1825}, 40, 0),
        Grow({1792, 1789}, 10, 0),
        Grow({1791}, 15, 0),
        GrowDialog(40, 0),
        Move({1, 2}, 40, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1789}, 20, 0),
            Grow({1790}, 10, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            GrowDialog(10, 0),
            Grow({1789}, 10, 0),
            Move({1, 2}, 10, 0),
        Then,
            Grow({1792}, 50, 0),
        If(WholeCode(2058)),
            Grow({1789}, 50, 0),
    Row({11}),  // Finnish
        Grow({1789, 1792}, 40, 0),
    Row({12}),  // French
        Grow({1825}, 50, 0),
        Grow({1846}, 0, 5),
    Row({13}),  // Hebrew
        Grow({1789}, 30, 0),
        Move({1789}, -30, 0),
        Grow({1792}, 30, 0),
        Move({1792}, -30, 0),
        Move({1509}, -8, 0),
        Grow({1509}, 8, 2),
        Move({1793}, -8, 0),
        Grow({1793}, 0, 2),
        Move({1876}, -8, 0),
        Grow({1876}, 8, 2),
        Move({1877}, -8, 0),
        Grow({1877}, 0, 2),
    Row({14}),  // Hungarian
        GrowDialog(0, 5),
        Move({1, 2}, 0, 5),
        Grow({1789, 1792}, 50, 0),
        Move({1825}, 0, -5),
        Grow({1825}, -10, 15),
    Row({18}),  // Korean
        Move({1825}, -40, 0),
        Grow({1825}, 50, 0),
    Row({19}),  // Dutch
        If(OsFlag),
            Grow({1825}, -30, 10),
        Otherwise,
            Grow({1825}, -50, 10),
        Then,
            Move({1825}, 0, -5),
    Row({21}),  // Polish
        Grow({1846}, 0, 5),
        GrowDialog(30, 0),
        Grow({1792}, 10, 0),
        Move({1, 2}, 30, 0),
        Grow({1790}, 30, 0),
    Row({22}),  // Portuguese
        Grow({1846}, 0, 5),
        Grow({1789, 1792}, 50, 0),
        Grow({1790}, 30, 0),
        Grow({1791}, 10, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1790}, 10, 0),
            Move({1, 2}, 20, 0),
    Row({24}),  // Romanian
        Grow({1789, 1792}, 50, 0),
    Row({25}),  // Russian
        GrowDialog(30, 0),
        Move({1, 2}, 30, 0),
        Grow({1789, 1792}, 30, 0),
        Move({1825}, 0, -5),
        Grow({1790, 1791}, 25, 0),
        Grow({1825}, -30, 10),
        Move({1846}, -10, 0),
        Grow({1790}, 30, 0),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        Grow({1789, 1792}, 50, 0),
        GrowDialog(20, 0),
        Move({1, 2}, 20, 0),
};


// Field and spin control get the same numbers so that they stay joined: 1509 grows 14 by 2, and
// 1793 grows 2 in height and moves 14. Right-to-left codes get none of this, which is why rows 1
// and 13 are needed in all three tables. There both parts move left by one amount, so the spin
// control keeps its place at the field's left edge; in row 13 the field moves 8 left and grows 8,
// which leaves its right edge fixed. Below Variants only the default table remains, for the case
// that neither variant takes over.
constexpr Step GutterEntry[] = {
    // For every language that is not right-to-left, before the variant tests:
    // the two fields widen and their spin controls follow. The Arabic and
    // Hebrew rows enlarge the fields themselves.
    If(Not(RightToLeft)),
        Grow({1876}, 14, 2),
        Grow({1877}, 0, 2),
        Move({1877}, 14, 0),
        Grow({1509}, 14, 2),
        Grow({1793}, 0, 2),
        Move({1793}, 14, 0),
    Then,
    Variants(ReLayOutDlg_Gutter989_VariantA, ReLayOutDlg_Gutter989_VariantB),
    Switch(TableOf(GutterDefault)),
};

// The shared widening of 1509 and 1876 is already done when this runs, so the list needs just the
// switch. A code without a row ends with that widening and no more.
constexpr Step GutterVariantAEntry[] = {Switch(TableOf(GutterVariantA))};
// Nothing is borrowed from the default or the variant A table, so a change meant for all layouts
// of a language has to be made in each of the three.
constexpr Step GutterVariantBEntry[] = {Switch(TableOf(GutterVariantB))};

}  // namespace

// Makes the choice between the default table and variant A inside its list, after the steps common
// to both. Callers need not look at the variant flags themselves.
void ReLayOutDlg_PosterSettings1079(CLocalizationManager& context) {
    RunRoutine(context, TableOf(PosterEntry));
}

// Must follow the first part of PosterEntry, which widens 1508 and shifts 1791 for all codes. The
// rows are measured from that state, so without it 1791 would end 5 too far left.
void ReLayOutDlg_PosterSettings1079_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(PosterVariantAEntry));
}

// The one routine that gives the complete gutter layout: shared widening first, then one of three
// tables. For code 9, which none of the tables names, the widening is the whole result.
void ReLayOutDlg_Gutter989(CLocalizationManager& context) {
    RunRoutine(context, TableOf(GutterEntry));
}

// Finishes the layout after the shared steps of GutterEntry. Called alone, it would leave the
// fields narrow for codes other than 1 and 13, whose rows size them.
void ReLayOutDlg_Gutter989_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(GutterVariantAEntry));
}

// Has the same precondition as variant A, the shared steps of GutterEntry, and likewise does
// nothing more for a code that its table does not list.
void ReLayOutDlg_Gutter989_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(GutterVariantBEntry));
}
