// Small dialogs built from in-memory templates, for tests that move controls.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace qz {

struct ControlSpec {
    int id;
    std::wstring windowClass;  // L"BUTTON", L"STATIC", L"EDIT", L"COMBOBOX", ...
    short x, y, cx, cy;        // dialog units
    DWORD style = WS_CHILD | WS_VISIBLE;
    std::wstring text;
};

struct DialogSpec {
    short cx = 320, cy = 240;  // dialog units
    bool child = false;        // a child window (like a property page) of `parent`
    HWND parent = nullptr;
    std::wstring font = L"MS Shell Dlg";  // empty: no DS_SETFONT
    short pointSize = 8;
    std::vector<ControlSpec> controls;
};

// Builds the DLGTEMPLATE bytes for `spec`.
std::vector<WORD> BuildTemplate(const DialogSpec& spec);

// A modeless dialog that is destroyed with the object.
class TestDialog {
public:
    explicit TestDialog(const DialogSpec& spec);
    // From a dialog template of a module (for example QZRC6399.dll's own).
    TestDialog(HMODULE module, int templateId, HWND parent = nullptr);
    ~TestDialog();
    TestDialog(const TestDialog&) = delete;
    TestDialog& operator=(const TestDialog&) = delete;

    HWND hwnd() const { return hwnd_; }
    HWND item(int id) const { return GetDlgItem(hwnd_, id); }
    // The control's rectangle in the dialog's client coordinates.
    RECT ClientRectOf(int id) const;
    // The dialog's own window rectangle (screen coordinates).
    RECT WindowRect() const;

private:
    HWND hwnd_ = nullptr;
};

// A plain top-level window to act as a parent (for example a property sheet).
class TestWindow {
public:
    TestWindow(int x, int y, int cx, int cy);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

std::string ToString(const RECT& r);

}  // namespace qz

// RECT lives in the global namespace; so must its comparison and printer.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator!=(const RECT& a, const RECT& b) { return !(a == b); }
inline void PrintTo(const RECT& r, std::ostream* os) { *os << qz::ToString(r); }
