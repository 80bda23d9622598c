// Storage and mailbox dialogs: Hard Disk Settings (1034 and 11091), User Box
// (4332), User Box List (11092), Virtual Mailbox Selection (260) and
// Mailbox (1084).
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

void ReLayOutDlg_HardDiskSettings11091_VariantA(CLocalizationManager& context);
void ReLayOutDlg_HardDiskSettings11091_VariantB(CLocalizationManager& context);
void ReLayOutDlg_UserBox4332_VariantA(CLocalizationManager& context);
void ReLayOutDlg_UserBox4332_VariantB(CLocalizationManager& context);
void ReLayOutDlg_Mailbox1084_VariantA(CLocalizationManager& context);
void ReLayOutDlg_Mailbox1084_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// ---- Hard Disk Settings, virtual mailboxes (1034): its own table whatever the ----
// variant flags say
// 1499 "Virtual Mailbox" group; 1147 "User Name:" over 1148; 1500 "Mailbox
// ID:" over 1061; 1733 the ID format; 1501 "Defined Mailboxes:" over the list
// 1149; buttons 1896 "New", 1152 "Delete", the hidden 1153 "Import" and 1154
// "Export"; 1 OK, 2 Cancel.

constexpr Step HardDiskSettings1034[] = {
    Row({2}),  // Bulgarian
        Grow({1153, 1154}, -15, 0),
        Move({1154}, -15, 0),
    Row({11}),  // Finnish
        Grow({1147}, 5, 0),
    Row({18}),  // Korean
        Grow({1896}, 10, 0),
        Grow({1152}, -10, 0),
        Move({1152}, 10, 0),
    Row({25}),  // Russian
        Grow({1500}, 10, 0),
};

constexpr Step HardDiskSettings1034Entry[] = {Switch(TableOf(HardDiskSettings1034))};

// ---- Hard Disk Settings, user boxes (11091) ----
// 4111 "User Box" with the line 1060 beside it; 4126 "Defined User boxes:"
// over the list view 1065; 4125, 4124, 4133 over the edits 4136, 4132, 1508;
// check boxes 1059 "Shared box" and 4135; the hidden 4134 and the edit 1509;
// buttons 4128 "New", 4129 "Delete", the hidden 4130 "Import" and 4131
// "Export"; the line 1061; 1 OK, 2 Cancel. 1063, fitted in the Thai rows, is
// not in this template.

constexpr Step HardDiskSettings[] = {
    Row({1}),  // Arabic
        Move({4111}, 50, 0),
        Grow({4111}, -50, 0),
    Row({2}),  // Bulgarian
        GrowDialog(-30, 0),
        Move({1, 2}, -32, 0),
    Row({7}),  // German
        Grow({4111}, -6, 0),
    Row({8}),  // Greek
        GrowDialog(25, 0),
        Grow({4111}, 20, 0),
        Grow({1060, 4136, 4132, 1508, 1059, 1509, 1061, 4135}, 25, 0),
        Move({4128, 4129, 1, 2}, 25, 0),
    Row({12}),  // French
        GrowEither({4111}, OsFlag, 5, 0, /* else */ -5, 0),
    Row({18, 192, 193}),  // Korean, Simplified Chinese, Traditional Chinese
        Grow({1059}, 30, 0),
        Grow({4130}, 15, 0),
        Move({4131}, 15, 0),
        Grow({4131}, 15, 0),
    Row({25}),  // Russian
        GrowDialog(50, 0),
        Grow({1060, 4136, 4132, 1508, 1059, 1509, 1061}, 50, 0),
        Move({4128, 4129, 1, 2}, 50, 0),
    Row({30}),  // Thai
        Grow({4111}, -10, 0),
        Fit({4111}, 15),
        Fit({1063}, -15),
    Row({41}),  // Farsi
        Move({4111}, 45, 0),
        Grow({4111}, -45, 0),
};

