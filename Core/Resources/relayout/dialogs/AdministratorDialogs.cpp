// The smaller administrator dialogs (templates 204, 11192 and 11198) and the
// two password dialogs (253 and 254).
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

void ReLayOutDlg_AdministratorSettings11192_VariantA(CLocalizationManager& context);
void ReLayOutDlg_AdministratorSettings11192_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// ---- Administrator Settings (204): one table whatever the variant flags say ----
// 1010 "Lock these settings"; job-accounting radio buttons 1743, 1769, 1770,
// 1767; 1 OK. The Traditional Chinese ids are those of the Compatibility
// Settings dialog: template 204 has none of them.

constexpr Step AdministratorSettings204[] = {
    Row({10}),  // Spanish
        Grow({1010}, 35, 0),
    Row({12}),  // French
        Move({1743, 1769, 1770, 1767}, 0, -10),
    Row({22}),  // Portuguese
        Grow({1010}, 35, 0),
        Move({1}, 25, 0),
    Row({193}),  // Traditional Chinese
        Grow({1803, 1805, 1804, 1806, 4104, 1807, 1030}, 20, 0),
};

constexpr Step AdministratorSettings204Entry[] = {Switch(TableOf(AdministratorSettings204))};

// ---- Administrator Settings (11192) ----
// 5127 "Job accounting" with the line 1036 behind it; 5156 "Job e-mail
// notification:"; 11 Reset. With a variant flag set, a code without a row
// of the variant table changes nothing.

constexpr Step AdministratorSettings[] = {
    Row({3}),  // Catalan
        Grow({5127}, 20, 0),
    Row({5}),  // Czech
        Grow({5127}, -10, 0),
    Row({6}),  // Danish
        Grow({5127}, -20, 0),
    Row({7}),  // German
        Grow({5127}, 20, 0),
        Grow({11}, 10, 0),
    Row({8}),  // Greek
        Grow({5127}, 100, 0),
    Row({10}),  // Spanish
        Grow({5127}, 40, 0),
    Row({12}),  // French
        Grow({5127}, 40, 0),
    Row({14}),  // Hungarian
        Grow({5127}, 10, 0),
    Row({17}),  // Japanese
        Grow({5127}, -30, 0),
        Move({1036}, 0, -3),
        Grow({11}, 10, 0),
        Move({11}, -10, 0),
    Row({18}),  // Korean
        Grow({5127}, 20, 0),
        Move({1036}, 0, -3),
        Grow({11}, 20, 0),
        Move({11}, -20, 0),
    Row({19}),  // Dutch
        Grow({5156}, 40, 0),
    Row({20}),  // Norwegian
        Grow({5127}, -20, 0),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({5127}, 30, 0),
            Grow({5156}, 60, 0),
        Otherwise,
            Grow({5127}, 50, 0),
            Grow({5156}, 95, 0),
        Then,
            Grow({1036}, -10, 0),
    Row({24}),  // Romanian
        Grow({5127}, 20, 0),
    Row({31}),  // Turkish
        Grow({5127}, -10, 0),
    Row({192}),  // Simplified Chinese
        Grow({5127}, -30, 0),
        Move({1036}, 0, -3),
    Row({193}),  // Traditional Chinese
        Grow({5127}, -30, 0),
        Move({1036}, 0, -3),
};

constexpr Step AdministratorSettingsA[] = {
    Row({3}),  // Catalan
        Grow({5127}, 40, 0),
    Row({12}),  // French
        Grow({5127}, 140, 0),
        Grow({1036}, -140, 0),
        Move({1036}, 140, 0),
    Row({19}),  // Dutch
        Grow({5156}, 40, 5),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({5127}, 15, 0),
            Grow({5156}, 50, 0),
        Otherwise,
            Grow({5127}, 70, 0),
            Grow({5156}, 130, 0),
        Then,
            Grow({1036}, -10, 0),
};

constexpr Step AdministratorSettingsB[] = {
    Row({3}),  // Catalan
        Grow({5127}, 30, 0),
    Row({12}),  // French
        Grow({5127}, 100, 0),
        Grow({1036}, -120, 0),
        Move({1036}, 120, 0),
    Row({19}),  // Dutch
        Grow({5156}, 30, 5),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({5127}, 10, 0),
            Grow({5156}, 45, 0),
        Otherwise,
            Grow({5127}, 55, 0),
            Grow({5156}, 105, 0),
        Then,
            Grow({1036}, -10, 0),
};

constexpr Step AdministratorSettingsEntry[] = {
    Variants(ReLayOutDlg_AdministratorSettings11192_VariantA, ReLayOutDlg_AdministratorSettings11192_VariantB),
    Switch(TableOf(AdministratorSettings)),
};
constexpr Step AdministratorSettingsAEntry[] = {Switch(TableOf(AdministratorSettingsA))};
constexpr Step AdministratorSettingsBEntry[] = {Switch(TableOf(AdministratorSettingsB))};

// ---- Administrator Settings (11198): one table; its Catalan row reads the ----
// variant flags itself
// 5139 "User Login"; 11 Reset.

