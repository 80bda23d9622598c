// The Device Settings page (template 199): every row of its three tables,
// checked against the row model on a page holding every control the rows
// name, in the Wine configurations whose conditions the rows ask for.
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
#include "DeviceSettingsPageRows.inc"
};

constexpr unsigned kTemplate = 199;

struct Case {
    std::string table;  // "default", "A", "B"
    unsigned code;
    bool languageOverride;       // byte 252 of the option record
    std::uint16_t hostLanguage;  // CHostDriverContext::GetLanguageCode
};

std::string Describe(const Case& c) {
    return c.table + " code " + std::to_string(c.code) +
           (c.languageOverride ? " override, strings language " + std::to_string(c.hostLanguage) : "");
}

std::string WordsFor(const Case& c) {
    const char* row = tablecheck::RowFor(kRows, c.table, c.code);
    if (row == nullptr) return "";
    return abbreviation::Expand(row, "memory-row shift", {"d"}, tablecheck::RowFor(kRows, "memory-row shift", 0));
}

rowmodel::Model ModelFor(const Case& c, const tablecheck::Environment& env) {
    rowmodel::Model model;
    model.wholeCode = c.code;
    model.predicate = [c, env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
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

TEST(DeviceSettingsPage, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    // Rows in one table only, and regional Catalan and Dutch codes.
    for (unsigned c : {9u, 26u, 27u, 39u, 42u, 1027u, 1043u}) codes.push_back(c);
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : codes) {
            const unsigned low = code & 0xFF;
            std::vector<Case> cases{{table, code, false, 9}};
            if (low == 3 || low == 19) {
                // The override byte, then the strings language the same as
                // the whole layout code or not (3 against 1027).
                const unsigned other = low == code ? code + 0x400 : low;
                cases.push_back({table, code, true, static_cast<std::uint16_t>(code)});
                cases.push_back({table, code, true, static_cast<std::uint16_t>(other)});
            }
            for (const Case& c : cases) {
                fake::FakeHost host;
                Configure(c, host);
                if (!page.Check(kTemplate, host, ModelFor(c, env), WordsFor(c), Describe(c))) return;
                // Only the Catalan rows (default, variant B) and variant B's
                // Dutch row ask for the strings language, and only with the
                // override byte set; without it AttachHost asks once.
                const bool rowAsks = c.languageOverride && ((c.table == "default" && low == 3) ||
                                                            (c.table == "B" && (low == 3 || low == 19)));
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
