/*
 * Logs five kinds of Windows call made by the module that qz::Module() returns, by replacing their
 * slots in its import table. Record must run first; from then on each hooked call appends an entry
 * to the shared g_calls and is passed on to the real function, so the module still gets real
 * answers. Calls and Count read what has gathered since the last Record or Clear.
 */
#include "WindowsCalls.h"

#include <cstring>

#include "Module.h"

namespace windowscalls {
namespace {

std::vector<Call> g_calls;

template <typename F>
F Real(const char* dll, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name)));
}

LANGID WINAPI HookGetSystemDefaultLangID() {
    g_calls.push_back({Fn::GetSystemDefaultLangID, 0, 0, 0, 0});
    static const auto real = Real<decltype(&GetSystemDefaultLangID)>("kernel32.dll", "GetSystemDefaultLangID");
    return real();
}

BOOL WINAPI HookGetVersionExA(LPOSVERSIONINFOA info) {
    g_calls.push_back({Fn::GetVersionExA, 0, 0, 0, 0});
    static const auto real = Real<decltype(&GetVersionExA)>("kernel32.dll", "GetVersionExA");
    return real(info);
}

// The entry goes in before the message is sent, so messages the module sends while handling this
// one are logged after it, and the control id is read while the window still exists.
LRESULT WINAPI HookSendMessageA(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    g_calls.push_back({Fn::SendMessageA, window != nullptr ? GetDlgCtrlID(window) : 0, message, wp, lp});
    return SendMessageA(window, message, wp, lp);
}

LRESULT WINAPI HookSendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wp, LPARAM lp) {
    g_calls.push_back({Fn::SendDlgItemMessageA, id, message, wp, lp});
    return SendDlgItemMessageA(dialog, id, message, wp, lp);
}

LRESULT WINAPI HookSendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wp, LPARAM lp) {
    g_calls.push_back({Fn::SendDlgItemMessageW, id, message, wp, lp});
    return SendDlgItemMessageW(dialog, id, message, wp, lp);
}

struct Hook {
    const char* name;
    void* function;
};
const Hook kHooks[] = {
    {"GetSystemDefaultLangID", reinterpret_cast<void*>(&HookGetSystemDefaultLangID)},
    {"GetVersionExA", reinterpret_cast<void*>(&HookGetVersionExA)},
    {"SendMessageA", reinterpret_cast<void*>(&HookSendMessageA)},
    {"SendDlgItemMessageA", reinterpret_cast<void*>(&HookSendDlgItemMessageA)},
    {"SendDlgItemMessageW", reinterpret_cast<void*>(&HookSendDlgItemMessageW)},
};

}  // namespace

// Patches on the first call only; later calls just empty the log.
void Record() {
    static bool patched = false;
    if (!patched) {
        auto* base = reinterpret_cast<unsigned char*>(qz::Module());
        auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
        auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
            // The loader overwrites FirstThunk with addresses, so names come from
            // OriginalFirstThunk; the two arrays run in parallel, and entry n of one names slot n
            // of the other.
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++slots) {
                // An import by ordinal holds a number instead of the offset of a name, so
                // following it would read a wild address.
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
                const char* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
                for (const Hook& h : kHooks) {
                    if (std::strcmp(name, h.name) != 0) continue;
                    DWORD old;
                    // The import table may be mapped read-only, so the slot is made writable for
                    // the store and its old protection then restored.
                    VirtualProtect(&slots->u1.Function, sizeof(void*), PAGE_READWRITE, &old);
                    slots->u1.Function = reinterpret_cast<ULONG_PTR>(h.function);
                    VirtualProtect(&slots->u1.Function, sizeof(void*), old, &old);
                }
            }
        }
        patched = true;
    }
    g_calls.clear();
}

void Clear() { g_calls.clear(); }

// This is the live log: the next hooked call or Clear changes it and can invalidate references to
// its entries.
const std::vector<Call>& Calls() { return g_calls; }

int Count(Fn fn) {
    int n = 0;
    for (const Call& c : g_calls) n += c.fn == fn ? 1 : 0;
    return n;
}

}  // namespace windowscalls
