// Re-layout tables of the information, status and compatibility dialogs:
// About, Version Information, the plug-in information pop-up, Status
// Monitor, the device list, the two Compatibility Settings generations and
// Profile. Only Compatibility Settings (601) has variant tables; the other
// routines run their own table whatever the variant flags say.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Corrects control sizes and positions per language in a group of small dialogs, with the amounts
// held in constant tables and one thin public routine per table. Most routines reach their table
// through a one-step entry that switches on the language; the device list passes its steps
// straight to RunRoutine. Compatibility Settings 601 first lets a Variants step choose between two
// further routines and its own table. Steps in the chosen row run in order and their amounts add
// up. The routines share no state and can be called in any order, each for its own dialog.
void ReLayOutDlg_CompatibilitySettings601_VariantA(CLocalizationManager& context);
// Both variant routines are declared here, outside the unnamed namespace, because the entry table
// of 601 stores their addresses long before their bodies. Their signature must stay the same as
// that of the other routines, since Variants receives them as plain function names.
void ReLayOutDlg_CompatibilitySettings601_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// About (1143).
constexpr Step About1143[] = {
    Row({2}),  // Bulgarian
        Grow({1191}, 25, 0),
        Move({1193}, 25, 0),
        Grow({2019}, -30, 0),
        Move({1191}, -32, 0),
        Grow({1195}, 60, 0),
        Grow({1191}, 10, 0),
    Row({8}),  // Greek
        Grow({2019}, -20, 0),
        Grow({1191}, -20, 0),
        Move({1191}, -20, 0),
        Grow({1195}, 80, 0),
        Move({1195}, -40, 0),
    Row({10, 18, 22}),  // Spanish, Korean, Portuguese
        Grow({1195}, 20, 0),
    Row({12}),  // French
        If(WholeCode(3084)),
            Grow({2019}, 10, 0),
            Grow({1191}, 10, 0),
            Move({1191}, 10, 0),
            Grow({1192}, 10, 0),
            Move({1192}, 10, 0),
            Grow({1}, 10, 0),
            Move({1}, -10, 0),
            Move({1193}, 18, 0),
        Then,
            Grow({1195}, 15, 0),
    Row({16}),  // Italian
        Grow({1195}, 50, 0),
    Row({25}),  // Russian
        Grow({2019}, 22, 0),
        Grow({1191}, 22, 0),
        Move({1191}, 20, 0),
        Grow({1192}, 22, 0),
        Move({1192}, 22, 0),
        Move({1193}, 40, 0),
        Grow({1195}, 30, 0),
        Move({1195}, 37, 0),
        Move({1191}, -2, 0),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        Grow({1195}, 10, 0),
};

// Version Information (219): every row widens "Legal Notices*".
constexpr Step VersionInformation219[] = {
    Row({1, 13, 192, 193}),  // Arabic, Hebrew, Simplified Chinese, Traditional Chinese
        Grow({1193}, 20, 0),
    Row({2, 5, 6, 8, 11, 14, 18, 19, 20, 21, 29, 31}),  // Bulgarian, Czech, Danish, Greek, Finnish, Hungarian, Korean, Dutch, Norwegian, Polish, Swedish, Turkish
        Grow({1193}, 40, 0),
    Row({7, 25}),  // German, Russian
        Grow({1193}, 70, 0),
};

// The plug-in information pop-up (220).
constexpr Step PlugInInformation220[] = {
    Row({7}),  // German
        If(OsFlag),
            Grow({10}, 5, 0),
};

// Status Monitor (400).
constexpr Step StatusMonitor400[] = {
    Row({2, 8}),  // Bulgarian, Greek
        Grow({1016}, 40, 0),
};

// The device list (11080): no language switch, one step for every code. The
// module's template 11080 has no control 11080.
constexpr Step DeviceList11080[] = {
    Grow({11080}, 0, -100),
};

// Compatibility Settings, the older template (205).
constexpr Step CompatibilitySettings205[] = {
    Row({18}),  // Korean
        Grow({1030}, 50, 0),
        Grow({1031}, -100, 0),
    Row({19}),  // Dutch
        GrowDialog(200, 0),
        Move({1803}, -25, 0),
    Row({30}),  // Thai
        Grow({1030}, 35, 0),
    Row({192}),  // Simplified Chinese
        Grow({1030}, 50, 0),
};

