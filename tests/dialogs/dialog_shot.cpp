// Creates chosen dialog templates of the module on a real display and
// captures what Windows draws, for contact_sheet.py (it runs this under Wine's
// X11 driver on a virtual display).
//
//   dialog_shot.exe OUTDIR ID[:LANGUAGE]...
//
// Without a language, the template's first one. A pop-up dialog is shown as
// the host shows it, with its caption and frame; a page is shown inside a
// plain window of the dialog colour, as in a property sheet. Each capture is
// written to OUTDIR/ID_LANGUAGE.bmp, and a line "ID LANGUAGE CONTROLS"
// per template to standard output.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "Module.h"

namespace {

INT_PTR CALLBACK Proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

LRESULT CALLBACK FrameProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }

// Lets every window paint itself: messages until none are left, a few times over.
void Settle() {
    for (int round = 0; round < 6; ++round) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(40);
    }
}

bool WriteBmp(const std::string& path, HDC source, const RECT& r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;  // bottom-up, as a BMP file stores it
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC mem = CreateCompatibleDC(source);
    HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, source, r.left, r.top, SRCCOPY);
    GdiFlush();
    const DWORD stride = ((static_cast<DWORD>(w) * 3 + 3) / 4) * 4, size = stride * static_cast<DWORD>(h);
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
    fh.bfSize = fh.bfOffBits + size;
    bool ok = false;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        ok = std::fwrite(&fh, sizeof fh, 1, f) == 1 && std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f) == 1 &&
             std::fwrite(bits, size, 1, f) == 1;
        std::fclose(f);
    }
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dialog_shot OUTDIR ID[:LANGUAGE]...\n");
        return 2;
    }
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    HMODULE module = qz::Module();
    WNDCLASSW wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = L"QzSheetFrame";
    RegisterClassW(&wc);
    int failures = 0;
    for (int a = 2; a < argc; ++a) {
        const std::string arg = argv[a];
        const int id = std::atoi(arg.c_str());
        int language = -1;
        if (arg.find(':') != std::string::npos) language = std::atoi(arg.substr(arg.find(':') + 1).c_str());
        if (language < 0) {
            EnumResourceLanguagesW(
                module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(id),
                [](HMODULE, LPCWSTR, LPCWSTR, WORD lang, LONG_PTR p) -> BOOL {
                    *reinterpret_cast<int*>(p) = lang;
                    return FALSE;
                },
                reinterpret_cast<LONG_PTR>(&language));
        }
        HRSRC res = language < 0 ? nullptr
                                 : FindResourceExW(module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(id), static_cast<WORD>(language));
        if (!res) {
            std::fprintf(stderr, "no template %d under %d\n", id, language);
            ++failures;
            continue;
        }
        const void* data = LockResource(LoadResource(module, res));
        const bool child = (qzdlg::Parse(data, SizeofResource(module, res)).style & WS_CHILD) != 0;
        HWND frame = nullptr;
        if (child)
            frame = CreateWindowExW(0, L"QzSheetFrame", L"", WS_POPUP | WS_VISIBLE, 20, 20, 1200, 1000, nullptr, nullptr,
                                    wc.hInstance, nullptr);
        HWND dlg = CreateDialogIndirectParamW(module, static_cast<LPCDLGTEMPLATEW>(data), frame, Proc, 0);
        if (!dlg) {
            std::fprintf(stderr, "template %d does not create\n", id);
            ++failures;
            if (frame) DestroyWindow(frame);
            continue;
        }
        RECT r;
        GetWindowRect(dlg, &r);
        if (child) {
            // The frame shows a margin of dialog colour around the page.
            SetWindowPos(frame, nullptr, 20, 20, r.right - r.left + 16, r.bottom - r.top + 16, SWP_NOZORDER);
            SetWindowPos(dlg, nullptr, 8, 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        } else {
            SetWindowPos(dlg, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE);
        }
        ShowWindow(dlg, SW_SHOWNORMAL);
        HWND shown = child ? frame : dlg;
        RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Settle();
        GetWindowRect(shown, &r);
        HDC screen = GetDC(nullptr);
        const std::string path = std::string(argv[1]) + "/" + std::to_string(id) + "_" + std::to_string(language) + ".bmp";
        if (!WriteBmp(path, screen, r)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
        ReleaseDC(nullptr, screen);
        int controls = 0;
        for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) ++controls;
        std::printf("%d %d %d\n", id, language, controls);
        std::fflush(stdout);
        DestroyWindow(dlg);
        if (frame) DestroyWindow(frame);
        Settle();
    }
    return failures ? 1 : 0;
}
