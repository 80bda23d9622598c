// Words of the table language that the settings and option dialogs added:
// SameRowAsExcept (the row of the same code in another table, without its
// steps on the listed controls; the rest of the row still runs, conditions
// included), DropWidth on a list of combo boxes, and a named step run with
// its amounts (Steps(list, a, b), Twice(Arg1)).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "Dialog.h"
#include "relayout/LocalizationManager.h"
#include "relayout/Steps.h"

namespace {
using namespace relayout;

constexpr Step Base[] = {
    Row({9}),
        Grow({10, 11, 12}, 5, 0),
        Move({11, 13}, 0, 3),
        If(OsFlag),
            Grow({13}, 0, 7),
        Otherwise,
            Grow({12}, 0, 9),
    Row({12}),
        Move({10}, 4, 4),
};

constexpr Step Changes[] = {
    Row({9}),
        SameRowAsExcept(TableOf(Base), {11, 13}),
        Move({13}, 1, 1),
    Row({12}),
        SameRowAsExcept(TableOf(Base), {}),
};
constexpr Step Entry[] = {Switch(TableOf(Changes))};

// A named step with its amount: the dialog grows by 2w, control 10 by w, and
// control 11 moves by the second amount.
constexpr Step Widen[] = {
    GrowDialog(Twice(Arg1), 0),
    Grow({10}, Arg1, 0),
    Move({11}, Arg2, Twice(Twice(Arg1))),
};
constexpr Step Widened[] = {
    Steps(TableOf(Widen), 25),
    Steps(TableOf(Widen), -3, 7),
};

constexpr Step DropWidths[] = {
    DropWidth({20, 21, 22}, 155),
};

struct Context : CLocalizationManager {
    void Set(std::uint32_t code, bool osFlag) {
        m_languageCode = code;
        m_osFlag = osFlag;
    }
};

TEST(SameRowAsExcept, LeavesOutTheStepsOnTheListedControlsOnly) {
    struct Expected {
        unsigned code;
        bool osFlag;
        RECT r10, r11, r12, r13;
    };
    // Every control starts at (0, 0)-(20, 10).
    const Expected cases[] = {
        {9, true, {0, 0, 25, 10}, {0, 0, 20, 10}, {0, 0, 25, 10}, {1, 1, 21, 11}},
        {9, false, {0, 0, 25, 10}, {0, 0, 20, 10}, {0, 0, 25, 19}, {1, 1, 21, 11}},
        {0x0409, true, {0, 0, 25, 10}, {0, 0, 20, 10}, {0, 0, 25, 10}, {1, 1, 21, 11}},
        {12, true, {4, 4, 24, 14}, {0, 0, 20, 10}, {0, 0, 20, 10}, {0, 0, 20, 10}},  // nothing left out
        {7, true, {0, 0, 20, 10}, {0, 0, 20, 10}, {0, 0, 20, 10}, {0, 0, 20, 10}},   // no row anywhere
    };
    qz::DialogSpec form;
    form.font.clear();
    for (int id : {10, 11, 12, 13}) form.controls.push_back({id, L"STATIC", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, L""});
    qz::TestDialog dialog(form);
    for (const Expected& e : cases) {
        for (int id : {10, 11, 12, 13}) MoveWindow(dialog.item(id), 0, 0, 20, 10, FALSE);
        Context c;
        c.Set(e.code, e.osFlag);
        c.m_dialog = dialog.hwnd();
        RunRoutine(c, TableOf(Entry));
        EXPECT_EQ(dialog.ClientRectOf(10), e.r10) << e.code << " " << e.osFlag;
        EXPECT_EQ(dialog.ClientRectOf(11), e.r11) << e.code << " " << e.osFlag;
        EXPECT_EQ(dialog.ClientRectOf(12), e.r12) << e.code << " " << e.osFlag;
        EXPECT_EQ(dialog.ClientRectOf(13), e.r13) << e.code << " " << e.osFlag;
    }
}

TEST(StepsWithAmounts, RunsTheNamedStepWithEachCallsAmounts) {
    qz::DialogSpec form;
    form.font.clear();
    for (int id : {10, 11}) form.controls.push_back({id, L"STATIC", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, L""});
    qz::TestDialog dialog(form);
    for (int id : {10, 11}) MoveWindow(dialog.item(id), 0, 0, 20, 10, FALSE);
    SetWindowPos(dialog.hwnd(), nullptr, 50, 40, 300, 200, SWP_NOZORDER);
    Context c;
    c.Set(9, true);
    c.m_dialog = dialog.hwnd();
    RunRoutine(c, TableOf(Widened));
    // widen (25), then widen (-3) with 7 as its second amount.
    EXPECT_EQ(dialog.WindowRect(), (RECT{50, 40, 50 + 300 + 50 - 6, 240}));
    EXPECT_EQ(dialog.ClientRectOf(10), (RECT{0, 0, 20 + 25 - 3, 10}));
    EXPECT_EQ(dialog.ClientRectOf(11), (RECT{7, 100 - 12, 27, 110 - 12}));
}

TEST(DropWidth, SetsTheSameWidthOnEachListedComboBox) {
    qz::DialogSpec form;
    for (int id : {20, 21, 22, 23}) {
        form.controls.push_back({id, L"COMBOBOX", 0, 0, 30, 80, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, L""});
    }
    qz::TestDialog dialog(form);
    const int own = static_cast<int>(SendMessageW(dialog.item(23), CB_GETDROPPEDWIDTH, 0, 0));
    ASSERT_LT(own, 155);
    Context c;
    c.Set(9, true);
    c.m_dialog = dialog.hwnd();
    RunRoutine(c, TableOf(DropWidths));
    for (int id : {20, 21, 22}) EXPECT_EQ(SendMessageW(dialog.item(id), CB_GETDROPPEDWIDTH, 0, 0), 155) << id;
    EXPECT_EQ(SendMessageW(dialog.item(23), CB_GETDROPPEDWIDTH, 0, 0), own);
}

}  // namespace
