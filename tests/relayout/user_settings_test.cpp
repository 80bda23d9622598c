// The User Settings dialogs (templates 203 and 311): every row of their
// tables through the export, checked against the row model on a dialog that
// holds every control the rows name. The rows nest choices in brackets, ask
// the OS flag, the system default language (ctest runs this program in a
// Japanese locale too) and, in the Romanian and Swedish rows of the 203
// default table, the language override.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeHost.h"
#include "HandCases.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "UserSettingsRows.inc"
};

constexpr int kGetLanguageCodeSlot = 92;

enum class Override { Off, SameLanguage, OtherLanguage };

struct Case {
    unsigned templateId;
    const char* flag;  // "", "A", "B": the variant flag the host answers
    unsigned code;
    Override override;
};

std::string Describe(const Case& c) {
    static const char* overrides[] = {"", " override (same language)", " override (other language)"};
    return "dialog " + std::to_string(c.templateId) + (*c.flag ? std::string(" variant ") + c.flag + " flag" : "") +
           " code " + std::to_string(c.code) + overrides[static_cast<int>(c.override)];
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    // Spanish (Mexico and Spain) and French (Canada) are in already; Romanian,
    // Swedish and Japanese with their whole codes, and Korean (no row).
    for (unsigned c : {0x0418u, 0x041Du, 0x0411u, 0x0412u, 0x040Au, 0x040Cu, 42u}) codes.push_back(c);
    return codes;
}

