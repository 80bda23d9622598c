// The stand-in for HTML Help that the help tests register: a DLL whose
// ordinal 14 records its arguments and returns whatever window the test set.
// Tests talk to the same loaded module through its named exports.
#pragma once

#include <windows.h>

struct FakeHtmlHelpCall {
    HWND caller;
    UINT command;
    DWORD_PTR data;    // as passed; for HH_DISPLAY_TOPIC the topic pointer
    char file[1024];   // the help-file path, cut at 1023 characters
    char topic[512];   // the text `data` points at (display-topic calls)
    size_t fileLength; // the whole length of the path
};

extern "C" {
using FakeHtmlHelpSetResultFn = void (*)(HWND result);
using FakeHtmlHelpResetFn = void (*)();
using FakeHtmlHelpCountFn = int (*)();
using FakeHtmlHelpGetFn = BOOL (*)(int index, FakeHtmlHelpCall* call);
}
