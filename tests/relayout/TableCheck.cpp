/*
 * Runs the module's re-layout on a real dialog and compares the outcome with a geometry worked out
 * separately, usually by rowmodel. A Page lays the controls out on a grid, hooks each one with
 * Watch and remembers both the starting geometry and the current one. Each Check applies the
 * expected change to a copy of the current geometry, calls the module, then compares the controls
 * that moved or should have, the dialog and the drop widths. A passing case becomes the start of
 * the next, so cases build on each other until a drift or a failure puts windows back. The list of
 * moved controls is shared by all pages and has to be cleared before each call.
 */
#include "TableCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>

#include "Module.h"

namespace tablecheck {
namespace {

// Controls that received WM_WINDOWPOSCHANGED since the last reset.
std::set<int> g_moved;
// The window procedure each hooked control had before Watch. Watch looks its window up with at(),
// so an entry must exist for as long as the hook is in place.
std::map<HWND, WNDPROC> g_procs;

// Notes the control's id, then passes every message on, so the control behaves as it would without
// the hook.
LRESULT CALLBACK Watch(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_WINDOWPOSCHANGED) {
        g_moved.insert(GetDlgCtrlID(w));
    }
    return CallWindowProcW(g_procs.at(w), w, msg, wp, lp);
}

constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL;

// Places ten controls to a row in dialog units. Statics are wider than the 68-unit column step and
// so overlap, which doesn't matter because only rectangles are compared.
qz::DialogSpec GridSpec(const Layout& layout, HWND parent) {
    qz::DialogSpec spec;
    spec.cx = 700;
    spec.cy = 420;
    spec.child = layout.child;
    spec.parent = parent;
    int i = 0;
    const int perRow = 10;
    // Rounds up: 25 ids give (25 + 9) / 10 = 3 rows.
    const int rows = (static_cast<int>(layout.ids.size()) + perRow - 1) / perRow;
    // The row step shrinks as rows are added, within 12 to 30: 3 rows give 133, cut to 30; 20 rows
    // give 20; 50 rows give 8, raised to 12. The inner max avoids a division by zero when there
    // are no ids.
    const short pitch = static_cast<short>(std::max(12, std::min(30, 400 / std::max(rows, 1))));
    for (int id : layout.ids) {
        const short x = static_cast<short>(4 + (i % perRow) * 68);
        const short y = static_cast<short>(4 + (i / perRow) * pitch);
        if (layout.combos.count(id)) {
            // For a drop-down combo box the height of 80 includes the opened list, not just the
            // selection field.
            spec.controls.push_back({id, L"COMBOBOX", x, y, layout.comboWidth, 80, kComboStyle, L""});
        } else {
            auto text = layout.texts.find(id);
            spec.controls.push_back({id, L"STATIC", x, y, 150, 60, WS_CHILD | WS_VISIBLE,
                                     text != layout.texts.end() ? text->second : L"text"});
        }
        ++i;
    }
    // Past the point where the step stops at 12 the grid outgrows 420, so the dialog grows with
    // it: 50 rows need 8 + 50 * 12 = 608.
    spec.cy = static_cast<short>(std::max(420, 8 + rows * pitch));
    return spec;
}

std::string Describe(const RECT& r) { return qz::ToString(r); }

}  // namespace

// Only the low byte picks the row, so 0x1E0009 finds the row for 9. An exact match wins even when
// the kOtherCodes row stands before it; null means the table has neither.
const char* RowFor(Rows rows, const std::string& table, unsigned code) {
    const int low = static_cast<int>(code & 0xFFu);
    const char* other = nullptr;
    for (const RowText& r : rows) {
        if (table != r.table) continue;
        if (r.code == low) return r.steps;
        if (r.code == kOtherCodes) other = r.steps;
    }
    return other;
}

// The codes the rows name, sorted and without repeats, followed by a fixed set that also reaches
// fallback rows and codes wider than one byte. The fixed ones are appended as they are, so a code
// can occur twice.
std::vector<unsigned> CodesOf(Rows rows) {
    std::set<unsigned> codes;
    for (const RowText& r : rows) {
        if (r.code != kOtherCodes) codes.insert(static_cast<unsigned>(r.code));
    }
    std::vector<unsigned> out(codes.begin(), codes.end());
    for (unsigned c : {0u, 4u, 15u, 23u, 43u, 191u, 194u, 255u, 1046u, 2070u, 3082u, 3084u, 2058u, 0x0401u, 0x0412u,
                       0x0416u, 0x0816u, 0x1E0009u}) {
        out.push_back(c);
    }
    return out;
}