constexpr Step HardDiskSettingsA[] = {
    Row({1}),  // Arabic
        Move({4111}, 50, 0),
        Grow({4111}, -50, 0),
    Row({3, 5, 6, 11, 19, 20}),  // Catalan, Czech, Danish, Finnish, Dutch, Norwegian
        Grow({4111}, 30, 0),
    Row({7}),  // German
        Grow({4111}, 15, 0),
        Grow({1059}, 10, 5),
    Row({8}),  // Greek
        GrowDialog(25, 0),
        Grow({4111}, 20, 0),
        Grow({1060, 4136, 4132, 1508, 1059, 1509, 1061, 4135}, 25, 0),
        Move({4128, 4129, 1, 2}, 25, 0),
    Row({10, 21, 22, 24, 31}),  // Spanish, Polish, Portuguese, Romanian, Turkish
        Grow({4111}, 30, 0),
        Grow({1059}, 20, 0),
    Row({12}),  // French
        GrowEither({4111}, OsFlag, 10, 0, /* else */ 5, 0),
    Row({14, 16}),  // Hungarian, Italian
        Grow({4111}, 30, 0),
        Grow({1059}, 10, 0),
    Row({17}),  // Japanese
        Grow({4111, 1059}, 30, 0),
    Row({18}),  // Korean
        Grow({1059}, 30, 0),
        Grow({4130}, 15, 0),
        Move({4131}, 15, 0),
        Grow({4131}, 15, 0),
        Grow({4111}, 30, 0),
    Row({25}),  // Russian
        GrowDialog(70, 0),
        Grow({1060}, 70, 0),
        Grow({4111}, 30, 0),
        Grow({4136, 4132, 1508, 1059, 1509, 1061}, 70, 0),
        Move({4128, 4129, 1, 2}, 70, 0),
    Row({30}),  // Thai
        Grow({4111}, -10, 0),
        Fit({4111}, 15),
        Fit({1063}, -15),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        Grow({1059}, 30, 0),
        Grow({4130}, 15, 0),
        Move({4131}, 15, 0),
        Grow({4131}, 15, 0),
        Grow({4111}, 60, 0),
};

constexpr Step HardDiskSettingsB[] = {
    Row({1}),  // Arabic
        Move({4111}, 50, 0),
        Grow({4111}, -50, 0),
    Row({7}),  // German
        Grow({4111}, -6, 5),
        Grow({1059, 4126}, 0, 5),
    Row({8}),  // Greek
        GrowDialog(25, 0),
        Grow({4111}, 20, 0),
        Grow({1060, 4136, 4132, 1508, 1059, 1509, 1061, 4135}, 25, 0),
        Move({4128, 4129, 1, 2}, 25, 0),
    Row({12}),  // French
        GrowEither({4111}, OsFlag, 5, 0, /* else */ -5, 0),
        Grow({1059}, 0, 5),
    Row({17}),  // Japanese
        Grow({4111, 1059}, 20, 0),
    Row({18}),  // Korean
        Grow({1059}, 30, 0),
        Grow({4130}, 15, 0),
        Move({4131}, 15, 0),
        Grow({4131}, 15, 0),
    Row({25}),  // Russian
        GrowDialog(50, 0),
        Grow({1060}, 50, 0),
        Grow({4111}, 20, 0),
        Grow({4136, 4132, 1508, 1059, 1509, 1061}, 50, 0),
        Move({4128, 4129, 1, 2}, 50, 0),
    Row({30}),  // Thai
        Grow({4111}, -10, 0),
        Fit({4111}, 15),
        Fit({1063}, -15),
    Row({192, 193}),  // Simplified Chinese, Traditional Chinese
        Grow({4111}, 50, 0),
        Grow({1059}, 30, 0),
        Grow({4130}, 15, 0),
        Move({4131}, 15, 0),
        Grow({4131}, 15, 0),
};

constexpr Step HardDiskSettingsEntry[] = {
    Variants(ReLayOutDlg_HardDiskSettings11091_VariantA, ReLayOutDlg_HardDiskSettings11091_VariantB),
    Switch(TableOf(HardDiskSettings)),
};
constexpr Step HardDiskSettingsAEntry[] = {Switch(TableOf(HardDiskSettingsA))};
constexpr Step HardDiskSettingsBEntry[] = {Switch(TableOf(HardDiskSettingsB))};

// ---- User Box (4332): no language switch in any of its tables ----
// radio buttons 4114 to 4117 (4116 "Display box number list"); 4119, 4120
// with the edits 4121, 4122; the hidden 4118; 1 OK, 2 Cancel.

