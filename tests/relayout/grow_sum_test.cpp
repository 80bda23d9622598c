// The table word GrowSum: one step whose width is worked out from
// conditions ("grow 1836 by (w, 3), where w is 10 without and 20 with the OS
// flag, and 40 more for the whole code 3082").
#include <windows.h>

#include <gtest/gtest.h>

#include "Dialog.h"
#include "relayout/LocalizationManager.h"
#include "relayout/Steps.h"

namespace {
using namespace relayout;

// The terms add up independently on top of the base width 10: the OS flag and code 3082 together
// give 10 + 10 + 40 = 60. The height stays at 3.
constexpr Step TwoTerms[] = {
    GrowSum({1836, 1837}, 10, 3, Plus(OsFlag, 10), Plus(WholeCode(3082), 40)),
};
// A negative base narrows the control by 5, unless code 2070 turns it into -5 + 20 = 15.
constexpr Step OneTerm[] = {
    GrowSum({1836}, -5, 0, Plus(WholeCode(2070), 20)),
};

// Sets the inherited fields directly, so each case picks its OS flag whatever system the test runs
// on.
struct Context : CLocalizationManager {
    Context(HWND dialog, bool osFlag, std::uint32_t code) {
        m_dialog = dialog;
        m_osFlag = osFlag;
        m_languageCode = code;
    }
};

TEST(GrowSum, AddsTheAmountOfEachTermThatHolds) {
    qz::DialogSpec spec;
    spec.controls = {{1836, L"STATIC", 0, 0, 40, 10, WS_CHILD | WS_VISIBLE, L""},
                     {1837, L"STATIC", 0, 20, 40, 10, WS_CHILD | WS_VISIBLE, L""}};
    qz::TestDialog dialog(spec);
    struct Case {
        const Table* table;
        bool osFlag;
        std::uint32_t code;
        int dx, dy;
    };
    // Codes 10, 1034 and 3082 share the low byte 0x0A, as 1046 and 2070 share 0x16, so a match on
    // the low byte alone would fail here.
    const Case cases[] = {
        {TableOf(TwoTerms), false, 10, 10, 3},   {TableOf(TwoTerms), true, 10, 20, 3},
        {TableOf(TwoTerms), false, 3082, 50, 3}, {TableOf(TwoTerms), true, 3082, 60, 3},
        {TableOf(TwoTerms), true, 1034, 20, 3},  {TableOf(OneTerm), true, 2070, 15, 0},
        {TableOf(OneTerm), false, 1046, -5, 0},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, because the dialog keeps the sizes left by earlier ones.
        const RECT before = dialog.ClientRectOf(1836), other = dialog.ClientRectOf(1837);
        Context context(dialog.hwnd(), c.osFlag, c.code);
        RunRoutine(context, c.table);
        const RECT after = dialog.ClientRectOf(1836);
        EXPECT_EQ(after, (RECT{before.left, before.top, before.right + c.dx, before.bottom + c.dy}))
            << "OS flag " << c.osFlag << ", code " << c.code;
        // OneTerm names 1836 alone, so 1837 must keep its width there.
        const bool both = c.table == TableOf(TwoTerms);
        const RECT otherAfter = dialog.ClientRectOf(1837);
        EXPECT_EQ(otherAfter.right - other.right, both ? c.dx : 0) << "code " << c.code;
    }
}

}  // namespace
