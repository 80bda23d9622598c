// How much the table engine costs beside the Windows calls it has to make.
//
// For every dispatched template id, every language code and variant, the
// Windows calls that ReLayOutDlg_Controls makes are recorded once (through
// the module's import table) and then replayed directly, with the same
// arguments, by a plain loop. The module's time over the replay's is the
// engine's overhead; the target is at most 1.05.
//
//   tools/wine-run.sh --prefix-root build/wine build/bin/relayout_bench.exe [--ids 1071,1072] [--rounds 3]
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FakeHost.h"
#include "Module.h"
#include "relayout/Dispatch.h"

namespace {

// ---- recording through the import table ----

enum Fn {
    // The order matters in one place: the fallback lookup in the test takes every value from
    // kGetSystemDefaultLangID on as a kernel32 function, so a new user32 or gdi32 entry belongs
    // before it. kFnCount has to stay last, because it sizes g_real.
    kGetDlgItem, kGetWindowRect, kScreenToClient, kMoveWindow, kSendMessageA, kSendDlgItemMessageA,
    kSendDlgItemMessageW, kGetWindowTextA, kGetDC, kReleaseDC, kGetDesktopWindow, kMapWindowPoints,
    kGetWindowLongPtrW, kGetParent, kGetTextExtentPoint32A, kGetDeviceCaps, kGetSystemDefaultLangID,
    kGetVersionExA, kMulDiv, kFnCount
};

// One recorded call, flat enough to be issued again later. Handles and integers go into a[] in
// parameter order, while input that the caller passes through a pointer is copied into rect or
// text, since the caller's buffer may be changed or gone by the time of the replay.
struct Call {
    Fn fn;
    // Six slots are just enough for MoveWindow, the widest call here. Rec does not check the
    // count, so a wrapper with more arguments needs a larger array.
    std::uintptr_t a[6];
    // Set for the calls that return a handle. Replay reads it back for GetDC, where it is the key
    // that ties later uses of that device context to the new one.
    std::uintptr_t result;
    RECT rect;   // ScreenToClient / MapWindowPoints input points
    char text[60];
};

// Where the wrappers append, or null to make them pass straight through. It points at a vector
// local to Discover or Measure, so it must be null again before that vector goes out of scope.
std::vector<Call>* g_rec = nullptr;
// The functions behind the wrappers, indexed by Fn. PatchImports fills an entry before it writes
// the matching wrapper into the module, so a wrapper finds its target from its first call.
void* g_real[kFnCount] = {};

// T has to be the exact pointer type of the function stored under fn, calling convention included.
// The wrappers get it from decltype of the API itself, so the cast cannot drift from the header's
// declaration.
template <typename T>
T Real(Fn fn) {
    return reinterpret_cast<T>(g_real[fn]);
}
// Appends a zeroed Call with the given arguments and returns it so that the wrapper can add a
// result, points or text. The reference points into the vector and dies with the next push_back,
// so use it at once. g_rec must not be null.
Call& Rec(Fn fn, std::initializer_list<std::uintptr_t> args) {
    Call c{};
    c.fn = fn;
    int i = 0;
    for (std::uintptr_t v : args) c.a[i++] = v;
    g_rec->push_back(c);
    return g_rec->back();
}
#define U(x) reinterpret_cast<std::uintptr_t>(x)
// Negative integers survive the round trip: -5 is sign-extended to the full width here, and
// Replay's cast back to int gives -5 again. MoveWindow coordinates depend on this.
#define V(x) static_cast<std::uintptr_t>(x)

// Calls the real function first because the record needs the handle it returns. The call is
// recorded even when no such control exists, which is what lets Discover collect ids from a dialog
// without them.
HWND WINAPI W_GetDlgItem(HWND d, int id) {
    HWND r = Real<decltype(&GetDlgItem)>(kGetDlgItem)(d, id);
    if (g_rec) Rec(kGetDlgItem, {U(d), V(id)}).result = U(r);
    return r;
}
BOOL WINAPI W_GetWindowRect(HWND w, LPRECT r) {
    if (g_rec) Rec(kGetWindowRect, {U(w)});
    return Real<decltype(&GetWindowRect)>(kGetWindowRect)(w, r);
}
// Records before the real call, because ScreenToClient overwrites the point in place. Recorded
// afterwards, the replay would start from client coordinates instead of the screen coordinates the
// module passed.
BOOL WINAPI W_ScreenToClient(HWND w, LPPOINT p) {
    if (g_rec) Rec(kScreenToClient, {U(w)}).rect = {p->x, p->y, 0, 0};
    return Real<decltype(&ScreenToClient)>(kScreenToClient)(w, p);
}
BOOL WINAPI W_MoveWindow(HWND w, int x, int y, int cx, int cy, BOOL repaint) {
    if (g_rec) Rec(kMoveWindow, {U(w), V(x), V(y), V(cx), V(cy), V(repaint)});
    return Real<decltype(&MoveWindow)>(kMoveWindow)(w, x, y, cx, cy, repaint);
}
LRESULT WINAPI W_SendMessageA(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (g_rec) Rec(kSendMessageA, {U(w), V(m), V(wp), V(lp)});
    return Real<decltype(&SendMessageA)>(kSendMessageA)(w, m, wp, lp);
}
LRESULT WINAPI W_SendDlgItemMessageA(HWND d, int id, UINT m, WPARAM wp, LPARAM lp) {
    if (g_rec) Rec(kSendDlgItemMessageA, {U(d), V(id), V(m), V(wp), V(lp)});
    return Real<decltype(&SendDlgItemMessageA)>(kSendDlgItemMessageA)(d, id, m, wp, lp);
}
LRESULT WINAPI W_SendDlgItemMessageW(HWND d, int id, UINT m, WPARAM wp, LPARAM lp) {
    if (g_rec) Rec(kSendDlgItemMessageW, {U(d), V(id), V(m), V(wp), V(lp)});
    return Real<decltype(&SendDlgItemMessageW)>(kSendDlgItemMessageW)(d, id, m, wp, lp);
}
int WINAPI W_GetWindowTextA(HWND w, LPSTR s, int n) {
    if (g_rec) Rec(kGetWindowTextA, {U(w), V(n)});
    return Real<decltype(&GetWindowTextA)>(kGetWindowTextA)(w, s, n);
}
// The returned handle is kept because the module's later text, capability and release calls name
// it, and Replay must translate it into a device context of its own.
HDC WINAPI W_GetDC(HWND w) {
    HDC r = Real<decltype(&GetDC)>(kGetDC)(w);
    if (g_rec) Rec(kGetDC, {U(w)}).result = U(r);
    return r;
}
int WINAPI W_ReleaseDC(HWND w, HDC dc) {
    if (g_rec) Rec(kReleaseDC, {U(w), U(dc)});
    return Real<decltype(&ReleaseDC)>(kReleaseDC)(w, dc);
}
HWND WINAPI W_GetDesktopWindow() {
    HWND r = Real<decltype(&GetDesktopWindow)>(kGetDesktopWindow)();
    if (g_rec) Rec(kGetDesktopWindow, {}).result = U(r);
    return r;
}
// The input is copied before the call converts it in place. Exactly two points are assumed, as
// when a RECT is mapped: the record reads p[0] and p[1] whatever n says, and Replay passes n along
// with an array of two.
int WINAPI W_MapWindowPoints(HWND from, HWND to, LPPOINT p, UINT n) {
    if (g_rec) Rec(kMapWindowPoints, {U(from), U(to), V(n)}).rect = {p[0].x, p[0].y, p[1].x, p[1].y};
    return Real<decltype(&MapWindowPoints)>(kMapWindowPoints)(from, to, p, n);
}
LONG_PTR WINAPI W_GetWindowLongPtrW(HWND w, int i) {
    if (g_rec) Rec(kGetWindowLongPtrW, {U(w), V(i)});
    return Real<decltype(&GetWindowLongPtrW)>(kGetWindowLongPtrW)(w, i);
}
HWND WINAPI W_GetParent(HWND w) {
    HWND r = Real<decltype(&GetParent)>(kGetParent)(w);
    if (g_rec) Rec(kGetParent, {U(w)}).result = U(r);
    return r;
}
// The string is copied into the record, since Replay measures the text long after the module's
// buffer has been reused or released.
BOOL WINAPI W_GetTextExtentPoint32A(HDC dc, LPCSTR s, int n, LPSIZE size) {
    if (g_rec) {
        Call& c = Rec(kGetTextExtentPoint32A, {U(dc), V(n)});
        std::memcpy(c.text, s, static_cast<std::size_t>(std::min(n, 59)));
    }
    return Real<decltype(&GetTextExtentPoint32A)>(kGetTextExtentPoint32A)(dc, s, n, size);
}
int WINAPI W_GetDeviceCaps(HDC dc, int i) {
    if (g_rec) Rec(kGetDeviceCaps, {U(dc), V(i)});
    return Real<decltype(&GetDeviceCaps)>(kGetDeviceCaps)(dc, i);
}
LANGID WINAPI W_GetSystemDefaultLangID() {
    if (g_rec) Rec(kGetSystemDefaultLangID, {});
    return Real<decltype(&GetSystemDefaultLangID)>(kGetSystemDefaultLangID)();
}
// The structure is not recorded, as it is mainly output; Replay prepares one of its own with the
// size field set.
BOOL WINAPI W_GetVersionExA(LPOSVERSIONINFOA v) {
    if (g_rec) Rec(kGetVersionExA, {});
    return Real<decltype(&GetVersionExA)>(kGetVersionExA)(v);
}
int WINAPI W_MulDiv(int a, int b, int c) {
    if (g_rec) Rec(kMulDiv, {V(a), V(b), V(c)});
    return Real<decltype(&MulDiv)>(kMulDiv)(a, b, c);
}

// Ties an import name to its slot in g_real and to its wrapper. A new hook needs an Fn value, a
// wrapper, an entry in this table and a case in Replay.
struct Hook {
    const char* name;
    Fn fn;
    void* wrapper;
};
const Hook kHooks[] = {
    {"GetDlgItem", kGetDlgItem, reinterpret_cast<void*>(&W_GetDlgItem)},
    {"GetWindowRect", kGetWindowRect, reinterpret_cast<void*>(&W_GetWindowRect)},
    {"ScreenToClient", kScreenToClient, reinterpret_cast<void*>(&W_ScreenToClient)},
    {"MoveWindow", kMoveWindow, reinterpret_cast<void*>(&W_MoveWindow)},
    {"SendMessageA", kSendMessageA, reinterpret_cast<void*>(&W_SendMessageA)},
    {"SendDlgItemMessageA", kSendDlgItemMessageA, reinterpret_cast<void*>(&W_SendDlgItemMessageA)},
    {"SendDlgItemMessageW", kSendDlgItemMessageW, reinterpret_cast<void*>(&W_SendDlgItemMessageW)},
    {"GetWindowTextA", kGetWindowTextA, reinterpret_cast<void*>(&W_GetWindowTextA)},
    {"GetDC", kGetDC, reinterpret_cast<void*>(&W_GetDC)},
    {"ReleaseDC", kReleaseDC, reinterpret_cast<void*>(&W_ReleaseDC)},
    {"GetDesktopWindow", kGetDesktopWindow, reinterpret_cast<void*>(&W_GetDesktopWindow)},
    {"MapWindowPoints", kMapWindowPoints, reinterpret_cast<void*>(&W_MapWindowPoints)},
    {"GetWindowLongPtrW", kGetWindowLongPtrW, reinterpret_cast<void*>(&W_GetWindowLongPtrW)},
    {"GetParent", kGetParent, reinterpret_cast<void*>(&W_GetParent)},
    {"GetTextExtentPoint32A", kGetTextExtentPoint32A, reinterpret_cast<void*>(&W_GetTextExtentPoint32A)},
    {"GetDeviceCaps", kGetDeviceCaps, reinterpret_cast<void*>(&W_GetDeviceCaps)},
    {"GetSystemDefaultLangID", kGetSystemDefaultLangID, reinterpret_cast<void*>(&W_GetSystemDefaultLangID)},
    {"GetVersionExA", kGetVersionExA, reinterpret_cast<void*>(&W_GetVersionExA)},
    {"MulDiv", kMulDiv, reinterpret_cast<void*>(&W_MulDiv)},
};

// Points the module's import slots of the functions above at the wrappers
// (or back at the real functions). The wrappers record only while g_rec is
// set; for timing the module runs with its own imports.
void PatchImports(HMODULE module, bool wrap) {
    // A loaded module's handle is its base address, and the offsets in its headers are relative to
    // that base, so the tables can be walked directly in memory.
    auto* base = reinterpret_cast<unsigned char*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // The descriptor array carries no count; an entry whose Name is zero ends it.
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
        // Two parallel arrays per imported DLL: the first still holds the names, while the loader
        // has overwritten the second with the function addresses the module calls through. They
        // have to advance together for a name to match its slot.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // An import by ordinal has no name to compare, and its value is not an offset that
            // could be followed to one.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            for (const Hook& h : kHooks) {
                if (std::strcmp(name, h.name) != 0) continue;
                // Taken once, while the slot still holds the real address. When the imports are
                // switched back, the slot holds the wrapper; storing that here would make the
                // wrapper call itself without end.
                if (g_real[h.fn] == nullptr) g_real[h.fn] = reinterpret_cast<void*>(slots->u1.Function);
                DWORD old;
                // Import slots may lie in read-only memory, so the page is made writable for the
                // one store and then given its former protection back.
                VirtualProtect(&slots->u1.Function, sizeof(void*), PAGE_READWRITE, &old);
                slots->u1.Function = reinterpret_cast<ULONG_PTR>(wrap ? h.wrapper : g_real[h.fn]);
                VirtualProtect(&slots->u1.Function, sizeof(void*), old, &old);
            }
        }
    }
}

