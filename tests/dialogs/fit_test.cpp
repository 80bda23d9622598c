// The checks that look at dialogs as a person does, on small dialogs made
// for them: a text that does not fit is found, one that fits is not; a
// check box's glyph and a push button's edges count; holders may hold;
// OK and Cancel belong together at the bottom right; a re-layout that pushes
// a control out or into another is caught and undone; a face the prefix
// lacks shows as a fallback.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Dialog.h"
#include "Fit.h"

namespace {

using qz::ControlSpec;
using qz::DialogSpec;

const DWORD kChild = WS_CHILD | WS_VISIBLE;

// The vector owns the template, so the pointer from data() holds only while this object lives.
// Each test therefore keeps a named Made next to the dialog built from it.
struct Made {
    std::vector<WORD> bytes;
    explicit Made(const DialogSpec& spec) : bytes(qz::BuildTemplate(spec)) {}
    const void* data() const { return bytes.data(); }
};

// Sizes are in dialog units, and the coordinates in the tests are chosen against this 200 by 120
// area: a control at x 190 that is 40 wide ends at 230 and so lies partly outside.
DialogSpec Spec(std::vector<ControlSpec> controls, const std::wstring& font = L"MS Sans Serif") {
    DialogSpec s;
    s.cx = 200;
    s.cy = 120;
    s.font = font;
    s.controls = std::move(controls);
    return s;
}

// Order and duplicates are kept, so comparing the result with a one-element list also proves that
// no second fault was reported.
std::vector<fit::Kind> Kinds(const std::vector<fit::Fault>& faults) {
    std::vector<fit::Kind> out;
    for (const fit::Fault& f : faults) out.push_back(f.kind);
    return out;
}

class Fit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
    }
    // The template is declared before the dialog and so outlives it. The id 1 given here is also
    // the first value of the shared-place entry in the overlap test.
    static std::vector<fit::Fault> Layout(const DialogSpec& spec, const std::vector<fit::SharedPlace>& shared = {}) {
        Made m(spec);
        fit::Dialog d(GetModuleHandleW(nullptr), m.data(), 1);
        EXPECT_TRUE(d.ok());
        return fit::CheckLayout(d, shared);
    }
};

TEST_F(Fit, TextsAreMeasuredInTheControlsFontWithTheirGlyphsAndEdges) {
    // The width in dialog units that each kind needs for "Administrator Settings"
    // in MS Sans Serif 8 lies between the too-narrow and the wide rectangle.
    struct Case {
        const char* what;
        const wchar_t* cls;
        DWORD style;
        short narrow, wide;
    } cases[] = {
        {"label", L"STATIC", SS_LEFT, 60, 80},
        {"label that wraps onto a second line it lacks", L"STATIC", SS_LEFT, 40, 80},
        {"check box: the text and its box", L"BUTTON", BS_AUTOCHECKBOX, 72, 90},
        {"radio button", L"BUTTON", BS_AUTORADIOBUTTON, 72, 90},
        {"push button: the text and its edges", L"BUTTON", BS_PUSHBUTTON, 68, 80},
        {"group box caption", L"BUTTON", BS_GROUPBOX, 68, 84},
    };
    for (const Case& c : cases) {
        // SS_LEFT and BS_PUSHBUTTON are both 0, so the label rows get the height 14 as well. That
        // is room for one line of 8 units but not for two, which is why the label of width 40
        // still counts as too small although it could wrap.
        const short h = c.style == BS_GROUPBOX ? 30 : c.style == BS_PUSHBUTTON ? 14 : 10;
        std::vector<fit::Fault> narrow =
            Layout(Spec({{100, c.cls, 10, 10, c.narrow, h, kChild | c.style, L"Administrator Settings"}}));
        std::vector<fit::Fault> wide =
            Layout(Spec({{100, c.cls, 10, 10, c.wide, h, kChild | c.style, L"Administrator Settings"}}));
        EXPECT_EQ(Kinds(narrow), std::vector<fit::Kind>{fit::Kind::Text}) << c.what;
        EXPECT_TRUE(wide.empty()) << c.what << ": " << (wide.empty() ? "" : wide[0].what);
    }
    // Two lines of room let a label wrap; "&" marks an access key and takes no room.
    EXPECT_TRUE(Layout(Spec({{100, L"STATIC", 10, 10, 40, 18, kChild | SS_LEFT, L"Administrator Settings"}})).empty());
    EXPECT_TRUE(Layout(Spec({{100, L"STATIC", 10, 10, 12, 8, kChild | SS_LEFT, L"&OK"}})).empty());
    // Pictures, edits and combo boxes show no text of their own.
    EXPECT_TRUE(Layout(Spec({{100, L"EDIT", 10, 10, 10, 12, kChild | ES_AUTOHSCROLL, L"A long value in a short box"}})).empty());
}

