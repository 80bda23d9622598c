// Advanced property-sheet page (template 1077 and every generation of it).
#include "LocalizationManager.h"
#include "Routines.h"
#include "Steps.h"

// Declared ahead because Entry names both functions before their bodies appear at the end. The
// declarations stand outside the unnamed namespace so that they mean the same external functions
// as those definitions; inside it they would declare two separate internal functions with no body.
void ReLayOutDlg_AdvancedPage1077_VariantA(CLocalizationManager& context);
void ReLayOutDlg_AdvancedPage1077_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// Steps for the page's default layout. A Row opens the steps of one language, which run up to the
// next Row. Row numbers are Windows primary language ids, except 192 and 193, which split Chinese
// in two where Windows has the single id 4. The numbers after the control ids are horizontal and
// vertical changes, and changes to one control add up. Many rows pair Grow with an opposite Move:
// in the German row 5269 gets 10 wider and moves 10 left, so its right edge stays put. Danish does
// the reverse with 20, giving up width on the left while 5139 grows by 40.
constexpr Step Default[] = {
    Row({1}),  // Arabic
        Grow({5139}, -10, 0),
        Move({5139}, 10, 0),
        Grow({5269}, 20, 0),
    Row({2}),  // Bulgarian
        Grow({1017}, 50, 0),
        Grow({1921}, 60, 0),
        Grow({1064}, 20, 0),
    Row({3}),  // Catalan
        Grow({5139}, 40, 0),
        Grow({5269}, -5, 0),
        Move({5269}, 5, 0),
    Row({5}),  // Czech
        Grow({5139}, 40, 0),
        Grow({5269}, -10, 0),
        Move({5269}, 10, 0),
    Row({6}),  // Danish
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
        If(LanguageOverride),
            Grow({5269}, -10, 0),
            Move({5269}, 10, 0),
    Row({7}),  // German
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({8}),  // Greek
        Grow({1017}, 80, 0),
    Row({9}),  // English
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({10}),  // Spanish
        Grow({1017}, 20, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({11}),  // Finnish
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({12}),  // French
        Grow({1017}, 15, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({13}),  // Hebrew
        Grow({5139}, -10, 0),
        Move({5139}, 10, 0),
        Grow({5269}, 20, 0),
    Row({14}),  // Hungarian
        Grow({5139}, 40, 0),
        Grow({5269}, -30, 0),
        Move({5269}, 30, 0),
    Row({16}),  // Italian
        Grow({1017}, 50, 0),
        Grow({5269}, 15, 0),
        Move({5269}, -15, 0),
    Row({17}),  // Japanese
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
        If(SmallScreen), Move({5124}, 0, 3),
    Row({18}),  // Korean
        GrowDialog(0, 30),
        If(SmallScreen), Move({5124}, -2, -3),
        Then,
            Grow({1941}, -82, 0),
            Grow({1017}, 20, 0),
            Grow({5269}, -30, 0),
            Move({5269}, 25, 0),
    Row({19}),  // Dutch
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({20}),  // Norwegian
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
    Row({21}),  // Polish
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({22}),  // Portuguese
        Grow({1017}, 20, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({25}),  // Russian
        Grow({1017}, 30, 0),
        Grow({5139}, 60, 0),
        Grow({5269}, -50, 0),
        Move({5269}, 50, 0),
    Row({29}),  // Swedish
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
        If(LanguageOverride),
            Grow({5269}, -10, 0),
            Move({5269}, 10, 0),
    Row({30}),  // Thai
        Grow({5269}, 15, 0),
        Move({5269}, -15, 0),
    Row({31}),  // Turkish
        Grow({5269}, 10, 0),
        Move({5269}, -5, 0),
    Row({41}),  // Farsi
        Grow({5139}, -10, 0),
        Move({5139}, 10, 0),
        Grow({5269}, 20, 0),
    Row({42}),  // Vietnamese
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
    Row({192}),  // Simplified Chinese
        Grow({1017}, 10, 0),
        Move({1017}, 5, 0),
        Move({1921}, 8, 20),
        Grow({5269}, 30, 0),
        Move({5269}, -30, 0),
        If(SmallScreen), Move({5124}, 0, -3),
        Then,
            Move({5421}, 8, 20),
    Row({193}),  // Traditional Chinese
        Grow({1017}, 10, 0),
        If(SmallScreen), Move({5124}, 0, -3),
};

// Covers the languages of Default except Bulgarian and Farsi, which have no steps here.
// VariantAEntry lists this table alone, so rows repeat what they share with Default, and a change
// there does not reach this copy. Danish takes 30 off 5269 at once, the sum Default reaches only
// with LanguageOverride (20 + 10); Swedish keeps that condition. Russian widens 5139 by 90 and
// narrows 5269 by 80, against 60 and 50 in Default. Korean moves 5124 up by 33, or 36 on a small
// screen. In the last row MoveEither applies one of its two offsets, not their sum.
constexpr Step VariantA[] = {
    Row({1}),  // Arabic
        Grow({5139}, -10, 0),
        Move({5139}, 10, 0),
        Grow({5269}, 20, 0),
    Row({3}),  // Catalan
        Grow({5139}, 40, 0),
        Grow({5269}, -15, 0),
        Move({5269}, 15, 0),
    Row({5}),  // Czech
        Grow({5139}, 40, 0),
        Grow({5269}, -10, 0),
        Move({5269}, 10, 0),
    Row({6}),  // Danish
        Grow({5139}, 40, 0),
        Grow({5269}, -30, 0),
        Move({5269}, 30, 0),
    Row({7}),  // German
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({8}),  // Greek
        Grow({1017}, 80, 0),
    Row({9}),  // English
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({10}),  // Spanish
        Grow({1017}, 20, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({11}),  // Finnish
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({12}),  // French
        Grow({1017}, 15, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({13}),  // Hebrew
        Grow({5139}, -10, 0),
        Move({5139}, 10, 0),
        Grow({5269}, 20, 0),
    Row({14}),  // Hungarian
        Grow({5139}, 60, 0),
        Grow({5269}, -50, 0),
        Move({5269}, 50, 0),
    Row({16}),  // Italian
        Grow({1017}, 50, 0),
        Grow({5269}, 15, 0),
        Move({5269}, -15, 0),
    Row({17}),  // Japanese
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
        If(SmallScreen), Move({5124}, 0, 3),
    Row({18}),  // Korean
        GrowDialog(0, 30),
        If(SmallScreen), Move({5124}, -2, -3),
        Then,
            Grow({1941}, -82, 0),
            Grow({1017}, 20, 0),
            Grow({5269}, -30, 0),
            Move({5269}, 30, 0),
            Move({5124}, 0, -33),
    Row({19}),  // Dutch
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({20}),  // Norwegian
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
    Row({21}),  // Polish
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({22}),  // Portuguese
        Grow({1017}, 20, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({25}),  // Russian
        Grow({1017}, 30, 0),
        Grow({5139}, 90, 0),
        Grow({5269}, -80, 0),
        Move({5269}, 80, 0),
    Row({29}),  // Swedish
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
        If(LanguageOverride),
            Grow({5269}, -10, 0),
            Move({5269}, 10, 0),
    Row({30}),  // Thai
        Grow({5269}, 15, 0),
        Move({5269}, -15, 0),
    Row({31}),  // Turkish
        Grow({5269}, 10, 0),
        Move({5269}, -5, 0),
    Row({42}),  // Vietnamese
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
    Row({192}),  // Simplified Chinese
        Grow({1017}, 10, 0),
        Move({1017}, 5, 0),
        Move({1921}, 8, 20),
        Grow({5269}, 30, 0),
        Move({5269}, -30, 0),
        Move({5124}, 0, -33),
        If(SmallScreen), Move({5124}, 0, -3),
        Then,
            Move({5421}, 8, 20),
    Row({193}),  // Traditional Chinese
        Grow({1017}, 10, 0),
        MoveEither({5124}, SmallScreen, 0, 5, /* else */ 0, -36),
};

// Has the same rows as VariantA but not the same offsets. Catalan, Czech, Danish and Swedish each
// shift 5269 by a further 10 when LanguageOverride holds: Catalan goes from 5 to 15, Czech from 10
// to 20. Hungarian widens 5139 by 90 while 5269 gives up 40; VariantA has 60 and 50. An
// unconditional Move and one under If(SmallScreen) add up, so 5124 goes up by 44 or 47 in the
// Korean row, 22 or 25 in Simplified Chinese and 21 or 24 in Traditional Chinese.
constexpr Step VariantB[] = {
    Row({1}),  // Arabic
        Grow({5139}, -10, 0),
        Move({5139}, 10, 0),
        Grow({5269}, 20, 0),
    Row({3}),  // Catalan
        Grow({5139}, 40, 0),
        Grow({5269}, -5, 0),
        Move({5269}, 5, 0),
        If(LanguageOverride),
            Grow({5269}, -10, 0),
            Move({5269}, 10, 0),
    Row({5}),  // Czech
        Grow({5139}, 40, 0),
        Grow({5269}, -10, 0),
        Move({5269}, 10, 0),
        If(LanguageOverride),
            Grow({5269}, -10, 0),
            Move({5269}, 10, 0),
    Row({6}),  // Danish
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
        If(LanguageOverride),
            Grow({5269}, -10, 0),
            Move({5269}, 10, 0),
    Row({7}),  // German
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({8}),  // Greek
        Grow({1017}, 80, 0),
    Row({9}),  // English
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({10}),  // Spanish
        Grow({1017}, 20, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({11}),  // Finnish
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({12}),  // French
        Grow({1017}, 15, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({13}),  // Hebrew
        Grow({5139}, -10, 0),
        Move({5139}, 10, 0),
        Grow({5269}, 20, 0),
    Row({14}),  // Hungarian
        Grow({5139}, 90, 0),
        Grow({5269}, -40, 0),
        Move({5269}, 40, 0),
    Row({16}),  // Italian
        Grow({1017}, 50, 0),
        Grow({5269}, 15, 0),
        Move({5269}, -15, 0),
    Row({17}),  // Japanese
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
        If(SmallScreen), Move({5124}, 0, 3),
    Row({18}),  // Korean
        GrowDialog(0, 30),
        If(SmallScreen), Move({5124}, -2, -3),
        Then,
            Grow({1941}, -82, 0),
            Grow({1017}, 20, 0),
            Grow({5269}, -30, 0),
            Move({5269}, 25, 0),
            Move({5124}, 0, -44),
    Row({19}),  // Dutch
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({20}),  // Norwegian
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
    Row({21}),  // Polish
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({22}),  // Portuguese
        Grow({1017}, 20, 0),
        Grow({5269}, 10, 0),
        Move({5269}, -10, 0),
    Row({25}),  // Russian
        Grow({1017}, 30, 0),
        Grow({5139}, 80, 0),
        Grow({5269}, -70, 0),
        Move({5269}, 70, 0),
    Row({29}),  // Swedish
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
        If(LanguageOverride),
            Grow({5269}, -10, 0),
            Move({5269}, 10, 0),
    Row({30}),  // Thai
        Grow({5269}, 15, 0),
        Move({5269}, -15, 0),
    Row({31}),  // Turkish
        Grow({5269}, 10, 0),
        Move({5269}, -5, 0),
    Row({42}),  // Vietnamese
        Grow({5139}, 40, 0),
        Grow({5269}, -20, 0),
        Move({5269}, 20, 0),
    Row({192}),  // Simplified Chinese
        Grow({1017}, 10, 0),
        Move({1017}, 5, 0),
        Move({1921}, 8, 20),
        Grow({5269}, 30, 0),
        Move({5269}, -30, 0),
        Move({5124}, 0, -22),
        If(SmallScreen), Move({5124}, 0, -3),
        Then,
            Move({5421}, 8, 20),
    Row({193}),  // Traditional Chinese
        Grow({1017}, 10, 0),
        Move({5124}, 0, -21),
        If(SmallScreen), Move({5124}, 0, -3),
};

// Variants stands first, so the choice of layout comes before any control is touched in this list.
// The small-screen step lifts 5124 by 35 and takes 35 off the height of 61363. Then closes the If;
// without it the Switch would fall under the condition and the language rows would depend on the
// screen size. On a small screen these offsets add to those of the language row: 5124 ends 38
// higher for Traditional Chinese (35 + 3) and 32 higher for Japanese (35 - 3).
constexpr Step Entry[] = {
    Variants(ReLayOutDlg_AdvancedPage1077_VariantA, ReLayOutDlg_AdvancedPage1077_VariantB),
    If(SmallScreen),
        Move({5124}, 0, -35),
        Grow({61363}, 0, -35),
    Then,
    Switch(TableOf(Default)),
};

// The variant lists hold just a language switch. They lack the small-screen lift of 35 that Entry
// gives 5124, so the variant tables carry their own moves for that control. A step meant for every
// language of a variant belongs here, ahead of the Switch, not in each Row.
constexpr Step VariantAEntry[] = {Switch(TableOf(VariantA))};
constexpr Step VariantBEntry[] = {Switch(TableOf(VariantB))};

}  // namespace

// Runs the list that contains Variants. Calling one of the two functions below directly passes
// over that choice and the small-screen step and goes straight to the language rows.
void ReLayOutDlg_AdvancedPage1077(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Entry));
}

// Entry holds this function's address, so its signature must stay in step with the declaration
// near the top and with what Variants accepts. It keeps no state: the tables are constant and the
// dialog's data comes in through context.
void ReLayOutDlg_AdvancedPage1077_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantAEntry));
}

// Differs from the VariantA function only in the list it passes, so a change in how steps are run
// reaches both through RunRoutine.
void ReLayOutDlg_AdvancedPage1077_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantBEntry));
}
