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

#include "Dialog.h"
#include "FakeHost.h"
#include "Module.h"
#include "RowModel.h"

namespace {

enum class Table { Default, VariantA, VariantB };
constexpr int kOtherCodes = -1;

struct RowText {
    Table table;
    int code;
    const char* steps;
};

const RowText kRows[] = {
#include "BasicPageRows.inc"
};

// Rows that a variant table takes over from the default table.
const std::set<int> kVariantAFromDefault{6, 7, 9, 10, 11, 12, 14, 16, 19, 20, 21, 25, 29};
const std::set<int> kVariantBFromDefault{6, 7, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 24, 25, 30};

// Variant A's Portuguese row: the default row without a step of its own for 2070.
const char* const kVariantAPortuguese =
    "grow 1928 by (10, 0); grow 1339, 11693 by (30, 0); grow 5126 by (-20, 0); if the duplex capability bit is set: "
    "shift duplex group by (-50, 15); move 2021 by (0, -15); grow 2021 by (40, 5); move 1085 by (0, -15); move 1986, "
    "1084 by (0, -10). Otherwise: grow 1340 by (0, 5). Then, if the whole code is 1046: grow 11694 by (20, 0); drop "
    "width 1925 to 190";

// What the entry routine does before its language table (not in the variants).
const char* const kEntrySteps =
    "if small screen: move 5124 by (0, -35); grow 61361 by (0, -35). If the duplex capability bit is clear: move "
    "1094, 1085, 1086, 5422, 5164, 5165, 1525, 1524, 1084, 5166, 5167, 1699, 1700, 5433, 5434 by (0, -21)";

const char* const kShiftDuplexGroup =
    "move 1939, 1940, 2021, 1085, 1986, 1828, 1083, 1084 by (0, DY); grow 1340 by (DX, DY)";

std::string RowFor(Table table, int code) {
    const int low = code & 0xFF;
    if (table == Table::VariantA && low == 22) return kVariantAPortuguese;
    if ((table == Table::VariantA && kVariantAFromDefault.count(low)) ||
        (table == Table::VariantB && kVariantBFromDefault.count(low))) {
        table = Table::Default;
    }
    const char* other = nullptr;
    for (const RowText& r : kRows) {
        if (r.table != table) continue;
        if (r.code == low) return r.steps;
        if (r.code == kOtherCodes) other = r.steps;
    }
    return other;
}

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

std::set<int> AllControlIds() {
    std::set<int> ids;
    for (const RowText& r : kRows) {
        for (int id : rowmodel::ControlIds(r.steps)) ids.insert(id);
    }
    for (const char* text : {kEntrySteps, kShiftDuplexGroup}) {
        std::string t = text;
        for (std::size_t at; (at = t.find("DX")) != std::string::npos;) t.replace(at, 2, "1");
        for (std::size_t at; (at = t.find("DY")) != std::string::npos;) t.replace(at, 2, "1");
        for (int id : rowmodel::ControlIds(t)) ids.insert(id);
    }
    ids.insert(5204);
    return ids;
}

const std::set<int> kCombos{1925, 4124};

qz::DialogSpec PageSpec() {
    qz::DialogSpec spec;
    spec.cx = 700;
    spec.cy = 420;
    int i = 0;
    for (int id : AllControlIds()) {
        const short x = static_cast<short>(4 + (i % 10) * 68);
        const short y = static_cast<short>(4 + (i / 10) * 30);
        if (kCombos.count(id)) {
            spec.controls.push_back({id, L"COMBOBOX", x, y, 40, 80, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, L""});
        } else {
            spec.controls.push_back({id, L"STATIC", x, y, 60, 28, WS_CHILD | WS_VISIBLE, L"text"});
        }
        ++i;
    }
    return spec;
}

// The drop widths read back are what the combo boxes report: the minimum
// width set, or the box's own width when that is larger. Before any step no
// minimum is set (0).
rowmodel::Geometry Read(const qz::TestDialog& d, bool initial) {
    rowmodel::Geometry g;
    for (int id : AllControlIds()) g.controls[id] = d.ClientRectOf(id);
    g.dialog = d.WindowRect();
    for (int id : kCombos) {
        g.dropWidth[id] = initial ? 0 : static_cast<int>(SendMessageW(d.item(id), CB_GETDROPPEDWIDTH, 0, 0));
    }
    return g;
}

// Puts back what the last case changed (`now` is what it left).
void Restore(const qz::TestDialog& d, const rowmodel::Geometry& g, const rowmodel::Geometry& now) {
    for (const auto& [id, r] : g.controls) {
        if (now.controls.at(id) != r) {
            MoveWindow(d.item(id), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        }
    }
    if (now.dialog != g.dialog) {
        MoveWindow(d.hwnd(), g.dialog.left, g.dialog.top, g.dialog.right - g.dialog.left,
                   g.dialog.bottom - g.dialog.top, FALSE);
    }
    // A combo box keeps its drop-down minimum: one that was given one is made anew.
    for (int id : kCombos) {
        const RECT& r = g.controls.at(id);
        if (now.dropWidth.at(id) == r.right - r.left) continue;
        DestroyWindow(d.item(id));
        CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, r.left, r.top,
                        r.right - r.left, 150, d.hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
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
        model.Apply("move 1939, 1940, 2021, 1085, 1986, 1828, 1083, 1084 by (0, " + std::to_string(dy) +
                        "); grow 1340 by (" + std::to_string(dx) + ", " + std::to_string(dy) + ")",
                    geo);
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
    for (const RowText& r : kRows) {
        if (r.code != kOtherCodes) codes.push_back(static_cast<unsigned>(r.code));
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
