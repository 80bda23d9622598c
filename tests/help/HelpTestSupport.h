// What the help tests share: the prefix set-up (a fake HTML Help registered
// under the HTML Help class, a fake help viewer at C:\windows\hh.exe), the
// fake HTML Help as loaded in this process, the viewer launches it records,
// and throwaway help directories.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FakeHtmlHelp.h"

namespace helptest {

// The test program's directory, with a trailing backslash.
std::wstring BinDirectory();
// The fake HTML Help library next to the test program.
std::wstring FakeHtmlHelpPath();
// Where the module starts the help viewer.
constexpr wchar_t kViewerPath[] = L"C:\\windows\\hh.exe";
constexpr char kViewerCommand[] = "C:\\WINDOWS\\hh.exe ";
// The registry key HTML Help is found under.
constexpr wchar_t kHtmlHelpKey[] = L"CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";

// Prefix set-up; each may run again at every start.
void InstallViewer();                    // copies the fake viewer over C:\windows\hh.exe
void RegisterHtmlHelp(const std::wstring& value, DWORD type = REG_SZ);
void RegisterHtmlHelpBinary(const void* data, DWORD size, DWORD type);
void UnregisterHtmlHelp();               // removes the value
bool CopyFileTo(const std::wstring& from, const std::wstring& to);

// The fake HTML Help in this process.
class FakeHtmlHelp {
public:
    // Binds to the copy of the fake loaded from `path` (loading it when the
    // module has not); a null module when it cannot be loaded.
    static FakeHtmlHelp Load(const std::wstring& path);
    // Binds to the loaded module `path`, if loaded; does not load it.
    static FakeHtmlHelp IfLoaded(const std::wstring& path);

    bool loaded() const { return module_ != nullptr; }
    void SetResult(HWND result) const;
    void Reset() const;
    std::vector<FakeHtmlHelpCall> Calls() const;

private:
    explicit FakeHtmlHelp(HMODULE module);
    HMODULE module_ = nullptr;
    FakeHtmlHelpSetResultFn setResult_ = nullptr;
    FakeHtmlHelpResetFn reset_ = nullptr;
    FakeHtmlHelpCountFn count_ = nullptr;
    FakeHtmlHelpGetFn get_ = nullptr;
};

// A window HTML Help "returns".
inline HWND FakeHelpWindow() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x4711)); }

// Help-viewer launches of this process. Every process this test program
// starts joins its job, so the job's count tells at once whether a launch
// started anything; the fake viewer's records give the command lines.
struct ViewerLaunch {
    int show;                 // wShowWindow of the start, -1 when not given
    std::string commandLine;  // as the viewer received it
};
class Viewer {
public:
    Viewer();
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    // Forgets earlier launches.
    void Reset();
    // Processes started since Reset.
    unsigned Started() const;
    // Waits until `n` launches have been recorded since Reset (20 s at most).
    std::vector<ViewerLaunch> Wait(std::size_t n) const;

private:
    HANDLE job_ = nullptr;
    std::wstring dir_;
    unsigned base_ = 0;
};

// A fresh directory under %TEMP%, removed with everything in it.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // With a trailing backslash.
    const std::wstring& path() const { return path_; }
    // An empty file; `name` may be a full path.
    void Touch(const std::wstring& name) const;
    void Remove(const std::wstring& name) const;

private:
    std::wstring path_;
};

// ASCII text, one byte per unit (test paths are ASCII).
std::string Narrow(const std::wstring& text);

// Installs the fake viewer and registers the fake HTML Help, once per test
// program: ::testing::AddGlobalTestEnvironment(new PrefixEnvironment).
class PrefixEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};

// The viewer recorder of this process.
Viewer& TheViewer();

// What every help test starts from: the fake HTML Help loaded and answering
// with a window, no launches recorded, and a host whose help directory is a
// fresh temporary directory.
class HelpFixture : public ::testing::Test {
protected:
    void SetUp() override;

    FakeHtmlHelp fakeHelp = FakeHtmlHelp::Load(FakeHtmlHelpPath());
    TempDirectory dir;
    fake::FakeHost host;
};

}  // namespace helptest
