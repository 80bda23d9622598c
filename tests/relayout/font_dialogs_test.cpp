// The font dialogs: Font Settings (template 1159) and Font Substitution
// (template 374). Every row of their six tables, checked against the row
// model on one dialog holding every control the rows name.
//
// The OS flag and the system language come from the Wine prefix and locale
// of the run; the Korean and Thai rows ask for the system language.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "HostCalls.h"
#include "TableCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "FontDialogsRows.inc"
};

// A variant row that starts with another table's row: "the Korean steps of
// the own table, then STEPS".
std::string Resolve(const std::string& ownTable, const std::string& row, unsigned code) {
    static const std::regex takeOver(R"(^the \w+ steps of the own table, then (.*)$)");
    std::smatch m;
    if (!std::regex_match(row, m, takeOver)) return row;
    const char* own = tablecheck::RowFor(kRows, ownTable, code);
    return std::string(own != nullptr ? own : "") + "; " + m[1].str();
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    // English and Japanese have no row in any table; 1034 and 1033 are the
    // bare codes beside 3082 and the system language 1033.
    for (unsigned c : {9u, 17u, 1033u, 1034u, 1041u}) codes.push_back(c);
    return codes;
}

tablecheck::Layout DialogLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    return layout;
}

TEST(FontDialogs, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(DialogLayout());
    rowmodel::Model model;
    for (unsigned templateId : {1159u, 374u}) {
        const std::string own = std::to_string(templateId);
        for (const std::string& table : {own, own + " A", own + " B"}) {
            for (unsigned code : Codes()) {
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                // Variant A wins when the host answers yes to both.
                host.variantA = table == own + " A";
                host.variantB = table != own;
                model.wholeCode = code;
                model.predicate = [env](const std::string& p) -> bool {
                    if (p == "the OS flag is set") return env.osFlag;
                    if (p.rfind("the system language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(23));
                    ADD_FAILURE() << "unknown condition: " << p;
                    return false;
                };
                const char* row = tablecheck::RowFor(kRows, table, code);
                const std::string words = row != nullptr ? Resolve(own, row, code) : std::string();
                if (!page.Check(templateId, host, model, words, table + " code " + std::to_string(code))) return;
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// The routines read the context only: whatever the code and the variant,
// they ask the host nothing beyond the fill.
TEST(FontDialogs, AskTheHostNothingBeyondTheFill) {
    for (unsigned templateId : {1159u, 374u}) {
        for (int variant = 0; variant < 3; ++variant) {
            for (unsigned code : {9u, 18u, 30u, 3082u}) {
                fake::FakeHost host, fillOnly;
                for (fake::FakeHost* h : {&host, &fillOnly}) {
                    h->layoutLanguageCode = code;
                    h->variantA = variant == 1;
                    h->variantB = variant == 2;
                }
                EXPECT_EQ(hostcalls::Of(templateId, host), hostcalls::Of(hostcalls::kNoRoutine, fillOnly))
                    << templateId << " variant " << variant << " code " << code;
            }
        }
    }
}

}  // namespace
