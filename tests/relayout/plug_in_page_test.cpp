// The Plug-in page (template 4400): every row of its default and variant-B
// tables, checked against the row model on a page holding every control the
// rows name, and the host calls the rows make.
//
// The OS flag comes from the Wine prefix the run uses (winxp64 clears it).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "PlugInPageRows.inc"
};

const char* const kOverride = "the language override is set and the strings language differs";

// The language-override condition as the host sets it up: the option
// record's byte 252 clear, set with the strings language equal to the whole
// layout code, or set with another strings language.
enum class Override { Off, SameLanguage, OtherLanguage };

struct Case {
    const char* flags;  // "none", "A", "B": the variant flag the host sets
    unsigned code;
    Override override;
};

std::string Describe(const Case& c) {
    static const char* names[] = {"", " override, same language", " override, other language"};
    return std::string("variant flag ") + c.flags + ", code " + std::to_string(c.code) +
           names[static_cast<int>(c.override)];
}

TEST(PlugInPage, EveryRowOfBothTables) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.combos = {5430};
    layout.child = true;
    tablecheck::Page page(layout);
    windowscalls::Record();

    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    for (unsigned c : {3u, 13u, 41u, 0x040Du, 0x0C0Cu, 0x040Cu, 0x0407u, 0x0415u}) codes.push_back(c);

    for (const char* flags : {"none", "A", "B"}) {
        // The variant-A flag changes nothing: the page has no variant-A table.
        const std::string table = std::string(flags) == "B" ? "B" : "default";
        for (unsigned code : codes) {
            const char* row = tablecheck::RowFor(kRows, table, code);
            const std::string words = row != nullptr ? row : "";
            const bool asksOverride = words.find(kOverride) != std::string::npos;
            for (Override ov : {Override::Off, Override::SameLanguage, Override::OtherLanguage}) {
                if (ov != Override::Off && !asksOverride) continue;
                const Case c{flags, code, ov};
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = table == "default" && std::string(flags) == "A";
                host.variantB = table == "B";
                if (ov != Override::Off) host.SetLanguageOverride(9);
                host.languageCode = static_cast<std::uint16_t>(ov == Override::OtherLanguage ? code + 1 : code);

                int overrideAsked = 0;
                rowmodel::Model model;
                model.wholeCode = code;
                model.predicate = [&](const std::string& p) -> bool {
                    if (p == "the OS flag is set") return env.osFlag;
                    if (p == kOverride) {
                        ++overrideAsked;
                        return ov != Override::Off && host.languageCode != code;
                    }
                    ADD_FAILURE() << "unknown condition: " << p;
                    return false;
                };
                windowscalls::Clear();
                if (!page.Check(4400, host, model, words, Describe(c))) return;
                // The OS flag is the context's (asked once by the fill); each
                // drop width is SendMessageA to the combo box the page has.
                ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetVersionExA), 1) << Describe(c);
                int drops = 0;
                for (const windowscalls::Call& call : windowscalls::Calls()) {
                    if (call.fn == windowscalls::Fn::GetVersionExA) continue;
                    ASSERT_TRUE(call.fn == windowscalls::Fn::SendMessageA && call.control == 5430 &&
                                call.message == CB_SETDROPPEDWIDTH)
                        << Describe(c);
                    ++drops;
                }
                ASSERT_EQ(drops, windowscalls::Occurrences(words, "drop width")) << Describe(c);
                // The strings language is asked of the driver context only
                // where a row tests the override and its byte is set.
                const fake::Calls expected =
                    overrideAsked > 0 && ov != Override::Off ? fake::Calls{fake::Driver(92)} : fake::Calls{};
                ASSERT_EQ(tablecheck::RoutineCalls(host), expected) << Describe(c) << ": "
                                                                   << fake::ToString(host.calls());
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// The phrases of the page's rows that the row model reads: a choice nested in
// brackets inside a branch, whole-code tests and the override's "and".
TEST(PlugInPage, RowModelReadsNestedChoices) {
    const std::string french =
        "grow 1 by (50, 0); if the whole language code is 3084: grow 1 by (1, 0); Otherwise: [if the OS flag is set: "
        "grow 1 by (10, 0); Otherwise: grow 1 by (100, 0)]";
    const std::string portuguese =
        "if the whole language code is 1046: grow 1 by (1, 0); [if the OS flag is set: grow 1 by (10, 0)]; "
        "Otherwise: grow 1 by (100, 0); Then: grow 1 by (1000, 0)";
    struct ModelCase {
        const std::string& words;
        unsigned code;
        bool os;
        int width;
    } cases[] = {
        {french, 3084, false, 51},   {french, 3084, true, 51},      {french, 12, true, 60},
        {french, 12, false, 150},    {portuguese, 1046, true, 1011}, {portuguese, 1046, false, 1001},
        {portuguese, 22, true, 1100}, {portuguese, 22, false, 1100},
    };
    for (const ModelCase& mc : cases) {
        rowmodel::Model model;
        model.wholeCode = mc.code;
        model.predicate = [&](const std::string& p) {
            EXPECT_EQ(p, "the OS flag is set");
            return mc.os;
        };
        rowmodel::Geometry g;
        g.controls[1] = RECT{0, 0, 0, 10};
        model.Apply(mc.words, g);
        EXPECT_EQ(g.controls[1].right, mc.width) << mc.words << " code " << mc.code << " os " << mc.os;
    }
    rowmodel::Model model;
    model.predicate = [](const std::string& p) { return p == kOverride; };
    rowmodel::Geometry g;
    g.controls[1] = RECT{0, 0, 0, 10};
    model.Apply(std::string("if ") + kOverride + ": grow 1 by (5, 0)", g);
    EXPECT_EQ(g.controls[1].right, 5);
}

}  // namespace
