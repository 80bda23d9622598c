// The re-layout context and the primitives, linked directly from the
// module's code, in whatever Wine configuration ctest chose for this run.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Dialog.h"
#include "FakeHost.h"
#include "relayout/LocalizationManager.h"

namespace {

// Every ReLayOut call in these tests goes through this cast, so the fake stands in for the host
// and logs what the module asks of it, in order.
CHostUi* AsHost(fake::FakeHost& h) { return static_cast<CHostUi*>(h.ui()); }

// An unset variable yields the fallback. Once set, only the exact text "1" means true, so "0",
// "true" and an empty value all count as false.
bool Expected(const char* name, bool fallback) {
    const char* v = std::getenv(name);
    return v == nullptr ? fallback : std::string(v) == "1";
}

// Deriving gives access to m_languageCode, so a code can be set directly without running ReLayOut
// against a host.
struct Context : CLocalizationManager {
    void SetLanguageCode(std::uint32_t code) { m_languageCode = code; }
};

// ---- the fill ----

TEST(ReLayOut, FillsTheContextInTheSpecifiedOrder) {
    // tail holds only the calls that depend on the variants; the calls before and after it are the
    // same in each case.
    struct Variant {
        bool a, b;
        fake::Calls tail;
    };
    // Each driver query is preceded by Ui(8), so a skipped query removes a pair of entries, not
    // one. With A set, the pair ending in Driver(212) must be absent.
    const Variant variants[] = {
        {false, false, {fake::Ui(8), fake::Driver(211), fake::Ui(8), fake::Driver(212)}},
        {false, true, {fake::Ui(8), fake::Driver(211), fake::Ui(8), fake::Driver(212)}},
        {true, true, {fake::Ui(8), fake::Driver(211)}},  // B is never asked once A is set
    };
    qz::TestDialog dialog(qz::DialogSpec{});
    for (const Variant& v : variants) {
        fake::FakeHost host;
        host.variantA = v.a;
        host.variantB = v.b;
        host.layoutFlag = 0x80;
        host.layoutLanguageCode = 0x00010412;
        host.SetCapabilityBit32(210, 21);
        CLocalizationManager m;
        m.ReLayOut(dialog.hwnd(), 101, AsHost(host));  // 101 has no routine

        // The full sequence is built in order: attaching, then driver queries 76, 67 and 134, then
        // the variant tail, then the UI state. Comparing whole lists makes an extra, missing or
        // swapped call fail.
        fake::Calls expected = fake::AttachHostCalls(false);
        expected.insert(expected.end(), {fake::Ui(8), fake::Driver(76), fake::Ui(8), fake::Driver(67), fake::Ui(8),
                                         fake::Driver(134)});
        expected.insert(expected.end(), v.tail.begin(), v.tail.end());
        expected.insert(expected.end(), {fake::Ui(6), fake::UiState(26)});
        EXPECT_EQ(host.calls(), expected) << fake::ToString(host.calls());

        EXPECT_EQ(m.m_dialog, dialog.hwnd());
        EXPECT_EQ(m.m_templateId, 101u);
        EXPECT_TRUE(m.m_capabilityFlag);
        EXPECT_EQ(m.m_variantA, v.a);
        // When the host reports both variants, B must stay false, because A decides first.
        EXPECT_EQ(m.m_variantB, !v.a && v.b);
        EXPECT_EQ(m.m_uiStateFlag, 0x80);
        EXPECT_EQ(m.languageCode(), 0x00010412u);  // the whole 32-bit layout code
        EXPECT_EQ(static_cast<const void*>(m.m_driverContext), host.driver());
        // This compares addresses, not contents: the member points into the host's own record, so
        // the host has to outlive any use of it. Here host is declared before m and is therefore
        // destroyed after it.
        EXPECT_EQ(static_cast<const void*>(m.m_optionRecordCopy), host.optionRecord.data());
    }
}

TEST(ReLayOut, BasicPageAsksForTheCapabilityRecordInEachRoutine) {
    qz::TestDialog dialog(qz::DialogSpec{});
    // The second pair in the variant A case is a repeated query: the routine that takes over asks
    // again instead of reusing the first answer.
    const std::pair<bool, fake::Calls> cases[] = {
        {false, {fake::Ui(8), fake::Driver(76)}},
        {true, {fake::Ui(8), fake::Driver(76), fake::Ui(8), fake::Driver(76)}},  // entry, then variant A
    };
    for (const auto& [variantA, tail] : cases) {
        fake::FakeHost host;
        host.variantA = variantA;
        CLocalizationManager m;
        m.ReLayOut(dialog.hwnd(), 1071, AsHost(host));
        const fake::Calls& calls = host.calls();
        ASSERT_GE(calls.size(), tail.size());
        EXPECT_EQ(fake::Calls(calls.end() - static_cast<std::ptrdiff_t>(tail.size()), calls.end()), tail)
            << fake::ToString(calls);
        // The entry just before the tail must be the last call of the context fill. Together with
        // the tail comparison, this shows that the page's routines made these calls and no others.
        EXPECT_EQ(calls[calls.size() - tail.size() - 1], fake::UiState(26)) << fake::ToString(calls);
    }
}

TEST(ReLayOut, LayoutCodeReplacesTheOverride) {
    qz::TestDialog dialog(qz::DialogSpec{});
    fake::FakeHost host;
    // The override and the layout code differ on purpose, so the final value shows which of the
    // two won.
    host.SetLanguageOverride(9);
    host.layoutLanguageCode = 18;
    CLocalizationManager m;
    m.ReLayOut(dialog.hwnd(), 101, AsHost(host));
    EXPECT_EQ(m.languageCode(), 18u);
}

TEST(ReLayOut, CapabilityFlagIsBit21OfTheWordAt210) {
    qz::TestDialog dialog(qz::DialogSpec{});
    // The neighbouring bits 20 and 22 must leave the flag false, which catches a mask that is off
    // by one or too wide.
    for (unsigned bit : {20u, 21u, 22u}) {
        fake::FakeHost host;
        host.SetCapabilityBit32(210, bit);
        CLocalizationManager m;
        m.ReLayOut(dialog.hwnd(), 101, AsHost(host));
        EXPECT_EQ(m.m_capabilityFlag, bit == 21) << bit;
    }
}

TEST(ReLayOut, WindowsConditionsFollowTheConfiguration) {
    qz::TestDialog dialog(qz::DialogSpec{});
    fake::FakeHost host;
    CLocalizationManager m;
    m.ReLayOut(dialog.hwnd(), 101, AsHost(host));
    // The stored flag and IsVistaOrLater are held to the same variable, so they must agree in each
    // configuration. With no variables set, the test expects the OS flag on and the small screen
    // off.
    EXPECT_EQ(m.m_osFlag, Expected("QZ_EXPECT_OS_FLAG", true));
    EXPECT_EQ(IsVistaOrLater(), Expected("QZ_EXPECT_OS_FLAG", true));
    EXPECT_EQ(m.m_smallScreen, Expected("QZ_EXPECT_SMALL_SCREEN", false));
}

TEST(IsRightToLeftLanguage, LooksAtTheLowByteOnly) {
    // The accepted low bytes are 1, 13 and 41. 0x0429 passes because 0x29 is 41, while 0x010D0009
    // fails: its low byte is 9, and the 0x0D higher up must be ignored.
    const std::pair<std::uint32_t, bool> cases[] = {
        {1, true},     {13, true},    {41, true},  {0x0401, true}, {0x040D, true}, {0x0429, true}, {0xFFFF0101, true},
        {0, false},    {9, false},    {14, false}, {40, false},    {42, false},    {0x0100, false}, {0x010D0009, false},
    };
    for (const auto& [code, rtl] : cases) {
        Context c;
        c.SetLanguageCode(code);
        EXPECT_EQ(IsRightToLeftLanguage(c), rtl) << std::hex << code;
    }
}

// ---- primitives ----

class Primitives : public ::testing::Test {
protected:
    void SetUp() override {
        qz::DialogSpec spec;
        spec.controls = {{1030, L"STATIC", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, L""},
                         {1, L"BUTTON", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, L"OK"},
                         {2000, L"STATIC", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, L"Paper"}};
        dialog = std::make_unique<qz::TestDialog>(spec);
        // These calls replace the template's placeholder sizes with exact client rectangles, on
        // which the numbers expected in the tests below are based.
        Place(1030, {10, 20, 110, 40});
        Place(1, {140, 217, 190, 231});
        Place(2000, {30, 60, 90, 80});
    }
    // The rectangle gives edges, but MoveWindow takes a width and height, so {10, 20, 110, 40}
    // becomes 100 by 20 at (10, 20), relative to the dialog's client area.
    void Place(int id, RECT r) {
        MoveWindow(dialog->item(id), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    // No font is selected into the DC, so the text is measured in the DC's default font rather
    // than the control's. The expected widths hold only while FitControlToText measures the same
    // way.
    int TextWidth(const char* text, int n) {
        HDC dc = GetDC(dialog->hwnd());
        SIZE s{};
        GetTextExtentPoint32A(dc, text, n, &s);
        ReleaseDC(dialog->hwnd(), dc);
        return s.cx;
    }
    std::unique_ptr<qz::TestDialog> dialog;
    CLocalizationManager m;
};

TEST_F(Primitives, GrowMovesTheRightAndBottomEdges) {
    m.GrowControl(dialog->hwnd(), 1030, 50, 0);
    EXPECT_EQ(dialog->ClientRectOf(1030), (RECT{10, 20, 160, 40}));
    // The request would put the right edge at 160 - 200 = -40 and the bottom at 40 - 30 = 10, both
    // before the origin corner. Only left and top are checked afterwards, since they must not
    // move.
    m.GrowControl(dialog->hwnd(), 1030, -200, -30);  // no clamping
    RECT r = dialog->ClientRectOf(1030);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
}

TEST_F(Primitives, MoveKeepsTheSize) {
    m.MoveControl(dialog->hwnd(), 1, 25, 0);
    EXPECT_EQ(dialog->ClientRectOf(1), (RECT{165, 217, 215, 231}));
    // This move starts from the result of the first one: left goes 140, 165, 160 and top goes 217,
    // 217, 210.
    m.MoveControl(dialog->hwnd(), 1, -5, -7);
    EXPECT_EQ(dialog->ClientRectOf(1), (RECT{160, 210, 210, 224}));
}

TEST_F(Primitives, AMissingControlChangesNothing) {
    const RECT before = dialog->ClientRectOf(1030);
    // The dialog's own rectangle is compared too, so a failed lookup must not end up resizing or
    // moving the parent.
    const RECT dialogBefore = dialog->WindowRect();
    m.GrowControl(dialog->hwnd(), 4242, 50, 50);
    m.MoveControl(dialog->hwnd(), 4242, 50, 50);
    m.FitControlToText(dialog->hwnd(), 4242, 10);
    EXPECT_EQ(dialog->ClientRectOf(1030), before);
    EXPECT_EQ(dialog->WindowRect(), dialogBefore);
}

TEST_F(Primitives, FitSetsThreeQuartersOfTheTextWidthPlusTheMargin) {
    struct FitCase {
        std::string text;
        int margin;
    };
    const FitCase cases[] = {
        {"Paper", 10},
        {"Print on Both Sides", 0},
        {"x", -3},
        {"", 10},                       // nothing to measure: the width is the margin
        {std::string(80, 'W'), 5},      // only the first 59 characters count
    };
    for (const FitCase& c : cases) {
        // Resetting the rectangle keeps one case's width from carrying over into the next.
        Place(2000, {30, 60, 90, 80});
        SetWindowTextA(dialog->item(2000), c.text.c_str());
        m.FitControlToText(dialog->hwnd(), 2000, c.margin);
        const int n = static_cast<int>(std::min<std::size_t>(c.text.size(), 59));
        // The multiplication comes before the integer division, and the margin is added last. A
        // text 50 pixels wide with margin 10 gives 150 / 4 = 37, then 47; dividing first would
        // give 46.
        const int width = (TextWidth(c.text.c_str(), n) * 3) / 4 + c.margin;
        RECT r = dialog->ClientRectOf(2000);
        EXPECT_EQ(r.left, 30) << c.text;
        EXPECT_EQ(r.top, 60) << c.text;
        EXPECT_EQ(r.bottom, 80) << c.text;
        EXPECT_EQ(r.right - r.left, width) << c.text;
    }
}

TEST(GrowDialog, TopLevelWindowGrowsFromItsScreenRectangle) {
    qz::TestDialog dialog(qz::DialogSpec{});
    SetWindowPos(dialog.hwnd(), nullptr, 50, 40, 300, 200, SWP_NOZORDER);
    CLocalizationManager m;
    m.GrowDialog(dialog.hwnd(), -5, 30);
    // The top left corner stays put while the size changes: right is 50 + 300 - 5 = 345 and bottom
    // is 40 + 200 + 30 = 270.
    EXPECT_EQ(dialog.WindowRect(), (RECT{50, 40, 345, 270}));
}

TEST(GrowDialog, ChildPageKeepsItsPlaceInTheSheet) {
    qz::TestWindow sheet(200, 150, 600, 500);
    qz::DialogSpec spec;
    spec.child = true;
    spec.parent = sheet.hwnd();
    qz::TestDialog page(spec);
    // For a child window, the position is relative to the parent's client area, so (7, 30) is a
    // place inside the sheet and not on the screen.
    SetWindowPos(page.hwnd(), nullptr, 7, 30, 300, 200, SWP_NOZORDER);
    CLocalizationManager m;
    m.GrowDialog(page.hwnd(), 20, -10);
    RECT r{};
    GetWindowRect(page.hwnd(), &r);
    // GetWindowRect reports screen coordinates, so both corners are mapped back into the sheet
    // before comparing. Right becomes 7 + 300 + 20 = 327 and bottom 30 + 200 - 10 = 220; a page
    // placed by its screen position would appear shifted here.
    MapWindowPoints(nullptr, sheet.hwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r, (RECT{7, 30, 327, 220}));
}

}  // namespace
