#include "HelpTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace helptest {

// The cut falls just after the last separator: "C:\t\a.exe" has it at index 4, so 5 characters
// remain, "C:\t\".
std::wstring BinDirectory() {
    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path, n);
    dir.resize(dir.find_last_of(L"\\/") + 1);
    return dir;
}

std::wstring FakeHtmlHelpPath() { return BinDirectory() + L"qz_fake_htmlhelp.dll"; }

bool CopyFileTo(const std::wstring& from, const std::wstring& to) {
    // A copy that is already in place is left alone.
    HANDLE a = CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // The wide sharing lets the target be compared while others have it open. If it is already
    // equal no write is tried, which matters because Windows refuses to overwrite a program that
    // is running.
    HANDLE b = CreateFileW(to.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    // Stays false when either file cannot be opened, for instance when the target does not exist
    // yet, and so leads to the copy.
    bool same = false;
    if (a != INVALID_HANDLE_VALUE && b != INVALID_HANDLE_VALUE) {
        std::vector<char> x(1 << 20), y(1 << 20);
        DWORD nx = 0, ny = 0;
        same = true;
        do {
            // Files of different length show up as unequal byte counts. Equal files end the loop
            // when both reads return 0 bytes.
            if (!ReadFile(a, x.data(), static_cast<DWORD>(x.size()), &nx, nullptr) ||
                !ReadFile(b, y.data(), static_cast<DWORD>(y.size()), &ny, nullptr) || nx != ny ||
                !std::equal(x.begin(), x.begin() + nx, y.begin())) {
                same = false;
                break;
            }
        } while (nx != 0);
    }
    // Both handles are closed before the copy, so that they cannot block the overwriting of the
    // target.
    if (a != INVALID_HANDLE_VALUE) CloseHandle(a);
    if (b != INVALID_HANDLE_VALUE) CloseHandle(b);
    return same || CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

// A failed ASSERT leaves only this function; PrefixEnvironment::SetUp still goes on to the
// registration.
void InstallViewer() {
    ASSERT_TRUE(CopyFileTo(BinDirectory() + L"qz_fake_hh.exe", kViewerPath)) << GetLastError();
}

// Bytes, size and type are stored as given in the key's default value, so a test can also register
// data that is not a terminated string.
void RegisterHtmlHelpBinary(const void* data, DWORD size, DWORD type) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, kHtmlHelpKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // EXPECT rather than ASSERT, so that the key is closed even when the write fails.
    EXPECT_EQ(RegSetValueExW(key, nullptr, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
}

void RegisterHtmlHelp(const std::wstring& value, DWORD type) {
    // The size is in bytes and includes the terminator: 3 characters give (3 + 1) * 2 = 8.
    RegisterHtmlHelpBinary(value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)), type);
}

void UnregisterHtmlHelp() {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kHtmlHelpKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueW(key, nullptr);
        RegCloseKey(key);
    }
}

// ---- FakeHtmlHelp ----

FakeHtmlHelp::FakeHtmlHelp(HMODULE module) : module_(module) {
    if (module_ == nullptr) {
        return;
    }
    auto get = [this](const char* name) { return reinterpret_cast<void*>(GetProcAddress(module_, name)); };
    setResult_ = reinterpret_cast<FakeHtmlHelpSetResultFn>(get("FakeHtmlHelp_SetResult"));
    reset_ = reinterpret_cast<FakeHtmlHelpResetFn>(get("FakeHtmlHelp_Reset"));
    count_ = reinterpret_cast<FakeHtmlHelpCountFn>(get("FakeHtmlHelp_Count"));
    get_ = reinterpret_cast<FakeHtmlHelpGetFn>(get("FakeHtmlHelp_Get"));
    // Binding is all or nothing: if one export is missing, module_ becomes null. The other methods
    // can therefore test module_ alone before they call through any of the pointers.
    if (!setResult_ || !reset_ || !count_ || !get_) {
        ADD_FAILURE() << "the fake HTML Help lacks its exports";
        module_ = nullptr;
    }
}

// The reference taken here is not released, so the function pointers stay valid for the rest of
// the process.
FakeHtmlHelp FakeHtmlHelp::Load(const std::wstring& path) { return FakeHtmlHelp(LoadLibraryW(path.c_str())); }

// Takes no reference, so the result is usable only while something else keeps the library loaded.
FakeHtmlHelp FakeHtmlHelp::IfLoaded(const std::wstring& path) { return FakeHtmlHelp(GetModuleHandleW(path.c_str())); }

void FakeHtmlHelp::SetResult(HWND result) const {
    if (module_) setResult_(result);
}
void FakeHtmlHelp::Reset() const {
    if (module_) reset_();
}
std::vector<FakeHtmlHelpCall> FakeHtmlHelp::Calls() const {
    std::vector<FakeHtmlHelpCall> calls;
    if (module_) {
        int n = count_();
        for (int i = 0; i < n; ++i) {
            FakeHtmlHelpCall c;
            if (get_(i, &c)) calls.push_back(c);
        }
    }
    return calls;
}

// ---- Viewer ----

namespace {

// The job's total includes processes that have already ended, so it does not fall, and a
// difference of two readings gives the launches between them.
unsigned TotalProcesses(HANDLE job) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr)) {
        ADD_FAILURE() << "QueryInformationJobObject failed: " << GetLastError();
        return 0;
    }
    return info.TotalProcesses;
}

