/*
 * Builds dialog templates in memory as 16-bit words and turns them into live modeless windows that
 * tests can measure. BuildTemplate lays out the header, optional font and controls in the order
 * Windows reads them, and a TestDialog constructor passes the result on. A failed creation is
 * reported as a test failure and leaves a null handle, which the destructors skip.
 */
#include "Dialog.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Padding is counted from the start of the vector: 21 words are 42 bytes, so one zero word brings
// it to 44.
void Align4(std::vector<WORD>& t) {
    while ((t.size() * sizeof(WORD)) % 4 != 0) {
        t.push_back(0);
    }
}

void PutString(std::vector<WORD>& t, const std::wstring& s) {
    for (wchar_t c : s) {
        t.push_back(static_cast<WORD>(c));
    }
    t.push_back(0);
}

void PutDword(std::vector<WORD>& t, DWORD v) {
    // Low word first matches how a little-endian DWORD lies in memory.
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
}

INT_PTR CALLBACK DialogProc(HWND, UINT message, WPARAM, LPARAM) {
    // TRUE lets Windows set the initial keyboard focus; FALSE leaves other messages to the dialog
    // manager.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

}  // namespace

std::vector<WORD> BuildTemplate(const DialogSpec& spec) {
    std::vector<WORD> t;
    DWORD style = spec.child ? (WS_CHILD | WS_VISIBLE | DS_CONTROL) : (WS_POPUP | WS_CAPTION | WS_SYSMENU);
    // This flag and the font fields after the title must appear together, because it tells Windows
    // whether a point size and face name follow.
    if (!spec.font.empty()) {
        style |= DS_SETFONT;
    }
    PutDword(t, style);
    PutDword(t, 0);  // extended style
    t.push_back(static_cast<WORD>(spec.controls.size()));
    t.push_back(0);  // x
    t.push_back(0);  // y
    t.push_back(static_cast<WORD>(spec.cx));
    t.push_back(static_cast<WORD>(spec.cy));
    t.push_back(0);  // no menu
    t.push_back(0);  // standard dialog class
    PutString(t, L"Test");
    if (!spec.font.empty()) {
        t.push_back(static_cast<WORD>(spec.pointSize));
        PutString(t, spec.font);
    }
    for (const ControlSpec& c : spec.controls) {
        // Each item must start on a 4-byte boundary, and the strings before it can end on an odd
        // word.
        Align4(t);
        PutDword(t, c.style);
        PutDword(t, 0);
        t.push_back(static_cast<WORD>(c.x));
        t.push_back(static_cast<WORD>(c.y));
        t.push_back(static_cast<WORD>(c.cx));
        t.push_back(static_cast<WORD>(c.cy));
        t.push_back(static_cast<WORD>(c.id));
        PutString(t, c.windowClass);
        PutString(t, c.text);
        t.push_back(0);  // no creation data
    }
    return t;
}

TestDialog::TestDialog(const DialogSpec& spec) {
    std::vector<WORD> t = BuildTemplate(spec);
    hwnd_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(t.data()),
                                       spec.parent, DialogProc, 0);
    if (hwnd_ == nullptr) {
        ADD_FAILURE() << "CreateDialogIndirectParam failed: " << GetLastError();
    }
}

TestDialog::TestDialog(HMODULE module, int templateId, HWND parent) {
    hwnd_ = CreateDialogParamW(module, MAKEINTRESOURCEW(templateId), parent, DialogProc, 0);
    if (hwnd_ == nullptr) {
        ADD_FAILURE() << "CreateDialogParam " << templateId << " failed: " << GetLastError();
    }
}

TestDialog::~TestDialog() {
    if (hwnd_ != nullptr) {
        DestroyWindow(hwnd_);
    }
}

RECT TestDialog::ClientRectOf(int id) const {
    RECT r{};
    HWND w = item(id);
    if (w == nullptr) {
        ADD_FAILURE() << "no control " << id;
        return r;
    }
    GetWindowRect(w, &r);
    // The RECT is passed as two points, and the null source window means screen coordinates.
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT TestDialog::WindowRect() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return r;
}

TestWindow::TestWindow(int x, int y, int cx, int cy) {
    // STATIC is a system class, so no window class has to be registered first.
    hwnd_ = CreateWindowExW(0, L"STATIC", L"parent", WS_POPUP | WS_VISIBLE, x, y, cx, cy, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    if (hwnd_ == nullptr) {
        ADD_FAILURE() << "CreateWindowEx failed: " << GetLastError();
    }
}

TestWindow::~TestWindow() {
    if (hwnd_ != nullptr) {
        DestroyWindow(hwnd_);
    }
}

std::string ToString(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

}  // namespace qz