std::set<int> ControlIdsOf(Rows rows) {
    std::set<int> ids;
    for (const RowText& r : rows) {
        for (int id : rowmodel::ControlIds(r.steps)) ids.insert(id);
    }
    return ids;
}

// The screen height is scaled to 96 dpi before the comparison with 700: 1000 pixels at 144 dpi
// count as 667 and are small, 1080 count as 720 and are not.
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

// Every row-check program links this file: its prefix must really give the
// conditions the run was registered for.
TEST(Environment, IsTheOneThisRunAsksFor) {
    // A variable that isn't set leaves its condition unchecked.
    const Environment env = ReadEnvironment();
    if (const char* os = std::getenv("QZ_EXPECT_OS_FLAG")) {
        EXPECT_EQ(env.osFlag, std::string(os) == "1");
    }
    if (const char* small = std::getenv("QZ_EXPECT_SMALL_SCREEN")) {
        EXPECT_EQ(env.smallScreen, std::string(small) == "1");
    }
    // Base 0 lets the variable be written in decimal or, with 0x, in hexadecimal.
    if (const char* lang = std::getenv("QZ_EXPECT_SYSTEM_LANGUAGE")) {
        EXPECT_EQ(env.systemLanguage, std::stoul(lang, nullptr, 0));
    }
}

// The parent has to exist before the dialog that is created in it. The starting rectangles are
// read back from the windows, since the grid is given in dialog units and the comparisons are in
// pixels.
Page::Page(const Layout& layout) : layout_(layout) {
    if (layout.child) {
        parent_ = std::make_unique<qz::TestWindow>(40, 30, 1200, 760);
    }
    dialog_ = std::make_unique<qz::TestDialog>(GridSpec(layout, parent_ ? parent_->hwnd() : nullptr));
    for (int id : layout_.ids) {
        HWND w = dialog_->item(id);
        g_procs[w] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Watch)));
        initial_.controls[id] = dialog_->ClientRectOf(id);
    }
    initial_.dialog = dialog_->WindowRect();
    // Zero stands for no drop-down minimum; Check then expects the box's own width.
    for (int id : layout_.combos) initial_.dropWidth[id] = 0;
    current_ = initial_;
    g_moved.clear();
}

// Unhooks while the windows still exist: the dialog is destroyed after this body, and its last
// messages must not reach Watch once the entries are gone.
Page::~Page() {
    for (int id : layout_.ids) {
        HWND w = dialog_->item(id);
        SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_procs.at(w)));
        g_procs.erase(w);
    }
}

HWND Page::hwnd() const { return dialog_->hwnd(); }

// Measures at most 59 characters, with the font the dialog's device context comes with, as none is
// selected into it.
int Page::TextWidth(int id) const {
    char text[60] = {};
    const int n = GetWindowTextA(dialog_->item(id), text, sizeof text);
    HDC dc = GetDC(hwnd());
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, n, &extent);
    ReleaseDC(hwnd(), dc);
    return extent.cx;
}

// Leaves the control rectangles empty; Check reads those one at a time, only for the controls it
// looks at.
rowmodel::Geometry Page::ReadDialogAndCombos() const {
    rowmodel::Geometry g;
    g.dialog = dialog_->WindowRect();
    for (int id : layout_.combos) {
        g.dropWidth[id] = static_cast<int>(SendMessageW(dialog_->item(id), CB_GETDROPPEDWIDTH, 0, 0));
    }
    return g;
}

// A control drifts over many cases. One that has shrunk below its first
// size (the next case could take it below nothing, where Windows clamps) or
// gone far is put back before the next case.
bool Drifted(const RECT& r, const RECT& from) {
    return r.right - r.left < from.right - from.left || r.bottom - r.top < from.bottom - from.top ||
           r.right - r.left > 3000 || r.bottom - r.top > 3000 || std::abs(r.left - from.left) > 1500 ||
           std::abs(r.top - from.top) > 1500;
}

// Goes by current_ instead of asking the windows, and updates it along with each move. These moves
// reach Watch too, hence the clearing at the end.
void Page::PutBackDrifted() {
    for (auto& [id, r] : current_.controls) {
        const RECT& from = initial_.controls.at(id);
        if (r != from && Drifted(r, from)) {
            MoveWindow(dialog_->item(id), from.left, from.top, from.right - from.left, from.bottom - from.top, FALSE);
            r = from;
        }
    }
    const RECT& d = initial_.dialog;
    if (current_.dialog != d && Drifted(current_.dialog, d)) {
        RECT place = d;
        // The stored rectangle is in screen coordinates, but MoveWindow places a child relative to
        // its parent's client area. The size is still taken from the unmapped rectangle.
        if (layout_.child) MapWindowPoints(nullptr, GetParent(hwnd()), reinterpret_cast<POINT*>(&place), 2);
        MoveWindow(hwnd(), place.left, place.top, d.right - d.left, d.bottom - d.top, FALSE);
        current_.dialog = d;
    }
    g_moved.clear();
}