constexpr Step AdministratorSettings11198[] = {
    Row({3}),  // Catalan
        If(VariantBFlag), Grow({5139}, 55, 0),
        ElseIf(VariantAFlag), Grow({5139}, 65, 0),
        Otherwise, Grow({5139}, 45, 0),
    Row({5}),  // Czech
        Grow({5139}, 50, 0),
    Row({7}),  // German
        Grow({5139}, 50, 0),
        Grow({11}, 20, 0),
        Move({11}, -20, 0),
    Row({8}),  // Greek
        Grow({5139}, 30, 0),
    Row({10}),  // Spanish
        Grow({5139}, 80, 0),
    Row({11}),  // Finnish
        Grow({5139}, 80, 0),
    Row({12}),  // French
        Grow({5139}, 60, 0),
    Row({14}),  // Hungarian
        Grow({5139}, 80, 0),
    Row({16}),  // Italian
        Grow({5139}, 20, 0),
    Row({17}),  // Japanese
        Grow({5139}, 10, 0),
        Grow({11}, 20, 0),
        Move({11}, -20, 0),
    Row({18}),  // Korean
        Grow({5139}, 30, 0),
        Grow({11}, 20, 0),
        Move({11}, -20, 0),
    Row({19}),  // Dutch
        Grow({5139}, 70, 0),
    Row({20}),  // Norwegian
        Grow({5139}, 30, 0),
    Row({21}),  // Polish
        Grow({5139}, 50, 0),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({5139}, 30, 0),
        Otherwise,
            Grow({5139}, 80, 0),
    Row({24}),  // Romanian
        Grow({5139}, 40, 0),
    Row({25}),  // Russian
        Grow({5139}, 150, 0),
    Row({29}),  // Swedish
        Grow({5139}, 50, 0),
    Row({31}),  // Turkish
        Grow({5139}, 20, 0),
    Row({192}),  // Simplified Chinese
        Grow({5139}, 10, 0),
        Grow({11}, 20, 0),
        Move({11}, -20, 0),
    Row({193}),  // Traditional Chinese
        Grow({5139}, 10, 0),
        Grow({11}, 20, 0),
        Move({11}, -20, 0),
};

constexpr Step AdministratorSettings11198Entry[] = {Switch(TableOf(AdministratorSettings11198))};

// ---- Set Password (253) ----
// 1246 "New password:" with the edit 1250; 1249 "Confirm new password:" (two
// lines) with the edit 1061; 1 OK, 2 Cancel.

constexpr Step SetPassword253[] = {
    Row({7}),  // German
        Move({1249}, 0, -7),
    Row({8}),  // Greek
        Move({1249}, 0, -10),
    Row({10}),  // Spanish
        GrowDialog(30, 0),
        Move({1250, 1061, 1, 2}, 30, 0),
    Row({19}),  // Dutch
        GrowDialog(30, 0),
        Move({1250, 1061, 1, 2}, 30, 0),
    Row({22}),  // Portuguese
        GrowDialog(30, 0),
        Move({1250, 1061, 1, 2}, 30, 0),
    Row({25}),  // Russian
        GrowDialog(30, 0),
        Move({1250, 1061, 1, 2}, 30, 0),
};

constexpr Step SetPassword253Entry[] = {Switch(TableOf(SetPassword253))};

// ---- Enter Password (254) ----
// 1251 "password:" with the edit 1061; 1 OK, 2 Cancel.

constexpr Step EnterPassword254[] = {
    Row({5}),  // Czech
        GrowDialog(40, 0),
        Move({1061, 1, 2}, 40, 0),
    Row({6}),  // Danish
        GrowDialog(70, 0),
        Move({1061, 1, 2}, 70, 0),
    Row({7}),  // German
        GrowDialog(80, 0),
        Move({1061, 1, 2}, 80, 0),
    Row({8}),  // Greek
        GrowDialog(100, 0),
        Move({1061, 1, 2}, 100, 0),
    Row({10}),  // Spanish
        GrowDialog(100, 0),
        Move({1061, 1, 2}, 100, 0),
    Row({12}),  // French
        GrowDialog(80, 0),
        Move({1061, 1, 2}, 80, 0),
    Row({16}),  // Italian
        GrowDialog(50, 0),
        Move({1061, 1, 2}, 50, 0),
    Row({19}),  // Dutch
        GrowDialog(70, 0),
        Move({1061, 1, 2}, 70, 0),
    Row({20}),  // Norwegian
        GrowDialog(60, 0),
        Move({1061, 1, 2}, 60, 0),
    Row({21}),  // Polish
        GrowDialog(40, 0),
        Move({1061, 1, 2}, 40, 0),
    Row({22}),  // Portuguese
        GrowDialog(70, 0),
        Move({1061, 1, 2}, 70, 0),
    Row({25}),  // Russian
        GrowDialog(40, 0),
        Move({1061, 1, 2}, 40, 0),
    Row({29}),  // Swedish
        GrowDialog(60, 0),
        Move({1061, 1, 2}, 60, 0),
    Row({31}),  // Turkish
        GrowDialog(20, 0),
        Move({1061, 1, 2}, 20, 0),
};

constexpr Step EnterPassword254Entry[] = {Switch(TableOf(EnterPassword254))};

}  // namespace

void ReLayOutDlg_AdministratorSettings204(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdministratorSettings204Entry));
}

void ReLayOutDlg_AdministratorSettings11192(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdministratorSettingsEntry));
}

void ReLayOutDlg_AdministratorSettings11192_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdministratorSettingsAEntry));
}

void ReLayOutDlg_AdministratorSettings11192_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdministratorSettingsBEntry));
}

void ReLayOutDlg_AdministratorSettings11198(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AdministratorSettings11198Entry));
}

void ReLayOutDlg_SetPassword253(CLocalizationManager& context) {
    RunRoutine(context, TableOf(SetPassword253Entry));
}

void ReLayOutDlg_EnterPassword254(CLocalizationManager& context) {
    RunRoutine(context, TableOf(EnterPassword254Entry));
}
