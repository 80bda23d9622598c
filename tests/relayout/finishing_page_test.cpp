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
                const unsigned id = ids[n++ % 3];
                const std::string what = pagecases::Describe(table, code, h) + " template " + std::to_string(id);
                if (!page.Check(id, host, model, pagecases::WordsFor(kRows, table, code), what)) return;
                // No table asks the host anything.
                EXPECT_EQ(pagecases::TableCalls(host), fake::Calls()) << what;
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

}  // namespace