TEST_F(Fit, ControlsOverlapUnlessAHolderHoldsThemOrTheyShareAPlace) {
    const ControlSpec a{100, L"BUTTON", 10, 10, 60, 10, kChild | BS_AUTOCHECKBOX, L"One"};
    const ControlSpec b{101, L"BUTTON", 40, 15, 60, 10, kChild | BS_AUTOCHECKBOX, L"Two"};
    const ControlSpec group{102, L"BUTTON", 5, 2, 150, 40, kChild | BS_GROUPBOX, L"Group"};
    const ControlSpec outside{103, L"STATIC", 190, 10, 40, 8, kChild | SS_LEFT, L"Far"};
    // The first box covers x 10 to 70 and y 10 to 20, the second x 40 to 100 and y 15 to 25, so
    // they share an area of 30 by 5 units.
    EXPECT_EQ(Kinds(Layout(Spec({a, b}))), std::vector<fit::Kind>{fit::Kind::Overlap});
    // The group box spans x 5 to 155 and y 2 to 42 and so encloses the check box completely; their
    // rectangles intersect, yet this is no fault.
    EXPECT_TRUE(Layout(Spec({group, a})).empty());
    EXPECT_TRUE(Layout(Spec({a, b}), {{1, 100, 101}}).empty());
    EXPECT_EQ(Kinds(Layout(Spec({outside}))), std::vector<fit::Kind>{fit::Kind::Outside});
}

TEST_F(Fit, OkAndCancelSitTogetherAtTheBottomRight) {
    // Returns only the number of faults. The bad arrangements below are checked for more than
    // zero, not for an exact count, so one of them may break several rules at once.
    auto faults = [](std::vector<ControlSpec> controls) {
        Made m(Spec(std::move(controls)));
        fit::Dialog d(GetModuleHandleW(nullptr), m.data(), 1);
        return fit::CheckButtons(d).size();
    };
    const DWORD push = kChild | BS_PUSHBUTTON;
    // The accepted arrangement: OK ends at 136, Cancel follows after a gap of 4 and ends at 190,
    // 10 units from the right edge, and both end at 113, 7 units above the bottom.
    EXPECT_EQ(faults({{1, L"BUTTON", 86, 99, 50, 14, push, L"OK"}, {2, L"BUTTON", 140, 99, 50, 14, push, L"Cancel"}}), 0u);
    // Cancel first, far from the corner, something between, something below.
    EXPECT_GT(faults({{2, L"BUTTON", 86, 99, 50, 14, push, L"Cancel"}, {1, L"BUTTON", 140, 99, 50, 14, push, L"OK"}}), 0u);
    EXPECT_GT(faults({{1, L"BUTTON", 10, 60, 50, 14, push, L"OK"}, {2, L"BUTTON", 64, 60, 50, 14, push, L"Cancel"}}), 0u);
    // Apply covers 84 to 134, between OK, which ends at 80, and Cancel, which starts at 140.
    EXPECT_GT(faults({{1, L"BUTTON", 30, 99, 50, 14, push, L"OK"},
                      {3, L"BUTTON", 84, 99, 50, 14, push, L"Apply"},
                      {2, L"BUTTON", 140, 99, 50, 14, push, L"Cancel"}}),
              0u);
    // Both buttons end at y 104 and the note starts at 108, so they are no longer the lowest
    // controls.
    EXPECT_GT(faults({{1, L"BUTTON", 86, 90, 50, 14, push, L"OK"},
                      {2, L"BUTTON", 140, 90, 50, 14, push, L"Cancel"},
                      {3, L"STATIC", 10, 108, 80, 8, kChild | SS_LEFT, L"Note"}}),
              0u);
}

