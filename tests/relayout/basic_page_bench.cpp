// How much the table engine costs beside the Win32 calls it has to make.
//
// For every language code and variant, ReLayOutDlg_Controls re-lays out the
// Basic page; the window calls it made (recorded from the controls' own
// messages) are then replayed by hand-written code that makes the same
// primitive calls: GetDlgItem, GetWindowRect, two ScreenToClient and
// MoveWindow per step, SendDlgItemMessageA per drop width, and the OS-version
// and screen queries of the context. The ratio of the
// two times is the engine's overhead.
//
//   tools/wine-run.sh --prefix-root build/wine build/bin/relayout_bench.exe
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "BasicPage.h"
#include "FakeHost.h"
#include "Module.h"

namespace {

struct Call {
    int id;      // control id; 0 for the page itself
    bool drop;   // CB_SETDROPPEDWIDTH, else MoveWindow
    RECT rect;   // client rectangle passed to MoveWindow (screen for the page)
    WPARAM width;
};

std::vector<Call>* g_record = nullptr;
WNDPROC g_original[70000] = {};

LRESULT CALLBACK Recorder(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    const int id = GetDlgCtrlID(w);
    if (g_record != nullptr) {
        if (msg == WM_WINDOWPOSCHANGING) {
            const WINDOWPOS* p = reinterpret_cast<const WINDOWPOS*>(lp);
            if ((p->flags & SWP_NOSIZE) == 0) {
                g_record->push_back({id, false, {p->x, p->y, p->x + p->cx, p->y + p->cy}, 0});
            }
        } else if (msg == CB_SETDROPPEDWIDTH) {
            g_record->push_back({id, true, {}, wp});
        }
    }
    return CallWindowProcW(g_original[id], w, msg, wp, lp);
}

double Seconds(LARGE_INTEGER a, LARGE_INTEGER b) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
}

void Replay(HWND page, const std::vector<Call>& calls) {
    // The context's own Windows queries: OS version and screen height.
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExA(&v);
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    HDC dc = GetDC(nullptr);
    volatile int small = MulDiv(desktop.bottom - desktop.top, 96, GetDeviceCaps(dc, LOGPIXELSY)) < 700;
    (void)small;
    ReleaseDC(nullptr, dc);
    for (const Call& c : calls) {
        if (c.drop) {
            SendDlgItemMessageA(page, c.id, CB_SETDROPPEDWIDTH, c.width, 0);
            continue;
        }
        HWND w = c.id == 0 ? page : GetDlgItem(page, c.id);
        RECT r{};
        GetWindowRect(w, &r);
        if (c.id != 0) {
            POINT a{r.left, r.top}, b{r.right, r.bottom};
            ScreenToClient(page, &a);
            ScreenToClient(page, &b);
        }
        MoveWindow(w, c.rect.left, c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top, TRUE);
    }
}

TEST(Benchmark, EngineAgainstReplayedCalls) {
    const qz::Exports& e = qz::ExportsByOrdinal();
    qz::TestDialog dialog(basicpage::PageSpec());
    const rowmodel::Geometry initial = basicpage::Read(dialog, true);
    for (int id : basicpage::AllControlIds()) {
        HWND w = dialog.item(id);
        g_original[id] = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Recorder)));
    }
    g_original[0] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(dialog.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Recorder)));

    constexpr int kRounds = 3;
    double module = 0, replay = 0;
    long calls = 0, runs = 0;
    for (int variant = 0; variant < 3; ++variant) {
        for (unsigned code = 0; code < 256; ++code) {
            fake::FakeHost host;
            host.layoutLanguageCode = code;
            host.variantA = variant == 1;
            host.variantB = variant == 2;
            host.SetCapabilityBit16(198, 9);
            std::vector<Call> recorded;
            for (int round = 0; round < kRounds; ++round) {
                recorded.clear();
                g_record = &recorded;
                LARGE_INTEGER a, b;
                QueryPerformanceCounter(&a);
                e.ReLayOutDlg_Controls(dialog.hwnd(), 1071, host.ui());
                QueryPerformanceCounter(&b);
                g_record = nullptr;
                module += Seconds(a, b);
                basicpage::Restore(dialog, initial, basicpage::Read(dialog, false));

                QueryPerformanceCounter(&a);
                Replay(dialog.hwnd(), recorded);
                QueryPerformanceCounter(&b);
                replay += Seconds(a, b);
                basicpage::Restore(dialog, initial, basicpage::Read(dialog, false));
                ++runs;
            }
            calls += static_cast<long>(recorded.size());
        }
    }
    std::printf("%ld re-layouts, %.1f window calls each\n", runs, static_cast<double>(calls) / (runs / kRounds));
    std::printf("module  %.1f us per call\nreplay  %.1f us per call\nratio   %.3f\n", module / runs * 1e6,
                replay / runs * 1e6, module / replay);
}

}  // namespace
