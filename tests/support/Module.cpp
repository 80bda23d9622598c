/*
 * Loads the DLL under test on first use and resolves its four exports by ordinal. ExportsByOrdinal
 * goes through Module, and both keep their result in a function-local static, so later calls reuse
 * it.
 */
#include "Module.h"

#include <gtest/gtest.h>

#include <string>

namespace qz {

HMODULE Module() {
    // A failed load is cached as null too, so the failure is reported once and not retried.
    static HMODULE module = [] {
        char path[MAX_PATH];
        DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string dir(path, n);
        // Keeps the trailing separator. Without any separator, npos + 1 wraps to 0 and the
        // directory is empty.
        dir.resize(dir.find_last_of("\\/") + 1);
        HMODULE m = LoadLibraryA((dir + "QZRC6399.dll").c_str());
        if (m == nullptr) {
            ADD_FAILURE() << "LoadLibrary QZRC6399.dll failed: " << GetLastError();
        }
        return m;
    }();
    return module;
}

const Exports& ExportsByOrdinal() {
    static Exports exports = [] {
        HMODULE m = Module();
        auto ord = [m](int n) { return GetProcAddress(m, MAKEINTRESOURCEA(n)); };
        Exports e{};
        e.CallBigHelp = reinterpret_cast<CallBigHelpFn>(reinterpret_cast<void*>(ord(1)));
        e.CallSmallHelp = reinterpret_cast<CallSmallHelpFn>(reinterpret_cast<void*>(ord(2)));
        e.ReLayOutDlg_Controls = reinterpret_cast<ReLayOutDlgControlsFn>(reinterpret_cast<void*>(ord(3)));
        e.DllMain = reinterpret_cast<DllMainFn>(reinterpret_cast<void*>(ord(4)));
        return e;
    }();
    return exports;
}

}  // namespace qz
