// Re-layout tables of the job storage, notification and quick print
// dialogs: Job Storage Options, the two notification dialogs, Edit Quick
// Print, Auto-Configure and TonerTrim. Every entry routine makes the
// standard variant choice before its own table, except TonerTrim, which has
// a variant-B table only and does not look at the variant-A flag.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

void ReLayOutDlg_JobStorageOptions365_VariantA(CLocalizationManager& context);
void ReLayOutDlg_JobStorageOptions365_VariantB(CLocalizationManager& context);
void ReLayOutDlg_JobEmailNotification5257_VariantA(CLocalizationManager& context);
void ReLayOutDlg_JobEmailNotification5257_VariantB(CLocalizationManager& context);
void ReLayOutDlg_Dialog2604_VariantA(CLocalizationManager& context);
void ReLayOutDlg_Dialog2604_VariantB(CLocalizationManager& context);
void ReLayOutDlg_EditQuickPrint11182_VariantA(CLocalizationManager& context);
void ReLayOutDlg_EditQuickPrint11182_VariantB(CLocalizationManager& context);
void ReLayOutDlg_AutoConfigure276_VariantA(CLocalizationManager& context);
void ReLayOutDlg_AutoConfigure276_VariantB(CLocalizationManager& context);
void ReLayOutDlg_TonerTrim11113_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// Job Storage Options (365); 632 is its mirrored form.
constexpr Step JobStorageOptions365[] = {
    Row({1}),  // Arabic
        Grow({1487}, 10, 0),
        Move({1487}, -10, 0),
    Row({8, 25}),  // Greek, Russian
        Grow({1338}, 0, 5),
    Row({10}),  // Spanish
        Grow({1487}, -15, 0),
    Row({12}),  // French
        If(WholeCode(3084)),
            Grow({1487}, -5, 0),
        Otherwise,
            GrowDialog(30, 0),
            Grow({1338}, 35, 0),
            Grow({1479, 1128, 1337}, 30, 0),
            Move({1, 2}, 30, 0),
    Row({17}),  // Japanese
        Move({1338}, 0, -13),
        Grow({1487}, -5, 0),
    Row({18}),  // Korean
        Grow({1487}, 15, 0),
        Grow({1338}, 0, -10),
    Row({19, 21}),  // Dutch, Polish
        Grow({1487}, -10, 0),
    Row({22}),  // Portuguese
        Grow({1487}, -15, 0),
        GrowDialog(20, 0),
        Grow({1338, 1479, 1128, 1337}, 20, 0),
        Move({1, 2}, 20, 0),
    Row({24}),  // Romanian
        Grow({1487}, -5, 0),
    Row({41}),  // Farsi
        Grow({1487}, -20, 0),
        Move({1487}, 20, 0),
    Row({192}),  // Simplified Chinese
        Grow({1487}, 20, 0),
        Move({1338}, 0, -5),
    Row({193}),  // Traditional Chinese
        Grow({1487}, 13, 0),
        Grow({1338}, 0, -10),
};

constexpr Step JobStorageOptions365_VariantA[] = {
    Row({1}),  // Arabic
        Grow({1487}, 10, 0),
        Move({1487}, -10, 0),
    Row({3, 5, 6, 7, 9, 11, 14, 19, 20, 21, 24, 29, 31}),  // Catalan, Czech, Danish, German, English, Finnish, Hungarian, Dutch, Norwegian, Polish, Romanian, Swedish, Turkish
        Grow({1487}, 10, 0),
    Row({8}),  // Greek
        Grow({1338}, 5, 5),
    Row({10}),  // Spanish
        Grow({1487}, 5, 5),
    Row({12}),  // French
        If(WholeCode(3084)),
            Grow({1487}, 5, 0),
        Otherwise,
            GrowDialog(30, 0),
            Grow({1338}, 35, 0),
            Grow({1479, 1128, 1337}, 30, 0),
            Move({1, 2}, 30, 0),
    Row({17}),  // Japanese
        Move({1338}, 0, -13),
        Grow({1487}, -95, 0),
    Row({18}),  // Korean
        Grow({1487}, -100, 0),
        Grow({1338}, 0, -10),
    Row({22}),  // Portuguese
        Grow({1487}, 5, 5),
        GrowDialog(20, 0),
        Grow({1338, 1479, 1128, 1337}, 20, 0),
        Move({1, 2}, 20, 0),
    Row({25}),  // Russian
        Grow({1487}, 20, 0),
        Grow({1338}, 0, 5),
    Row({192}),  // Simplified Chinese
        Grow({1487}, -85, 0),
        Move({1338}, 0, -5),
    Row({193}),  // Traditional Chinese
        Grow({1487}, -105, 0),
        Grow({1338}, 0, -10),
};

