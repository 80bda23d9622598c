// Creates chosen dialog templates of the module and writes down what a person
// would see, for contact_sheet.py to draw (it runs this under Wine).
//
//   dialog_render.exe OUTDIR ID[:LANGUAGE]...
//
// Without a language, the template's first one. Each template is created as the host creates it (a page inside a parent
// window); OUTDIR/ID_LANGUAGE.txt gets the window's size, client origin, style
// and caption, then one line per control: id, class, style, rectangle in
// pixels relative to the window, text.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Module.h"

namespace {

INT_PTR CALLBACK Proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dialog_render OUTDIR ID[:LANGUAGE]...\n");
        return 2;
    }
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    HMODULE module = qz::Module();
    HWND sheet = CreateWindowExW(0, L"STATIC", L"sheet", WS_POPUP | WS_VISIBLE, 0, 0, 1200, 1000, nullptr, nullptr,
                                 nullptr, nullptr);
    int failures = 0;
    for (int a = 2; a < argc; ++a) {
        std::string arg = argv[a];
        int id = std::atoi(arg.c_str());
        int language = -1;
        if (arg.find(':') != std::string::npos) language = std::atoi(arg.substr(arg.find(':') + 1).c_str());
        if (language < 0) {  // the template's first language
            EnumResourceLanguagesW(
                module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(id),
                [](HMODULE, LPCWSTR, LPCWSTR, WORD lang, LONG_PTR p) -> BOOL {
                    *reinterpret_cast<int*>(p) = lang;
                    return FALSE;
                },
                reinterpret_cast<LONG_PTR>(&language));
        }
        std::printf("%d %d\n", id, language);
        HRSRC res = FindResourceExW(module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(id), static_cast<WORD>(language));
        if (!res) {
            std::fprintf(stderr, "no template %d under %d\n", id, language);
            ++failures;
            continue;
        }
        auto* t = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module, res)));
        HWND dlg = CreateDialogIndirectParamW(module, t, sheet, Proc, 0);
        if (!dlg) {
            std::fprintf(stderr, "template %d does not create\n", id);
            ++failures;
            continue;
        }
        RECT wr;
        GetWindowRect(dlg, &wr);
        const int w = wr.right - wr.left, h = wr.bottom - wr.top;
        wchar_t caption[256] = {};
        GetWindowTextW(dlg, caption, 256);
        const std::string base = std::string(argv[1]) + "/" + std::to_string(id) + "_" + std::to_string(language);
        FILE* txt = std::fopen((base + ".txt").c_str(), "w");
        POINT origin{0, 0};
        ClientToScreen(dlg, &origin);
        std::string ncap;
        for (const wchar_t* p = caption; *p; ++p) ncap.push_back(*p < 128 ? static_cast<char>(*p) : '?');
        std::fprintf(txt, "dialog %d %d %ld %ld %08lx %s\n", w, h, origin.x - wr.left, origin.y - wr.top,
                     static_cast<unsigned long>(GetWindowLongW(dlg, GWL_STYLE)), ncap.c_str());
        for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(c, &r);
            const int x = r.left - wr.left, y = r.top - wr.top;
            wchar_t cls[64] = {}, text[256] = {};
            GetClassNameW(c, cls, 64);
            GetWindowTextW(c, text, 256);
            std::string narrow;
            for (const wchar_t* p = text; *p; ++p) narrow.push_back(*p < 128 ? static_cast<char>(*p) : '?');
            char ncls[64] = {};
            for (int i = 0; i < 63 && cls[i]; ++i) ncls[i] = static_cast<char>(cls[i]);
            std::fprintf(txt, "%d %s %08lx %d %d %ld %ld %s\n", GetDlgCtrlID(c), ncls,
                         static_cast<unsigned long>(GetWindowLongW(c, GWL_STYLE)), x, y, r.right - r.left,
                         r.bottom - r.top, narrow.c_str());
        }
        std::fclose(txt);
        DestroyWindow(dlg);
    }
    DestroyWindow(sheet);
    return failures ? 1 : 0;
}
