// The Screen Settings dialog (template 919): every row of its three tables,
// checked against the row model on a dialog holding every control the rows
// name. The OS flag comes from the Wine prefix of the run.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "HostCalls.h"
#include "TableCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "ScreenSettingsRows.inc"
};

// The row a table runs; a variant row "as in the own table" is the own
// table's row of the code.
std::string RowOf(const std::string& table, unsigned code) {
    const char* row = tablecheck::RowFor(kRows, table, code);
    if (row != nullptr && std::string(row) == "as in the own table") row = tablecheck::RowFor(kRows, "919", code);
    return row != nullptr ? row : "";
}

rowmodel::Model ModelFor(unsigned code, const tablecheck::Environment& env) {
    rowmodel::Model model;
    model.wholeCode = code;
    model.predicate = [env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    return model;
}

void SetTable(fake::FakeHost& host, const std::string& table) {
    host.variantA = table == "919 A";
    host.variantB = table == "919 B";
}

TEST(ScreenSettings, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    for (unsigned c : {9u, 17u, 20u, 41u, 1033u}) codes.push_back(c);  // no row in the own table
    for (const char* table : {"919", "919 A", "919 B"}) {
        for (unsigned code : codes) {
            fake::FakeHost host;
            host.layoutLanguageCode = code;
            SetTable(host, table);
            if (!page.Check(919, host, ModelFor(code, env), RowOf(table, code),
                            std::string(table) + " code " + std::to_string(code))) {
                return;
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// Template 919 has no 1014 and no 1034: the steps on them change nothing and
// the steps after them still run.
TEST(ScreenSettings, StepsOnAbsentControlsDoNotStopTheRow) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.ids.erase(1014);
    layout.ids.erase(1034);
    tablecheck::Page page(layout);
    for (const char* table : {"919", "919 A", "919 B"}) {
        for (unsigned code : {25u, 2u, 3u}) {  // Russian names 1014 early, Bulgarian and Catalan late
            fake::FakeHost host;
            host.layoutLanguageCode = code;
            SetTable(host, table);
            if (!page.Check(919, host, ModelFor(code, env), RowOf(table, code),
                            std::string(table) + " code " + std::to_string(code))) {
                return;
            }
        }
    }
}

// The routines read the context only: whatever the code and the variant,
// they ask the host nothing beyond the fill.
TEST(ScreenSettings, AsksTheHostNothingBeyondTheFill) {
    for (const char* table : {"919", "919 A", "919 B"}) {
        for (unsigned code : {9u, 10u, 20u}) {
            fake::FakeHost host, fillOnly;
            for (fake::FakeHost* h : {&host, &fillOnly}) {
                h->layoutLanguageCode = code;
                SetTable(*h, table);
            }
            EXPECT_EQ(hostcalls::Of(919, host), hostcalls::Of(hostcalls::kNoRoutine, fillOnly)) << table << " code " << code;
        }
    }
}

}  // namespace