constexpr Step JobStorageOptions365_VariantB[] = {
    Row({1}),  // Arabic
        Grow({1487}, 10, 0),
        Move({1487}, -10, 0),
    Row({7}),  // German
        Grow({1457}, 0, 2),
    Row({8, 25}),  // Greek, Russian
        Grow({1338}, 0, 5),
    Row({10}),  // Spanish
        Grow({1487}, -15, 2),
    Row({12}),  // French
        If(WholeCode(3084)),
            Grow({1487}, -5, 0),
        Otherwise,
            GrowDialog(30, 0),
            Grow({1338}, 35, 0),
            Grow({1479, 1128, 1337}, 30, 0),
            Move({1, 2}, 30, 0),
    Row({17}),  // Japanese
        Move({1338}, 0, -13),
        Grow({1487}, -5, 0),
    Row({18}),  // Korean
        Grow({1487}, -60, 0),
        Grow({1338}, 0, -5),
    Row({19}),  // Dutch
        Grow({1487, 1457}, 0, 2),
        Grow({1487}, -10, 0),
    Row({21}),  // Polish
        Grow({1487}, -10, 0),
    Row({22}),  // Portuguese
        Grow({1487}, -15, 0),
        GrowDialog(20, 0),
        Grow({1338, 1479, 1128, 1337}, 20, 0),
        Move({1, 2}, 20, 0),
        If(WholeCode(1046)),
            Grow({1487}, 0, 2),
    Row({24}),  // Romanian
        Grow({1487}, -5, 0),
    Row({192}),  // Simplified Chinese
        Grow({1487}, 20, 0),
        Move({1338}, 0, -5),
    Row({193}),  // Traditional Chinese
        Grow({1487}, 13, 0),
        Grow({1338}, 0, -10),
};

constexpr Step JobStorageOptions365Entry[] = {
    Variants(ReLayOutDlg_JobStorageOptions365_VariantA, ReLayOutDlg_JobStorageOptions365_VariantB),
    Switch(TableOf(JobStorageOptions365)),
};
constexpr Step JobStorageOptions365EntryA[] = {Switch(TableOf(JobStorageOptions365_VariantA))};
constexpr Step JobStorageOptions365EntryB[] = {Switch(TableOf(JobStorageOptions365_VariantB))};

// Job e-mail notification (5257, caption "Dialog"); 5258 is its other form. No
// other code has a row in any of the three tables.
constexpr Step JobEmailNotification5257[] = {
    Row({18}),  // Korean
        Grow({11}, 20, 0),
        Move({11}, -20, 0),
    Row({22}),  // Portuguese
        GrowEither({5156}, WholeCode(1046), 60, 0, 95, 0),
        Grow({1036}, -10, 0),
};

constexpr Step JobEmailNotification5257_VariantA[] = {
    Row({22}),  // Portuguese
        GrowEither({5156}, WholeCode(1046), 50, 0, 130, 0),
        Grow({1036}, -10, 0),
};

constexpr Step JobEmailNotification5257_VariantB[] = {
    Row({22}),  // Portuguese
        GrowEither({5156}, WholeCode(1046), 45, 0, 105, 0),
        Grow({1036}, -10, 0),
};

constexpr Step JobEmailNotification5257Entry[] = {
    Variants(ReLayOutDlg_JobEmailNotification5257_VariantA, ReLayOutDlg_JobEmailNotification5257_VariantB),
    Switch(TableOf(JobEmailNotification5257)),
};
constexpr Step JobEmailNotification5257EntryA[] = {Switch(TableOf(JobEmailNotification5257_VariantA))};
constexpr Step JobEmailNotification5257EntryB[] = {Switch(TableOf(JobEmailNotification5257_VariantB))};

