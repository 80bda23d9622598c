// The Basic page (template 1071): every row of its three tables, checked
// against the row model on a page holding every control the rows name.
//
// The Windows conditions (OS version, small screen, system language) come
// from the Wine prefix and locale the test runs in; ctest runs this program
// in several of them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BasicPage.h"
#include "FakeHost.h"
#include "TableCheck.h"

namespace {

using namespace basicpage;

struct Case {
    const char* table;  // "default", "A", "B"
    unsigned code;
    bool duplexBit;
    bool bit12;
    std::uint8_t uiState;
};

std::string Describe(const Case& c) {
    return std::string(c.table) + " code " + std::to_string(c.code) + (c.duplexBit ? " duplex" : "") +
           (c.bit12 ? " bit12" : "") + (c.uiState ? " ui-state" : "");
}

void SetConditions(const Case& c, const tablecheck::Environment& env, rowmodel::Model& model) {
    model.wholeCode = c.code;
    model.predicate = [c, env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p == "small screen") return env.smallScreen;
        if (p == "the duplex capability bit is set") return c.duplexBit;
        if (p == "the duplex capability bit is clear") return !c.duplexBit;
        if (p == "capability bit 12 of the word at byte 214 is set") return c.bit12;
        if (p == "the UI-state flag is set") return c.uiState != 0;
        if (p.rfind("the system default language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(31));
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
}

TEST(BasicPage, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(PageLayout());
    rowmodel::Model model;
    model.sharedSteps["shift duplex group"] = [&model](int dx, int dy, rowmodel::Geometry& geo) {
        if (dy == 0) return;
        model.Apply(ShiftDuplexGroup(dx, dy), geo);
    };
    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : tablecheck::CodesOf({kRows, kRowCount})) {
            for (int bits = 0; bits < 8; ++bits) {
                const Case c{table, code, (bits & 1) != 0, (bits & 2) != 0, static_cast<std::uint8_t>((bits & 4) ? 0x40 : 0)};
                // Bit 12 only matters to Korean, the UI-state flag only to variant B.
                if (c.bit12 && (code & 0xFF) != 18) continue;
                if (c.uiState && std::string(table) != "B") continue;
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = std::string(table) == "A";
                host.variantB = std::string(table) == "B";
                host.layoutFlag = c.uiState;
                if (c.duplexBit) host.SetCapabilityBit16(198, 9);
                if (c.bit12) host.SetCapabilityBit16(214, 12);
                SetConditions(c, env, model);
                const std::string words =
                    (std::string(table) == "default" ? std::string(kEntrySteps) + ". " : std::string()) + RowFor(table, code);
                if (!page.Check(1071, host, model, words, Describe(c))) return;  // one clear failure beats hundreds
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

}  // namespace