constexpr Step UserBoxEntry[] = {
    Variants(ReLayOutDlg_UserBox4332_VariantA, ReLayOutDlg_UserBox4332_VariantB),
    Grow({4116}, 0, 2),
};
constexpr Step UserBoxAEntry[] = {Grow({4116}, 0, 6)};
constexpr Step UserBoxBEntry[] = {Grow({4116}, 0, 2)};

// ---- User Box List (11092) ----
// 1042 "User box list:" over the list view 1041; 1 OK.

constexpr Step UserBoxList11092[] = {
    Row({7}),  // German
        Grow({1042}, 100, 0),
};

constexpr Step UserBoxList11092Entry[] = {Switch(TableOf(UserBoxList11092))};

// ---- Virtual Mailbox Selection (260): its own table whatever the variant ----
// flags say
// 1266 "Defined Mailboxes:" over the list 1177; 1 OK, 2 Cancel; the hidden
// check box 1897 "Prompt for Mailbox ID" and line 1899 in the place of 1266.

constexpr Step VirtualMailboxSelection260[] = {
    Row({2}),  // Bulgarian
        GrowDialog(70, 0),
        Grow({1177}, 70, 0),
        Move({2, 1}, 70, 0),
        Grow({1897, 1899}, 70, 0),
    Row({5, 19, 20, 31}),  // Czech, Dutch, Norwegian, Turkish
        Grow({1897}, 0, 5),
    Row({6}),  // Danish
        Grow({1897}, 30, 5),
    Row({7}),  // German
        GrowDialog(40, 0),
        Grow({1177, 1899}, 40, 0),
        Move({1, 2}, 40, 0),
        GrowEither({1897}, OsFlag, 40, 2, /* else */ 30, 2),
    Row({8}),  // Greek
        Grow({1897}, 20, 5),
    Row({9}),  // English
        If(OsFlag),
            Grow({1897}, 0, 5),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1897}, 10, 5),
    Row({11, 14}),  // Finnish, Hungarian
        GrowDialog(50, 0),
        Grow({1899, 1177}, 50, 0),
        Move({1, 2}, 50, 0),
        Grow({1897}, 0, 5),
    Row({12}),  // French
        If(WholeCode(3084)),
            Grow({1897}, 20, 0),
        ElseIf(OsFlag),
            Grow({1897}, 70, 5),
            GrowDialog(70, 0),
            Grow({1177, 1899}, 70, 0),
            Move({1, 2}, 70, 0),
        Otherwise,
            GrowDialog(50, 0),
            Grow({1897, 1177, 1899}, 50, 0),
            Move({1, 2}, 50, 0),
    Row({16}),  // Italian
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1899, 1177}, 20, 0),
            Move({1, 2}, 20, 0),
            Grow({1897}, 0, 5),
        Then,
            Grow({1897}, 30, 0),
    Row({21}),  // Polish
        GrowDialog(70, 0),
        Grow({1899, 1177}, 70, 0),
        Move({1, 2}, 70, 0),
        Grow({1897}, 0, 5),
    Row({22}),  // Portuguese
        GrowDialog(50, 0),
        Grow({1897}, 60, 0),
        Grow({1177}, 45, 0),
        Grow({1899}, 50, 0),
        Move({2, 1}, 50, 0),
        If(OsFlag),
            Grow({1897}, 0, 5),
    Row({24}),  // Romanian
        GrowDialog(35, 0),
        Grow({1899, 1177}, 35, 0),
        Move({1, 2}, 35, 0),
        Grow({1897}, 0, 5),
    Row({25}),  // Russian
        GrowDialog(80, 0),
        Grow({1177}, 80, 0),
        Move({1, 2}, 80, 0),
        Grow({1899}, 80, 0),
        Grow({1897}, 80, 15),
        Move({1897}, 0, -2),
    Row({30}),  // Thai
        Grow({1897}, 0, 15),
        Move({1897}, 0, -3),
        GrowDialog(30, 0),
        Grow({1897}, 30, 0),
        Move({2, 1}, 30, 0),
        Grow({1177, 1899}, 30, 0),
    Row({39}),  // Lithuanian
        GrowDialog(80, 0),
        Grow({1897}, 80, 0),
        Grow({1177}, 75, 0),
        Grow({1899}, 80, 0),
        Move({2, 1}, 80, 0),
        Grow({1897}, 0, 5),
};

