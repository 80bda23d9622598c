// Imaging property-sheet page (template 1074 and every generation of it).
#include "LocalizationManager.h"
#include "Routines.h"
#include "Steps.h"

// Declared ahead because Entry takes the addresses of both variant routines before their
// definitions appear. Entry's Variants step calls this one when m_variantA is set, and nothing
// after that step runs in Entry. A change to the steps below Variants therefore has no effect on
// this layout.
void ReLayOutDlg_ImagingPage1074_VariantA(CLocalizationManager& context);
// Chosen by Entry only when m_variantB is set and m_variantA is not, because the engine tests A
// first. Like variant A, it is handed the context alone and returns to a run that has been
// stopped.
void ReLayOutDlg_ImagingPage1074_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// Reached through the Switch at the end of Entry when neither variant took over. There is no
// OtherCodes row, so a code such as 9 changes nothing here. A Then may be left out only where the
// row ends: in the Japanese row the SmallScreen choice is closed by Row({18}), so a step added
// after it would become conditional unless a Then goes in first. Only 1046 and 2070 get a dropped
// width in the Portuguese row; with OsFlag set, 1046 also gives control 1977 -4 and then 10, 6 in
// all.
constexpr Step Default[] = {
    Row({1}),  // Arabic
        Grow({5145}, -50, 0),
        Grow({1128, 1080, 1077, 1021}, -20, 0),
        Move({1128, 1080, 1077, 1021}, 20, 0),
        Grow({1977}, -150, 0),
        Move({1977}, 150, 0),
    Row({2}),  // Bulgarian
        Grow({1680}, 25, 0),
        Grow({1524}, 10, 0),
    Row({3}),  // Catalan
        Grow({1693, 3017, 3018}, 20, 0),
        Grow({1977}, -10, 0),
        DropWidth(1517, 130),
    Row({5}),  // Czech
        DropWidth(1517, 130),
    Row({6}),  // Danish
        Grow({1693, 3017, 3018}, 20, 0),
    Row({7}),  // German
        Grow({1693}, 40, 0),
        DropWidth(1517, 150),
        Grow({3017, 3018}, 40, 0),
        Grow({5142}, 20, 0),
    Row({8}),  // Greek
        Grow({1693, 1079, 3017, 3018}, 30, 0),
        Grow({1712}, -10, 15),
        Grow({1680}, 20, 0),
        Grow({1977}, 10, 0),
        DropWidth(1517, 150),
        Move({1980, 5154, 5155, 5166, 5167, 1699, 1700, 1079, 1517}, 0, 20),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            Grow({1977}, 5, 0),
            DropWidth(1517, 135),
        Otherwise,
            DropWidth(1517, 125),
        Then,
        Grow({1079}, 1, 0),
    Row({11}),  // Finnish
        Grow({1977}, -5, 0),
        DropWidth(1517, 120),
    Row({12}),  // French
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            Grow({1524}, 10, 0),
            DropWidth(1517, 130),
        Otherwise,
            DropWidth(1517, 115),
        Then,
        Grow({1079}, 1, 0),
    Row({13}),  // Hebrew
        Move({1693, 1079, 3017, 3018}, -20, 0),
        Grow({1693, 1079, 3017, 3018}, 20, 0),
        Grow({5145}, -50, 0),
        Grow({1977}, -140, 0),
        Move({1977}, 140, 0),
    Row({14}),  // Hungarian
        Grow({1977}, -10, 0),
        DropWidth(1517, 150),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            DropWidth(1517, 150),
        Otherwise,
            DropWidth(1517, 135),
        Then,
        Grow({1079}, 1, 0),
    Row({17}),  // Japanese
        GrowEither({1977}, SystemLanguage(1041), -10, 0, 15, 0),
        Grow({1078}, 5, 0),
        Grow({1712, 1523, 5142, 1524, 1711, 1710}, 0, 5),
        Move({1515}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, 3),
    Row({18}),  // Korean
        GrowDialog(1, 30),
        If(SmallScreen),
            Move({5123}, 0, -4),
        Then,
        Grow({1712, 1523, 5142, 1711, 1524}, 0, 5),
        GrowEither({1977}, SystemLanguage(1042), -3, 0, 20, 0),
        Grow({1078}, 10, 0),
        Move({5204}, 0, -5),
        Move({1699, 1700, 1526, 1525, 5434}, 0, 3),
        Grow({1713}, -100, 0),
        Move({1713}, 20, 0),
        DropWidth(1517, 100),
        Move({1515}, 0, 5),
    Row({19}),  // Dutch
        If(OsFlag),
            Grow({1524}, 25, 0),
            Grow({1977}, 5, 0),
            Grow({5142}, 50, 0),
        Then,
        Grow({1693, 3017, 3018}, 20, 0),
        DropWidth(1517, 130),
    Row({20}),  // Norwegian
        If(OsFlag),
            Move({1693}, -5, 0),
            Grow({1693}, 5, 0),
            Move({1079}, -5, 0),
            Grow({1079, 3017, 3018}, 5, 0),
    Row({21}),  // Polish
        Grow({1693, 3017, 3018}, 20, 0),
        DropWidth(1517, 160),
    Row({22}),  // Portuguese
        If(OsFlag),
            Grow({1977}, -4, 0),
        Then,
        Grow({1693, 3017, 3018}, 30, 0),
        If(WholeCode(1046)),
            GrowEither({1977}, OsFlag, 10, 0, -5, 0),
            DropWidthEither(1517, OsFlag, 140, 130),
        Then,
        If(WholeCode(2070)),
            DropWidthEither(1517, OsFlag, 125, 120),
    Row({24}),  // Romanian
        Move({3017, 3018}, 10, 0),
        If(OsFlag),
            ForEach({1693, 1079, 3017, 3018}),
                Move(K, -10, 0),
                Grow(K, 10, 0),
            Next,
        Then,
        Grow({1713}, -10, 0),
        DropWidth(1517, 138),
    Row({25}),  // Russian
        Grow({1680}, 25, 0),
        Grow({1524}, 10, 0),
        Grow({5142}, -30, 10),
        Move({1524, 1711, 1710}, 0, 10),
        DropWidth(1517, 180),
        Grow({1977}, -10, 0),
        Grow({5142}, 20, 5),
        Move({1524, 1711, 1710}, 0, 5),
        Move({1515}, 0, 15),
    Row({30}),  // Thai
        Grow({1693, 3017, 3018}, 30, 0),
        GrowEither({1977}, SystemLanguage(1054), 5, 0, -10, 0),
        DropWidth(1517, 147),
    Row({31}),  // Turkish
        Grow({1977}, -10, 0),
    Row({42}),  // Vietnamese
        Grow({1977}, -10, 0),
        Grow({1079}, -30, 0),
        DropWidth(1517, 120),
    Row({192}),  // Simplified Chinese
        Grow({1975}, 10, 0),
        Grow({1977}, 15, 0),
        Grow({1078}, 20, 0),
        DropWidth(1517, 120),
        Move({1515, 1525, 1526, 1700, 1699, 5434}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, -3),
    Row({193}),  // Traditional Chinese
        Grow({1975}, 25, 0),
        DropWidth(1517, 120),
        Grow({1977, 1078}, 20, 0),
        Move({1515, 1525, 1526, 1700, 1699, 5434}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, -6),
};