// The notification dialog 2604 (caption "Dialog"): 1036 and 5268 are in its
// forms 5259 and 5260; no template has 1042 and 1043. No other code has a row
// in any of the three tables.
constexpr Step Dialog2604[] = {
    Row({18}),  // Korean
        Grow({5268}, 20, 0),
        Move({5268}, -19, 0),
        Move({2, 1}, 2, 0),
};

constexpr Step Dialog2604_VariantA[] = {
    Row({18}),  // Korean
        Grow({1036, 1043}, 11, 0),
        Grow({5268}, 20, 0),
        Move({5268}, -9, 0),
        Grow({1042}, 11, 0),
        Move({2, 1}, 11, 0),
};

constexpr Step Dialog2604_VariantB[] = {
    Row({17}),  // Japanese
        Grow({5268}, 20, 0),
        Move({5268}, -20, 0),
    Row({18}),  // Korean
        Grow({1036, 1043}, 9, 0),
        Grow({5268}, 20, 0),
        Move({5268}, -11, 0),
        Grow({1042}, 9, 0),
        Move({2, 1}, 9, 0),
};

constexpr Step Dialog2604Entry[] = {
    Variants(ReLayOutDlg_Dialog2604_VariantA, ReLayOutDlg_Dialog2604_VariantB),
    Switch(TableOf(Dialog2604)),
};
constexpr Step Dialog2604EntryA[] = {Switch(TableOf(Dialog2604_VariantA))};
constexpr Step Dialog2604EntryB[] = {Switch(TableOf(Dialog2604_VariantB))};

// Edit Quick Print (11182); 4125 is in its forms 11760 and 11761 only.

// widen (w): both lists widen by w and everything to their right shifts.
constexpr Step Widen[] = {
    GrowDialog(Twice(Arg1), 0),
    Grow({1192}, Arg1, 0),
    Move({1016, 1017, 5123}, Arg1, 0),
    Grow({1117}, Arg1, 0),
    Move({1117}, Arg1, 0),
    Move({1018, 1019, 1, 2}, Twice(Arg1), 0),
};

constexpr Step EditQuickPrint11182[] = {
    Row({2, 8, 25}),  // Bulgarian, Greek, Russian
        Steps(TableOf(Widen), 50),
        Grow({4125}, 100, 0),
        Move({11}, 100, 0),
    Row({7, 12, 17}),  // German, French, Japanese
        Grow({11}, 10, 0),
    Row({18}),  // Korean
        Steps(TableOf(Widen), 40),
        Grow({11}, 35, 0),
        Move({11}, 45, 0),
        Grow({4125}, 78, 0),
};

constexpr Step EditQuickPrint11182_VariantA[] = {
    Row({2, 8, 25}),  // Bulgarian, Greek, Russian
        Steps(TableOf(Widen), 50),
        Grow({4125}, 100, 0),
        Move({11}, 100, 0),
    Row({7, 12}),  // German, French
        Grow({11}, 10, 0),
        Grow({5125, 5123}, 0, 5),
    Row({17}),  // Japanese
        Grow({11}, 10, 0),
    Row({18}),  // Korean
        Steps(TableOf(Widen), 40),
        Grow({11}, 35, 0),
        Move({11}, 45, 0),
        Grow({4125}, 78, 0),
    Row({29, 31}),  // Swedish, Turkish: nothing
    OtherCodes,
        Grow({5125, 5123}, 0, 5),
};

constexpr Step EditQuickPrint11182_VariantB[] = {
    Row({7, 12}),  // German, French
        Grow({11}, 10, 0),
        Grow({5125, 5123}, 0, 5),
    Row({8, 25}),  // Greek, Russian
        Steps(TableOf(Widen), 50),
        Grow({4125}, 100, 0),
        Move({11}, 100, 0),
    Row({17}),  // Japanese
        Grow({11}, 10, 0),
    Row({18}),  // Korean
        Steps(TableOf(Widen), 40),
        Grow({11}, 35, 0),
        Move({11}, 45, 0),
        Grow({4125}, 78, 0),
    Row({29, 31}),  // Swedish, Turkish: nothing
    OtherCodes,
        Grow({5125, 5123}, 0, 5),
};

constexpr Step EditQuickPrint11182Entry[] = {
    Variants(ReLayOutDlg_EditQuickPrint11182_VariantA, ReLayOutDlg_EditQuickPrint11182_VariantB),
    Switch(TableOf(EditQuickPrint11182)),
};
constexpr Step EditQuickPrint11182EntryA[] = {Switch(TableOf(EditQuickPrint11182_VariantA))};
constexpr Step EditQuickPrint11182EntryB[] = {Switch(TableOf(EditQuickPrint11182_VariantB))};

