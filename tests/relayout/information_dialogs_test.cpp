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

TEST(InformationDialogs, EveryRowOfEveryTable) {
    familycheck::Family family{kRows,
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
    std::printf("%d cases\n", familycheck::CheckEveryRow(family));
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
