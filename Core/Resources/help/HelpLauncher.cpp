// The help launcher: help-file names, the existence test with its English
// fallback, HTML Help and the help viewer's command line.
#define _CRT_SECURE_NO_WARNINGS  // fopen is what the existence test uses
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "HelpManager.h"

namespace {

// Language suffixes of the help-file names, by the low byte of the language
// code. Every other value, 9 (English) included, gives "EN". Several are not
// the ISO codes (CZ, GR, PO, SW, TU, JP): they are the names on the files.
struct HelpLanguageSuffix {
    std::uint8_t languageCode;
    char suffix[3];
};
constexpr HelpLanguageSuffix kLanguageSuffixes[] = {
    {1, "AR"},     // Arabic
    {5, "CZ"},     // Czech
    {6, "DA"},     // Danish
    {7, "DE"},     // German
    {8, "GR"},     // Greek
    {10, "ES"},    // Spanish
    {11, "FI"},    // Finnish
    {12, "FR"},    // French
    {13, "HE"},    // Hebrew
    {14, "HU"},    // Hungarian
    {16, "IT"},    // Italian
    {17, "JP"},    // Japanese
    {18, "KO"},    // Korean
    {19, "NL"},    // Dutch
    {20, "NO"},    // Norwegian
    {21, "PO"},    // Polish
    {22, "PT"},    // Portuguese
    {24, "RO"},    // Romanian
    {25, "RU"},    // Russian
    {29, "SW"},    // Swedish
    {31, "TU"},    // Turkish
    {0xC0, "CS"},  // Simplified Chinese
    {0xC1, "CT"},  // Traditional Chinese
};
constexpr char kEnglishSuffix[] = "EN";

// Buffers of one launch. The directory must fit in 259 characters, the path
// (directory and file name) in 259, and the viewer's command line in 271.
constexpr std::size_t kDirectorySize = 260;
constexpr std::size_t kFileNameSize = 32;
constexpr std::size_t kPathSize = 260;
constexpr std::size_t kCommandLineSize = 272;

constexpr char kHelpViewer[] = "C:\\WINDOWS\\hh.exe ";

// HTML Help: the ANSI entry of hhctrl.ocx, by ordinal.
using HtmlHelpAProc = HWND(WINAPI*)(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
constexpr UINT kHhDisplayTopic = 0;  // HH_DISPLAY_TOPIC
constexpr WORD kHtmlHelpAOrdinal = 14;
constexpr char kHtmlHelpClassKey[] = "CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";
constexpr char kHtmlHelpLibrary[] = "hhctrl.ocx";

// Loaded on first use and kept for the life of the process; a load that
// failed is not tried again. Plain statics, zero before the first launch.
HtmlHelpAProc g_htmlHelpA;
bool g_htmlHelpLoadFailed;

// "X:\..." or "\\server\...": a path that no search can redirect.
bool IsAbsolutePath(const char* path) {
    const unsigned char c = static_cast<unsigned char>(path[0]);
    const bool drive = ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && path[1] == ':' &&
                       (path[2] == '\\' || path[2] == '/');
    const bool unc = path[0] == '\\' && path[1] == '\\' && path[2] != '\0';
    return drive || unc;
}

HMODULE LoadHtmlHelpLibrary() {
    // The registered in-process server. RegGetValueA terminates what it
    // returns; a value that is missing, not a string, too long or relative is
    // not used.
    char registered[MAX_PATH];
    DWORD size = sizeof registered;
    if (RegGetValueA(HKEY_CLASSES_ROOT, kHtmlHelpClassKey, nullptr, RRF_RT_REG_SZ, nullptr, registered, &size) ==
            ERROR_SUCCESS &&
        IsAbsolutePath(registered)) {
        return LoadLibraryExA(registered, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    // Otherwise the system directory's copy, and never a search that could
    // find another file of that name first.
    return LoadLibraryExA(kHtmlHelpLibrary, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HtmlHelpAProc HtmlHelpEntry() {
    if (g_htmlHelpA == nullptr && !g_htmlHelpLoadFailed) {
        HMODULE library = LoadHtmlHelpLibrary();
        FARPROC entry = library != nullptr ? GetProcAddress(library, MAKEINTRESOURCEA(kHtmlHelpAOrdinal)) : nullptr;
        if (entry != nullptr) {
            g_htmlHelpA = reinterpret_cast<HtmlHelpAProc>(reinterpret_cast<void*>(entry));
        } else {
            g_htmlHelpLoadFailed = true;
            if (library != nullptr) {
                FreeLibrary(library);
            }
        }
    }
    return g_htmlHelpA;
}

// Appends `text` to the zero-terminated string in `buffer` (`size` bytes).
// False, and the buffer unchanged, when the result would not fit.
bool Append(char* buffer, std::size_t size, const char* text) {
    const std::size_t used = std::strlen(buffer);
    const std::size_t extra = std::strlen(text);
    if (used + extra >= size) {
        return false;
    }
    std::memcpy(buffer + used, text, extra + 1);
    return true;
}

// buffer = first + second, when it fits.
bool Join(char* buffer, std::size_t size, const char* first, const char* second) {
    buffer[0] = '\0';
    return Append(buffer, size, first) && Append(buffer, size, second);
}

}  // namespace

char* CHelpManager::NarrowWideString(char* destination, std::size_t capacity, const wchar_t* source) {
    if (capacity == 0) {
        return nullptr;
    }
    std::size_t i = 0;
    if (source != nullptr) {
        for (; source[i] != L'\0'; ++i) {
            if (i + 1 >= capacity) {
                destination[0] = '\0';
                return nullptr;
            }
            // The low byte of the unit, with no code-page conversion.
            destination[i] = static_cast<char>(static_cast<unsigned char>(static_cast<unsigned>(source[i]) & 0xFFu));
        }
    }
    destination[i] = '\0';
    return destination;
}

bool CHelpManager::IsHelpFamilyGO() {
    return hostrec::Bit32(m_host->GetDriverContext()->GetCapabilityRecord(), 190, 27);
}

void CHelpManager::SelectHelpFile(char familyFirst, char familySecond) {
    const std::uint8_t code = static_cast<std::uint8_t>(m_languageCode & 0xFFu);
    const char* suffix = kEnglishSuffix;
    for (const HelpLanguageSuffix& s : kLanguageSuffixes) {
        if (s.languageCode == code) {
            suffix = s.suffix;
            break;
        }
    }
    const char name[] = {'Q', 'Z', familyFirst, familySecond, suffix[0], suffix[1], '4', '3', '.', 'C', 'H', 'M', '\0'};
    static_assert(sizeof name == sizeof m_helpFileName, "a help-file name is 12 characters");
    std::memcpy(m_helpFileName, name, sizeof name);
}

void CHelpManager::SelectHelpFileGK() { SelectHelpFile('G', 'K'); }

void CHelpManager::SelectHelpFileGO() { SelectHelpFile('G', 'O'); }

bool CHelpManager::LaunchHelp(HWND, const char* topic) {
    char directory[kDirectorySize];
    char fileName[kFileNameSize];
    char path[kPathSize];

    // A help directory that does not fit opens nothing: a shortened path
    // could name another file.
    if (NarrowWideString(directory, sizeof directory, m_host->GetDriverContext()->GetHelpDirectory()) == nullptr) {
        return false;
    }

    if (IsHelpFamilyGO()) {
        SelectHelpFileGO();
    } else {
        SelectHelpFileGK();
    }
    std::memcpy(fileName, m_helpFileName, sizeof m_helpFileName);

    // The directory text is used exactly as the host gives it.
    if (!Join(path, sizeof path, directory, fileName)) {
        return false;
    }

    if (std::FILE* file = std::fopen(path, "r")) {
        std::fclose(file);
    } else {
        // The English file of the family, untested. Same length as the
        // localized name, so it fits as well.
        std::strcpy(fileName, IsHelpFamilyGO() ? "QZGOEN43.CHM" : "QZGKEN43.CHM");
        if (!Join(path, sizeof path, directory, fileName)) {
            return false;
        }
    }

    if (topic == nullptr) {
        return false;
    }

    if (HtmlHelpAProc htmlHelpA = HtmlHelpEntry()) {
        if (htmlHelpA(nullptr, path, kHhDisplayTopic, reinterpret_cast<DWORD_PTR>(topic)) != nullptr) {
            return true;
        }
    }

    // HTML Help showed nothing: start the help viewer. The program is always
    // the viewer itself; a command line that does not fit starts nothing,
    // since a shortened one could pass another argument.
    char commandLine[kCommandLineSize];
    if (!Join(commandLine, sizeof commandLine, kHelpViewer, path) || !Append(commandLine, sizeof commandLine, "::") ||
        !Append(commandLine, sizeof commandLine, topic)) {
        return false;
    }
    return WinExec(commandLine, SW_SHOWNORMAL) >= 32;
}
