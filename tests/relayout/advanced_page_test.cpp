// The Advanced page (template 1077): every row of its three tables, through
// the export, checked against the row model on a property page holding
// every control the rows name.
//
// The small screen comes from the Wine prefix the run is registered for;
// the host's conditions (variant, language override) from the fake host.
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
#include "AdvancedPageRows.inc"
};

tablecheck::Layout PageLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.child = true;  // the Korean rows grow the page itself
    return layout;
}

TEST(AdvancedPage, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    rowmodel::Model model;
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : pagecases::Codes(kRows)) {
            for (const pagecases::HostConditions& h : pagecases::HostCasesFor(table, code)) {
                fake::FakeHost host;
                pagecases::Configure(host, table, code, h);
                int asks = 0;
                pagecases::SetPredicate(model, env, code, h, asks);
                const std::string what = pagecases::Describe(table, code, h);
                if (!page.Check(1077, host, model, pagecases::WordsFor(kRows, table, code), what)) return;
                // The strings language is asked where the rows say, through the
                // stored driver context, and nothing else.
                EXPECT_EQ(pagecases::TableCalls(host), fake::Calls(static_cast<std::size_t>(asks), fake::Driver(92))) << what;
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// The rows with the override test, and some without, asked with the byte set
// and clear: the host hears of the strings language only from the former,
// and only with the byte set.
TEST(AdvancedPage, OverrideRowsAskTheHostOnlyWithTheByteSet) {
    tablecheck::Page page(PageLayout());
    struct Case {
        const char* table;
        unsigned code;
        bool byte;
        std::size_t asks;
    };
    const Case cases[] = {
        {"default", 6, true, 1}, {"default", 6, false, 0}, {"default", 29, true, 1}, {"default", 1030, true, 1},
        {"default", 3, true, 0}, {"A", 29, true, 1},        {"A", 6, true, 0},        {"A", 3, true, 0},
        {"B", 3, true, 1},       {"B", 5, true, 1},         {"B", 6, true, 1},        {"B", 29, true, 1},
        {"B", 20, true, 0},
    };
    for (const Case& c : cases) {
        fake::FakeHost host;
        pagecases::HostConditions h;
        h.overrideByte = c.byte;
        h.stringsLanguage = 6;
        pagecases::Configure(host, c.table, c.code, h);
        ASSERT_EQ(qz::ExportsByOrdinal().ReLayOutDlg_Controls(page.hwnd(), 1077, host.ui()), 0);
        EXPECT_EQ(pagecases::TableCalls(host).size(), c.asks) << c.table << " " << c.code;
    }
}

// The page's worked examples: the rule beside "Plug-ins" for English in
// every table; Farsi's row in the default table alone; the Korean page
// growing and 5124 on both screen sizes; the Traditional Chinese variants.
TEST(AdvancedPage, WorkedExamples) {
    using pagecases::Change;
    const tablecheck::Layout layout = PageLayout();
    tablecheck::Page page(layout);
    const Change rule9{5269, -10, 0, 0, 0};
    const Change page30{0, 0, 0, 0, 30};
    const std::vector<pagecases::Example> examples = {
        // table, code, small, os, system language, UI-state, changes, nothing else
        {"default", 9, 0, -1, 0, 0, {rule9}, true},
        {"default", 9, 1, -1, 0, 0, {rule9, {5124, 0, -35, 0, -35}, {61363, 0, 0, 0, -35}}, true},
        {"A", 9, -1, -1, 0, 0, {rule9}, true},
        {"B", 9, -1, -1, 0, 0, {rule9}, true},
        {"default", 41, 0, -1, 0, 0, {{5139, 10, 0, 0, 0}, {5269, 0, 0, 20, 0}}, true},
        {"A", 41, -1, -1, 0, 0, {}, true},
        {"B", 41, -1, -1, 0, 0, {}, true},
        {"B", 2, -1, -1, 0, 0, {}, true},
        {"default", 24, 0, -1, 0, 0, {}, true},
        {"default", 4, 0, -1, 0, 0, {}, true},
        {"default", 18, 1, -1, 0, 0, {page30, {5124, -2, -38, -2, -38}}, false},
        {"A", 18, 1, -1, 0, 0, {page30, {5124, -2, -36, -2, -36}}, false},
        {"B", 18, 1, -1, 0, 0, {page30, {5124, -2, -47, -2, -47}}, false},
        {"default", 18, 0, -1, 0, 0, {page30, {5124, 0, 0, 0, 0}}, false},
        {"A", 18, 0, -1, 0, 0, {page30, {5124, 0, -33, 0, -33}}, false},
        {"B", 18, 0, -1, 0, 0, {page30, {5124, 0, -44, 0, -44}}, false},
        {"A", 193, 1, -1, 0, 0, {{5124, 0, 5, 0, 5}}, false},
        {"A", 193, 0, -1, 0, 0, {{5124, 0, -36, 0, -36}}, false},
        {"B", 193, 0, -1, 0, 0, {{5124, 0, -21, 0, -21}}, false},
        {"B", 193, 1, -1, 0, 0, {{5124, 0, -24, 0, -24}}, false},
    };
    pagecases::CheckExamples(page, layout.ids, 1077, examples);
}

}  // namespace
