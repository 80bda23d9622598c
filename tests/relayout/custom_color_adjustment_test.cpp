// The Custom Color Adjustment dialog (168): every row of its three tables,
// checked against the row model on one dialog holding every control the
// rows name. The routines ask the host nothing.
//
// The OS flag and the system language come from the Wine prefix and locale
// of the run (default, winxp64, and the Japanese, Korean and Thai locales).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "OwnAndVariantTables.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "CustomColorAdjustmentRows.inc"
};

TEST(CustomColorAdjustment, EveryRowOfEveryTable) { tablecheck::CheckOwnAndVariantTables(168, kRows, {1128}); }

// A few rows worked out by hand from the dialog's prose.
TEST(CustomColorAdjustment, RowsWorkedOutByHand) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    auto width = [](rowmodel::Geometry& g, int id, int by) { g.controls.at(id).right += by; };
    auto height = [](rowmodel::Geometry& g, int id, int by) { g.controls.at(id).bottom += by; };
    auto left = [](rowmodel::Geometry& g, int id, int by) { g.controls.at(id).left += by; };
    // Own table, Korean: on a 1042 system 1558 and 1004 keep their widths
    // and 1008 keeps 5 of its 15 pixels; "Reset*" 8 widens by 35 always.
    {
        fake::FakeHost host;
        host.layoutLanguageCode = 18;
        const bool korean = env.systemLanguage == 1042;
        ASSERT_TRUE(page.Check(168, host, [&](rowmodel::Geometry& g) {
            if (!korean) {
                width(g, 1558, 35);
                width(g, 1004, 25);
            }
            width(g, 1008, korean ? 5 : 15);
            width(g, 8, 35);
        }, "own Korean"));
    }
    // Own table, English: nothing without the OS flag; with it "Hue
    // adjustment" widens by 5 and the sliders lose 5 on their left.
    {
        fake::FakeHost host;
        host.layoutLanguageCode = 9;
        ASSERT_TRUE(page.Check(168, host, [&](rowmodel::Geometry& g) {
            if (!env.osFlag) return;
            width(g, 1004, 5);
            for (int id : {1566, 1649, 1563, 1565}) left(g, id, 5);
        }, "own English"));
    }
    // Variant B, English: the OS-flag steps, then the 2-pixel heights.
    {
        fake::FakeHost host;
        host.layoutLanguageCode = 9;
        host.variantB = true;
        ASSERT_TRUE(page.Check(168, host, [&](rowmodel::Geometry& g) {
            if (env.osFlag) {
                width(g, 1004, 5);
                for (int id : {1566, 1649, 1563, 1565}) left(g, id, 5);
            }
            for (int id : {1017, 5141, 5142, 1009, 1564}) height(g, id, 2);
        }, "variant B English"));
    }
}

}  // namespace
