// The Quick Print page (template 11138): its one table, checked row by row
// against the row model on a page holding every control the rows name, with
// no variant and with each variant flag.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "StepCalls.h"
#include "TableCheck.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "QuickPrintPageRows.inc"
};

constexpr unsigned kTemplate = 11138;

struct Case {
    char variant;  // 0, 'A' or 'B'
    unsigned code;
};

std::string Describe(const Case& c) {
    return std::string(c.variant ? "variant " : "no variant") + (c.variant ? std::string(1, c.variant) : "") +
           " code " + std::to_string(c.code);
}

// The routine's two first steps, then the row of the code.
std::string WordsFor(const Case& c) {
    std::string words = tablecheck::RowFor(kRows, "step1", c.code);
    if (const char* step2 = tablecheck::RowFor(kRows, "step2", c.code)) words += std::string(". ") + step2;
    if (const char* row = tablecheck::RowFor(kRows, "default", c.code)) words += std::string(". ") + row;
    return words;
}

rowmodel::Model ModelFor(const Case& c, const tablecheck::Environment& env) {
    rowmodel::Model model;
    model.wholeCode = c.code;
    model.predicate = [c, env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p == "small screen") return env.smallScreen;
        if (p == "no variant") return c.variant == 0;
        if (p == "the variant-A flag is set") return c.variant == 'A';
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    return model;
}

tablecheck::Layout PageLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    return layout;
}

void Configure(const Case& c, fake::FakeHost& host) {
    host.layoutLanguageCode = c.code;
    host.variantA = c.variant == 'A';
    host.variantB = c.variant == 'B';
}

TEST(QuickPrintPage, EveryRowWithEachVariant) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    // Codes without a row (Danish has one only in step 2).
    for (unsigned c : {1u, 3u, 5u, 9u, 20u, 21u, 30u, 0x0406u, 0x0412u, 0x0804u}) codes.push_back(c);
    for (char variant : {'\0', 'A', 'B'}) {
        for (unsigned code : codes) {
            const Case c{variant, code};
            fake::FakeHost host;
            Configure(c, host);
            if (!page.Check(kTemplate, host, ModelFor(c, env), WordsFor(c), Describe(c))) return;
            // The routine asks the host nothing of its own: the calls are
            // those of the fill alone, as for a template without a routine.
            EXPECT_EQ(host.calls(), stepcalls::FillCalls(page.hwnd(), [&](fake::FakeHost& h) { Configure(c, h); }))
                << Describe(c);
            if (::testing::Test::HasFailure()) return;  // one clear failure beats hundreds
        }
    }
    std::printf("%d cases\n", page.cases());
}

// Steps that cancel out are still made: the list 1149 and the Apply button
// 110 get one resize or move per step that names them.
TEST(QuickPrintPage, StepsThatCancelOutAreStillMade) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    stepcalls::Recorder calls(page.hwnd(), {1149, 110});
    const int small = env.smallScreen ? 1 : 0;
    struct Expected {
        Case c;
        int steps;  // on 1149, and as many on 110
    };
    const Expected cases[] = {
        {{0, 18}, 2 * small},  {{0, 192}, 2 * small}, {{0, 193}, 2 * small}, {{0, 9}, small},
        {{0, 17}, 2 * small},  {{'A', 17}, small},    {{'B', 17}, small},    {{'A', 18}, 1},
        {{'B', 18}, 0},        {{'A', 6}, 1},         {{'B', 6}, 0},         {{0, 6}, small},
        {{'A', 9}, 0},
    };
    for (const Expected& e : cases) {
        fake::FakeHost host;
        Configure(e.c, host);
        calls.Clear();
        if (!page.Check(kTemplate, host, ModelFor(e.c, env), WordsFor(e.c), Describe(e.c))) return;
        EXPECT_EQ(calls.Resizes(1149), e.steps) << Describe(e.c);
        EXPECT_EQ(calls.Resizes(110), e.steps) << Describe(e.c);
    }
}

}  // namespace