// Compatibility Settings (601): its own table and the two variant tables.
constexpr Step CompatibilitySettings601[] = {
    Row({1}),  // Arabic
        Grow({1030}, 5, 0),
        Move({1030}, -5, 0),
    Row({2}),  // Bulgarian
        GrowDialog(-5, 0),
        Grow({1192}, 5, 0),
        Move({1016}, 5, 0),
        Grow({1803, 1805}, 20, 0),
        Grow({1032, 1031}, 5, 0),
    Row({5}),  // Czech
        Grow({1339}, 50, 0),
    Row({7, 10, 16}),  // German, Spanish, Italian
        GrowDialog(-5, 0),
        Grow({1031, 1032}, 5, 0),
        If(OsFlag),
            Grow({1030}, 10, 0),
    Row({8}),  // Greek
        GrowDialog(30, 0),
        Grow({1030}, 20, 0),
        Grow({1031, 1192, 1016, 1032}, 40, 0),
        Grow({1803}, 55, 0),
        Grow({1805, 1804, 1806, 4104, 1807}, 35, 0),
        Move({1, 2}, 35, 0),
    Row({9}),  // English
        If(OsFlag),
            Grow({1030}, 10, 0),
    Row({12}),  // French
        If(OsFlag),
            Grow({1030}, 5, 0),
            Grow({1803, 1805}, 10, 0),
        Otherwise,
            Grow({1030}, -8, 0),
    Row({13}),  // Hebrew
        Grow({1030}, 15, 0),
        Move({1030}, -15, 0),
    Row({14}),  // Hungarian
        Grow({1803}, 20, 0),
    Row({17, 22}),  // Japanese, Portuguese
        GrowDialog(-5, 0),
        Grow({1031, 1032}, 5, 0),
    Row({19}),  // Dutch
        GrowDialog(-5, 0),
        Grow({1031}, 10, 0),
        Move({1031}, -5, 0),
        Grow({1032}, 5, 0),
        Grow({1030}, -5, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1030}, 10, 0),
            Grow({1016, 1032, 1031, 1192}, 20, 0),
            Grow({1803, 1805}, 40, 0),
            Move({1, 2}, 20, 0),
    Row({21}),  // Polish
        GrowDialog(-5, 0),
        Grow({1030}, -5, 0),
        Grow({1031, 1032}, 5, 0),
    Row({25}),  // Russian
        GrowDialog(-5, 0),
        Grow({1031}, 5, 0),
        Grow({1745}, 20, 0),
        Move({1745}, -3, 0),
        Grow({1508}, -15, 0),
        Move({1508}, 15, 0),
        Move({1803}, 0, -7),
        Grow({1803}, 0, 10),
    Row({39}),  // Lithuanian
        GrowDialog(-5, 0),
        Grow({1031, 1032}, 5, 0),
        Grow({1030}, -12, 0),
        Grow({1339}, -90, 0),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        GrowDialog(-5, 0),
        Grow({1030, 1031}, 5, 0),
        Move({1031}, 0, -2),
        Grow({1032}, 5, 0),
};

