// The fake HTML Help library (see FakeHtmlHelp.h).
#include <windows.h>

#include <cstring>

#include "FakeHtmlHelp.h"

namespace {

constexpr int kMaxCalls = 64;
FakeHtmlHelpCall g_calls[kMaxCalls];
int g_count;
HWND g_result;

// Copies until the source ends or size - 1 characters are stored; a longer text is cut, yet still
// ended, so size must be at least 1.
void CopyText(char* to, size_t size, const char* from) {
    size_t n = 0;
    for (; from[n] != '\0' && n + 1 < size; ++n) {
        to[n] = from[n];
    }
    to[n] = '\0';
}

}  // namespace

extern "C" {

HWND WINAPI FakeHtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) {
    if (g_count < kMaxCalls) {
        FakeHtmlHelpCall& c = g_calls[g_count];
        std::memset(&c, 0, sizeof c);
        c.caller = caller;
        c.command = command;
        c.data = data;
        if (file != nullptr) {
            CopyText(c.file, sizeof c.file, file);
            // Measured on the caller's text, before CopyText may cut it, so a test can tell a
            // shortened copy.
            c.fileLength = std::strlen(file);
        }
        if (command == 0 && data != 0) {
            CopyText(c.topic, sizeof c.topic, reinterpret_cast<const char*>(data));
        }
    }
    // Counts calls past the 64 that are stored, too; FakeHtmlHelp_Get refuses those indexes.
    ++g_count;
    return g_result;
}

void FakeHtmlHelp_SetResult(HWND result) { g_result = result; }

// Leaves g_result alone, so a result set earlier still answers later calls.
void FakeHtmlHelp_Reset() { g_count = 0; }

int FakeHtmlHelp_Count() { return g_count; }

BOOL FakeHtmlHelp_Get(int index, FakeHtmlHelpCall* call) {
    if (index < 0 || index >= g_count || index >= kMaxCalls) {
        return FALSE;
    }
    *call = g_calls[index];
    return TRUE;
}

}  // extern "C"
