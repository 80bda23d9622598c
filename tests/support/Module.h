// Loads QZRC6399.dll the way the host does and finds its exports.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qz {

// The ids are 32-bit on the module's side; the test passes full 64-bit
// registers so that garbage in the upper halves can be shown to be ignored.
using CallBigHelpFn = int (*)(HWND window, std::uint64_t dialogId, std::uint64_t controlId, void* host);
using CallSmallHelpFn = int (*)(HWND window, std::uint64_t id, void* host);
using ReLayOutDlgControlsFn = int (*)(HWND dialog, std::uint64_t templateId, void* host);
using DllMainFn = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);

// The module, loaded once per process from the test program's directory.
HMODULE Module();

struct Exports {
    CallBigHelpFn CallBigHelp;
    CallSmallHelpFn CallSmallHelp;
    ReLayOutDlgControlsFn ReLayOutDlg_Controls;
    DllMainFn DllMain;
};
// Looked up by ordinal (1 to 4).
const Exports& ExportsByOrdinal();

// Upper-half garbage for id arguments.
constexpr std::uint64_t kGarbage = 0xDEADBEEF00000000ull;

}  // namespace qz