// ---- replay ----

void Replay(const std::vector<Call>& calls) {
    // Device contexts cannot be reused like window handles, because the recorded ones were
    // released by the module. If the recording got handle A and this replay gets B, the map holds
    // A -> B, and later calls that name A are issued on B. The map starts empty for each replay.
    std::map<std::uintptr_t, HDC> dcs;  // recorded device context -> this replay's
    for (const Call& c : calls) {
        switch (c.fn) {
            // Window handles are replayed as recorded, which works because the replay runs against
            // the same page as the recording, with its controls still alive.
            case kGetDlgItem: GetDlgItem(reinterpret_cast<HWND>(c.a[0]), static_cast<int>(c.a[1])); break;
            case kGetWindowRect: {
                RECT r;
                GetWindowRect(reinterpret_cast<HWND>(c.a[0]), &r);
                break;
            }
            // The point is rebuilt for each replay because the call overwrites it; the record
            // itself stays unchanged for the next round.
            case kScreenToClient: {
                POINT p{c.rect.left, c.rect.top};
                ScreenToClient(reinterpret_cast<HWND>(c.a[0]), &p);
                break;
            }
            case kMoveWindow:
                MoveWindow(reinterpret_cast<HWND>(c.a[0]), static_cast<int>(c.a[1]), static_cast<int>(c.a[2]),
                           static_cast<int>(c.a[3]), static_cast<int>(c.a[4]), static_cast<BOOL>(c.a[5]));
                break;
            case kSendMessageA:
                SendMessageA(reinterpret_cast<HWND>(c.a[0]), static_cast<UINT>(c.a[1]), c.a[2], static_cast<LPARAM>(c.a[3]));
                break;
            case kSendDlgItemMessageA:
                SendDlgItemMessageA(reinterpret_cast<HWND>(c.a[0]), static_cast<int>(c.a[1]), static_cast<UINT>(c.a[2]),
                                    c.a[3], static_cast<LPARAM>(c.a[4]));
                break;
            case kSendDlgItemMessageW:
                SendDlgItemMessageW(reinterpret_cast<HWND>(c.a[0]), static_cast<int>(c.a[1]), static_cast<UINT>(c.a[2]),
                                    c.a[3], static_cast<LPARAM>(c.a[4]));
                break;
            case kGetWindowTextA: {
                char text[60];
                GetWindowTextA(reinterpret_cast<HWND>(c.a[0]), text, static_cast<int>(c.a[1]));
                break;
            }
            case kGetDC: dcs[c.result] = GetDC(reinterpret_cast<HWND>(c.a[0])); break;
            case kReleaseDC: ReleaseDC(reinterpret_cast<HWND>(c.a[0]), dcs[c.a[1]]); break;
            case kGetDesktopWindow: GetDesktopWindow(); break;
            case kMapWindowPoints: {
                POINT p[2] = {{c.rect.left, c.rect.top}, {c.rect.right, c.rect.bottom}};
                MapWindowPoints(reinterpret_cast<HWND>(c.a[0]), reinterpret_cast<HWND>(c.a[1]), p,
                                static_cast<UINT>(c.a[2]));
                break;
            }
            case kGetWindowLongPtrW: GetWindowLongPtrW(reinterpret_cast<HWND>(c.a[0]), static_cast<int>(c.a[1])); break;
            case kGetParent: GetParent(reinterpret_cast<HWND>(c.a[0])); break;
            case kGetTextExtentPoint32A: {
                SIZE s;
                GetTextExtentPoint32A(dcs[c.a[0]], c.text, static_cast<int>(c.a[1]), &s);
                break;
            }
            case kGetDeviceCaps: GetDeviceCaps(dcs[c.a[0]], static_cast<int>(c.a[1])); break;
            case kGetSystemDefaultLangID: GetSystemDefaultLangID(); break;
            case kGetVersionExA: {
                OSVERSIONINFOA v{};
                v.dwOSVersionInfoSize = sizeof v;
                GetVersionExA(&v);
                break;
            }
            case kMulDiv: MulDiv(static_cast<int>(c.a[0]), static_cast<int>(c.a[1]), static_cast<int>(c.a[2])); break;
            // Not a call that gets recorded; the case only completes the switch over the
            // enumeration.
            case kFnCount: break;
        }
    }
}

