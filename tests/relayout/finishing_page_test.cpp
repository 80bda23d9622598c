// The Finishing page (templates 1073, 11152 and 11200): every row of its
// three tables, through the export, checked against the row model on a
// property page holding every control the rows name.
//
// The Windows conditions (OS version, small screen, system language) come
// from the Wine prefix and locale the run is registered for; the host's
// (variant, UI-state flag) from the fake host.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeHost.h"
#include "PageCases.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "FinishingPageRows.inc"
};

tablecheck::Layout PageLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.combos = {1128, 1129, 5148, 5152};
    layout.comboWidth = 40;  // about 60 pixels: below the narrowest drop width (80)
    layout.child = true;
    return layout;
}

void RunCases(tablecheck::Page& page, const std::vector<unsigned>& codes, const char* const* tables,
              std::size_t ntables) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    rowmodel::Model model;
    windowscalls::Record();
    const unsigned ids[] = {1073, 11152, 11200};
    int n = 0;
    for (std::size_t t = 0; t < ntables; ++t) {
        const std::string table = tables[t];
        for (unsigned code : codes) {
            for (const pagecases::HostConditions& h : pagecases::HostCasesFor(table, code)) {
                fake::FakeHost host;
                pagecases::Configure(host, table, code, h);
                int asks = 0;
                pagecases::SetPredicate(model, env, code, h, asks);
                // The system language is asked each time a row reaches its
                // test, and nowhere else.
                int systemAsks = 0;
                model.predicate = [tested = model.predicate, &systemAsks](const std::string& p) {
                    if (p.rfind("the system default language is ", 0) == 0) ++systemAsks;
                    return tested(p);
                };
                windowscalls::Clear();
                const unsigned id = ids[n++ % 3];
                const std::string what = pagecases::Describe(table, code, h) + " template " + std::to_string(id);
                if (!page.Check(id, host, model, pagecases::WordsFor(kRows, table, code), what)) return;
                // No table asks the host anything.
                EXPECT_EQ(pagecases::TableCalls(host), fake::Calls()) << what;
                EXPECT_EQ(windowscalls::Count(windowscalls::Fn::GetSystemDefaultLangID), systemAsks) << what;
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// The three template ids run the same tables: the cases take them in turn.
TEST(FinishingPage, EveryRowOfEveryTable) {
    tablecheck::Page page(PageLayout());
    const char* const tables[] = {"default", "A", "B"};
    RunCases(page, pagecases::Codes(kRows), tables, 3);
    std::printf("%d cases\n", page.cases());
}

// On a page as the Finishing templates have it (no control 5124 or 1947) the
// rows that end on 5124 or move 1947 move nothing more: variant A's
// Traditional Chinese row on a small screen with the OS flag set leaves 5123
// where its first step put it.
TEST(FinishingPage, StepsOnControlsNoTemplateHasMoveNothing) {
    tablecheck::Layout layout = PageLayout();
    layout.ids.erase(5124);
    layout.ids.erase(1947);
    tablecheck::Page page(layout);
    const char* const tables[] = {"default", "A", "B"};
    RunCases(page, {192, 193, 0x0404, 0x0804}, tables, 3);
}

// The page's worked examples: the sheet-count step for every table; the
// small-screen pair of the entry routine and the Korean and Chinese rows'
// arithmetic after it; the variant-A rows that move 5123 and shorten 61362 on
// every screen; the regional Portuguese rows; Japanese under its own system
// language.
TEST(FinishingPage, WorkedExamples) {
    using pagecases::Change;
    const tablecheck::Layout layout = PageLayout();
    tablecheck::Page page(layout);
    const Change grow1872{1872, 0, 0, 17, 2}, move1873{1873, 0, 1, 0, 1};
    const Change smallPair61362{61362, 0, 0, 0, -35};
    const std::vector<pagecases::Example> examples = {
        // table, code, small, os, system language, UI-state, changes, nothing else
        {"default", 9, 0, -1, 0, 0, {grow1872, move1873, {5212, 0, 0, 10, 0}}, true},
        {"A", 9, -1, -1, 0, 0, {grow1872, move1873, {5212, 0, 0, 10, 0}}, true},
        {"B", 9, -1, -1, 0, 0, {grow1872, move1873, {5212, 0, 0, 10, 0}}, true},
        {"default", 0, 1, -1, 0, 0, {grow1872, move1873, {5123, 0, -35, 0, -35}, smallPair61362}, true},
        {"default", 255, 0, -1, 0, 0, {grow1872, move1873}, true},
        {"B", 2, -1, -1, 0, 0, {grow1872, move1873}, true},
        {"A", 2, -1, -1, 0, 0, {grow1872, move1873}, true},
        {"default", 18, 1, 1, 0, 0, {{0, 0, 0, 0, 30}, {5123, -2, -2, -2, -2}, smallPair61362}, false},
        {"default", 18, 1, 0, 0, 0, {{0, 0, 0, 0, 30}, {5123, -7, -9, -7, -9}, smallPair61362}, false},
        {"default", 18, 0, -1, 0, 0, {{0, 0, 0, 0, 30}, {5123, -7, 30, -7, 30}, {61362, 0, 0, 0, 0}}, false},
        {"default", 192, 1, 1, 0, 0, {{5123, 0, -2, 0, -2}}, false},
        {"default", 192, 1, 0, 0, 0, {{5123, 0, -38, 0, -38}}, false},
        {"default", 193, 1, 0, 0, 0, {{5123, 0, -41, 0, -41}}, false},
        {"A", 193, 1, 1, 0, 0, {{5123, 0, -41, 0, -41}, {5124, 0, 51, 0, 51}}, false},
        {"A", 193, 1, 0, 0, 0, {{5123, 0, -47, 0, -47}, {5124, 0, 0, 0, 0}}, false},
        {"A", 1, 0, -1, 0, 0, {{5123, 0, -35, 0, -37}, smallPair61362}, false},
        {"A", 13, 0, -1, 0, 0, {{5123, 0, -35, 0, -37}, smallPair61362}, false},
        {"A", 7, 0, -1, 0, 0, {{5123, 0, 0, 0, 0}, smallPair61362}, false},
        {"A", 19, 0, -1, 0, 0, {{5123, 0, 0, 0, 0}, smallPair61362}, false},
        {"B", 1, -1, -1, 0, 0x01, {grow1872, move1873, {5123, 0, -25, 0, -25}}, true},
        {"B", 13, -1, -1, 0, 0, {grow1872, move1873}, true},
        {"default", 2070, -1, -1, 0, 0, {{5150, 0, 0, 0, 5}, {5212, 0, 0, 4, 0}}, false},
        {"default", 1046, -1, -1, 0, 0, {{5150, 0, 0, 0, 0}, {5212, 0, 0, 10, 0}}, false},
        {"default", 17, -1, -1, 0x0411, 0, {{5209, 0, 0, -10, 0}, {5208, 0, 0, -10, 0}, {5212, 0, 0, -8, 0}, {5214, 0, 0, -12, 0}}, false},
        {"B", 17, -1, -1, 0x0411, 0, {{5209, 0, 0, -10, 0}, {5208, 0, 0, -10, 0}, {5212, 0, 0, -8, 0}, {5214, 0, 0, -12, 0}}, false},
        {"A", 17, -1, -1, 0x0411, 0, {{5212, 0, 0, 2, 0}, {5214, 0, 0, 0, 0}}, false},
    };
    pagecases::CheckExamples(page, layout.ids, 1073, examples);
}

}  // namespace
