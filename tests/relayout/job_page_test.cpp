// The Job page (template 1076): every row of its three tables, checked
// against the row model on a page holding every control the rows name, in
// the Wine configurations whose conditions the rows ask for.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Abbreviation.h"
#include "FakeHost.h"
#include "StepCalls.h"
#include "TableCheck.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "JobPageRows.inc"
};

constexpr unsigned kTemplate = 1076;

// The row a table runs: the Portuguese rows of a whole code first.
const char* RowFor(const std::string& table, unsigned code) {
    if ((code & 0xFF) == 22) {
        for (const tablecheck::RowText& r : kRows) {
            if (table == r.table && r.code == static_cast<int>(code)) return r.steps;
        }
    }
    return tablecheck::RowFor(kRows, table, code);
}

std::string ExpandLift(const std::string& row) {
    return abbreviation::Expand(row, "lift", {"a", "b", "c", "d"}, tablecheck::RowFor(kRows, "lift", 0));
}

struct Case {
    std::string table;  // "default", "A", "B"
    unsigned code;
    std::uint8_t uiState;
    bool languageOverride;       // byte 252 of the option record
    std::uint16_t hostLanguage;  // CHostDriverContext::GetLanguageCode
};

std::string Describe(const Case& c) {
    return c.table + " code " + std::to_string(c.code) + (c.uiState ? " ui-state" : "") +
           (c.languageOverride ? " override, strings language " + std::to_string(c.hostLanguage) : "");
}

std::string WordsFor(const Case& c) {
    std::string words = c.table == "default" ? tablecheck::RowFor(kRows, "entry-default", 0) : "";
    if (const char* row = RowFor(c.table, c.code)) words += (words.empty() ? "" : ". ") + ExpandLift(row);
    return words;
}

rowmodel::Model ModelFor(const Case& c, const tablecheck::Environment& env) {
    rowmodel::Model model;
    model.wholeCode = c.code;
    model.predicate = [c, env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p == "the OS flag is clear") return !env.osFlag;
        if (p == "small screen") return env.smallScreen;
        if (p == "the UI-state flag is set") return c.uiState != 0;
        if (p == "the language override is set and the strings language differs") {
            return c.languageOverride && c.hostLanguage != c.code;
        }
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    return model;
}

tablecheck::Layout PageLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.combos = {1128, 1337};
    return layout;
}

void Configure(const Case& c, fake::FakeHost& host) {
    host.layoutLanguageCode = c.code;
    host.variantA = c.table == "A";
    host.variantB = c.table == "B";
    host.layoutFlag = c.uiState;
    host.languageCode = c.hostLanguage;
    if (c.languageOverride) host.SetLanguageOverride(c.hostLanguage);
}

int CallsTo(const fake::FakeHost& host, int driverSlot) {
    return static_cast<int>(std::count(host.calls().begin(), host.calls().end(), fake::Driver(driverSlot)));
}

TEST(JobPage, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    // English and codes without a row in the variant tables; upper bits on
    // Finnish and Portuguese codes.
    for (unsigned c : {2u, 9u, 26u, 1035u, 0x1E000Bu, 0x0C16u, 0x10416u}) codes.push_back(c);
    // The Portuguese whole codes are row codes here too: once each.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : codes) {
            std::vector<Case> cases{{table, code, 0, false, 9}};
            const unsigned low = code & 0xFF;
            if (cases[0].table == "B" && (low == 1 || low == 13)) cases.push_back({table, code, 0x01, false, 9});
            if (low == 11) {
                cases.push_back({table, code, 0, true, static_cast<std::uint16_t>(code)});
                cases.push_back({table, code, 0, true, static_cast<std::uint16_t>(code == 11 ? 1035 : 11)});
            }
            for (const Case& c : cases) {
                fake::FakeHost host;
                Configure(c, host);
                if (!page.Check(kTemplate, host, ModelFor(c, env), WordsFor(c), Describe(c))) return;
                // The strings language: asked by AttachHost without the
                // override; with it only by the Finnish rows of the default
                // and variant-B tables.
                const bool rowAsks = c.languageOverride && c.table != "A" && low == 11;
                EXPECT_EQ(CallsTo(host, 92), c.languageOverride ? (rowAsks ? 1 : 0) : 1) << Describe(c);
                fake::Calls expected = stepcalls::FillCalls(page.hwnd(), [&](fake::FakeHost& h) { Configure(c, h); });
                if (rowAsks) expected.push_back(fake::Driver(92));
                EXPECT_EQ(host.calls(), expected) << Describe(c) << ": " << fake::ToString(host.calls());
                if (::testing::Test::HasFailure()) return;  // one clear failure beats hundreds
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

}  // namespace
