// The ICM dialogs (868; 947 and its variant-B table): every row, checked
// against the row model on one dialog holding every control the rows name,
// with the host calls each routine makes.
//
// The OS flag and the system language come from the Wine prefix and locale
// of the run (default, winxp64, and the Japanese, Korean and Thai locales).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "IcmSettingsRows.inc"
};

bool Mentions(const char* row, const char* phrase) {
    return row != nullptr && std::string(row).find(phrase) != std::string::npos;
}

// The language-override condition: the option record's byte 252, and the
// host's strings language against the whole layout code.
enum class Override { Off, SameLanguage, OtherLanguage };

struct Case {
    unsigned templateId;
    unsigned code;
    int variant;  // 0 none, 1 A, 2 B
    Override override;
    bool icmLayoutFlag;
    bool bit15;   // bit 15 of the 16-bit word at byte 206
};

std::string Describe(const Case& c) {
    static const char* overrides[] = {"", " override, same language", " override, other language"};
    return "dialog " + std::to_string(c.templateId) + " code " + std::to_string(c.code) + " variant " + "-AB"[c.variant] +
           overrides[static_cast<int>(c.override)] + (c.icmLayoutFlag ? " ICM layout flag" : "") + (c.bit15 ? " bit15" : "");
}

void Configure(const Case& c, fake::FakeHost& host) {
    host.layoutLanguageCode = c.code;
    host.variantA = c.variant == 1;
    host.variantB = c.variant == 2;
    host.icmLayoutFlag = c.icmLayoutFlag;
    if (c.bit15) host.SetCapabilityBit16(206, 15);
    if (c.override != Override::Off) fake::FakeHost::Put8(host.optionRecord, 252, 1);
    // The host's strings language: the layout code's low 16 bits, or another.
    host.languageCode = static_cast<std::uint16_t>(c.override == Override::SameLanguage ? c.code : c.code ^ 0x0400u);
}

TEST(IcmSettings, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    rowmodel::Model model;
    model.thenEndsTheChoice = true;  // these tables' reading of a lowercase "then"
    windowscalls::Record();

    std::vector<Case> cases;
    for (unsigned code : tablecheck::CodesOf(kRows)) {
        for (int variant = 0; variant < 3; ++variant) {
            // Dialog 868 reads no host condition and ignores the variant.
            cases.push_back({868, code, variant, Override::Off, false, false});
            for (Override o : {Override::Off, Override::SameLanguage, Override::OtherLanguage}) {
                for (int flags = 0; flags < 4; ++flags) {
                    cases.push_back({947, code, variant, o, (flags & 1) != 0, (flags & 2) != 0});
                }
            }
        }
    }

    for (const Case& c : cases) {
        fake::FakeHost host;
        Configure(c, host);
        model.wholeCode = c.code;
        // A layout code above 16 bits never equals the host's 16-bit code.
        const bool overrideHolds = c.override != Override::Off && host.languageCode != c.code;
        model.predicate = [c, env, overrideHolds](const std::string& p) -> bool {
            if (p == "the OS flag is set") return env.osFlag;
            if (p.rfind("the system language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(23));
            if (p == "the language-override condition holds") return overrideHolds;
            if (p == "CHostDriverContext::GetIcmLayoutFlag is true") return c.icmLayoutFlag;
            if (p == "bit 15 of the 16-bit word at byte 206 of the capability record is set") return c.bit15;
            ADD_FAILURE() << "unknown condition: " << p;
            return false;
        };
        const std::string table = c.templateId == 868 ? "868" : c.variant == 2 ? "947B" : "947";
        const char* row = tablecheck::RowFor(kRows, table, c.code);
        windowscalls::Clear();
        if (!page.Check(c.templateId, host, model, row ? row : "", Describe(c))) return;
        // The system language is asked where a row tests it, and only there.
        ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetSystemDefaultLangID),
                  windowscalls::Occurrences(row ? row : "", "the system language"))
            << Describe(c);

        // Host calls: variant B asks for the capability record first; a row
        // that tests the ICM layout flag asks for it through the UI; the
        // override condition asks the context's driver context for the
        // strings language, only when byte 252 is set.
        fake::Calls expected;
        if (table == "947B") expected.insert(expected.end(), {fake::Ui(8), fake::Driver(76)});
        if (Mentions(row, "GetIcmLayoutFlag")) expected.insert(expected.end(), {fake::Ui(8), fake::Driver(210)});
        if (Mentions(row, "language-override") && c.override != Override::Off) expected.push_back(fake::Driver(92));
        ASSERT_EQ(tablecheck::RoutineCalls(host), expected) << Describe(c);
    }
    std::printf("%d cases\n", page.cases());
}

// A few rows worked out by hand from the tables' prose.
TEST(IcmSettings, RowsWorkedOutByHand) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    auto width = [](rowmodel::Geometry& g, int id, int by) { g.controls.at(id).right += by; };
    auto shift = [](rowmodel::Geometry& g, int id, int by) {
        g.controls.at(id).left += by;
        g.controls.at(id).right += by;
    };
    // 868 Spanish: without the OS flag 2058 only shrinks the dialog, the
    // other Spanish codes also move 1036's left edge right by 35; with it,
    // every code widens by 30.
    for (unsigned code : {2058u, 3082u, 10u}) {
        fake::FakeHost host;
        host.layoutLanguageCode = code;
        ASSERT_TRUE(page.Check(868, host, [&](rowmodel::Geometry& g) {
            if (env.osFlag) {
                g.dialog.right += 30;
                width(g, 1035, 10);
                for (int id : {1828, 1829, 1830, 1036}) width(g, id, 30);
                for (int id : {1, 2}) shift(g, id, 30);
            } else {
                g.dialog.right -= 6;
                g.dialog.bottom -= 5;
                if (code != 2058) g.controls.at(1036).left += 35;
            }
        }, "868 Spanish " + std::to_string(code)));
    }
    // 947 Danish: a layout code of 1030 against a host code of 6 counts as
    // another language.
    {
        fake::FakeHost host;
        host.layoutLanguageCode = 1030;
        fake::FakeHost::Put8(host.optionRecord, 252, 1);
        host.languageCode = 6;
        ASSERT_TRUE(page.Check(947, host, [&](rowmodel::Geometry& g) { width(g, 1051, 10); }, "947 Danish 1030 / 6"));
    }
    // 947 Polish: nothing in the own table (variant A runs it too); 1255
    // grows 20 taller in variant B.
    for (int variant = 0; variant < 3; ++variant) {
        fake::FakeHost host;
        host.layoutLanguageCode = 21;
        host.variantA = variant == 1;
        host.variantB = variant == 2;
        ASSERT_TRUE(page.Check(947, host, [&](rowmodel::Geometry& g) {
            if (variant == 2) g.controls.at(1255).bottom += 20;
        }, "947 Polish variant " + std::to_string(variant)));
    }
}

}  // namespace