TEST_F(Fit, ARelayoutThatPushesAControlOutOrIntoAnotherIsCaughtAndUndone) {
    // The label ends at x 50 and the field starts at 60, which leaves a gap of 10 units for the
    // label cases. The check box lies wholly inside the group box, so the starting layout holds no
    // overlap that counts.
    Made m(Spec({{100, L"STATIC", 10, 10, 40, 8, kChild | SS_LEFT, L"Label:"},
                 {101, L"EDIT", 60, 8, 60, 12, kChild | ES_AUTOHSCROLL, L""},
                 {102, L"BUTTON", 5, 30, 150, 40, kChild | BS_GROUPBOX, L"Group"},
                 {103, L"BUTTON", 15, 45, 60, 10, kChild | BS_AUTOCHECKBOX, L"Inside"}}));
    fit::Relayout r(GetModuleHandleW(nullptr), m.data(), 1);
    ASSERT_TRUE(r.ok());
    // Builds a re-layout step that shifts one control and changes its width. The amounts are
    // pixels, unlike the dialog units of the template.
    auto move = [](int id, int dx, int dy, int grow) {
        return [=](HWND dlg, int) {
            HWND c = GetDlgItem(dlg, id);
            RECT rc;
            GetWindowRect(c, &rc);
            // GetWindowRect gives screen coordinates, but MoveWindow places a child in its
            // parent's client area, so both corners are converted first.
            MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&rc), 2);
            MoveWindow(c, rc.left + dx, rc.top + dy, rc.right - rc.left + grow, rc.bottom - rc.top, TRUE);
        };
    };
    // With an average character width of 6 pixels, the gap of 10 units is 10 * 6 / 4 = 15 pixels.
    // Growing the label by 15 + 2 thus overlaps the field by 2 pixels, and growing it by 60
    // overlaps it by 45. A check box that leaves its group box is expected as an Overlap, not as a
    // kind of its own.
    struct Case {
        const char* what;
        std::function<void(HWND, int)> run;
        std::vector<fit::Kind> kinds;
    } cases[] = {
        {"a label widened into its field", move(100, 0, 0, 60), {fit::Kind::Overlap}},
        {"an overlap of 2 pixels is not counted", move(100, 0, 0, 15 + 2), {}},
        {"a field moved out of the dialog", move(101, 300, 0, 0), {fit::Kind::Outside}},
        {"a check box moved out of its group", move(103, 0, 40, 0), {fit::Kind::Overlap}},
        {"a label shrunk to nothing", move(100, 0, 0, -200), {fit::Kind::Collapsed}},
        {"nothing moved", [](HWND, int) {}, {}},
    };
    std::vector<RECT> before;
    // Read once, before the first run, because all cases share this dialog; a case that left a
    // control displaced would also spoil the start of the next one.
    r.dialog().ReadRects(before);
    for (const Case& c : cases) {
        std::vector<fit::Fault> faults;
        r.Run(c.run, faults);
        EXPECT_EQ(Kinds(faults), c.kinds) << c.what << (faults.empty() ? "" : ": " + faults[0].what);
        std::vector<RECT> after;
        r.dialog().ReadRects(after);
        // The rectangles must match to the pixel. They are paired by index, so both reads have to
        // list the controls in the same order.
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(EqualRect(&after[i], &before[i])) << c.what << ": control " << i << " was not put back";
    }
}

TEST_F(Fit, AFaceThePrefixLacksShowsAsAFallback) {
    Made here(Spec({{100, L"STATIC", 10, 10, 60, 8, kChild | SS_LEFT, L"Text"}}));
    fit::Dialog d(GetModuleHandleW(nullptr), here.data(), 1);
    EXPECT_EQ(d.Face(), fit::ExpectedFamily(d.hwnd()));
    // The literal name keeps the comparison above from passing on two names that agree but are
    // both wrong.
    EXPECT_EQ(d.Face(), L"MS Sans Serif");
    Made missing(Spec({{100, L"STATIC", 10, 10, 60, 8, kChild | SS_LEFT, L"Text"}}, L"No Such Face"));
    fit::Dialog e(GetModuleHandleW(nullptr), missing.data(), 1);
    EXPECT_NE(e.Face(), L"No Such Face");
    EXPECT_EQ(fit::ExpectedFamily(e.hwnd()), L"");
}

}  // namespace
