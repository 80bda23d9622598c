// The two "ICM Settings*" dialogs: the rendering-intent dialog 868 and the
// page-description-language dialog 947. The tables also name controls of the
// other templates of these families (210 and 11093; 11763 and 11783), which
// templates 868 and 947 lack.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Fits the controls of two dialogs to each language by running constant step tables rather than
// code per language. Each public routine gives its entry table to RunRoutine; the Switch step
// there picks the Row that matches the language, and the steps of that row run from top to bottom,
// narrowed by If and Otherwise. Amounts are relative, so several steps on one control add up. For
// dialog 947 an earlier entry step can pass the work to a second routine with a table of its own.
// Nothing is stored here between calls: what varies comes in through the context and the
// conditions.
void ReLayOutDlg_IcmSettings947_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// Bit 15 of the 16-bit word at byte 206 of the capability record.
constexpr Cond Bit15AtByte206 = RecordBit16(206, 15);

// Dialog 868: no variant tables.
constexpr Step IcmSettings868[] = {
    Row({1}),  // Arabic
        Grow({1035}, -40, 0),
        Move({1035}, 40, 0),
    Row({2}),  // Bulgarian
        GrowDialog(75, 0),
        Grow({1830, 1828, 1829}, 100, 0),
        Grow({1035}, 15, 0),
        Move({1036}, 25, 0),
        Grow({1036}, 50, 0),
        Move({1, 2}, 60, 0),
        Grow({1035}, -10, 0),
        Grow({1036}, 10, 0),
        Move({1036}, -10, 0),
        Move({1, 2}, 15, 0),
    Row({5}),  // Czech
        GrowDialog(20, 0),
        Grow({1829}, 20, 0),
        Move({1, 2}, 10, 0),
        Grow({1035}, -20, 0),
        Move({1036}, 0, 0),
        Grow({1036}, 5, 0),
        Grow({1035}, 10, 0),
        Grow({1036}, -20, 0),
        Move({1036}, 35, 0),
        Move({1, 2}, 10, 0),
    Row({6}),  // Danish
        GrowDialog(5, 5),
        Grow({1827}, 10, 5),
        Move({1, 2}, 0, 5),
        Grow({1035}, -20, 0),
        Move({1036}, -20, 0),
        Grow({1036}, 20, 0),
        Grow({1035}, 15, 0),
    Row({7}),  // German
        Grow({1828, 1829}, 50, 0),
        Grow({1035}, 15, 0),
        Move({1036}, 25, 0),
        If(OsFlag),
            GrowDialog(80, 0),
            Grow({1830}, 100, 0),
            Grow({1036}, 55, 0),
            Move({1, 2}, 80, 0),
        Otherwise,
            GrowDialog(45, 0),
            Grow({1830}, 50, 0),
            Grow({1036}, 10, 0),
            Move({1}, 33, 0),
            Move({2}, 36, 0),
    Row({8}),  // Greek
        GrowDialog(75, 0),
        Grow({1830, 1828, 1829}, 100, 0),
        Grow({1035}, 25, 0),
        Move({1036}, 25, 0),
        Grow({1036}, 50, 0),
        Grow({1035}, -5, 0),
        Move({1, 2}, 75, 0),
    Row({9}),  // English
        If(OsFlag),
            Grow({1035}, 10, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            GrowDialog(30, 0),
            Grow({1035}, 10, 0),
            Grow({1828, 1829, 1830, 1036}, 30, 0),
            Move({1, 2}, 30, 0),
        Otherwise,
            GrowDialog(-6, -5),
            // The whole code 2058 is tested on this branch only.
            If(Not(WholeCode(2058))),
                Move({1036}, 35, 0),
                Grow({1036}, -35, 0),
    Row({11}),  // Finnish
        Move({1, 2}, 0, 5),
        Grow({1035}, -3, 0),
    Row({12}),  // French
        Move({1036}, 40, 0),
        GrowDialog(35, 0),
        Move({1830}, 1, 0),
        Grow({1830}, 50, 0),
        Move({1828}, 1, 0),
        Grow({1828}, 50, 0),
        Move({1829}, 1, 0),
        Grow({1829}, 50, 0),
        Move({1, 2}, 40, 0),
        GrowDialog(80, 0),
        Grow({1036, 1828, 1829, 1830}, 80, 0),
        Move({1, 2}, 80, 0),
    Row({13}),  // Hebrew
        Grow({1035}, 20, 0),
        Move({1035}, -20, 0),
    Row({14, 20}),  // Hungarian, Norwegian
        Grow({1035}, 15, 0),
        Move({1036}, 15, 0),
        Grow({1036}, -15, 0),
        Grow({1035}, -15, 0),
    Row({16}),  // Italian
        Grow({1827}, 20, 0),
        Move({1827}, -10, 0),
        Move({1036}, 15, 0),
        Grow({1036}, -15, 0),
        Grow({1035}, -5, 0),
        If(OsFlag),
            Grow({1035}, 10, 0),
    Row({17}),  // Japanese
        If(Not(SystemLanguage(1041))),
            Grow({1035}, 20, 0),
    Row({18}),  // Korean
        Grow({1035}, 30, 0),
        If(SystemLanguage(1042)),
            Grow({1035}, -30, 0),
    Row({19}),  // Dutch
        GrowDialog(60, -5),
        Grow({1829}, 50, 0),
        Grow({1830}, 70, 0),
        Grow({1036}, 62, 0),
        Move({1}, 60, 0),
        Move({2}, 62, 0),
        Grow({1035}, -3, 0),
        If(OsFlag),
            GrowDialog(40, 0),
            Grow({1036}, 40, 0),
            Grow({1035}, 10, 0),
            Grow({1830}, 40, 0),
            Move({1, 2}, 40, 0),
    Row({21}),  // Polish
        GrowDialog(40, -3),
        Grow({1830}, 50, 0),
        Grow({1035}, 400, 0),
        Move({1036}, 40, 0),
        Move({1}, 45, 0),
        Move({2}, 47, 0),
        Grow({1829}, 40, 0),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({1830}, 50, 0),
            GrowDialog(-15, -5),
            Move({1, 2}, -10, 0),
            Grow({1035}, -5, 0),
            Grow({1036}, -12, 0),
            If(OsFlag),
                GrowDialog(50, 0),
                Move({1, 2}, 50, 0),
                Grow({1035}, 10, 0),
                Grow({1036, 1829, 1830}, 50, 0),
            Then,  // the OS-flag steps end with the 1046 list
        Otherwise,  // any other code with this low byte
            Grow({1830}, 50, 0),
            GrowDialog(40, -3),
            Grow({1829}, 20, 0),
            Move({1036}, 65, 0),
            Grow({1036}, -18, 0),
            Move({1}, 45, 0),
            Move({2}, 47, 0),
    Row({25}),  // Russian
        Grow({1828}, 80, 0),
        GrowDialog(80, 0),
        Move({1, 2}, 80, 0),
        Grow({1830, 1829}, 20, 0),
        Grow({1036}, 80, 0),
    Row({29}),  // Swedish
        GrowDialog(-28, 0),
        Move({1036, 1827, 1}, -25, 0),
        Move({2}, -27, 0),
        Grow({1036}, -20, 0),
        Move({1036}, 20, 0),
    Row({30}),  // Thai
        GrowDialog(80, 0),
        Grow({1829}, 80, 0),
        Move({1829}, 0, 5),
        Grow({1035}, 15, 0),
        Move({1036, 1, 2}, 80, 0),
        If(Not(SystemLanguage(1054))),
            Grow({1035}, -30, 0),
    Row({31}),  // Turkish
        Grow({1830}, 15, 0),
    Row({39}),  // Lithuanian
        Grow({1035}, -10, 0),
};

// A code with no Row, such as 3 or 27, leaves dialog 868 as its template has it, because Switch is
// the only step. Within a row the amounts must balance as a sum, not line by line. Bulgarian moves
// controls 1 and 2 by 60 and later by 15, 75 in total, which equals its GrowDialog(75, 0);
// changing one of the three without the others shifts the pair against the right edge of the
// dialog.
constexpr Step IcmSettings868Entry[] = {
    Switch(TableOf(IcmSettings868)),
};

// Dialog 947, its own table.
constexpr Step IcmSettings947[] = {
    Row({2}),  // Bulgarian
        GrowDialog(50, 0),
        Grow({1255}, 50, 0),
        Grow({1021}, 8, 15),
        Move({1016}, 0, 5),
        Move({1, 2}, 50, 5),
        Move({1046, 1255}, 20, 0),
        Grow({1021}, 10, 0),
    Row({3, 10}),  // Catalan, Spanish
        Grow({1051}, 20, 0),
    Row({6}),  // Danish
        If(LanguageOverride),
            Grow({1051}, 10, 0),
    Row({7}),  // German
        Grow({1051}, 15, 0),
    Row({8}),  // Greek
        Grow({1255}, 0, 15),
        Move({1255}, 0, -8),
        If(IcmLayoutFlag),
            Grow({1051}, 2, 0),
    Row({13}),  // Hebrew
        GrowDialog(40, 0),
        Grow({1255}, 40, 0),
        Move({1021, 1046, 1529, 1001, 1524, 1525, 1522, 1052, 1051}, 40, 0),
        Grow({1038}, 40, 0),
    Row({16, 19}),  // Italian, Dutch
        Grow({1051}, 10, 0),
    Row({20}),  // Norwegian
        If(LanguageOverride),
            Grow({1051}, 10, 0),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({1051}, 45, 0),
        Otherwise,  // any other code with this low byte
            Grow({1051}, 17, 0),
    Row({25}),  // Russian
        Grow({1255}, 0, 15),
        Move({1255}, 0, -8),
        Grow({1051}, 10, 0),
    Row({27}),  // Slovak
        GrowDialog(20, 0),
        Grow({1255}, 20, 0),
        Move({1, 2}, 20, 0),
    Row({29}),  // Swedish
        Grow({1021}, 15, 0),
        Grow({1046}, -15, 0),
        Grow({1255}, 15, 0),
        Move({1255}, -15, 0),
        If(LanguageOverride),
            Grow({1051}, 10, 0),
    Row({30}),  // Thai
        Move({1046}, -30, 0),
        Grow({1255}, 30, 0),
        Move({1255}, -30, 0),
        Move({1046, 1255}, 30, 0),
    Row({39}),  // Lithuanian
        Grow({1046}, -50, 0),
        Move({1046}, -10, 0),
        Grow({1255}, 60, 0),
        Move({1255}, -60, 0),
        Grow({1021}, 0, 15),
        Move({1021}, 0, -10),
        Move({1016}, -50, 0),
        GrowDialog(-40, 0),
        Move({1, 2}, -40, 0),
        Move({1016}, -7, 0),
        Move({1046, 1255}, 30, 0),
        Grow({1021}, 10, 0),
        Move({1021}, 0, 10),
};

// Variant B runs on the variant-B flag alone: there is no variant-A table,
// and with variant A the own table runs.
constexpr Step IcmSettings947Entry[] = {
    Variants(nullptr, ReLayOutDlg_IcmSettings947_VariantB),
    Switch(TableOf(IcmSettings947)),
};

// Dialog 947, variant B. It asks for the capability record on every call;
// only the German row reads it.
constexpr Step IcmSettings947VariantB[] = {
    Row({3, 10}),  // Catalan, Spanish
        Grow({1051}, 20, 0),
    Row({6}),  // Danish
        If(LanguageOverride),
            Grow({1051}, 10, 0),
    Row({7}),  // German
        Grow({1051}, 15, 0),
        If(Not(Bit15AtByte206)),
            Grow({1524}, 0, 15),
            Move({1522}, 0, 15),
    Row({8}),  // Greek
        Grow({1255}, 0, 15),
        Move({1255}, 0, -8),
        If(IcmLayoutFlag),
            Grow({1051}, 2, 0),
    Row({13}),  // Hebrew
        GrowDialog(40, 0),
        Grow({1255}, 40, 0),
        Move({1021, 1046, 1529, 1001, 1524, 1525, 1522, 1052, 1051}, 40, 0),
        Grow({1038}, 40, 0),
    Row({16, 19}),  // Italian, Dutch
        Grow({1051}, 10, 0),
    Row({21}),  // Polish
        Grow({1255}, 0, 20),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({1051}, 45, 0),
        Otherwise,  // any other code with this low byte
            Grow({1051}, 17, 0),
    Row({25}),  // Russian
        Grow({1255}, 0, 15),
        Move({1255}, 0, -8),
        Grow({1051}, 10, 0),
    Row({29}),  // Swedish
        Grow({1021}, 15, 0),
        Grow({1046}, -15, 0),
        Grow({1255}, 15, 0),
        Move({1255}, -15, 0),
    Row({30}),  // Thai
        Move({1046}, -30, 0),
        Grow({1255}, 30, 0),
        Move({1255}, -30, 0),
        Move({1046, 1255}, 30, 0),
};

// The fetch must stay ahead of Switch, because the German row tests Bit15AtByte206 against the
// record it obtains. When that bit is clear, 1524 becomes 15 taller and 1522 moves down by the
// same 15, so the gap between the two is kept; change both amounts together. There is no Variants
// step here, so this routine cannot hand the work on again.
constexpr Step IcmSettings947VariantBEntry[] = {
    FetchCapabilityRecord,
    Switch(TableOf(IcmSettings947VariantB)),
};

}  // namespace