void Page::PutBack() {
    for (const auto& [id, r] : initial_.controls) {
        if (current_.controls.at(id) != r) {
            MoveWindow(dialog_->item(id), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        }
    }
    const RECT& d = initial_.dialog;
    if (dialog_->WindowRect() != d) {
        RECT place = d;
        if (layout_.child) MapWindowPoints(nullptr, GetParent(hwnd()), reinterpret_cast<POINT*>(&place), 2);
        MoveWindow(hwnd(), place.left, place.top, d.right - d.left, d.bottom - d.top, FALSE);
    }
    // Any width below the box's own clears a drop-down minimum.
    for (int id : layout_.combos) SendMessageW(dialog_->item(id), CB_SETDROPPEDWIDTH, 1, 0);
    current_ = initial_;
    g_moved.clear();
}

// Returns whether the case matched; each mismatch is also reported as a test failure under the
// name in `what`. `expect` edits a copy of the current geometry and runs before the module does.
bool Page::Check(unsigned templateId, fake::FakeHost& host, const std::function<void(rowmodel::Geometry&)>& expect,
                 const std::string& what) {
    ++cases_;
    PutBackDrifted();
    rowmodel::Geometry expected = current_;
    expect(expected);
    g_moved.clear();
    EXPECT_EQ(qz::ExportsByOrdinal().ReLayOutDlg_Controls(hwnd(), templateId, host.ui()), 0) << what;
    const rowmodel::Geometry after = ReadDialogAndCombos();
    bool same = true;
    // The controls that moved, and those that should have.
    std::set<int> look = g_moved;
    // Adding the controls that should have changed catches those the module never touched; the
    // moved ones catch changes nobody expected.
    for (const auto& [id, r] : expected.controls) {
        if (current_.controls.at(id) != r) look.insert(id);
    }
    for (int id : look) {
        auto want = expected.controls.find(id);
        if (want == expected.controls.end()) continue;
        const RECT got = dialog_->ClientRectOf(id);
        const RECT& rect = want->second;
        const bool ok = layout_.combos.count(id)
                            // A combo box keeps the height of its selection field.
                            ? got.left == rect.left && got.top == rect.top && got.right == rect.right
                            : got == rect;
        if (!ok) {
            ADD_FAILURE() << what << ": control " << id << " is " << Describe(got) << ", expected " << Describe(rect)
                          << " (was " << Describe(current_.controls.at(id)) << ")";
            same = false;
        }
    }
    if (after.dialog != expected.dialog) {
        ADD_FAILURE() << what << ": dialog is " << Describe(after.dialog) << ", expected " << Describe(expected.dialog);
        same = false;
    }
    for (int id : layout_.combos) {
        const RECT& box = expected.controls.at(id);
        auto set = expected.dropWidth.find(id);
        // Windows reports the larger of the minimum and the box's width: a box 100 wide with a
        // minimum of 80 gives 100, with 160 it gives 160.
        const int reported = std::max(set != expected.dropWidth.end() ? set->second : 0,
                                      static_cast<int>(box.right - box.left));
        if (after.dropWidth.at(id) != reported) {
            ADD_FAILURE() << what << ": drop width of " << id << " is " << after.dropWidth.at(id) << ", expected "
                          << reported;
            same = false;
        }
    }
    if (same) {
        // For a combo box this carries on the expected height, which the comparison above left
        // out.
        current_ = expected;
        // A combo box under Wine drops a minimum narrower than the one it
        // has: clear each minimum a case set, so the next case starts clean.
        for (int id : layout_.combos) {
            if (current_.dropWidth[id] != 0) {
                SendMessageW(dialog_->item(id), CB_SETDROPPEDWIDTH, 1, 0);
                current_.dropWidth[id] = 0;
            }
        }
        g_moved.clear();
    } else {
        PutBack();
    }
    return same;
}

bool Page::Check(unsigned templateId, fake::FakeHost& host, const rowmodel::Model& model, const std::string& words,
                 const std::string& what) {
    return Check(templateId, host, [&](rowmodel::Geometry& g) { model.Apply(words, g); }, what);
}

}  // namespace tablecheck