constexpr Step VirtualMailboxSelection260Entry[] = {Switch(TableOf(VirtualMailboxSelection260))};

// ---- Mailbox (1084) ----
// the group box 4110 with the check box 1366 on its frame; the combo box
// 1337; 1 OK, 2 Cancel. Every row acts on 1366 alone.

constexpr Step Mailbox[] = {
    Row({1}),  // Arabic
        Grow({1366}, 5, 3),
        Move({1366}, 0, -2),
    Row({13}),  // Hebrew
        Grow({1366}, 5, 3),
        Move({1366}, 20, -2),
    Row({18}),  // Korean
        Grow({1366}, 20, 0),
    Row({19, 39}),  // Dutch, Lithuanian
        Grow({1366}, -5, 0),
    Row({41}),  // Farsi
        Grow({1366}, 5, 0),
        Move({1366}, 15, 0),
    Row({192}),  // Simplified Chinese
        Grow({1366}, 10, 0),
};

constexpr Step MailboxA[] = {
    Row({1}),  // Arabic
        Grow({1366}, -10, 3),
        Move({1366}, 15, -2),
    Row({8}),  // Greek
        Grow({1366}, 5, 0),
    Row({13}),  // Hebrew
        Grow({1366}, 27, 3),
        Move({1366}, 20, -2),
    Row({17}),  // Japanese
        Grow({1366}, 20, 0),
    Row({18, 192}),  // Korean, Simplified Chinese
        Grow({1366}, 22, 0),
    Row({19}),  // Dutch
        Grow({1366}, 7, 0),
    Row({21}),  // Polish
        Grow({1366}, 18, 0),
    Row({25}),  // Russian
        Grow({1366}, 25, 0),
    Row({193}),  // Traditional Chinese
        Grow({1366}, 45, 0),
    OtherCodes,
        Grow({1366}, 12, 0),
};

constexpr Step MailboxB[] = {
    Row({1}),  // Arabic
        Grow({1366}, 5, 3),
        Move({1366}, 48, -2),
    Row({13}),  // Hebrew
        Grow({1366}, 5, 3),
        Move({1366}, 20, -2),
    Row({17}),  // Japanese
        Grow({1366}, 5, 0),
    Row({18}),  // Korean
        Grow({1366}, 20, 0),
    Row({192}),  // Simplified Chinese
        Grow({1366}, 10, 0),
    Row({193}),  // Traditional Chinese
        Grow({1366}, 30, 0),
};

constexpr Step MailboxEntry[] = {
    Variants(ReLayOutDlg_Mailbox1084_VariantA, ReLayOutDlg_Mailbox1084_VariantB),
    Switch(TableOf(Mailbox)),
};
constexpr Step MailboxAEntry[] = {Switch(TableOf(MailboxA))};
constexpr Step MailboxBEntry[] = {Switch(TableOf(MailboxB))};

}  // namespace

void ReLayOutDlg_HardDiskSettings1034(CLocalizationManager& context) {
    RunRoutine(context, TableOf(HardDiskSettings1034Entry));
}

void ReLayOutDlg_HardDiskSettings11091(CLocalizationManager& context) {
    RunRoutine(context, TableOf(HardDiskSettingsEntry));
}

void ReLayOutDlg_HardDiskSettings11091_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(HardDiskSettingsAEntry));
}

void ReLayOutDlg_HardDiskSettings11091_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(HardDiskSettingsBEntry));
}

void ReLayOutDlg_UserBox4332(CLocalizationManager& context) {
    RunRoutine(context, TableOf(UserBoxEntry));
}

void ReLayOutDlg_UserBox4332_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(UserBoxAEntry));
}

void ReLayOutDlg_UserBox4332_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(UserBoxBEntry));
}

void ReLayOutDlg_UserBoxList11092(CLocalizationManager& context) {
    RunRoutine(context, TableOf(UserBoxList11092Entry));
}

void ReLayOutDlg_VirtualMailboxSelection260(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VirtualMailboxSelection260Entry));
}

void ReLayOutDlg_Mailbox1084(CLocalizationManager& context) {
    RunRoutine(context, TableOf(MailboxEntry));
}

void ReLayOutDlg_Mailbox1084_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(MailboxAEntry));
}

void ReLayOutDlg_Mailbox1084_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(MailboxBEntry));
}
