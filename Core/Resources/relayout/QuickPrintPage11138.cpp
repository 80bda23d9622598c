// Quick Print property-sheet page (template 11138 and every generation of
// it). One routine without variant tables: it tests the variant flags itself.
#include "LocalizationManager.h"
#include "Routines.h"
#include "Steps.h"

namespace {
using namespace relayout;

// Every code has its row whatever the variant flags; "small screen and no
// variant" is If(SmallScreen, Not(VariantAFlag), Not(VariantBFlag)).
constexpr Step Default[] = {
    Row({2}),  // Bulgarian
        Grow({1929, 1084}, 20, 0),
        Grow({1010}, 80, 0),
        Move({1018}, -80, 8),
        Grow({1018}, 80, 0),
        Move({5124}, 0, 8),
        Grow({1457}, 10, 0),
        Grow({5117, 5118}, 0, 10),
        Grow({5115}, 0, 15),
    Row({7}),  // German
        Move({1018}, -30, 0),
        Grow({1018}, 30, 0),
        Move({5124}, -30, 0),
        Grow({5124}, 30, 0),
    Row({8}),  // Greek
        Grow({1929}, 30, 0),
        Grow({1457}, 10, 0),
        Grow({5117, 5118}, 0, 10),
        Move({1929, 1084, 1010}, 0, 20),
        Move({1100}, 0, 5),
        Grow({5115}, 0, 30),
        Move({1018}, -100, 0),
        Grow({1018}, 100, 0),
    Row({10}),  // Spanish
        Grow({5115}, 0, 20),
        Move({1018}, -30, 0),
        Grow({1018}, 30, 0),
        Move({5124}, -20, 0),
        Grow({5124}, 20, 0),
    Row({11}),  // Finnish
        Grow({5117}, 0, 10),
        Move({1018}, -20, 0),
        Grow({1018}, 20, 0),
    Row({12, 19}),  // French, Dutch
        Grow({1929, 1084, 1010}, 20, 0),
        Move({1018}, -30, 0),
        Grow({1018}, 30, 0),
        Move({5124}, -30, 0),
        Grow({5124}, 30, 0),
    Row({13}),  // Hebrew
        Grow({1084}, 40, 0),
        Move({1084, 1010}, -20, 0),
    Row({14}),  // Hungarian
        Move({1018}, -60, 0),
        Grow({1018}, 60, 0),
        Grow({5115}, 0, 15),
    Row({16}),  // Italian
        Move({5124}, -20, 0),
        Grow({5124}, 20, 0),
        Move({1018}, -20, 0),
        Grow({1018}, 20, 0),
    Row({17}),  // Japanese
        Grow({1929, 1084}, 20, 0),
        Grow({1010}, 60, 0),
        If(SmallScreen),
            Grow({1149}, 0, 3),
            Move({110}, 0, 3),
    Row({18}),  // Korean
        Grow({1929}, 10, 0),
        Move({5204}, 0, -20),
        If(SmallScreen, Not(VariantAFlag), Not(VariantBFlag)),
            Grow({1149}, 0, 33),
            Move({110}, 0, 33),
    Row({22}),  // Portuguese
        Move({5124}, -30, 0),
        Grow({5124}, 30, 0),
        Move({1018}, -30, 0),
        Grow({1018}, 30, 0),
    Row({24}),  // Romanian
        Move({1018}, -20, 0),
        Grow({1018}, 20, 0),
    Row({25}),  // Russian
        Grow({1929, 1084}, 20, 0),
        Grow({1010}, 80, 0),
        Grow({5116}, 0, 20),
        Grow({5115}, 0, 30),
        Grow({5118}, 0, 20),
        Move({1018}, -120, 0),
        Grow({1018}, 120, 0),
    Row({29}),  // Swedish
        If(OsFlag),
            Grow({5117}, 0, 10),
    Row({31}),  // Turkish
        Grow({1929}, 20, 0),
        Move({1018}, -20, 0),
        Grow({1018}, 20, 0),
        If(OsFlag),
            Grow({5117}, 0, 10),
    Row({192}),  // Simplified Chinese
        Grow({1018}, 25, 0),
        Move({1018}, -25, 0),
        Move({1457, 5115, 5116, 5117, 5118}, 0, 5),
        Grow({1084}, 10, 0),
        Move({5204}, -20, -20),
        If(SmallScreen, Not(VariantAFlag), Not(VariantBFlag)),
            Grow({1149}, 0, 33),
            Move({110}, 0, 33),
    Row({193}),  // Traditional Chinese
        Move({1457, 5115, 5116, 5117, 5118}, 0, 5),
        Grow({1084}, 10, 0),
        Move({5204}, -20, -20),
        If(SmallScreen, Not(VariantAFlag), Not(VariantBFlag)),
            Grow({1149}, 0, 33),
            Move({110}, 0, 33),
};


// The adjustments shared by several languages come first, then Switch applies the language's own
// row to the result, so amounts for 1149 and 110 add up. On a small screen with neither variant,
// Korean gets -33 here and +33 from its row, a net 0, while Japanese gets -33 and +3, a net -30.
// Each Then closes the choice before it; without the first one, the variant A tests would be
// nested in a block that requires variant A to be off and could not hold. Default has no row for
// code 6, so Danish is changed only by the steps in this list.
constexpr Step Entry[] = {
    If(SmallScreen, Not(VariantAFlag), Not(VariantBFlag)),
        Grow({1149}, 0, -33),
        Move({110}, 0, -33),
    Then,
    If(VariantAFlag, CodeIn({6})),  // Danish
        Grow({1149}, 0, -30),
        Move({110}, 0, -30),
    ElseIf(VariantAFlag, CodeIn({18, 192, 193})),  // Korean, Chinese
        Grow({1149}, 0, 20),
        Move({110}, 0, 20),
    Then,
    Switch(TableOf(Default)),
};

}  // namespace

// Expects a context already filled by ReLayOut, since the steps test its small-screen, variant and
// OS flags and pick the row from the low byte of its language code. For Simplified Chinese (192)
// with variant A set, Entry grows 1149 by 20 and moves 110 down by 20; the row then widens 1018 by
// 25 and shifts it left by 25, which keeps its right edge, and its last block is skipped because
// it requires variant A to be off. Run it once per dialog: a second run would apply the same
// deltas again, making that 20 a 40.
void ReLayOutDlg_QuickPrintPage11138(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Entry));
}