// Every code without its own row, 2 Bulgarian included, takes the last row.
constexpr Step CompatibilitySettings601_VariantA[] = {
    Row({1}),  // Arabic
        Grow({1030}, -15, 2),
        Move({1030}, 15, 0),
    Row({3, 11}),  // Catalan, Finnish
        Grow({1030}, 30, 2),
        Grow({4104, 1745}, 0, 2),
    Row({5}),  // Czech
        Grow({1339}, 50, 0),
        Grow({1745}, 0, 2),
        Grow({1030}, 15, 2),
        Grow({4104}, 0, 2),
    Row({7}),  // German
        GrowDialog(-5, 0),
        GrowEither({1030}, OsFlag, 25, 2, 15, 2),
        Grow({1031, 1032}, 5, 0),
        Grow({1745, 4104}, 0, 2),
    Row({8}),  // Greek
        GrowDialog(30, 0),
        Grow({1030}, 35, 2),
        Grow({1031, 1192, 1016, 1032}, 40, 0),
        Grow({1803}, 55, 0),
        Grow({1805, 1804, 1806}, 35, 0),
        Grow({4104}, 35, 2),
        Grow({1807}, 35, 0),
        Move({1, 2}, 35, 0),
    Row({9}),  // English
        GrowEither({1030}, OsFlag, 25, 2, 15, 2),
        Grow({1745, 4104}, 0, 2),
    Row({10}),  // Spanish
        GrowDialog(-5, 0),
        If(OsFlag),
            Grow({1030}, 10, 0),
        Then,
            Grow({1030}, 20, 2),
            Grow({1031, 1032}, 5, 0),
            Grow({1745, 4104}, 0, 2),
    Row({12}),  // French
        If(OsFlag),
            Grow({1030}, 35, 2),
            Grow({1803, 1805}, 10, 0),
        Otherwise,
            Grow({1030}, 22, 2),
        Then,
            Grow({4104, 1745}, 0, 2),
    Row({13}),  // Hebrew
        Grow({1030}, 10, 2),
        Move({1030}, -10, 0),
    Row({14}),  // Hungarian
        Grow({1803}, 20, 0),
        Grow({1745}, 0, 2),
        Grow({1030}, 40, 2),
        Grow({4104}, 0, 2),
    Row({16}),  // Italian
        GrowDialog(-5, 0),
        GrowEither({1030}, OsFlag, 30, 2, 20, 2),
        Grow({1031, 1032}, 5, 0),
        Grow({1745, 4104}, 0, 2),
    Row({17, 21}),  // Japanese, Polish
        GrowDialog(-5, 0),
        Grow({1031, 1032}, 5, 0),
        Grow({1030}, 30, 2),
        Grow({4104, 1745}, 0, 2),
    Row({18}),  // Korean
        Grow({1030}, 35, 2),
        Grow({4104, 1745}, 0, 2),
    Row({19}),  // Dutch
        GrowDialog(-5, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1030}, 40, 2),
            Grow({1016}, 20, 0),
            Grow({1032}, 25, 0),
            Grow({1031}, 30, 0),
            Grow({1192}, 20, 0),
            Grow({1803, 1805}, 40, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            Grow({1032}, 5, 0),
            Grow({1031}, 10, 0),
            Grow({1030}, 30, 2),
        Then,
            Move({1031}, -5, 0),
            Grow({4104, 1745}, 0, 2),
    Row({22}),  // Portuguese
        GrowDialog(-5, 0),
        GrowEither({1030}, WholeCode(1046), 25, 2, 35, 2),
        Grow({1031, 1032}, 5, 0),
        Grow({1745, 4104}, 0, 2),
    Row({24}),  // Romanian
        Grow({1745}, 0, 2),
        Grow({1030}, 22, 2),
        Grow({4104}, 0, 2),
    Row({25}),  // Russian
        GrowDialog(-5, 0),
        Grow({1031}, 5, 0),
        Grow({1745}, 20, 2),
        Move({1745}, -3, 0),
        Grow({1508}, -15, 0),
        Move({1508}, 15, 0),
        Move({1803}, 0, -7),
        Grow({1803}, 0, 10),
        Grow({1030}, 75, 2),
        Grow({4104}, 0, 2),
    Row({29, 31}),  // Swedish, Turkish
        Grow({1745}, 0, 2),
        Grow({1030}, 25, 2),
        Grow({4104}, 0, 2),
    Row({30}),  // Thai
        Grow({1745}, 0, 2),
        Grow({1030}, 5, 2),
        Grow({4104}, 0, 2),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        GrowDialog(-5, 0),
        Grow({1030}, 65, 2),
        Grow({1031}, 5, 0),
        Move({1031}, 0, -2),
        Grow({1032}, 5, 0),
        Grow({4104, 1745}, 0, 2),
    OtherCodes,
        Grow({1745}, 0, 2),
        Grow({1030}, 15, 2),
        Grow({4104}, 0, 2),
};

