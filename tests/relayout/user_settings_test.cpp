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

}  // namespace