// Auto-Configure (276); 277 is its other form.
constexpr Step AutoConfigure276[] = {
    Row({2, 22}),  // Bulgarian, Portuguese
        Grow({1016}, 70, 0),
        Grow({1074, 1070}, 0, 10),
    Row({3}),  // Catalan
        Grow({1016}, 25, 0),
        Grow({1074}, 0, 10),
    Row({5, 11, 25}),  // Czech, Finnish, Russian
        Grow({1016}, 55, 0),
        Grow({1074, 1070}, 0, 10),
    Row({7, 10, 12, 14, 16, 19, 21, 31}),  // German, Spanish, French, Hungarian, Italian, Dutch, Polish, Turkish
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 10),
    Row({8}),  // Greek
        Grow({1016}, 80, 0),
        Grow({1074, 1070}, 0, 10),
    Row({13}),  // Hebrew
        Grow({1016}, 20, 0),
        Move({1016}, -20, 0),
    Row({18}),  // Korean
        Grow({1074}, 0, 10),
        Grow({1016}, 10, 0),
    Row({27}),  // Slovak
        Grow({1016}, 80, 0),
    Row({29}),  // Swedish
        Grow({1016}, 20, 0),
    Row({30}),  // Thai
        Grow({1016}, 30, 0),
    Row({192}),  // Simplified Chinese
        Grow({1074}, 0, 10),
};

constexpr Step AutoConfigure276_VariantA[] = {
    Row({3}),  // Catalan
        Grow({1016}, 35, 0),
        Grow({1074}, 0, 15),
        Grow({1069}, 0, 4),
    Row({5}),  // Czech
        Grow({1016}, 55, 0),
        Grow({1074, 1070}, 0, 10),
    Row({7}),  // German
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 15),
        Grow({1069}, 0, 4),
    Row({8}),  // Greek
        Grow({1016}, 100, 0),
        Grow({1074}, 0, 15),
        Grow({1070}, 0, 10),
        Grow({1069}, 0, 4),
    Row({10}),  // Spanish
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 20),
        Grow({1069}, 0, 4),
    Row({11}),  // Finnish
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 15),
        Grow({1070}, 0, 10),
        Grow({1069}, 0, 4),
    Row({12}),  // French
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 22),
        Grow({1069}, 0, 4),
    Row({13}),  // Hebrew
        Grow({1016}, 20, 0),
        Move({1016}, -20, 0),
    Row({14, 16, 19, 21, 31}),  // Hungarian, Italian, Dutch, Polish, Turkish
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 10),
    Row({18}),  // Korean
        Grow({1074}, 0, 10),
        Grow({1016}, 10, 0),
    Row({22}),  // Portuguese
        Grow({1016}, 75, 0),
        Grow({1074}, 0, 15),
        Grow({1070}, 0, 14),
    Row({25}),  // Russian
        Grow({1016}, 70, 0),
        Grow({1074}, 0, 10),
        Grow({1070}, 0, 14),
    Row({29}),  // Swedish
        Grow({1016}, 20, 0),
    Row({30}),  // Thai
        Grow({1016}, 30, 0),
    Row({192}),  // Simplified Chinese
        Grow({1074}, 0, 10),
    OtherCodes,
        Grow({1069}, 0, 4),
};

constexpr Step AutoConfigure276_VariantB[] = {
    Row({3}),  // Catalan
        Grow({1074}, 0, 12),
        Grow({1069}, 0, 2),
        Grow({1016}, 25, 0),
    Row({5, 11, 25}),  // Czech, Finnish, Russian
        Grow({1016}, 55, 0),
        Grow({1074, 1070}, 0, 10),
    Row({7, 14, 16, 19, 21, 31}),  // German, Hungarian, Italian, Dutch, Polish, Turkish
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 10),
    Row({8}),  // Greek
        Grow({1016}, 80, 0),
        Grow({1074, 1070}, 0, 10),
    Row({10, 12}),  // Spanish, French
        Grow({1074}, 0, 8),
        Grow({1069}, 0, 2),
        Grow({1016}, 55, 0),
        Grow({1074}, 0, 10),
    Row({13}),  // Hebrew
        Grow({1016}, 20, 0),
        Move({1016}, -20, 0),
    Row({18}),  // Korean
        Grow({1074}, 0, 10),
        Grow({1016}, 10, 0),
    Row({22}),  // Portuguese
        Grow({1016}, 70, 0),
        Grow({1074, 1070}, 0, 10),
    Row({29}),  // Swedish
        Grow({1016}, 20, 0),
    Row({30}),  // Thai
        Grow({1016}, 30, 0),
    Row({192}),  // Simplified Chinese
        Grow({1074}, 0, 10),
    OtherCodes,
        Grow({1069}, 0, 2),
};