// Every code without its own row, 2 Bulgarian included, takes the last row.
constexpr Step CompatibilitySettings601_VariantB[] = {
    Row({1}),  // Arabic
        Grow({1030}, 5, 2),
        Move({1030}, -5, 0),
        Grow({1745, 4104}, 0, 2),
    Row({5}),  // Czech
        Grow({1339}, 50, 0),
        Grow({1745, 1030, 4104}, 0, 2),
    Row({7, 10, 16}),  // German, Spanish, Italian
        GrowDialog(-5, 0),
        GrowEither({1030}, OsFlag, 10, 2, 0, 2),
        Grow({1031, 1032}, 5, 0),
        Grow({1745, 4104}, 0, 2),
    Row({8}),  // Greek
        GrowDialog(30, 0),
        Grow({1030}, 0, 2),
        Grow({1031}, 40, 0),
        Grow({1745}, 0, 2),
        Grow({1192, 1016, 1032}, 40, 0),
        Grow({1803}, 55, 0),
        Grow({1805, 1804, 1806}, 35, 0),
        Grow({4104}, 35, 2),
        Grow({1807}, 35, 0),
        Move({1, 2}, 35, 0),
    Row({9}),  // English
        GrowEither({1030}, OsFlag, 10, 2, 0, 2),
        Grow({1745, 4104}, 0, 2),
    Row({12}),  // French
        If(OsFlag),
            Grow({1030}, 5, 2),
            Grow({1803, 1805}, 10, 0),
        Otherwise,
            Grow({1030}, -8, 2),
        Then,
            Grow({1745, 4104}, 0, 2),
    Row({13}),  // Hebrew
        Grow({1030}, 15, 2),
        Move({1030}, -15, 0),
        Grow({1745, 4104}, 0, 2),
    Row({14}),  // Hungarian
        Grow({1803}, 20, 0),
        Grow({1745}, 0, 2),
        Grow({1030}, 20, 2),
        Grow({4104}, 0, 2),
    Row({17}),  // Japanese
        GrowDialog(-5, 0),
        Grow({1031, 1032}, 5, 0),
        Grow({1745}, 0, 2),
        Grow({1030}, 20, 2),
        Grow({4104}, 0, 2),
    Row({18}),  // Korean
        Grow({1745}, 0, 2),
        Grow({1030}, 20, 2),
        Grow({4104}, 0, 2),
    Row({19}),  // Dutch
        GrowDialog(-5, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1030}, 5, 2),
            Grow({1016}, 20, 0),
            Grow({1032}, 25, 0),
            Grow({1031}, 30, 0),
            Grow({1192}, 20, 0),
            Grow({1803, 1805}, 40, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            Grow({1031}, 10, 0),
            Grow({1032}, 5, 0),
            Grow({1030}, -5, 2),
        Then,
            Move({1031}, -5, 0),
            Grow({1745, 4104}, 0, 2),
    Row({21}),  // Polish
        GrowDialog(-5, 0),
        Grow({1031, 1032}, 5, 0),
        Grow({1745}, 0, 2),
        Grow({1030}, 15, 2),
        Grow({4104}, 0, 2),
    Row({22}),  // Portuguese
        GrowDialog(-5, 0),
        Grow({1031, 1032}, 5, 0),
        Grow({1745, 1030, 4104}, 0, 2),
    Row({25}),  // Russian
        GrowDialog(-5, 0),
        Grow({1031}, 5, 0),
        Grow({1745}, 20, 2),
        Move({1745}, -3, 0),
        Grow({1508}, -15, 0),
        Move({1508}, 15, 0),
        Move({1803}, 0, -7),
        Grow({1803}, 0, 10),
        Grow({1030}, 20, 2),
        Grow({4104}, 0, 2),
    Row({30, 42}),  // Thai, Vietnamese
        Grow({1745}, 0, 2),
        Grow({1030}, -20, 2),
        Grow({4104}, 0, 2),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        GrowDialog(-5, 0),
        Grow({1030}, 45, 2),
        Grow({1031}, 5, 0),
        Move({1031}, 0, -2),
        Grow({1032}, 5, 0),
        Grow({1745, 4104}, 0, 2),
    OtherCodes,
        Grow({1745, 1030, 4104}, 0, 2),
};