// ---- the pages ----

struct Options {
    std::set<unsigned> ids;  // empty: every dispatched id
    // At least 1, which main enforces: the reports divide by it.
    int rounds = 3;
};
Options g_options;

// Seconds on the performance counter. Only differences between two readings mean anything.
double Now() {
    LARGE_INTEGER t, f;
    QueryPerformanceCounter(&t);
    QueryPerformanceFrequency(&f);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Sets every input of one run. With bits, both records are filled with 0xFF and the layout flag is
// set, so that conditions testing for a set bit take their other branch; without it, the host
// keeps its defaults.
void Configure(fake::FakeHost& host, unsigned code, int variant, bool bits) {
    host.layoutLanguageCode = code;
    host.variantA = variant == 1;
    host.variantB = variant == 2;
    if (bits) {
        for (auto* rec : {&host.capabilityRecord, &host.settingsRecord}) std::fill(rec->begin(), rec->end(), 0xFF);
        host.layoutFlag = 1;
    }
}

// The controls a routine reaches for and which of them get combo-box messages.
void Discover(unsigned templateId, std::set<int>& ids, std::set<int>& combos) {
    // Nothing has to be on this dialog, since the wrappers note the requested id whatever the
    // lookup returns. The module's imports must be wrapped when this runs, or calls stays empty
    // and no ids are found.
    qz::TestDialog empty(qz::DialogSpec{});
    std::vector<Call> calls;
    g_rec = &calls;
    // Both settings of the bits, three variants and 256 codes make 1536 runs, so that controls
    // named in only some of the tables or branches are found too.
    for (bool bits : {false, true}) {
        for (int variant = 0; variant < 3; ++variant) {
            for (unsigned code = 0; code < 256; ++code) {
                fake::FakeHost host;
                Configure(host, code, variant, bits);
                calls.clear();
                qz::ExportsByOrdinal().ReLayOutDlg_Controls(empty.hwnd(), templateId, host.ui());
                for (const Call& c : calls) {
                    if (c.fn == kGetDlgItem) ids.insert(static_cast<int>(c.a[1]));
                    if (c.fn == kSendDlgItemMessageA || c.fn == kSendDlgItemMessageW) {
                        ids.insert(static_cast<int>(c.a[1]));
                        combos.insert(static_cast<int>(c.a[1]));
                    }
                }
                // A message sent to a handle follows the GetDlgItem that found it.
                for (std::size_t i = 1; i < calls.size(); ++i) {
                    // The record of a SendMessageA holds a window handle and no id, so the id is
                    // taken from the lookup just before it. GetDlgItem for 1037 followed by
                    // SendMessageA marks 1037 as a combo box.
                    if (calls[i].fn == kSendMessageA && calls[i - 1].fn == kGetDlgItem) {
                        combos.insert(static_cast<int>(calls[i - 1].a[1]));
                    }
                }
            }
        }
    }
    g_rec = nullptr;
}

// Times in seconds, summed over all rounds. runs counts rounds, but calls is added once per
// configuration, so an average of calls has to divide by runs / rounds.
struct Totals {
    double module = 0, replay = 0;
    long runs = 0, calls = 0;
};

// Builds a page holding the controls Discover found, then for each variant and code records one
// run through the wrappers and times several rounds of the module and of the replay. Expects the
// imports to be wrapped on entry and leaves them wrapped, as Discover for the next template needs
// them.
Totals Measure(unsigned templateId) {
    std::set<int> ids, combos;
    Discover(templateId, ids, combos);
    qz::DialogSpec spec;
    spec.cx = 700;
    spec.cy = 420;
    int i = 0;
    for (int id : ids) {
        // Ten controls to a row, 68 units apart, with rows 14 units apart: the control with i = 23
        // lands at x = 4 + 3 * 68 = 208, y = 4 + 2 * 14 = 32. They overlap, which does not matter
        // because only their rectangles are used.
        const short x = static_cast<short>(4 + (i % 10) * 68), y = static_cast<short>(4 + (i / 10) * 14);
        // Drop-width messages mean something only to a combo box, so the ids that received
        // messages get a real one; a static control would just ignore them and make both timings
        // too cheap.
        if (combos.count(id)) {
            spec.controls.push_back({id, L"COMBOBOX", x, y, 100, 80, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, L""});
        } else {
            spec.controls.push_back({id, L"STATIC", x, y, 150, 60, WS_CHILD | WS_VISIBLE, L"Some text"});
        }
        ++i;
    }
    qz::TestDialog page(spec);
    std::map<HWND, RECT> initial;  // client rectangles; the page's own in screen coordinates
    for (int id : ids) initial[page.item(id)] = page.ClientRectOf(id);
    initial[page.hwnd()] = page.WindowRect();
    std::set<HWND> moved;  // what the recorded calls move
    // Returns the page to its starting geometry, so that each timed run does the same work as the
    // recorded one. It moves just the windows in moved, which must therefore be filled from the
    // current recording first.
    auto putBack = [&] {
        for (HWND w : moved) {
            const RECT& r = initial.at(w);
            MoveWindow(w, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        }
        // The drop width is a minimum, and the list is never narrower than its combo box, so a
        // minimum of 1 brings back the natural width.
        for (int id : combos) SendMessageW(page.item(id), CB_SETDROPPEDWIDTH, 1, 0);
    };
    const qz::Exports& e = qz::ExportsByOrdinal();
    Totals t;
    for (int variant = 0; variant < 3; ++variant) {
        for (unsigned code = 0; code < 256; ++code) {
            fake::FakeHost host;
            // Odd codes run with the bits set and even codes with the defaults, so both kinds of
            // branch enter the timing without doubling the number of runs.
            Configure(host, code, variant, (code & 1) != 0);
            std::vector<Call> calls;
            g_rec = &calls;
            e.ReLayOutDlg_Controls(page.hwnd(), templateId, host.ui());
            g_rec = nullptr;
            moved.clear();
            for (const Call& c : calls) {
                // Windows outside initial have no rectangle to return to; leaving them out keeps
                // initial.at in putBack from throwing.
                if (c.fn == kMoveWindow && initial.count(reinterpret_cast<HWND>(c.a[0]))) {
                    moved.insert(reinterpret_cast<HWND>(c.a[0]));
                }
            }
            putBack();
            // The timed calls go straight to Windows. With the wrappers in place, their extra jump
            // and test would be charged to the module but not to the replay.
            PatchImports(qz::Module(), false);
            for (int round = 0; round < g_options.rounds; ++round) {
                const double a = Now();
                e.ReLayOutDlg_Controls(page.hwnd(), templateId, host.ui());
                const double b = Now();
                // Runs between the two timed stretches, b - a and d - c, so its own window calls
                // count for neither side, and the replay starts from the geometry the module
                // started from.
                putBack();
                const double c = Now();
                Replay(calls);
                const double d = Now();
                putBack();
                t.module += b - a;
                t.replay += d - c;
                ++t.runs;
            }
            // Wrapped again so that the next configuration, or the next template's Discover, can
            // record.
            PatchImports(qz::Module(), true);
            t.calls += static_cast<long>(calls.size());
        }
    }
    return t;
}

TEST(Benchmark, EngineAgainstReplayedCalls) {
    PatchImports(qz::Module(), true);
    for (const Hook& h : kHooks) {
        // A function the module does not import by name was not met by PatchImports and still has
        // no address, so it is looked up in its system DLL. The choice of kernel32 relies on the
        // order of Fn.
        if (g_real[h.fn] == nullptr) g_real[h.fn] = reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleA(h.fn == kGetTextExtentPoint32A || h.fn == kGetDeviceCaps ? "gdi32.dll"
                                            : h.fn >= kGetSystemDefaultLangID ? "kernel32.dll" : "user32.dll"), h.name));
    }
    Totals all;
    std::printf("%-8s %8s %10s %10s %7s\n", "template", "calls", "module us", "replay us", "ratio");
    for (unsigned id = 1; id <= 0xFFFF; ++id) {
        // Template ids are 16-bit, so trying them all and skipping those without a routine covers
        // the dispatcher without a separate list to maintain.
        if (FindRelayoutRoutine(id) == nullptr) continue;
        if (!g_options.ids.empty() && !g_options.ids.count(id)) continue;
        const Totals t = Measure(id);
        // With 3 rounds a template has 3 * 256 * 3 = 2304 runs, and 2304 / 3 = 768 recorded
        // configurations, the divisor for the calls column. The times are averaged over all 2304.
        std::printf("%-8u %8.1f %10.1f %10.1f %7.3f\n", id, static_cast<double>(t.calls) / (t.runs / g_options.rounds),
                    t.module / t.runs * 1e6, t.replay / t.runs * 1e6, t.module / t.replay);
        // Summing the times before dividing weights the overall ratio by how long each template
        // takes, unlike a mean of the printed ratios.
        all.module += t.module;
        all.replay += t.replay;
        all.runs += t.runs;
        all.calls += t.calls;
    }
    PatchImports(qz::Module(), false);
    std::printf("all      %8.1f %10.1f %10.1f %7.3f\n", static_cast<double>(all.calls) / (all.runs / g_options.rounds),
                all.module / all.runs * 1e6, all.replay / all.runs * 1e6, all.module / all.replay);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Runs after InitGoogleTest, which removes the options it recognises from argv. The bound i +
    // 1 < argc means an option given last, without a value, is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--ids") {
            std::string list = argv[i + 1];
            for (std::size_t at = 0; at < list.size();) {
                const std::size_t comma = list.find(',', at);
                // For "1071,1072" the first comma is at 4, giving "1071" and at = 5; then find
                // returns npos, substr stops at the end with "1072", and the loop ends. A piece
                // that does not start with a number makes stoul throw.
                g_options.ids.insert(static_cast<unsigned>(std::stoul(list.substr(at, comma - at))));
                at = comma == std::string::npos ? list.size() : comma + 1;
            }
        } else if (std::string(argv[i]) == "--rounds") {
            // atoi gives 0 for text that is not a number, so such a value, like 0 or a negative
            // one, becomes one round.
            g_options.rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return RUN_ALL_TESTS();
}
