// The Administrator Settings dialog (template 312): every row of its three
// tables through the export, checked against the row model on a dialog that
// holds every control the rows name. The variant rows are written as changes
// to the default row; the changes model works them out.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ChangesModel.h"
#include "FakeHost.h"
#include "TableCheck.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "AdministratorSettingsRows.inc"
};

constexpr int kGetLanguageCodeSlot = 92;

// The row a table has for the code's low byte, or null (no fallback).
const char* OwnRow(const std::string& table, unsigned code) {
    for (const tablecheck::RowText& r : kRows) {
        if (table == r.table && r.code == static_cast<int>(code & 0xFFu)) return r.steps;
    }
    return nullptr;
}

// The table's row of every code without one of its own.
std::string OtherCodesRow(const std::string& table) {
    for (const tablecheck::RowText& r : kRows) {
        if (table == r.table && r.code == kOtherCodes) return r.steps;
    }
    return "";
}

std::string Or(const char* row) { return row != nullptr ? row : ""; }

// The language override as the host may answer it.
enum class Override { Off, SameLanguage, OtherLanguage };

struct Case {
    std::string table;  // "default", "A", "B"
    unsigned code;
    Override override;
    bool osFlag;
};

std::string Describe(const Case& c) {
    static const char* overrides[] = {"", " override (same language)", " override (other language)"};
    return c.table + " code " + std::to_string(c.code) + overrides[static_cast<int>(c.override)] +
           (c.osFlag ? " OS flag" : "");
}

rowmodel::Model ModelFor(const Case& c) {
    rowmodel::Model model;
    model.wholeCode = c.code;
    model.predicate = [c](const std::string& p) -> bool {
        if (p == "the OS flag is set") return c.osFlag;
        if (p == "the language override is set and the strings language differs") {
            return c.override == Override::OtherLanguage;
        }
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    return model;
}

// What the case's table does, worked out from the rows' words.
void Expect(const Case& c, rowmodel::Geometry& g) {
    const rowmodel::Model model = ModelFor(c);
    const std::string base = Or(OwnRow("default", c.code));
    if (c.table == "default") {
        model.Apply(base, g);
        return;
    }
    const char* own = OwnRow(c.table, c.code);
    const std::string fallback = OtherCodesRow(c.table);
    if (own == nullptr) {
        model.Apply(fallback, g);
    } else {
        rowmodel::ApplyChanges(model, own, base, fallback, g);
    }
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    for (unsigned c : {1045u, 0x0415u, 0x0C0Cu, 0x1FFu}) codes.push_back(c);  // Polish, French (Canada), 0x1FF
    return codes;
}

TEST(AdministratorSettings, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : Codes()) {
            for (Override o : {Override::Off, Override::SameLanguage, Override::OtherLanguage}) {
                // The override matters to the Polish rows only; elsewhere one
                // set override shows that it adds nothing.
                if (o == Override::SameLanguage && (code & 0xFFu) != 21) continue;
                const Case c{table, code, o, env.osFlag};
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = c.table == "A";
                host.variantB = c.table == "B";
                if (o != Override::Off) {
                    host.SetLanguageOverride(9);
                    host.languageCode = static_cast<std::uint16_t>(o == Override::SameLanguage ? code : code ^ 0x400u);
                }
                if (!page.Check(312, host, [&c](rowmodel::Geometry& g) { Expect(c, g); }, Describe(c))) return;

                // The host is asked for its strings language only by the
                // default Polish row, and only with the override byte set (the
                // fill asks for it when the byte is clear).
                int asked = 0;
                for (const fake::Call& call : host.calls()) asked += call == fake::Driver(kGetLanguageCodeSlot);
                const bool rowAsks = c.table == "default" && (code & 0xFFu) == 21 && o != Override::Off;
                ASSERT_EQ(asked, (o == Override::Off ? 1 : 0) + (rowAsks ? 1 : 0)) << Describe(c);
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// Sets of controls that every row, in every branch, changes alike: a check of
// the rows as transcribed, worked out on the words alone.
TEST(AdministratorSettings, ControlsThatAlwaysMoveTogether) {
    const std::vector<std::vector<int>> groups = {
        {1036, 1035, 1033},
        {1743, 1769, 1767, 1770, 1235, 1236, 1237, 1012},
        {1914, 3, 1693, 1915, 1916},
        {1778, 1776, 1775, 1779, 1780},
    };
    rowmodel::Geometry zero;
    for (int id : tablecheck::ControlIdsOf(kRows)) zero.controls[id] = RECT{0, 0, 0, 0};
    int rows = 0;
    for (const tablecheck::RowText& r : kRows) {
        if (r.code == kOtherCodes) continue;
        // Both branches of every condition the rows hold.
        for (unsigned code : {static_cast<unsigned>(r.code), 1046u, 3084u})
            for (Override o : {Override::Off, Override::OtherLanguage})
                for (bool os : {false, true}) {
                    if ((code & 0xFFu) != static_cast<unsigned>(r.code)) continue;
                    const Case c{r.table, code, o, os};
                    rowmodel::Geometry g = zero;
                    Expect(c, g);
                    for (const std::vector<int>& group : groups) {
                        for (int id : group) {
                            EXPECT_EQ(g.controls.at(id), g.controls.at(group[0]))
                                << Describe(c) << ": control " << id << " against " << group[0];
                        }
                    }
                    const bool bulgarianDefault = c.table == "default" && r.code == 2;
                    EXPECT_EQ(g.controls.at(1039) == g.controls.at(1036), !bulgarianDefault) << Describe(c);
                    if (bulgarianDefault) {
                        EXPECT_EQ(g.controls.at(1039), (RECT{0, 0, 0, 0}));
                    }
                    ++rows;
                }
    }
    std::printf("%d rows and branches\n", rows);
}

}  // namespace