// Variants has to come before Switch, since a variant table is a full replacement and not an
// addition. German shrinks the dialog by 5 in all three tables; if the own table ran as well, the
// dialog would lose 10. The first argument belongs to variant A and the second to variant B, and
// both have the same type, so the compiler would not notice a swap.
constexpr Step CompatibilitySettings601Entry[] = {
    Variants(ReLayOutDlg_CompatibilitySettings601_VariantA, ReLayOutDlg_CompatibilitySettings601_VariantB),
    Switch(TableOf(CompatibilitySettings601)),
};

// Profile (11125).
constexpr Step Profile11125[] = {
    Row({2}),  // Bulgarian
        GrowDialog(50, 0),
        Grow({1149}, 20, 0),
        ForEach({106, 108, 107, 109, 111, 110, 5103}),
            Grow(K, 30, 0),
            Move(K, 20, 0),
        Next,
        Grow({1074, 1099}, 50, 0),
        Move({1, 2}, 20, 0),
    Row({7, 16}),  // German, Italian
        ForEach({106, 108, 107, 109, 111, 5103}),
            Grow(K, 5, 0),
            Move(K, -5, 0),
        Next,
    Row({8}),  // Greek
        GrowDialog(11, 0),
        ForEach({106, 108, 107, 109, 111}),
            Grow(K, 13, 0),
            Move(K, -5, 0),
        Next,
        Grow({5103, 1074, 1099}, 9, 0),
        Move({1, 2, 110}, 9, 0),
        Grow({5103}, 5, 0),
        Move({5103}, -5, 0),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1149}, 20, 0),
        Move({106, 108, 107, 109, 111, 5103}, 20, 0),
        Grow({1074}, 20, 0),
        Move({1, 2, 110}, 20, 0),
    Row({30}),  // Thai
        ForEach({106, 108, 107, 109, 111, 5103}),
            Grow(K, 22, 0),
            Move(K, -22, 0),
        Next,
        Grow({1149}, -20, 0),
};

// Then closes an If, so what follows it runs whichever way the test went. Code 3084 is 12 * 256 +
// 12 and lands in Row 12: it takes the eight steps under the If and then widens 1195 by 15. Any
// other French code takes only that last widening.
constexpr Step About1143Entry[] = {Switch(TableOf(About1143))};
// Languages that share an amount share one Row, so a new language is added to a list rather than
// given steps of its own. Russian gets 70 and Dutch 40, while a code in none of the lists, such as
// English (9), keeps the template width.
constexpr Step VersionInformation219Entry[] = {Switch(TableOf(VersionInformation219))};
// Two conditions must both hold before anything changes: the language is German and OsFlag is set.
// Control 10 then becomes 5 wider; in other cases the routine leaves the dialog alone.
constexpr Step PlugInInformation220Entry[] = {Switch(TableOf(PlugInInformation220))};
// Just two languages are listed, and both widen 1016 by 40 without changing the dialog or moving a
// neighbour, so a larger amount has to fit the room the template leaves.
constexpr Step StatusMonitor400Entry[] = {Switch(TableOf(StatusMonitor400))};
// Row 192 stands alone here, unlike the 601 tables where 192 and 193 share a row, so Traditional
// Chinese gets no change in this dialog.
constexpr Step CompatibilitySettings205Entry[] = {Switch(TableOf(CompatibilitySettings205))};
// GrowEither replaces an If and Otherwise pair for one control: the first two numbers apply when
// the condition holds, the last two when it does not. English widens 1030 by 25 with OsFlag and by
// 15 without, and makes it 2 taller either way. Spanish reaches the same kind of result by adding:
// 10 under OsFlag plus 20 after Then gives 30, otherwise 20.
constexpr Step CompatibilitySettings601_VariantAEntry[] = {Switch(TableOf(CompatibilitySettings601_VariantA))};
// Each row, OtherCodes included, makes 1745, 1030 and 4104 taller by 2. A new row must carry these
// steps itself, because a code that finds its own row no longer reaches OtherCodes.
constexpr Step CompatibilitySettings601_VariantBEntry[] = {Switch(TableOf(CompatibilitySettings601_VariantB))};
// ForEach repeats the steps up to Next for each listed control, with K standing for the current
// one, so K has a meaning only inside the loop. Bulgarian lists 110 in its loop and widens it by
// 30, whereas Greek and Russian leave it out and move it together with 1 and 2. Check which list
// holds a control before changing a loop amount.
constexpr Step Profile11125Entry[] = {Switch(TableOf(Profile11125))};

}  // namespace