// Rows match the low byte of the language code, and WholeCode separates regional forms inside a
// row. For example 2058 is 8 * 256 + 10 and 1034 is 4 * 256 + 10, so both reach Row 10. Without
// OsFlag, 1034 also moves 1036 by 35 and narrows it by 35, while 2058 gets just the dialog change.
void ReLayOutDlg_IcmSettings868(CLocalizationManager& context) {
    // SystemLanguage is a separate test from the row's language, so a row can run on a system of
    // another language. Korean widens 1035 by 30 and takes the 30 back when the system language is
    // 1042, for a net change of zero there. Thai adds 15, then subtracts 30 when the system is not
    // 1054, which leaves -15.
    RunRoutine(context, TableOf(IcmSettings868Entry));
}

// Later steps in a row build on earlier ones, so read a row as a whole before changing a number.
// In the Lithuanian row 1021 moves up 10 and later down 10, ending at its old height on the page
// but 15 taller and 10 wider; 1016 moves by -50 and -7, so -57; 1255 moves by -60 and 30, so -30.
void ReLayOutDlg_IcmSettings947(CLocalizationManager& context) {
    // With the variant-B flag set, the Variants step replaces the table below it instead of adding
    // to it. Both tables hold complete amounts: Hebrew has GrowDialog(40, 0) in each, and running
    // both would widen the dialog by 80.
    RunRoutine(context, TableOf(IcmSettings947Entry));
}

// This needs external linkage and the declaration ahead of the unnamed namespace, because the
// entry table of dialog 947 takes its address before the body appears. A declaration inside that
// namespace would name a different function.
void ReLayOutDlg_IcmSettings947_VariantB(CLocalizationManager& context) {
    // A change to the own table of 947 does not reach this one, so shared rows must be edited
    // twice. The two differ on purpose-built rows: Bulgarian, Norwegian, Slovak and Lithuanian
    // have none here and stay unchanged, Polish has one only here, and the Swedish row has no
    // LanguageOverride step.
    RunRoutine(context, TableOf(IcmSettings947VariantBEntry));
}
