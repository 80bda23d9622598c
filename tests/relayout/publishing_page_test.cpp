// The Publishing page (template 1075): every row of its three tables, checked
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
#include "PublishingPageRows.inc"
};

constexpr unsigned kTemplate = 1075;
constexpr int kIndexTabMedia = 61003;

// "boxes (dx, g; a, b, c, d)" written out as the eight steps it stands for.
std::string ExpandBoxes(const std::string& row) {
    return abbreviation::Expand(row, "boxes", {"dx", "g", "a", "b", "c", "d"}, tablecheck::RowFor(kRows, "boxes", 0));
}

struct Case {
    std::string table;  // "default", "A", "B"
    unsigned code;
    bool languageOverride;     // byte 252 of the option record
    std::uint16_t hostLanguage;  // CHostDriverContext::GetLanguageCode
};

std::string Describe(const Case& c) {
    return c.table + " code " + std::to_string(c.code) +
           (c.languageOverride ? " override, strings language " + std::to_string(c.hostLanguage) : "");
}

std::string WordsFor(const Case& c) {
    std::string words = tablecheck::RowFor(kRows, "entry", 0);
    if (c.table == "default") words += std::string(". ") + tablecheck::RowFor(kRows, "entry-default", 0);
    if (const char* row = tablecheck::RowFor(kRows, c.table, c.code)) words += std::string(". ") + ExpandBoxes(row);
    return words;
}

rowmodel::Model ModelFor(const Case& c, const tablecheck::Environment& env) {
    rowmodel::Model model;
    model.wholeCode = c.code;
    model.predicate = [c, env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p == "small screen") return env.smallScreen;
        if (p == "the language override is set and the strings language differs") {
            return c.languageOverride && c.hostLanguage != c.code;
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
    // The index-tab media box 61003 is a plain control here: Wine drops a
    // drop-down minimum narrower than the one a box has, so its widths are
    // read from the messages it gets instead.
    layout.combos = {1128, 1337, 1405};
    return layout;
}

void Configure(const Case& c, fake::FakeHost& host) {
    host.layoutLanguageCode = c.code;
    host.variantA = c.table == "A";
    host.variantB = c.table == "B";
    host.languageCode = c.hostLanguage;
    if (c.languageOverride) host.SetLanguageOverride(c.hostLanguage);
}

int CallsTo(const fake::FakeHost& host, int driverSlot) {
    return static_cast<int>(std::count(host.calls().begin(), host.calls().end(), fake::Driver(driverSlot)));
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    // Codes without a row in some tables; a Finnish code with upper bits.
    for (unsigned c : {2u, 10u, 26u, 1035u, 0x1E000Bu}) codes.push_back(c);
    return codes;
}

TEST(PublishingPage, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    stepcalls::Recorder calls(page.hwnd(), {kIndexTabMedia});
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : Codes()) {
            std::vector<Case> cases{{table, code, false, 9}};
            if ((code & 0xFF) == 11) {
                // The override byte, then the strings language the same as
                // the whole layout code or not (16 bits against 32).
                cases.push_back({table, code, true, static_cast<std::uint16_t>(code)});
                cases.push_back({table, code, true, static_cast<std::uint16_t>(code == 11 ? 1035 : 11)});
            }
            for (const Case& c : cases) {
                fake::FakeHost host;
                Configure(c, host);
                const rowmodel::Model model = ModelFor(c, env);
                const std::string words = WordsFor(c);
                int dropWidth = 0;
                calls.Clear();
                const bool ok = page.Check(kTemplate, host, [&](rowmodel::Geometry& g) {
                    model.Apply(words, g);
                    dropWidth = g.dropWidth.at(kIndexTabMedia);
                }, Describe(c));
                if (!ok) return;
                // 200 on every call, before the variant choice; then the row's.
                const std::vector<int> sent = calls.DropWidths(kIndexTabMedia);
                ASSERT_FALSE(sent.empty()) << Describe(c);
                EXPECT_EQ(sent.front(), 200) << Describe(c);
                EXPECT_EQ(sent.back(), dropWidth) << Describe(c);
                EXPECT_LE(sent.size(), 2u) << Describe(c);
                // The strings language is asked by AttachHost without the
                // override, and with it only by the variant-B Finnish row.
                const bool rowAsks = c.languageOverride && c.table == "B" && (code & 0xFF) == 11;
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

// Each step is its own call, also when several move one control: the index-tab
// box's width is set twice for English, Greek moves 1989 three times.
TEST(PublishingPage, RepeatedStepsAreSeparateCalls) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    stepcalls::Recorder calls(page.hwnd(), {kIndexTabMedia, 1989});
    struct Expected {
        const char* table;
        unsigned code;
        std::vector<int> dropWidths;
        int moves1989;
    };
    const Expected cases[] = {
        {"default", 9, {200, 150}, 0},  {"A", 9, {200}, 0},     {"B", 9, {200}, 0},
        {"default", 3, {200, 160}, 0},  {"default", 8, {200}, 3}, {"A", 8, {200}, 1},
        {"B", 8, {200}, 1},             {"B", 25, {200}, 1},    {"A", 0, {200}, 0},
    };
    for (const Expected& e : cases) {
        const Case c{e.table, e.code, false, 9};
        fake::FakeHost host;
        Configure(c, host);
        calls.Clear();
        if (!page.Check(kTemplate, host, ModelFor(c, env), WordsFor(c), Describe(c))) return;
        EXPECT_EQ(calls.DropWidths(kIndexTabMedia), e.dropWidths) << Describe(c);
        EXPECT_EQ(calls.Resizes(1989), e.moves1989) << Describe(c);
    }
}

}  // namespace