TEST(UserSettings, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.ids.insert({1, 2});
    tablecheck::Page page(layout);
    windowscalls::Record();
    for (unsigned templateId : {203u, 311u}) {
        for (const char* flag : {"", "A", "B"}) {
            for (unsigned code : Codes()) {
                for (Override o : {Override::Off, Override::SameLanguage, Override::OtherLanguage}) {
                    const unsigned low = code & 0xFFu;
                    // The override matters to the Romanian and Swedish rows; elsewhere
                    // one set override shows that it adds nothing.
                    if (o == Override::SameLanguage && low != 24 && low != 29) continue;
                    const Case c{templateId, flag, code, o};
                    fake::FakeHost host;
                    host.layoutLanguageCode = code;
                    host.variantA = std::string(flag) == "A";
                    host.variantB = std::string(flag) == "B";
                    if (o != Override::Off) {
                        host.SetLanguageOverride(9);
                        host.languageCode = static_cast<std::uint16_t>(o == Override::SameLanguage ? code : code ^ 0x400u);
                    }
                    rowmodel::Model model;
                    model.wholeCode = code;
                    model.predicate = [&env, o](const std::string& p) -> bool {
                        if (p == "the OS flag is set") return env.osFlag;
                        if (p == "the language override is set and the strings language differs") {
                            return o == Override::OtherLanguage;
                        }
                        if (p.rfind("the system default language is ", 0) == 0) {
                            return env.systemLanguage == std::stoul(p.substr(31));
                        }
                        ADD_FAILURE() << "unknown condition: " << p;
                        return false;
                    };
                    // 311 has one table for every call.
                    const std::string table = templateId == 311 ? "311" : std::string("203") + flag;
                    const char* row = tablecheck::RowFor(kRows, table, code);
                    windowscalls::Clear();
                    if (!page.Check(templateId, host, model, row != nullptr ? row : "", Describe(c))) return;

                    // The system default language is asked where a row tests
                    // it (the Japanese rows of 203), and nowhere else.
                    ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetSystemDefaultLangID),
                              windowscalls::Occurrences(row != nullptr ? row : "", "the system default language"))
                        << Describe(c);

                    // Only the 203 default table's Romanian and Swedish rows ask the
                    // host for its strings language, and only with the override byte
                    // set (the fill asks for it when the byte is clear).
                    int asked = 0;
                    for (const fake::Call& call : host.calls()) asked += call == fake::Driver(kGetLanguageCodeSlot);
                    const bool rowAsks = table == "203" && (low == 24 || low == 29) && o != Override::Off;
                    ASSERT_EQ(asked, (o == Override::Off ? 1 : 0) + (rowAsks ? 1 : 0)) << Describe(c);
                }
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// The dialogs' edge cases, worked out by hand from their prose. `only`: every
// control not named keeps its place; otherwise the unnamed ones follow the
// row model.
TEST(UserSettings, EdgeCasesWorkedOutByHand) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    const bool japanese = env.systemLanguage == 1041;
    struct Hand {
        Case c;
        bool only;
        std::vector<handcases::Edges> edges;
    };
    const Override off = Override::Off, same = Override::SameLanguage, other = Override::OtherLanguage;
    const std::vector<handcases::Edges> fallbackA = {{1029, 0, 0, 0, 4}, {1024, 0, 0, 0, 4}, {1163, 0, 0, 0, 2}};
    const std::vector<handcases::Edges> fallbackB = {{1029, 0, 0, 0, 2}, {1024, 0, 0, 0, 2}, {1163, 0, 0, 0, 2}};
    const std::vector<handcases::Edges> japaneseLine = {{1027, japanese ? -3 : 0, 0, 0, 0}};
    const Hand hands[] = {
        // No row of its own: nothing, or the variant's fallback row.
        {{203, "", 18, off}, true, {}},
        {{203, "A", 18, off}, true, fallbackA},
        {{203, "B", 18, off}, true, fallbackB},
        {{203, "", 0, off}, true, {}},
        {{203, "A", 0, off}, true, fallbackA},
        {{203, "B", 0x1FF, off}, true, fallbackB},
        {{203, "A", 194, off}, true, fallbackA},
        // Spanish: 1022 ends 77 wider for 3082, 37 for every other Spanish code.
        {{203, "", 3082, off}, false, {{1022, 0, 0, 77, 0}}},
        {{203, "", 10, off}, false, {{1022, 0, 0, 37, 0}}},
        {{203, "", 2058, off}, false, {{1022, 0, 0, 37, 0}}},
        // Japanese: the line 1027 gives 3 pixels back on a Japanese system only.
        {{203, "", 17, off}, false, japaneseLine},
        {{203, "A", 1041, off}, false, japaneseLine},
        {{203, "B", 1041, off}, false, japaneseLine},
        // Romanian and Swedish: the line 1028 gives back 10 or 8 more pixels on
        // its left when the host's strings language differs.
        {{203, "", 24, off}, false, {{1028, -35, 0, 0, 0}}},
        {{203, "", 1048, same}, false, {{1028, -35, 0, 0, 0}}},
        {{203, "", 1048, other}, false, {{1028, -25, 0, 0, 0}}},
        {{203, "", 29, other}, false, {{1028, -22, 0, 0, 0}}},
        {{203, "", 1053, same}, false, {{1028, -30, 0, 0, 0}}},
        // The Chinese rows differ only in the 2-pixel lift of the lines.
        {{203, "", 192, off}, true, {{1025, -15, 0, 0, 0}, {1027, -5, 0, 0, 0}}},
        {{203, "", 193, off}, true, {{1025, -15, -2, 0, -2}, {1027, -5, -2, 0, -2}}},
        // 311, Finnish: the dialog grows, OK and Cancel move, Cancel narrows.
        {{311, "", 11, off}, false, {{0, 0, 0, 10, 10}, {1, 20, 10, 20, 10}, {2, 20, 10, 14, 10}}},
        {{311, "B", 11, off}, false, {{0, 0, 0, 10, 10}, {1, 20, 10, 20, 10}, {2, 20, 10, 14, 10}}},
        // 311, French: 3084 grows only 1029; every other French code narrows
        // 1337 from the left and changes 1029.
        {{311, "", 3084, off}, true, {{1029, 0, 0, 30, 0}}},
        {{311, "", 1036, off}, true, {{1337, 15, 0, 0, 0}, {1029, 0, -5, 35, 10}}},
        // 311 without a row: nothing, whatever the variant flags say.
        {{311, "A", 1, off}, true, {}},
        {{311, "B", 13, off}, true, {}},
        {{311, "A", 9, off}, true, {}},
        {{311, "B", 18, off}, true, {}},
        {{311, "A", 193, off}, true, {}},
        {{311, "B", 30, off}, true, {}},
    };
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.ids.insert({1, 2});
    tablecheck::Page page(layout);
    for (const Hand& h : hands) {
        const Case& c = h.c;
        fake::FakeHost host;
        host.layoutLanguageCode = c.code;
        host.variantA = std::string(c.flag) == "A";
        host.variantB = std::string(c.flag) == "B";
        if (c.override != Override::Off) {
            host.SetLanguageOverride(9);
            host.languageCode = static_cast<std::uint16_t>(c.override == Override::SameLanguage ? c.code : c.code ^ 0x400u);
        }
        rowmodel::Model model;
        model.wholeCode = c.code;
        model.predicate = [&env, &c](const std::string& p) -> bool {
            if (p == "the OS flag is set") return env.osFlag;
            if (p == "the language override is set and the strings language differs") {
                return c.override == Override::OtherLanguage;
            }
            if (p.rfind("the system default language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(31));
            ADD_FAILURE() << "unknown condition: " << p;
            return false;
        };
        const std::string table = c.templateId == 311 ? "311" : std::string("203") + c.flag;
        const char* row = tablecheck::RowFor(kRows, table, c.code);
        if (!page.Check(c.templateId, host,
                        [&](rowmodel::Geometry& g) {
                            const rowmodel::Geometry start = g;
                            if (!h.only) model.Apply(row != nullptr ? row : "", g);
                            handcases::Overlay(start, h.edges, g);
                        },
                        Describe(c))) {
            return;
        }
    }
}

}  // namespace