// Some rows touch 1191 more than once, and only the sum counts. Bulgarian widens it by 25 and then
// 10, so 35, and moves it by -32. Russian moves it by 20 and later by -2, so 18.
void ReLayOutDlg_About1143(CLocalizationManager& context) {
    RunRoutine(context, TableOf(About1143Entry));
}

// Handles the older template by its own table alone and shares no amounts with 601, even where
// control numbers such as 1030, 1031 and 1803 occur in both. An adjustment made for one dialog has
// to be worked out afresh for the other.
void ReLayOutDlg_CompatibilitySettings205(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CompatibilitySettings205Entry));
}

// This is the entry point for dialog 601 whichever variant is active; the choice is made in the
// entry table, so a caller need not test the flags first.
void ReLayOutDlg_CompatibilitySettings601(CLocalizationManager& context) {
    // The own table has no OtherCodes row, so a language without a row stays as the template has
    // it. Finnish shows the difference: no change here, 1030 wider by 30 and taller by 2 in
    // variant A, and only the 2 in height from the last row of variant B.
    RunRoutine(context, TableOf(CompatibilitySettings601Entry));
}

// Runs the variant A table without looking at the variant flags, so a direct call applies these
// amounts in any case. The Variants step of dialog 601 is what ties it to the flag.
void ReLayOutDlg_CompatibilitySettings601_VariantA(CLocalizationManager& context) {
    // Dutch shows how the branches join. With OsFlag the dialog changes by -5 and 20, so 15, and
    // 1030 grows by 40; without it the dialog stays at -5 and 1030 grows by 30. The steps after
    // Then, such as moving 1031 by -5, apply to both.
    RunRoutine(context, TableOf(CompatibilitySettings601_VariantAEntry));
}

// Like variant A, it does not test the flags and holds no Variants step, so control cannot return
// to the entry of 601 and loop.
void ReLayOutDlg_CompatibilitySettings601_VariantB(CLocalizationManager& context) {
    // Many widths here match the own table, with the extra height added. For Dutch with OsFlag the
    // own table reaches 1030 by -5 + 10 = 5 and 1031 by 10 + 20 = 30, while this table writes 5
    // and 30 directly. When one of these widths changes, compare the totals and not the single
    // steps.
    RunRoutine(context, TableOf(CompatibilitySettings601_VariantBEntry));
}

// The language plays no part here, so the same step is requested on every call, including for
// languages the other tables leave alone.
void ReLayOutDlg_DeviceList11080(CLocalizationManager& context) {
    // The step table goes in directly because it has no Row for a Switch to choose from. If one
    // language ever needs its own amount, the table needs rows and an entry table like the others.
    RunRoutine(context, TableOf(DeviceList11080));
}

// For most languages this call has no effect, but it still goes through the common runner, so a
// new row in the table is enough to add a language.
void ReLayOutDlg_PlugInInformation220(CLocalizationManager& context) {
    RunRoutine(context, TableOf(PlugInInformation220Entry));
}

// Greek combines a loop with later steps on the same control. The loop leaves out 5103, which then
// grows by 9 and 5, so 14, and moves by -5, while the looped controls grow by 13 and move by -5.
void ReLayOutDlg_Profile11125(CLocalizationManager& context) {
    // German and Thai pair each growth with an equal move the other way: 5 with -5, and 22 with
    // -22. Keep such a pair equal when changing it, or the controls also shift sideways. Thai
    // narrows 1149 by 20 as well, next to the 22 the looped controls gain.
    RunRoutine(context, TableOf(Profile11125Entry));
}

// Depends on the language alone: the entry has no Variants step and the rows hold no conditions,
// so equal language codes give equal results.
void ReLayOutDlg_StatusMonitor400(CLocalizationManager& context) {
    RunRoutine(context, TableOf(StatusMonitor400Entry));
}

// Changes nothing but the width of 1193, and no row moves it or widens the dialog, so its position
// stays that of the template.
void ReLayOutDlg_VersionInformation219(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VersionInformation219Entry));
}
