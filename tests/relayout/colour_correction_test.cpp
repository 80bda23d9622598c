// The colour-correction dialogs (164, 211, 438): every row of their three
// tables, checked against the row model on one dialog holding every control
// the rows name, with the host calls each routine makes.
//
// The OS flag comes from the Wine prefix the run uses (default: set;
// winxp64: clear).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "TableCheck.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "ColourCorrectionRows.inc"
};

// W(d, h), the capability widening of dialog 211, as its table defines it.
std::string CapabilityWidening(int d, int h) {
    const std::string x = std::to_string(d), y = std::to_string(h);
    return "grow dialog by (" + x + ", 0); move 1, 2 by (" + x + ", 0); grow 1037 by (" + x + ", 0); move 1854, 1850 by (" +
           x + ", 0); grow 1518, 1519, 1520, 1011, 1521, 1522 by (" + x + ", " + y + ")";
}

struct Case {
    unsigned templateId;
    unsigned code;
    int variant;              // 0 none, 1 A, 2 B: the host's answer, which these routines ignore
    std::uint32_t word194;    // the capability record's 32-bit word at byte 194
    bool capabilityFlag;      // bit 21 of the word at byte 210
};

std::string Describe(const Case& c) {
    char text[160];
    std::snprintf(text, sizeof text, "dialog %u code %u variant %c word194 %08X%s", c.templateId, c.code, "-AB"[c.variant],
                  c.word194, c.capabilityFlag ? " capability flag" : "");
    return text;
}

TEST(ColourCorrection, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    rowmodel::Model model;
    model.thenEndsTheChoice = true;  // these tables' reading of a lowercase "then"
    model.sharedSteps["W"] = [&model](int d, int h, rowmodel::Geometry& g) { model.Apply(CapabilityWidening(d, h), g); };

    std::vector<Case> cases;
    for (unsigned id : {164u, 211u, 438u}) {
        for (unsigned code : tablecheck::CodesOf(kRows)) {
            const unsigned low = code & 0xFF;
            // The correction-method field: 2 (with and without the bits
            // around it), and values that are not 2.
            std::vector<std::uint32_t> words{0, 0x08000000u};
            if (id == 164 && (low == 1 || low == 13)) {
                words.insert(words.end(), {0x04000000u, 0x0C000000u, 0x3C000000u, 0xC3FFFFFFu | 0x08000000u,
                                           0xC3FFFFFFu});
            }
            for (std::uint32_t w : words) {
                for (bool flag : {false, true}) {
                    cases.push_back({id, code, 0, w, flag});
                }
            }
            // Whatever the host answers for the variant, the own table runs.
            cases.push_back({id, code, 1, 0x08000000u, true});
            cases.push_back({id, code, 2, 0x08000000u, true});
        }
    }

    for (const Case& c : cases) {
        fake::FakeHost host;
        host.layoutLanguageCode = c.code;
        host.variantA = c.variant == 1;
        host.variantB = c.variant == 2;
        fake::FakeHost::Put32(host.capabilityRecord, 194, c.word194);
        if (c.capabilityFlag) host.SetCapabilityBit32(210, 21);
        model.wholeCode = c.code;
        model.predicate = [c, env](const std::string& p) -> bool {
            if (p == "the OS flag is set") return env.osFlag;
            if (p == "the capability flag is set") return c.capabilityFlag;
            if (p == "the capability field in bits 26-29 of the word at byte 194 equals 2") {
                return (c.word194 & 0x3C000000u) == 0x08000000u;
            }
            ADD_FAILURE() << "unknown condition: " << p;
            return false;
        };
        const char* row = tablecheck::RowFor(kRows, std::to_string(c.templateId), c.code);
        if (!page.Check(c.templateId, host, model, row ? row : "", Describe(c))) return;
        // Dialog 164 asks for the capability record once, before its switch,
        // whatever the code; the other two ask the host nothing.
        const fake::Calls expected = c.templateId == 164 ? fake::Calls{fake::Ui(8), fake::Driver(76)} : fake::Calls{};
        ASSERT_EQ(tablecheck::RoutineCalls(host), expected) << Describe(c);
    }
    std::printf("%d cases\n", page.cases());
}