constexpr Step AutoConfigure276Entry[] = {
    Variants(ReLayOutDlg_AutoConfigure276_VariantA, ReLayOutDlg_AutoConfigure276_VariantB),
    Switch(TableOf(AutoConfigure276)),
};
constexpr Step AutoConfigure276EntryA[] = {Switch(TableOf(AutoConfigure276_VariantA))};
constexpr Step AutoConfigure276EntryB[] = {Switch(TableOf(AutoConfigure276_VariantB))};

// TonerTrim (11113); 11114 is its other form. No other code has a row in
// either table.
constexpr Step TonerTrim11113[] = {
    Row({2, 8, 10, 12, 14, 16, 25, 29}),  // Bulgarian, Greek, Spanish, French, Hungarian, Italian, Russian, Swedish
        GrowDialog(50, 0),
        Grow({4125, 4126, 4110, 1705, 1706}, 50, 0),
        Move({1, 2}, 50, 0),
    Row({7}),  // German
        GrowDialog(50, 0),
        Grow({4125, 4126, 4110, 1705}, 50, 0),
        Grow({1706}, 50, 5),
        Move({1, 2}, 50, 0),
    Row({18}),  // Korean
        Grow({1703}, 10, 0),
};

constexpr Step TonerTrim11113_VariantB[] = {
    Row({7}),  // German
        Grow({1706}, 50, 5),
    Row({192}),  // Simplified Chinese
        Grow({1703}, 10, 0),
};

constexpr Step TonerTrim11113Entry[] = {
    Variants(nullptr, ReLayOutDlg_TonerTrim11113_VariantB),
    Switch(TableOf(TonerTrim11113)),
};
constexpr Step TonerTrim11113EntryB[] = {Switch(TableOf(TonerTrim11113_VariantB))};

}  // namespace

void ReLayOutDlg_AutoConfigure276(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AutoConfigure276Entry));
}

void ReLayOutDlg_AutoConfigure276_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AutoConfigure276EntryA));
}

void ReLayOutDlg_AutoConfigure276_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AutoConfigure276EntryB));
}

void ReLayOutDlg_Dialog2604(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Dialog2604Entry));
}

void ReLayOutDlg_Dialog2604_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Dialog2604EntryA));
}

void ReLayOutDlg_Dialog2604_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Dialog2604EntryB));
}

void ReLayOutDlg_EditQuickPrint11182(CLocalizationManager& context) {
    RunRoutine(context, TableOf(EditQuickPrint11182Entry));
}

void ReLayOutDlg_EditQuickPrint11182_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(EditQuickPrint11182EntryA));
}

void ReLayOutDlg_EditQuickPrint11182_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(EditQuickPrint11182EntryB));
}

void ReLayOutDlg_JobEmailNotification5257(CLocalizationManager& context) {
    RunRoutine(context, TableOf(JobEmailNotification5257Entry));
}

void ReLayOutDlg_JobEmailNotification5257_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(JobEmailNotification5257EntryA));
}

void ReLayOutDlg_JobEmailNotification5257_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(JobEmailNotification5257EntryB));
}

void ReLayOutDlg_JobStorageOptions365(CLocalizationManager& context) {
    RunRoutine(context, TableOf(JobStorageOptions365Entry));
}

void ReLayOutDlg_JobStorageOptions365_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(JobStorageOptions365EntryA));
}

void ReLayOutDlg_JobStorageOptions365_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(JobStorageOptions365EntryB));
}

void ReLayOutDlg_TonerTrim11113(CLocalizationManager& context) {
    RunRoutine(context, TableOf(TonerTrim11113Entry));
}

void ReLayOutDlg_TonerTrim11113_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(TonerTrim11113EntryB));
}