// Stands in place of Default rather than adding to it, so a change meant for both has to be made
// in both. Bulgarian has no row here, so code 2 gets only the 5145 step Entry made earlier.
// Amounts for one control add up: the Korean row moves 1515 by -5, grows it by 5 and moves it by
// 5, leaving it taller but not displaced. In the Portuguese row Otherwise takes all codes but
// 1046; with OsFlag set, control 1977 then gets -4 and 15, 11 in all.
constexpr Step VariantA[] = {
    Row({1}),  // Arabic
        Grow({5145}, -50, 0),
        Grow({1128, 1080, 1077, 1021}, -20, 0),
        Move({1128, 1080, 1077, 1021}, 20, 0),
        Grow({1977}, -150, 0),
        Move({1977}, 150, 0),
    Row({3}),  // Catalan
        Grow({1693, 3017, 3018}, 20, 0),
        Grow({1977}, 10, 0),
        DropWidth(1517, 180),
    Row({5}),  // Czech
        DropWidth(1517, 180),
    Row({6}),  // Danish
        Grow({1693, 3017, 3018, 1078}, 20, 0),
    Row({7}),  // German
        Grow({1078}, 10, 0),
        Grow({1693}, 40, 0),
        DropWidth(1517, 210),
        Grow({3017, 3018}, 40, 0),
        Grow({5142}, 20, 0),
    Row({8}),  // Greek
        Grow({1977}, 20, 0),
        Grow({1693, 1079, 3017, 3018}, 30, 0),
        Grow({1712}, -10, 15),
        Grow({1680}, 20, 0),
        DropWidth(1517, 210),
        Move({1980, 5154, 5155, 5166, 5167, 1699, 1700, 1079, 1517}, 0, 20),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            Grow({1977}, 15, 0),
            DropWidth(1517, 195),
        Otherwise,
            DropWidth(1517, 185),
        Then,
        Grow({1079}, 1, 0),
    Row({11}),  // Finnish
        Grow({1977}, 10, 0),
        Grow({1977}, -5, 0),
        DropWidth(1517, 180),
    Row({12}),  // French
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            Grow({1524}, 10, 0),
            DropWidth(1517, 180),
        Otherwise,
            DropWidth(1517, 165),
        Then,
        Grow({1079}, 1, 0),
        Grow({1977}, 10, 0),
    Row({13}),  // Hebrew
        Move({1693, 1079, 3017, 3018}, -20, 0),
        Grow({1693, 1079, 3017, 3018}, 20, 0),
        Grow({5145}, -50, 0),
        Grow({1977}, -140, 0),
        Move({1977}, 140, 0),
        DropWidth(1517, 180),
    Row({14}),  // Hungarian
        Grow({1977}, 10, 0),
        DropWidth(1517, 240),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            DropWidth(1517, 210),
        Otherwise,
            DropWidth(1517, 195),
        Then,
        Grow({1977}, 10, 0),
        Grow({1079}, 1, 0),
    Row({17}),  // Japanese
        GrowEither({1977}, SystemLanguage(1041), 10, 0, 30, 0),
        Grow({1078}, 5, 0),
        Grow({1712, 1523, 5142, 1524, 1711, 1710}, 0, 5),
        Move({1515}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, 3),
    Row({18}),  // Korean
        GrowDialog(1, 30),
        If(SmallScreen),
            Move({5123}, 0, -4),
        Then,
        Grow({1713}, 0, 5),
        Move({1710}, 0, 6),
        Grow({1710}, 2, 3),
        Grow({1712, 1523, 5142, 1711, 1524}, 0, 5),
        GrowEither({1977}, SystemLanguage(1042), 20, 0, 40, 0),
        Grow({1078}, 20, 0),
        Move({5204}, 0, -5),
        Move({1699, 1700, 1526, 1525, 5434}, 0, 3),
        Grow({1713}, -100, 0),
        Move({1713}, 20, 0),
        DropWidth(1517, 150),
        Move({1711}, 0, 5),
        Move({1515}, 0, -5),
        Grow({1515}, 0, 5),
        Move({1515}, 0, 5),
        Move({5123}, 0, -35),
    Row({19}),  // Dutch
        If(OsFlag),
            Grow({1524}, 25, 0),
            Grow({1977}, 5, 0),
            Grow({5142}, 50, 0),
        Then,
        Grow({5123}, 0, -2),
        Grow({1693, 3017, 3018}, 20, 0),
        DropWidth(1517, 180),
    Row({20}),  // Norwegian
        If(OsFlag),
            Move({1693}, -5, 0),
            Grow({1693}, 5, 0),
            Move({1079}, -5, 0),
            Grow({1079, 3017, 3018}, 5, 0),
    Row({21}),  // Polish
        Grow({1693, 3017, 3018}, 20, 0),
        Grow({1078}, 10, 0),
        DropWidth(1517, 240),
    Row({22}),  // Portuguese
        If(OsFlag),
            Grow({1977}, -4, 0),
        Then,
        Grow({1693, 3017, 3018}, 30, 0),
        If(WholeCode(1046)),
            GrowEither({1977}, OsFlag, 10, 0, -5, 0),
            DropWidthEither(1517, OsFlag, 190, 180),
        Otherwise,
            DropWidthEither(1517, OsFlag, 205, 200),
            Grow({1977}, 15, 0),
    Row({24}),  // Romanian
        Grow({1977}, 10, 0),
        If(OsFlag),
            ForEach({1693, 1079}),
                Move(K, -10, 0),
                Grow(K, 10, 0),
            Next,
            Grow({3017, 3018}, 10, 0),
        Otherwise,
            Move({3017, 3018}, 10, 0),
        Then,
        Grow({1713}, -10, 0),
        DropWidth(1517, 220),
    Row({25}),  // Russian
        Grow({1680}, 25, 0),
        Grow({1524}, 10, 0),
        Move({1524}, 0, 15),
        Grow({5142}, -10, 15),
        Move({1711, 1710}, 0, 15),
        DropWidth(1517, 260),
        Grow({1977}, 10, 0),
        Move({1515}, 0, 15),
    Row({30}),  // Thai
        Grow({1693, 3017, 3018}, 30, 0),
        GrowEither({1977}, SystemLanguage(1054), 5, 0, -10, 0),
        DropWidth(1517, 197),
    Row({31}),  // Turkish
        Grow({1977}, 10, 0),
        DropWidth(1517, 200),
    Row({42}),  // Vietnamese
        Grow({1977}, -10, 0),
        Grow({1079}, -30, 0),
        DropWidth(1517, 170),
    Row({192}),  // Simplified Chinese
        Grow({1975}, 10, 0),
        Grow({1977}, 35, 0),
        Grow({1078}, 20, 0),
        DropWidth(1517, 180),
        Move({1515, 1525, 1526, 1700, 1699}, 0, 5),
        Move({5123}, 0, -33),
        Move({5434}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, -3),
    Row({193}),  // Traditional Chinese
        Grow({1975}, 25, 0),
        DropWidth(1517, 180),
        Grow({1977}, 30, 0),
        Grow({1078}, 20, 0),
        Move({1515, 1525, 1526, 1700, 1699}, 0, 5),
        Move({5123}, 0, -35),
        Move({5434}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, 21),
};

