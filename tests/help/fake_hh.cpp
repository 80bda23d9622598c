// The fake help viewer, installed as C:\windows\hh.exe in the help tests'
// prefixes. It writes its command line and show state into a new file in the
// directory that QZ_HH_RECORD_DIR names (inherited from the test program),
// first under a temporary name, so that a reader never sees half a record.
#include <windows.h>

#include <cstdio>
#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char dir[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("QZ_HH_RECORD_DIR", dir, sizeof dir);
    if (n == 0 || n >= sizeof dir - 32) {
        return 1;
    }
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    char temp[MAX_PATH + 40];
    char done[MAX_PATH + 40];
    std::snprintf(temp, sizeof temp, "%s\\%lu.tmp", dir, GetCurrentProcessId());
    std::snprintf(done, sizeof done, "%s\\%lu.txt", dir, GetCurrentProcessId());
    HANDLE f = CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return 1;
    }
    char head[32];
    int headLength = std::snprintf(head, sizeof head, "%d\n", show);
    const char* command = GetCommandLineA();
    DWORD written;
    WriteFile(f, head, static_cast<DWORD>(headLength), &written, nullptr);
    WriteFile(f, command, static_cast<DWORD>(std::strlen(command)), &written, nullptr);
    CloseHandle(f);
    MoveFileA(temp, done);
    return 0;
}