// `dir` must end with a backslash, since names are appended directly. Contents go first because
// RemoveDirectoryW removes only empty directories; errors are ignored, so a missing directory does
// no harm.
void RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((dir + L"*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            // Following these two entries would recurse without end.
            if (name != L"." && name != L"..") {
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    RemoveTree(dir + name + L"\\");
                } else {
                    DeleteFileW((dir + name).c_str());
                }
            }
        } while (FindNextFileW(h, &found));
        FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
}

// Process id and counter make the name unique among running tests, for example "qz-hh-1234-1". Ids
// are reused, so remains of an earlier process under the same name are removed first.
std::wstring NewTempDirectory(const wchar_t* stem) {
    static unsigned counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring dir = std::wstring(temp) + stem + std::to_wstring(GetCurrentProcessId()) + L"-" +
                       std::to_wstring(++counter) + L"\\";
    RemoveTree(dir);
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

std::vector<std::wstring> Records(const std::wstring& dir) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((dir + L"*.txt").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            names.push_back(dir + found.cFileName);
        } while (FindNextFileW(h, &found));
        FindClose(h);
    }
    return names;
}

}  // namespace

// Processes started later inherit both the job and the environment variable, so both must be in
// place before a launch. Reset comes last because it needs the directory and the job.
Viewer::Viewer() : dir_(NewTempDirectory(L"qz-hh-")) {
    job_ = CreateJobObjectW(nullptr, nullptr);
    if (job_ == nullptr || !AssignProcessToJobObject(job_, GetCurrentProcess())) {
        ADD_FAILURE() << "cannot put the test into a job: " << GetLastError();
    }
    std::wstring record = dir_.substr(0, dir_.size() - 1);
    SetEnvironmentVariableW(L"QZ_HH_RECORD_DIR", record.c_str());
    Reset();
}

Viewer::~Viewer() {
    // Give launches still running the chance to finish before their directory goes.
    for (int i = 0; i < 100; ++i) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
        // The one process that remains is the test itself. The wait lasts at most 100 * 50 ms = 5
        // s.
        if (!QueryInformationJobObject(job_, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr) ||
            info.ActiveProcesses <= 1) {
            break;
        }
        Sleep(50);
    }
    RemoveTree(dir_);
    if (job_ != nullptr) CloseHandle(job_);
}

void Viewer::Reset() {
    for (const std::wstring& name : Records(dir_)) {
        DeleteFileW(name.c_str());
    }
    base_ = TotalProcesses(job_);
}

// The base already counts the test process: with a base of 1 and two launches, 3 - 1 = 2.
unsigned Viewer::Started() const { return TotalProcesses(job_) - base_; }

// Polls up to 1000 times, 20 ms apart, and stops as soon as `n` records exist. The final check
// fails on too many records as well as on too few.
std::vector<ViewerLaunch> Viewer::Wait(std::size_t n) const {
    std::vector<std::wstring> names;
    for (int i = 0; i < 1000; ++i) {
        names = Records(dir_);
        if (names.size() >= n) break;
        Sleep(20);
    }
    std::vector<ViewerLaunch> launches;
    for (const std::wstring& name : names) {
        HANDLE f = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        std::string text;
        if (f != INVALID_HANDLE_VALUE) {
            char buffer[4096];
            DWORD got;
            while (ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
            CloseHandle(f);
        }
        std::size_t eol = text.find('\n');
        // A record is the show value on its first line and the command line after it. Without a
        // line break, show stays -2, distinct from the viewer's own -1, and the whole text is kept
        // for the failure message.
        ViewerLaunch launch{-2, text};
        if (eol != std::string::npos) {
            launch.show = std::atoi(text.substr(0, eol).c_str());
            launch.commandLine = text.substr(eol + 1);
        }
        launches.push_back(launch);
    }
    EXPECT_EQ(launches.size(), n) << "viewer launches recorded";
    return launches;
}

// ---- TempDirectory ----

TempDirectory::TempDirectory() : path_(NewTempDirectory(L"qz-help-")) {}

TempDirectory::~TempDirectory() { RemoveTree(path_); }

void TempDirectory::Touch(const std::wstring& name) const {
    // A colon marks a full path, which is used as it is; other names are placed in this directory.
    std::wstring full = name.find(L':') != std::wstring::npos ? name : path_ + name;
    HANDLE f = ::CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(f, INVALID_HANDLE_VALUE) << Narrow(full);
    if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
}

void TempDirectory::Remove(const std::wstring& name) const {
    std::wstring full = name.find(L':') != std::wstring::npos ? name : path_ + name;
    DeleteFileW(full.c_str());
}

// Keeps only the low byte of each unit, so text beyond Latin-1 changes: U+0141 becomes "A".
std::string Narrow(const std::wstring& text) {
    std::string s;
    for (wchar_t c : text) s.push_back(static_cast<char>(c & 0xFF));
    return s;
}

void PrefixEnvironment::SetUp() {
    InstallViewer();
    RegisterHtmlHelp(FakeHtmlHelpPath());
}

// Built on the first call and kept until the program exits. One instance serves all tests because
// the environment variable can name only one record directory.
Viewer& TheViewer() {
    static Viewer viewer;
    return viewer;
}

// The fake library is already bound when this runs, as a member initializer. If that failed, the
// ASSERT ends the set-up and the test body is skipped.
void HelpFixture::SetUp() {
    ASSERT_TRUE(fakeHelp.loaded());
    fakeHelp.SetResult(FakeHelpWindow());
    fakeHelp.Reset();
    TheViewer().Reset();
    host.helpDirectory = dir.path();
}

}  // namespace helptest
