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
#include "HandCases.h"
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

// The dialog's edge cases, worked out by hand from its prose. `only`: every
// control not named keeps its place; otherwise the unnamed ones follow the
// row model.
TEST(AdministratorSettings, EdgeCasesWorkedOutByHand) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    struct Hand {
        const char* table;
        unsigned code;
        Override override;
        int osFlag;       // -1: either; else the case needs this OS flag
        bool bothFlags;   // variant A and B both answered set
        bool only;
        std::vector<handcases::Edges> edges;
    };
    const Override off = Override::Off, same = Override::SameLanguage, other = Override::OtherLanguage;
    const Hand hands[] = {
        // English: the heading narrows, 5149 and 1017 (not in 312) move down.
        {"default", 9, off, -1, false, true, {{1338, 0, 0, -55, 0}, {5149, 0, 20, 0, 20}, {1017, 0, 20, 0, 20}}},
        // No row: nothing in the default and variant-A tables, the fallback row in B.
        {"default", 0x1FF, off, -1, false, true, {}},
        {"A", 0x1FF, off, -1, false, true, {}},
        {"A", 4, off, -1, false, true, {}},
        {"B", 0x1FF, off, -1, false, true, {{5151, 0, 0, 0, 2}, {5149, 0, 0, 0, 2}}},
        {"B", 0, off, -1, false, true, {{5151, 0, 0, 0, 2}, {5149, 0, 0, 0, 2}}},
        // Bulgarian and Slovak: nothing with variant A, only the fallback with B.
        {"A", 2, off, -1, false, true, {}},
        {"A", 27, off, -1, false, true, {}},
        {"B", 2, off, -1, false, true, {{5151, 0, 0, 0, 2}, {5149, 0, 0, 0, 2}}},
        {"B", 27, off, -1, false, true, {{5151, 0, 0, 0, 2}, {5149, 0, 0, 0, 2}}},
        // Variant A wins over B.
        {"A", 0x1FF, off, -1, true, true, {}},
        {"A", 9, off, -1, true, false, {{5151, 0, 0, 0, 2}, {5149, 0, 20, 0, 22}}},
        // French endings: with the OS flag and without, on top of the (0, 10)
        // that 5149 and 1017 already moved.
        {"default", 3084, off, 1, false, false,
         {{1921, 0, 22, 0, 32}, {5149, 0, 35, 0, 35}, {1017, 0, 35, 60, 35}, {1922, 0, 30, 0, 30}}},
        {"default", 12, off, 1, false, false,
         {{1921, 0, 22, 0, 32}, {5149, 0, 35, 0, 35}, {1017, 0, 35, 60, 35}, {1922, 0, 30, 0, 30}}},
        {"default", 3084, off, 0, false, false,
         {{1921, 0, 20, 0, 20}, {5149, 0, 20, 0, 20}, {1017, 0, 20, 60, 20}, {1922, 0, 20, 0, 20}}},
        {"default", 1036, off, 0, false, false,
         {{1921, 0, 20, 0, 20}, {5149, 0, 20, 0, 20}, {1017, 0, 20, 60, 20}, {1922, 0, 20, 0, 20}}},
        // Portuguese: 1046 and 2070 take different versions.
        {"default", 1046, off, -1, false, false, {{1903, 0, 0, 60, 0}, {1904, 50, 0, 110, 0}, {1061, 50, 0, 90, 0}}},
        {"default", 2070, off, -1, false, false, {{1903, 0, 0, 90, 0}, {1904, 90, 0, 150, 0}, {1061, 90, 0, 130, 0}}},
        // Polish: 1921 widens by 40 only when the host's strings language differs.
        {"default", 1045, other, -1, false, false, {{1921, 0, 0, 40, 0}}},
        {"default", 21, other, -1, false, false, {{1921, 0, 0, 40, 0}}},
        {"default", 1045, same, -1, false, false, {{1921, 0, 0, 0, 0}}},
        {"default", 21, same, -1, false, false, {{1921, 0, 0, 0, 0}}},
        {"default", 1045, off, -1, false, false, {{1921, 0, 0, 0, 0}}},
        {"A", 1045, other, -1, false, false, {{1921, 0, 0, 0, 0}}},
        {"B", 1045, other, -1, false, false, {{1921, 0, 0, 0, 0}}},
        // Turkish widens 1909 by 150 instead of making it taller, in all three tables.
        {"default", 31, off, -1, false, false, {{1909, 0, 0, 150, 0}}},
        {"A", 31, off, -1, false, false, {{1909, 0, 0, 150, 0}}},
        {"B", 31, off, -1, false, false, {{1909, 0, 0, 150, 0}}},
        // Right to left: labels widen to the left; 1900 narrows from the left.
        {"default", 1, off, -1, false, true,
         {{1909, 0, 0, 0, 10}, {1016, 0, 10, 0, 10}, {1903, -30, 0, 0, 0}, {1904, -50, 0, 0, 0}}},
        {"default", 13, off, -1, false, true,
         {{1900, 20, 0, 0, 0}, {1338, -20, 0, 0, 0}, {1909, 0, 0, 0, 10}, {1016, 0, 10, 0, 10},
          {1904, -30, 0, 0, 0}, {5263, 0, 0, 0, 10}, {5262, 0, 10, 0, 10}, {5261, -10, 10, 0, 10}}},
    };
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    for (const Hand& h : hands) {
        if (h.osFlag != -1 && h.osFlag != static_cast<int>(env.osFlag)) continue;
        const Case c{h.table, h.code, h.override, env.osFlag};
        fake::FakeHost host;
        host.layoutLanguageCode = h.code;
        host.variantA = c.table == "A";
        host.variantB = c.table == "B" || h.bothFlags;
        if (h.override != Override::Off) {
            host.SetLanguageOverride(9);
            host.languageCode = static_cast<std::uint16_t>(h.override == Override::SameLanguage ? h.code : h.code ^ 0x400u);
        }
        const std::string what = Describe(c) + (h.bothFlags ? " (both variant flags)" : "");
        if (!page.Check(312, host,
                        [&](rowmodel::Geometry& g) {
                            const rowmodel::Geometry start = g;
                            if (!h.only) Expect(c, g);
                            handcases::Overlay(start, h.edges, g);
                        },
                        what)) {
            return;
        }
    }
}

}  // namespace
