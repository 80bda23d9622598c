// The About, Version Information, plug-in information, Status Monitor,
// device list, Compatibility Settings and Profile dialogs: every row of their
// tables through the export, checked against the row model.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "Dialog.h"
#include "FakeHost.h"
#include "FamilyCheck.h"
#include "Module.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "InformationDialogsRows.inc"
};

familycheck::Family TheFamily() {
    return familycheck::Family{kRows,
                               {
                                   {1143, "1143", false, false},
                                   {219, "219", false, false},
                                   {220, "220", false, false},
                                   {400, "400", false, false},
                                   {205, "205", false, false},
                                   {601, "601", true, true},
                                   {11125, "11125", false, false},
                               },
                               {},
                               {0x040Cu, 42u, 0x0427u},  // French (France), Vietnamese, Lithuanian
                               {},
                               {}};
}

TEST(InformationDialogs, EveryRowOfEveryTable) {
    std::printf("%d cases\n", familycheck::CheckEveryRow(TheFamily()));
}

// The dialogs' edge cases, worked out by hand from their prose.
TEST(InformationDialogs, EdgeCasesWorkedOutByHand) {
    const std::vector<handcases::Edges> variantAOther = {{1745, 0, 0, 0, 2}, {1030, 0, 0, 15, 2}, {4104, 0, 0, 0, 2}};
    const std::vector<handcases::Edges> portugueseA = {{0, 0, 0, -5, 0}, {1031, 0, 0, 5, 0}, {1032, 0, 0, 5, 0},
                                                       {1745, 0, 0, 0, 2}, {4104, 0, 0, 0, 2}};
    std::vector<handcases::Edges> portuguese1046 = portugueseA, portuguese2070 = portugueseA;
    portuguese1046.push_back({1030, 0, 0, 25, 2});
    portuguese2070.push_back({1030, 0, 0, 35, 2});
    familycheck::CheckHandCases(
        TheFamily(),
        {
            // About: the regional steps of 3084, then 1195 for every French code.
            {1143, "", 3084, -1, true,
             {{2019, 0, 0, 10, 0}, {1191, 10, 0, 20, 0}, {1192, 10, 0, 20, 0}, {1, -10, 0, 0, 0},
              {1193, 18, 0, 18, 0}, {1195, 0, 0, 15, 0}}},
            {1143, "", 1036, -1, true, {{1195, 0, 0, 15, 0}}},
            {1143, "A", 1036, -1, true, {{1195, 0, 0, 15, 0}}},
            // 601: variant A's row of every other code for Bulgarian; variant B's
            // Thai and Vietnamese row for 42.
            {601, "A", 2, -1, true, variantAOther},
            {601, "A", 0x1FF, -1, true, variantAOther},
            {601, "B", 42, -1, true, {{1745, 0, 0, 0, 2}, {1030, 0, 0, -20, 2}, {4104, 0, 0, 0, 2}}},
            {601, "B", 2, -1, true, {{1745, 0, 0, 0, 2}, {1030, 0, 0, 0, 2}, {4104, 0, 0, 0, 2}}},
            {601, "A", 1046, -1, true, portuguese1046},
            {601, "A", 2070, -1, true, portuguese2070},
            {601, "A", 22, -1, true, portuguese2070},
            // 601's own table, Lithuanian: "Reset" narrows by 90.
            {601, "", 39, -1, false, {{1339, 0, 0, -90, 0}}},
            // 220, German: only with the OS flag.
            {220, "", 7, 0, true, {}},
            {220, "", 7, 1, true, {{10, 0, 0, 5, 0}}},
            {220, "B", 7, 1, true, {{10, 0, 0, 5, 0}}},
            // 219, English: nothing.
            {219, "", 9, -1, true, {}},
            // 205, Dutch: the dialog grows by 200, whatever the variant flags say.
            {205, "", 19, -1, true, {{0, 0, 0, 200, 0}, {1803, -25, 0, -25, 0}}},
            {205, "A", 19, -1, true, {{0, 0, 0, 200, 0}, {1803, -25, 0, -25, 0}}},
            {205, "B", 19, -1, true, {{0, 0, 0, 200, 0}, {1803, -25, 0, -25, 0}}},
        });
}

// The device list has no language switch: its one step runs for every code
// and whatever the variant flags say. (Its step shrinks control 11080 by 100
// pixels, more than the family page's controls have, so it gets a dialog of
// its own with a tall control.)
TEST(InformationDialogs, DeviceListRunsItsStepForEveryCode) {
    const char* row = tablecheck::RowFor(kRows, "11080", 0);
    ASSERT_NE(row, nullptr);
    qz::DialogSpec form;
    form.controls = {{11080, L"STATIC", 10, 10, 100, 200, WS_CHILD | WS_VISIBLE, L""},
                     {1192, L"STATIC", 10, 220, 100, 20, WS_CHILD | WS_VISIBLE, L""}};
    qz::TestDialog dialog(form);
    for (unsigned code : {0u, 9u, 12u, 193u, 255u, 0x1FFu, 1046u}) {
        for (int flag = 0; flag < 3; ++flag) {
            MoveWindow(dialog.item(11080), 10, 10, 150, 400, FALSE);
            rowmodel::Geometry expected;
            expected.controls[11080] = dialog.ClientRectOf(11080);
            expected.controls[1192] = dialog.ClientRectOf(1192);
            expected.dialog = dialog.WindowRect();
            rowmodel::Model model;
            model.predicate = [](const std::string& p) {
                ADD_FAILURE() << "unknown condition: " << p;
                return false;
            };
            model.Apply(row, expected);
            fake::FakeHost host;
            host.layoutLanguageCode = code;
            host.variantA = flag == 1;
            host.variantB = flag == 2;
            EXPECT_EQ(qz::ExportsByOrdinal().ReLayOutDlg_Controls(dialog.hwnd(), 11080, host.ui()), 0);
            EXPECT_EQ(dialog.ClientRectOf(11080), expected.controls[11080]) << code << " flag " << flag;
            EXPECT_EQ(dialog.ClientRectOf(1192), expected.controls[1192]) << code << " flag " << flag;
            EXPECT_EQ(dialog.WindowRect(), expected.dialog) << code << " flag " << flag;
        }
    }
}

}  // namespace
