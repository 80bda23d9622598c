// The module as the host loads it: the PE image, its exports, and the
// argument checks of each export.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FakeHost.h"
#include "Module.h"

namespace {

// A loaded module's handle is the address its headers are mapped at, so adding an RVA from those
// headers reaches the mapped data directly, with no file offsets to convert.
const BYTE* Image() { return reinterpret_cast<const BYTE*>(qz::Module()); }

// The DOS header sits at the very start of the image and its e_lfanew gives the distance to the NT
// headers. This dereferences the module base, so tests first assert that the module is not null.
const IMAGE_NT_HEADERS64* NtHeaders() {
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(Image());
    return reinterpret_cast<const IMAGE_NT_HEADERS64*>(Image() + dos->e_lfanew);
}

const IMAGE_DATA_DIRECTORY& Directory(int index) { return NtHeaders()->OptionalHeader.DataDirectory[index]; }

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char above 127 can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

TEST(Image, IsA64BitDll) {
    ASSERT_NE(qz::Module(), nullptr);
    EXPECT_EQ(NtHeaders()->Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(NtHeaders()->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(NtHeaders()->OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
    EXPECT_NE(NtHeaders()->FileHeader.Characteristics & IMAGE_FILE_DLL, 0);
}

// Walks the export directory by hand, then asks GetProcAddress for the same entries, so the table
// contents and the loader's view of them must agree.
TEST(Image, ExportsExactlyTheFourEntriesByNameAndOrdinal) {
    ASSERT_NE(qz::Module(), nullptr);
    auto dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(Image() + Directory(IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress);
    EXPECT_STREQ(reinterpret_cast<const char*>(Image() + dir->Name), "QZRC6399.dll");
    EXPECT_EQ(dir->Base, 1u);
    EXPECT_EQ(dir->NumberOfFunctions, 4u);
    // An assertion rather than an expectation, since the loop below reads as many entries as this
    // count says.
    ASSERT_EQ(dir->NumberOfNames, 4u);

    auto names = reinterpret_cast<const DWORD*>(Image() + dir->AddressOfNames);
    auto ordinals = reinterpret_cast<const WORD*>(Image() + dir->AddressOfNameOrdinals);
    std::map<std::string, DWORD> byName;
    for (DWORD i = 0; i < dir->NumberOfNames; ++i) {
        // The name and ordinal tables run in parallel, but the ordinal table holds zero-based
        // indexes into the function table. Adding Base gives the public ordinal: index 0 with Base
        // 1 is ordinal 1, CallBigHelp.
        byName[reinterpret_cast<const char*>(Image() + names[i])] = dir->Base + ordinals[i];
    }
    const std::map<std::string, DWORD> expected{
        {"CallBigHelp", 1}, {"CallSmallHelp", 2}, {"ReLayOutDlg_Controls", 3}, {"DllMain", 4}};
    EXPECT_EQ(byName, expected);

    for (const auto& [name, ordinal] : expected) {
        // MAKEINTRESOURCEA puts the number in the pointer's low word with the rest zero, which is
        // how GetProcAddress tells an ordinal from a name.
        FARPROC byOrdinal = GetProcAddress(qz::Module(), MAKEINTRESOURCEA(ordinal));
        EXPECT_NE(byOrdinal, nullptr) << ordinal;
        EXPECT_EQ(GetProcAddress(qz::Module(), name.c_str()), byOrdinal) << name;
    }
}

TEST(Image, ImportsSystemLibrariesOnly) {
    ASSERT_NE(qz::Module(), nullptr);
    // In lower case, because each imported name is lowered before the search; the case stored in
    // an import table is up to the linker.
    const std::vector<std::string> allowed{"kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "msvcrt.dll"};
    auto desc = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(Image() + Directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress);
    int count = 0;
    // The descriptor array carries no count; a zeroed entry ends it.
    for (; desc->Name != 0; ++desc, ++count) {
        std::string name = Lower(reinterpret_cast<const char*>(Image() + desc->Name));
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), name), allowed.end()) << "imports " << name;
    }
    // Guards against a walk that finds nothing and so would pass without having checked a single
    // name.
    EXPECT_GT(count, 0);
}

TEST(DllMain, ReturnsTrueForEveryReason) {
    const qz::Exports& e = qz::ExportsByOrdinal();
    ASSERT_NE(e.DllMain, nullptr);
    // The last two values are not reasons the loader defines; the entry point must still answer
    // TRUE. The module is already loaded, so these calls come on top of the loader's own.
    const DWORD reasons[] = {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH, 7, 0xFFFFFFFF};
    for (DWORD reason : reasons) {
        EXPECT_EQ(e.DllMain(reinterpret_cast<HINSTANCE>(qz::Module()), reason, nullptr), TRUE) << reason;
    }
}

// A window to pass where the exports want one.
class ExportsTest : public ::testing::Test {
protected:
    qz::TestDialog dialog{qz::DialogSpec{120, 80, false, nullptr, L"MS Shell Dlg", 8,
                                         {{100, L"BUTTON", 10, 10, 50, 14, WS_CHILD | WS_VISIBLE, L"OK"}}}};
    fake::FakeHost host;
    const qz::Exports& e = qz::ExportsByOrdinal();
};

// Missing arguments: result 0 and not a single call on the host.
struct MissingArgument {
    const char* what;
    bool nullWindow;
    // Wider than the 32 bits that count: garbage above bit 31 over a zero low half must still be
    // taken as a missing id.
    std::uint64_t id;
    bool nullHost;
};
const MissingArgument kMissing[] = {
    {"null window", true, 1071, false},
    {"zero id", false, 0, false},
    {"zero id with garbage above bit 31", false, qz::kGarbage, false},
    {"null host", false, 1071, true},
    {"all missing", true, 0, true},
};

// The host is shared by all rows and its call list is not cleared between them, so one stray call
// also fails the rows after it.
TEST_F(ExportsTest, MissingArgumentsMakeNoHostCall) {
    for (const MissingArgument& m : kMissing) {
        SCOPED_TRACE(m.what);
        HWND w = m.nullWindow ? nullptr : dialog.hwnd();
        void* h = m.nullHost ? nullptr : host.ui();
        // Control 100 is the dialog's one button; comparing its rectangle around the calls shows
        // that nothing was moved.
        RECT before = dialog.ClientRectOf(100);
        EXPECT_EQ(e.CallBigHelp(w, m.id, 100, h), 0);
        EXPECT_EQ(e.CallSmallHelp(w, m.id, h), 0);
        EXPECT_EQ(e.ReLayOutDlg_Controls(w, m.id, h), 0);
        EXPECT_EQ(host.calls(), fake::Calls{}) << fake::ToString(host.calls());
        EXPECT_EQ(dialog.ClientRectOf(100), before);
    }
}

TEST_F(ExportsTest, SmallHelpMakesNoHostCallAtAll) {
    // The last id has garbage in the upper half, so a non-zero id in the low 32 bits is tried with
    // a dirty register as well.
    for (std::uint64_t id : {std::uint64_t{1}, std::uint64_t{1071}, qz::kGarbage | 0xFFFFu}) {
        EXPECT_EQ(e.CallSmallHelp(dialog.hwnd(), id, host.ui()), 0);
    }
    EXPECT_EQ(host.calls(), fake::Calls{}) << fake::ToString(host.calls());
}

TEST_F(ExportsTest, ReLayOutBindsTheHostFirst) {
    // 101 has no re-layout routine: the host is bound, nothing is moved.
    RECT before = dialog.ClientRectOf(100);
    EXPECT_EQ(e.ReLayOutDlg_Controls(dialog.hwnd(), qz::kGarbage | 101u, host.ui()), 0);
    fake::Calls attach = fake::AttachHostCalls(false);
    // The next check builds a range of attach.size() calls from the front of the list, which would
    // run past the end if fewer were recorded. Only that prefix is compared, so later host calls
    // are allowed.
    ASSERT_GE(host.calls().size(), attach.size()) << fake::ToString(host.calls());
    EXPECT_EQ(fake::Calls(host.calls().begin(), host.calls().begin() + static_cast<std::ptrdiff_t>(attach.size())), attach)
        << fake::ToString(host.calls());
    EXPECT_EQ(dialog.ClientRectOf(100), before);
}

}  // namespace