// Covers fewer languages than the other two tables; codes such as 8 or 25 find no row and do not
// fall back to Default. In the Portuguese row a code other than 1046 takes the Otherwise, whose
// nested screen test has no Then, so Row({192}) closes both choices. That test is strict: a 1280
// by 1024 screen skips the last Grow, while 1400 by 1050 runs it. The Arabic and Hebrew rows move
// 5204 by -40 with UiStateFlag set and by -130 without, the second amount being -25 either way.
constexpr Step VariantB[] = {
    Row({1}),  // Arabic
        Grow({5145}, -50, 0),
        Grow({1128, 1080, 1077, 1021}, -20, 0),
        Move({1128, 1080, 1077, 1021}, 20, 0),
        Grow({1977}, -150, 0),
        Move({1977}, 150, 0),
        MoveEither({5204}, UiStateFlag, -40, -25, -130, -25),
    Row({7}),  // German
        Grow({1693}, 40, 0),
        DropWidth(1517, 170),
        Grow({3017, 3018}, 40, 0),
        Grow({5142}, 20, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            Grow({1977}, 5, 0),
            DropWidth(1517, 155),
        Otherwise,
            DropWidth(1517, 145),
        Then,
        Grow({1079}, 1, 0),
    Row({12}),  // French
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            Grow({1524}, 10, 0),
            DropWidth(1517, 150),
        Otherwise,
            DropWidth(1517, 135),
        Then,
        Grow({1079}, 1, 0),
    Row({13}),  // Hebrew
        Move({1693, 1079, 3017, 3018}, -20, 0),
        Grow({1693, 1079, 3017, 3018}, 20, 0),
        Grow({5145}, -50, 0),
        Grow({1977}, -140, 0),
        Move({1977}, 140, 0),
        MoveEither({5204}, UiStateFlag, -40, -25, -130, -25),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1693, 3017, 3018}, 30, 0),
            DropWidth(1517, 180),
        Otherwise,
            DropWidth(1517, 165),
        Then,
        Grow({1079}, 1, 0),
    Row({17}),  // Japanese
        GrowEither({1977}, SystemLanguage(1041), -10, 0, 15, 0),
        Grow({1078}, 5, 0),
        Grow({1712, 1523, 5142, 1524, 1711, 1710}, 0, 5),
        Move({1515}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, 3),
    Row({18}),  // Korean
        GrowDialog(1, 30),
        If(SmallScreen),
            Move({5123}, 0, -4),
        Then,
        Grow({1712, 1523, 5142, 1711, 1524}, 0, 5),
        GrowEither({1977}, SystemLanguage(1042), -3, 0, 20, 0),
        Grow({1078}, 10, 0),
        Move({5204}, 0, -5),
        Move({1699, 1700, 1526, 1525, 5434}, 0, 3),
        Grow({1713}, -100, 0),
        Move({1713}, 20, 0),
        DropWidth(1517, 120),
        Move({1515}, 0, 5),
        Grow({1710}, 1, 1),
        Move({1710}, 0, 3),
        Move({5123}, 0, -46),
    Row({19}),  // Dutch
        If(OsFlag),
            Grow({1524}, 25, 0),
            Grow({1977}, 5, 0),
            Grow({5142}, 50, 0),
        Then,
        Grow({1693, 3017, 3018}, 20, 0),
        DropWidth(1517, 150),
    Row({22}),  // Portuguese
        If(OsFlag),
            Grow({1977}, -4, 0),
        Then,
        Grow({1693, 3017, 3018}, 30, 0),
        If(WholeCode(1046)),
            GrowEither({1977}, OsFlag, 10, 0, -5, 0),
            DropWidthEither(1517, OsFlag, 160, 150),
            // nothing more
        Otherwise,
            DropWidthEither(1517, OsFlag, 155, 150),
            Grow({1710}, 20, 0),
            If(ScreenWidthOrHeightOver(1280, 1024)),
                Grow({5123}, 20, -2),
    Row({192}),  // Simplified Chinese
        Grow({1975}, 10, 0),
        Grow({1977, 1078}, 20, 0),
        DropWidth(1517, 150),
        Move({1515, 1525, 1526, 1700, 1699}, 0, 5),
        Move({5123}, 0, -25),
        Move({5434}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, -3),
    Row({193}),  // Traditional Chinese
        Grow({1975}, 25, 0),
        DropWidth(1517, 140),
        Grow({1977, 1078}, 20, 0),
        Move({1515, 1525, 1526, 1700, 1699}, 0, 5),
        Move({5123}, 0, -25),
        Move({5434}, 0, 5),
        If(SmallScreen),
            Move({5123}, 0, -6),
};

