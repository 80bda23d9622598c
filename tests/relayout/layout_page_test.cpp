// The Layout page (templates 1072 and 11223): every row of its three tables,
// through the export, checked against the row model on a property page
// holding every control the rows name.
//
// The Windows conditions (OS version, small screen) come from the Wine
// prefix the run is registered for; the host's (variant, UI-state flag,
// language override) from the fake host.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeHost.h"
#include "Module.h"
#include "PageCases.h"
#include "TableCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "LayoutPageRows.inc"
};

tablecheck::Layout PageLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.ids.insert(5204);
    layout.combos = {1128, 1954, 1955, 11337};
    layout.texts[1526] = L"Scaling of the printed page";  // fitted by the Thai rows
    layout.child = true;
    return layout;
}

// 1072 and 11223 run the same tables: the cases alternate between them.
TEST(LayoutPage, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    rowmodel::Model model;
    model.textWidth = [&page](int id) { return page.TextWidth(id); };
    int n = 0;
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : pagecases::Codes(kRows)) {
            for (const pagecases::HostConditions& h : pagecases::HostCasesFor(table, code)) {
                fake::FakeHost host;
                pagecases::Configure(host, table, code, h);
                int asks = 0;
                pagecases::SetPredicate(model, env, code, h, asks);
                const unsigned id = (n++ % 2) ? 11223 : 1072;
                const std::string what = pagecases::Describe(table, code, h) + " template " + std::to_string(id);
                if (!page.Check(id, host, model, pagecases::WordsFor(kRows, table, code), what)) return;
                // The strings language is asked where the rows say, through the
                // stored driver context, and nothing else.
                EXPECT_EQ(pagecases::TableCalls(host), fake::Calls(static_cast<std::size_t>(asks), fake::Driver(92))) << what;
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// The strings language is asked only in the German, Norwegian and Polish
// rows of the default table, and only when the override byte is set.
TEST(LayoutPage, OverrideRowsAskTheHostOnlyWithTheByteSet) {
    tablecheck::Page page(PageLayout());
    struct Case {
        const char* table;
        unsigned code;
        bool byte;
        std::size_t asks;
    };
    const Case cases[] = {
        {"default", 7, true, 1},  {"default", 7, false, 0},  {"default", 20, true, 1}, {"default", 21, true, 1},
        {"default", 1031, true, 1}, {"default", 9, true, 0}, {"A", 7, true, 0},         {"B", 21, true, 0},
    };
    for (const Case& c : cases) {
        fake::FakeHost host;
        pagecases::HostConditions h;
        h.overrideByte = c.byte;
        h.stringsLanguage = 7;
        pagecases::Configure(host, c.table, c.code, h);
        ASSERT_EQ(qz::ExportsByOrdinal().ReLayOutDlg_Controls(page.hwnd(), 1072, host.ui()), 0);
        EXPECT_EQ(pagecases::TableCalls(host).size(), c.asks) << c.table << " " << c.code;
    }
}

// The page's worked examples: the scaling pair's step for every table, in
// its right-to-left form for Farsi; the small-screen pair of the entry
// routine only; the fit of the Thai rows; the regional Portuguese rows.
TEST(LayoutPage, WorkedExamples) {
    using pagecases::Change;
    const tablecheck::Layout layout = PageLayout();
    tablecheck::Page page(layout);
    const Change leftToRight1527{1527, 28, 0, 28, 4}, leftToRight1508{1508, 0, 0, 28, 4};
    const Change rightToLeft1527{1527, -35, 0, -35, 4}, rightToLeft1508{1508, -35, 0, -5, 4};
    const std::vector<pagecases::Example> examples = {
        // table, code, small, os, system language, UI-state, changes, nothing else
        {"default", 9, 0, -1, 0, 0,
         {leftToRight1527, leftToRight1508, {1342, 0, 0, -10, 0}, {1526, 0, 0, -10, 0}, {1343, 0, 0, -10, 0}}, true},
        {"default", 41, 0, -1, 0, 0, {rightToLeft1527, rightToLeft1508}, true},
        {"A", 41, -1, -1, 0, 0, {rightToLeft1527, rightToLeft1508}, true},
        {"B", 41, -1, -1, 0, 0, {rightToLeft1527, rightToLeft1508}, true},
        {"default", 0, 1, -1, 0, 0, {leftToRight1527, leftToRight1508, {5123, 0, -35, 0, -35}, {1962, 0, 0, 0, -35}}, true},
        {"A", 0, 1, -1, 0, 0, {leftToRight1527, leftToRight1508}, true},
        {"B", 255, 1, -1, 0, 0, {leftToRight1527, leftToRight1508}, true},
        {"A", 193, 1, -1, 0, 0, {{5123, 0, -13, 0, -13}, {1962, 0, 0, 0, 0}}, false},
        {"B", 9, -1, -1, 0, 0, {{5124, 0, 105, 0, 105}}, false},
        {"default", 30, -1, -1, 0, 0, {{1526, 0, 0, 0, 0, 28 - 20}}, false},
        {"B", 30, -1, -1, 0, 0, {{1526, 0, 0, 0, 0, 28 - 20}}, false},
        {"default", 1046, -1, -1, 0, 0, {{1016, 0, 0, 36, 0}, {1342, 0, 0, 0, 0}}, false},
        {"default", 2070, -1, -1, 0, 0, {{1016, 0, 0, 0, 0}, {1342, 0, 0, -5, 0}}, false},
        {"B", 1 + 0x0400, -1, -1, 0, 0x10, {{5204, -40, -25, -40, -25}}, false},
        {"B", 13, -1, -1, 0, 0, {{5204, -130, -25, -130, -25}}, false},
    };
    pagecases::CheckExamples(page, layout.ids, 1072, examples);
}

}  // namespace
