// The Imaging page (template 1074): every row of its three tables, checked
// against the row model on a page holding every control the rows name, in
// the Wine configurations whose conditions the rows ask for.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "StepCalls.h"
#include "TableCheck.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "ImagingPageRows.inc"
};

constexpr unsigned kTemplate = 1074;

struct Case {
    std::string table;  // "default", "A", "B"
    unsigned code;
    std::uint8_t uiState;
    std::int32_t screenWidth, screenHeight;
};

std::string Describe(const Case& c) {
    return c.table + " code " + std::to_string(c.code) + (c.uiState ? " ui-state" : "") + " screen " +
           std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight);
}

// What the page runs for a case, in words: the entry routine's first step,
// for the default table its small-screen pair, then the table's row.
std::string WordsFor(const Case& c) {
    std::string words = tablecheck::RowFor(kRows, "entry", 0);
    if (c.table == "default") words += std::string(". ") + tablecheck::RowFor(kRows, "entry-default", 0);
    if (const char* row = tablecheck::RowFor(kRows, c.table, c.code)) words += std::string(". ") + row;
    return words;
}

rowmodel::Model ModelFor(const Case& c, const tablecheck::Environment& env) {
    rowmodel::Model model;
    model.wholeCode = c.code;
    model.ifInsideABranchNests = true;  // variant-B Portuguese: the screen test stands in its Otherwise
    model.predicate = [c, env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p == "small screen") return env.smallScreen;
        if (p == "the UI-state flag is set") return c.uiState != 0;
        if (p == "the screen is wider than 1280 or taller than 1024") {
            return c.screenWidth > 1280 || c.screenHeight > 1024;
        }
        if (p.rfind("the system default language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(31));
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    return model;
}

tablecheck::Layout PageLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.combos = {1517, 1128, 1080, 1077, 1021};
    return layout;
}

void Configure(const Case& c, fake::FakeHost& host) {
    host.layoutLanguageCode = c.code;
    host.variantA = c.table == "A";
    host.variantB = c.table == "B";
    host.layoutFlag = c.uiState;
    host.screenWidth = c.screenWidth;
    host.screenHeight = c.screenHeight;
}

int CallsTo(const fake::FakeHost& host, int driverSlot) {
    return static_cast<int>(std::count(host.calls().begin(), host.calls().end(), fake::Driver(driverSlot)));
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    // Codes with a row in no table, and whole codes with a Portuguese low byte.
    for (unsigned c : {9u, 26u, 29u, 0x0C16u, 0x10016u}) codes.push_back(c);
    return codes;
}

TEST(ImagingPage, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : Codes()) {
            std::vector<Case> cases{{table, code, 0, 1024, 768}};
            const unsigned low = code & 0xFF;
            if (cases[0].table == "B" && (low == 1 || low == 13)) cases.push_back({table, code, 0x20, 1024, 768});
            if (cases[0].table == "B" && low == 22) {
                // Width first; the height only when the width does not decide.
                for (auto [w, h] : {std::pair<int, int>{1281, 768}, {1280, 1025}, {1280, 1024}, {1600, 1200}}) {
                    cases.push_back({table, code, 0, w, h});
                }
            }
            for (const Case& c : cases) {
                fake::FakeHost host;
                Configure(c, host);
                if (!page.Check(kTemplate, host, ModelFor(c, env), WordsFor(c), Describe(c))) return;
                // The screen is asked only by variant-B Portuguese rows other
                // than 1046, and the height only when the width is 1280 or less.
                const bool asks = c.table == "B" && low == 22 && code != 1046;
                EXPECT_EQ(CallsTo(host, 213), asks ? 1 : 0) << Describe(c);
                EXPECT_EQ(CallsTo(host, 214), asks && c.screenWidth <= 1280 ? 1 : 0) << Describe(c);
                // and nothing else beyond the context's fill.
                fake::Calls expected = stepcalls::FillCalls(page.hwnd(), [&](fake::FakeHost& h) { Configure(c, h); });
                if (asks) expected.push_back(fake::Driver(213));
                if (asks && c.screenWidth <= 1280) expected.push_back(fake::Driver(214));
                EXPECT_EQ(host.calls(), expected) << Describe(c) << ": " << fake::ToString(host.calls());
                if (::testing::Test::HasFailure()) return;  // one clear failure beats hundreds
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// Arabic and Hebrew take back the entry routine's grow 5145 by (50, 0): two
// resizes of 5145 that leave it as it was, in every table.
TEST(ImagingPage, ArabicAndHebrewResize5145TwiceInEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    stepcalls::Recorder calls(page.hwnd(), {5145});
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : {1u, 13u, 0x0401u, 9u}) {
            const Case c{table, code, 0, 1024, 768};
            fake::FakeHost host;
            Configure(c, host);
            calls.Clear();
            const RECT before = page.current().controls.at(5145);
            if (!page.Check(kTemplate, host, ModelFor(c, env), WordsFor(c), Describe(c))) return;
            const bool takesBack = (code & 0xFF) != 9;
            EXPECT_EQ(calls.Resizes(5145), takesBack ? 2 : 1) << Describe(c);
            const RECT& after = page.current().controls.at(5145);
            EXPECT_EQ(after.right - before.right, takesBack ? 0 : 50) << Describe(c);
        }
    }
}

}  // namespace