// The order matters. The first step must stay above Variants, because the Arabic and Hebrew rows
// of both variant tables also take 50 off 5145 and would otherwise shrink it below its starting
// size. The SmallScreen steps come after Variants and so apply only with Default; the variant
// tables carry their own moves for 5123. The Then is needed here, since without it the Switch
// would belong to the SmallScreen choice and larger screens would get no language row.
constexpr Step Entry[] = {
    Grow({5145}, 50, 0),  // on every call; the Arabic and Hebrew rows take it back
    Variants(ReLayOutDlg_ImagingPage1074_VariantA, ReLayOutDlg_ImagingPage1074_VariantB),
    If(SmallScreen),
        Move({5123}, 0, -35),
        Grow({61364}, 0, -35),
    Then,
    Switch(TableOf(Default)),
};

// A one-step table is needed because a run starts at step 0 and ends at a row marker. Run
// directly, VariantA would meet Row({1}) at once and do nothing; the Switch looks up the matching
// row and starts just after its marker.
constexpr Step VariantAEntry[] = {Switch(TableOf(VariantA))};
// Wraps the row table for the same reason as VariantAEntry. Steps meant for all languages of this
// variant could be placed here before the Switch, but not at the top of VariantB, where a Switch
// would pass over them.
constexpr Step VariantBEntry[] = {Switch(TableOf(VariantB))};

}  // namespace

// Runs the whole page, including the choice of variant. For a Korean code on a small screen with
// neither variant flag set, 5145 grows by 50, then 5123 moves by -35 in Entry and by -4 in the
// Default row, -39 together. On a larger screen neither move of 5123 takes place.
void ReLayOutDlg_ImagingPage1074(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Entry));
}

// Expects Entry to have grown 5145 already; called alone, the Arabic and Hebrew rows would take
// off 50 that was never added. It opens its own run, so only changes to the dialog's controls
// carry over from Entry. For a Traditional Chinese code 5123 moves by -35, and on a small screen
// by a further 21, which leaves -14.
void ReLayOutDlg_ImagingPage1074_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantAEntry));
}

// Has the same dependence on Entry's first step as variant A. The moves of 5123 differ, though: a
// Korean code gives -46 on its own and -50 on a small screen, where the row's -4 is added, and a
// Simplified Chinese code gives -25 or -28. Entry's -35 is not part of these sums, because the run
// stops before reaching it.
void ReLayOutDlg_ImagingPage1074_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantBEntry));
}
