// The Custom Print Quality dialog (1157): every row of its three tables,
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
#include "CustomPrintQualityRows.inc"
};

TEST(CustomPrintQuality, EveryRowOfEveryTable) { tablecheck::CheckOwnAndVariantTables(1157, kRows, {}); }

// A few rows worked out by hand from the dialog's prose.
TEST(CustomPrintQuality, RowsWorkedOutByHand) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    auto width = [](rowmodel::Geometry& g, int id, int by) { g.controls.at(id).right += by; };
    // Korean, own table and variant B: on a 1042 system the three headings
    // end 6, 20 and 10 pixels wider; elsewhere 16, 50 and 20.
    for (bool variantB : {false, true}) {
        fake::FakeHost host;
        host.layoutLanguageCode = 18;
        host.variantB = variantB;
        const bool korean = env.systemLanguage == 1042;
        ASSERT_TRUE(page.Check(1157, host, [&](rowmodel::Geometry& g) {
            width(g, 1701, korean ? 6 : 16);
            width(g, 1702, korean ? 20 : 50);
            width(g, 1703, korean ? 10 : 20);
            width(g, 1698, 20);
            width(g, 1699, 20);
            g.controls.at(4123).left += 10;
            g.controls.at(4123).right -= 2;
            g.controls.at(4124).left += 13;
            g.controls.at(4124).right -= 2;
        }, variantB ? "variant B Korean" : "own Korean"));
    }
    // Spanish: only the whole code 3082 widens the two "Off*" buttons.
    for (unsigned code : {3082u, 1034u, 10u}) {
        fake::FakeHost host;
        host.layoutLanguageCode = code;
        ASSERT_TRUE(page.Check(1157, host, [&](rowmodel::Geometry& g) {
            if (env.osFlag) width(g, 1702, 10);
            if (code == 3082) {
                width(g, 1698, 5);
                width(g, 1699, 5);
            }
        }, "own Spanish " + std::to_string(code)));
    }
}

}  // namespace
