// The watermark editor (template 61353, a child page without a caption).
// Its rows call IsVistaOrLater themselves where they depend on the Windows
// version; they never read the context's OS flag.
//
// Drop widths: 180 (own table) and 230 (variant B) of the "Print onto:*"
// combo box go through SendMessageA to its handle (DropWidth); every other
// drop width through SendDlgItemMessageW (DropWidthW).
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

void ReLayOutDlg_WatermarkEditor61353_VariantA(CLocalizationManager& context);
void ReLayOutDlg_WatermarkEditor61353_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// The browse group: "Browse...*" gains 15 pixels on its left, the file edit
// box loses 14 on its right. The rows apply it when the language-override
// condition holds.
constexpr Step BrowseGroup[] = {
    Grow({1062}, 15, 0),
    Move({1062}, -15, 0),
    Grow({1094}, -14, 0),
};

// The Vista group: the cover check box moves down, the page-list hint grows.
constexpr Step VistaGroup[] = {
    Move({1087}, 0, 15),
    Grow({1040}, 0, 13),
};

// The opacity group.
constexpr Step OpacityGroup[] = {
    Grow({1124}, 8, 0),
    Move({1127, 1128}, 5, 0),
    Grow({1138}, 8, 0),
    Grow({1019}, 18, 0),
    Move({1020, 5422, 1394, 1395, 1130, 1103}, 15, 0),
    DropWidthW(1102, 220),
};

constexpr Step Default[] = {
    Row({3, 11, 19}),  // Catalan, Finnish, Dutch
        DropWidth(1102, 180),
        Steps(TableOf(OpacityGroup)),
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({5, 6, 14, 31}),  // Czech, Danish, Hungarian, Turkish
        Grow({61352}, 25, 0),
        Move({1124, 1125, 1126, 1127, 1128, 1129, 1138}, 25, 0),
        Grow({1103}, 25, 0),
    Row({7, 8, 20}),  // German, Greek, Norwegian
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({10, 12}),  // Spanish, French
        Grow({1138}, 35, 0),
        DropWidthW(61352, 110),
        If(OsVersionNow),
            Steps(TableOf(VistaGroup)),
        Then,
        DropWidth(1102, 180),
        Steps(TableOf(OpacityGroup)),
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({13}),  // Hebrew
        Grow({61352}, 25, 0),
        Move({61352, 1124, 1125, 1126, 1127, 1128, 1129, 1138}, -25, 0),
        Grow({1103}, 25, 0),
        Move({1103}, -25, 0),
    Row({16}),  // Italian
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
        Then,
        DropWidthW(61352, 110),
    Row({21}),  // Polish
        Grow({1102}, 63, 0),
        Grow({1022}, 38, 0),
        Grow({1020}, 14, 0),
        Move({1130, 1103}, 14, 0),
        Grow({61352}, 28, 0),
        Move({1124, 1125, 1126, 1127, 1128, 1129, 1138}, 28, 0),
        Grow({1103}, 0, 0),
    Row({22, 42}),  // Portuguese, Vietnamese
        Grow({1102}, 63, 0),
        Grow({1022}, 38, 0),
        Grow({61352}, 25, 0),
        Move({1124, 1125, 1126, 1127, 1128, 1129, 1138}, 25, 0),
        Grow({1103}, 25, 0),
    Row({24}),  // Romanian
        Grow({1102}, 63, 0),
        Grow({1022}, 38, 0),
        Grow({1124, 1125, 1127, 1128}, 7, 0),
        Grow({61352}, 25, 0),
        Move({1124, 1125}, 25, 0),
        Move({1126, 1127, 1128}, 32, 0),
        Move({1129, 1138}, 39, 0),
        Grow({1103}, 25, 0),
    Row({25}),  // Russian
        Steps(TableOf(OpacityGroup)),
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({30}),  // Thai
        If(OsVersionNow),
            Steps(TableOf(VistaGroup)),
        Then,
        DropWidth(1102, 180),
        Steps(TableOf(OpacityGroup)),
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
};

constexpr Step VariantA[] = {
    Row({3, 7, 8, 11, 19, 20, 25}),  // Catalan, German, Greek, Finnish, Dutch, Norwegian, Russian
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({5, 14, 31}),  // Czech, Hungarian, Turkish
        Grow({61352}, 25, 0),
        Move({1124, 1125, 1126, 1127, 1128, 1129, 1138}, 25, 0),
        Grow({1103}, 25, 0),
    Row({6}),  // Danish
        Grow({1138}, 50, 0),
    Row({10, 30}),  // Spanish, Thai
        If(OsVersionNow),
            Steps(TableOf(VistaGroup)),
        Then,
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({12}),  // French
        DropWidthW(61352, 130),
        DropWidthW(1102, 300),
    Row({13}),  // Hebrew
        SameRowAs(TableOf(Default)),
    Row({16}),  // Italian
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
        Then,
        DropWidthW(61352, 120),
    Row({21, 22, 24, 42}),  // Polish, Portuguese, Romanian, Vietnamese
        Grow({1102}, 63, 0),
        Grow({1022}, 38, 0),
        Grow({1138}, 50, 0),
};

constexpr Step VariantB[] = {
    Row({3, 11, 19}),  // Catalan, Finnish, Dutch
        DropWidth(1102, 230),
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({5, 6, 14, 31}),  // Czech, Danish, Hungarian, Turkish
        Grow({61352}, 25, 0),
        Move({1124, 1125, 1126, 1127, 1128, 1129, 1138}, 25, 0),
        Grow({1103}, 25, 0),
    Row({7, 8, 20, 25}),  // German, Greek, Norwegian, Russian
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({10}),  // Spanish
        Grow({1040}, 0, 5),
        Grow({1138}, 35, 0),
        DropWidthW(61352, 110),
        DropWidthW(1102, 260),
        If(OsVersionNow),
            Steps(TableOf(VistaGroup)),
        Then,
        DropWidth(1102, 230),
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
    Row({12}),  // French
        DropWidthW(1102, 250),
        DropWidthW(61352, 130),
        Grow({1138}, 50, 0),
    Row({13}),  // Hebrew
        SameRowAs(TableOf(Default)),
    Row({16}),  // Italian
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
        Then,
        DropWidthW(61352, 120),
    Row({18}),  // Korean
        Grow({1057}, 20, 0),
        Move({1057}, -40, 0),
        Grow({1058}, 20, 0),
        Move({1058}, -20, 0),
    Row({21, 22, 24, 42}),  // Polish, Portuguese, Romanian, Vietnamese
        SameRowAs(TableOf(Default)),
    Row({30}),  // Thai
        If(OsVersionNow),
            Steps(TableOf(VistaGroup)),
        Then,
        DropWidth(1102, 230),
        If(LanguageOverride),
            Steps(TableOf(BrowseGroup)),
};

constexpr Step Entry[] = {
    Variants(ReLayOutDlg_WatermarkEditor61353_VariantA, ReLayOutDlg_WatermarkEditor61353_VariantB),
    Switch(TableOf(Default)),
};

constexpr Step VariantAEntry[] = {Switch(TableOf(VariantA))};
constexpr Step VariantBEntry[] = {Switch(TableOf(VariantB))};

}  // namespace

void ReLayOutDlg_WatermarkEditor61353(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Entry));
}

void ReLayOutDlg_WatermarkEditor61353_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantAEntry));
}

void ReLayOutDlg_WatermarkEditor61353_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantBEntry));
}
