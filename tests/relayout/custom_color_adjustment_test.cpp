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
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "CustomColorAdjustmentRows.inc"
};

TEST(CustomColorAdjustment, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.combos = {1128};
    tablecheck::Page page(layout);
    rowmodel::Model model;
    model.thenEndsTheChoice = true;  // these tables' reading of a lowercase "then"
    model.predicate = [env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p.rfind("the system language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(23));
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    windowscalls::Record();
    for (unsigned code : tablecheck::CodesOf(kRows)) {
        for (const char* table : {"default", "A", "B"}) {
            fake::FakeHost host;
            host.layoutLanguageCode = code;
            host.variantA = std::string(table) == "A";
            host.variantB = std::string(table) == "B";
            model.wholeCode = code;
            const char* row = tablecheck::RowFor(kRows, table, code);
            const std::string what = std::string(table) + " code " + std::to_string(code);
            windowscalls::Clear();
            if (!page.Check(168, host, model, row ? row : "", what)) return;
            // The system language is asked where a row tests it, and only there.
            ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetSystemDefaultLangID),
                      windowscalls::Occurrences(row ? row : "", "the system language"))
                << what;
            ASSERT_EQ(tablecheck::RoutineCalls(host), fake::Calls{}) << what;
        }
    }
    std::printf("%d cases\n", page.cases());
}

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
