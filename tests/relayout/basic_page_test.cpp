// The Basic page (template 1071): every row of its three tables, checked
// against the row model on a real dialog holding every control the rows name.
//
// The Windows conditions (OS version, small screen, system language) come
// from the Wine prefix and locale the test runs in; ctest runs this program
// in several of them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "BasicPage.h"
#include "Dialog.h"
#include "FakeHost.h"
#include "Module.h"
#include "RowModel.h"

namespace {

using namespace basicpage;

// The Windows side of the conditions, read the way the module reads them.
struct Environment {
    bool osFlag;
    bool smallScreen;
    unsigned systemLanguage;
};

Environment ReadEnvironment() {
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExA(&v);
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return {v.dwMajorVersion >= 6, MulDiv(desktop.bottom - desktop.top, 96, dpi) < 700, GetSystemDefaultLangID()};
}

// The prefix must really give the conditions this run was meant to cover.
TEST(Environment, IsTheOneThisRunAsksFor) {
    const Environment env = ReadEnvironment();
    if (const char* os = std::getenv("QZ_EXPECT_OS_FLAG")) {
        EXPECT_EQ(env.osFlag, std::string(os) == "1");
    }
    if (const char* small = std::getenv("QZ_EXPECT_SMALL_SCREEN")) {
        EXPECT_EQ(env.smallScreen, std::string(small) == "1");
    }
    if (const char* lang = std::getenv("QZ_EXPECT_SYSTEM_LANGUAGE")) {
        EXPECT_EQ(env.systemLanguage, std::stoul(lang, nullptr, 0));
    }
}

struct Case {
    Table table;
    unsigned code;
    bool duplexBit;
    bool bit12;
    std::uint8_t uiState;
};

std::string Describe(const Case& c) {
    static const char* names[] = {"default", "variant A", "variant B"};
    return std::string(names[static_cast<int>(c.table)]) + " code " + std::to_string(c.code) + (c.duplexBit ? " duplex" : "") +
           (c.bit12 ? " bit12" : "") + (c.uiState ? " ui-state" : "");
}

rowmodel::Geometry Expected(const Case& c, const Environment& env, rowmodel::Geometry g) {
    rowmodel::Model model;
    model.wholeCode = c.code;
    model.predicate = [&](const std::string& p) -> bool {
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
    model.sharedSteps["shift duplex group"] = [&model](int dx, int dy, rowmodel::Geometry& geo) {
        if (dy == 0) return;
        model.Apply(ShiftDuplexGroup(dx, dy), geo);
    };
    if (c.table == Table::Default) model.Apply(kEntrySteps, g);
    model.Apply(RowFor(c.table, static_cast<int>(c.code)), g);
    return g;
}

void ExpectSame(const rowmodel::Geometry& expected, const rowmodel::Geometry& actual, const Case& c) {
    for (const auto& [id, rect] : expected.controls) {
        const RECT& got = actual.controls.at(id);
        if (kCombos.count(id)) {
            // A combo box keeps the height of its selection field.
            EXPECT_TRUE(got.left == rect.left && got.top == rect.top && got.right == rect.right)
                << Describe(c) << ": control " << id << " is " << qz::ToString(got) << ", expected " << qz::ToString(rect);
        } else {
            EXPECT_EQ(got, rect) << Describe(c) << ": control " << id;
        }
    }
    EXPECT_EQ(actual.dialog, expected.dialog) << Describe(c) << ": dialog";
    for (int id : kCombos) {
        const RECT& box = expected.controls.at(id);
        const int reported = std::max(expected.dropWidth.at(id), static_cast<int>(box.right - box.left));
        EXPECT_EQ(actual.dropWidth.at(id), reported) << Describe(c) << ": drop width of " << id;
    }
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        if (kRows[i].code != kOtherCodes) codes.push_back(static_cast<unsigned>(kRows[i].code));
    }
    // Codes without a row, whole regional codes and upper bits that must not matter.
    for (unsigned c : {0u, 4u, 5u, 15u, 23u, 31u, 41u, 43u, 191u, 194u, 255u, 1046u, 2070u, 3082u, 3084u, 2058u,
                       0x0401u, 0x0412u, 0x0416u, 0x0816u, 0x1E0009u}) {
        codes.push_back(c);
    }
    return codes;
}

TEST(BasicPage, EveryRowOfEveryTable) {
    const Environment env = ReadEnvironment();
    const qz::Exports& e = qz::ExportsByOrdinal();
    const qz::DialogSpec spec = PageSpec();
    int cases = 0;
    // One page for all cases (creating a page of a hundred controls is slow
    // under Wine); each case starts from the same geometry.
    qz::TestDialog dialog(spec);
    const rowmodel::Geometry initial = Read(dialog, true);
    for (Table table : {Table::Default, Table::VariantA, Table::VariantB}) {
        for (unsigned code : Codes()) {
            for (int bits = 0; bits < 8; ++bits) {
                const Case c{table, code, (bits & 1) != 0, (bits & 2) != 0, static_cast<std::uint8_t>((bits & 4) ? 0x40 : 0)};
                // Bit 12 only matters to Korean, the UI-state flag only to variant B.
                if (c.bit12 && (code & 0xFF) != 18) continue;
                if (c.uiState && table != Table::VariantB) continue;
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = table == Table::VariantA;
                host.variantB = table == Table::VariantB;
                host.layoutFlag = c.uiState;
                if (c.duplexBit) host.SetCapabilityBit16(198, 9);
                if (c.bit12) host.SetCapabilityBit16(214, 12);
                EXPECT_EQ(e.ReLayOutDlg_Controls(dialog.hwnd(), 1071, host.ui()), 0);
                const rowmodel::Geometry after = Read(dialog, false);
                ExpectSame(Expected(c, env, initial), after, c);
                Restore(dialog, initial, after);
                ++cases;
                if (::testing::Test::HasFailure()) return;  // one clear failure beats hundreds
            }
        }
    }
    std::printf("%d cases\n", cases);
}

}  // namespace