// A few rows worked out by hand, to hold the rows' words and the model to
// what the dialogs' tables say in prose.
TEST(ColourCorrection, RowsWorkedOutByHand) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);
    auto width = [](rowmodel::Geometry& g, int id, int by) { g.controls.at(id).right += by; };
    auto shift = [](rowmodel::Geometry& g, int id, int by) {
        g.controls.at(id).left += by;
        g.controls.at(id).right += by;
    };
    {
        // 164 French: the first rendering-intent button grows by 200 with
        // the OS flag, by 100 without; the other two by 100.
        fake::FakeHost host;
        host.layoutLanguageCode = 12;
        ASSERT_TRUE(page.Check(164, host, [&](rowmodel::Geometry& g) {
            if (env.osFlag) {
                g.dialog.right += 120;
                for (int id : {1006, 1826, 1685, 1689}) width(g, id, 20);
                shift(g, 1693, 20);
                for (int id : {1, 2}) shift(g, id, 120);
            } else {
                width(g, 1006, 17 - 10);
                shift(g, 1006, -9 + 2);
                width(g, 1826, 7);
                shift(g, 1826, -7);
                for (int id : {1685, 1689}) {
                    width(g, id, 6);
                    shift(g, id, -6);
                }
                width(g, 1691, 5);
                g.dialog.right += 100;
                for (int id : {1, 2}) shift(g, id, 100);
            }
            width(g, 1683, 20);
            width(g, 1828, env.osFlag ? 200 : 100);
            width(g, 1829, 100);
            width(g, 1830, 100);
        }, "164 French"));
    }
    {
        // 211 Bulgarian with the capability flag: its own widening (dialog by
        // 40, 1850 by 20, no move of 1854, 1521 and 1522 not widened).
        fake::FakeHost host;
        host.layoutLanguageCode = 2;
        host.SetCapabilityBit32(210, 21);
        ASSERT_TRUE(page.Check(211, host, [&](rowmodel::Geometry& g) {
            g.dialog.right += 20 + 40;
            g.dialog.bottom += 20;
            shift(g, 1854, 20);
            width(g, 1037, 10 + 40);
            width(g, 1856, 25);
            g.controls.at(1856).bottom += 20;
            width(g, 1523, 25);
            shift(g, 1850, 40 - 20 + 20);
            for (int id : {1518, 1519, 1520}) width(g, id, 10 + 40);
            width(g, 1011, 15 + 40);
            for (int id : {1518, 1519, 1520, 1011}) g.controls.at(id).bottom += 3;
            width(g, 1522, 10);
            for (int id : {1, 2}) shift(g, id, 10 + 40);
            width(g, 1038, 10);
            width(g, 1521, 50);
            g.controls.at(1521).bottom += 5;
        }, "211 Bulgarian, capability flag"));
    }
    {
        // 211 English with the capability flag: the OS flag chooses between
        // W(20, 2) and widening "Auto2*" alone.
        fake::FakeHost host;
        host.layoutLanguageCode = 9;
        host.SetCapabilityBit32(210, 21);
        ASSERT_TRUE(page.Check(211, host, [&](rowmodel::Geometry& g) {
            g.controls.at(1521).bottom += 2;
            if (env.osFlag) {
                g.dialog.right += 20;
                for (int id : {1, 2, 1854, 1850}) shift(g, id, 20);
                width(g, 1037, 20);
                for (int id : {1518, 1519, 1520, 1011, 1521, 1522}) {
                    width(g, id, 20);
                    g.controls.at(id).bottom += 2;
                }
            } else {
                width(g, 1519, 5);
            }
        }, "211 English, capability flag"));
    }
    {
        // 438 Polish: the sliders' left edges move right by 30, their right
        // edges left by 10.
        fake::FakeHost host;
        host.layoutLanguageCode = 21;
        ASSERT_TRUE(page.Check(438, host, [&](rowmodel::Geometry& g) {
            for (int id : {1601, 1606, 1609}) width(g, id, 80);
            for (int id : {1062, 1063, 1064, 1065, 1066, 1067, 1068}) {
                g.controls.at(id).left += 30;
                g.controls.at(id).right -= 10;
            }
            for (int id : {1602, 1603, 1607, 1608, 1610, 1611}) shift(g, id, 30);
        }, "438 Polish"));
    }
}

}  // namespace
