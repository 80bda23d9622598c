// Resources of the module root: version block, manifest and menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Module.h"

namespace {

const WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// GetModuleFileNameA returns the length without the terminator, or 0 on failure, which makes this
// an empty string.
std::string ModulePath() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(qz::Module(), path, MAX_PATH);
    return std::string(path, n);
}

// The version functions read the file by its path, not the mapped image. On failure this records a
// test failure and returns an empty block, so callers assert that it is not empty before querying
// it.
std::vector<BYTE> VersionBlock() {
    std::string path = ModulePath();
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    std::vector<BYTE> block(size);
    if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, block.data())) {
        ADD_FAILURE() << "no version block";
        block.clear();
    }
    return block;
}

TEST(VersionBlock, IsResourceOneInUsEnglish) {
    // Type 16 is RT_VERSION. FindResourceExW is given the language, so a block stored under
    // another language alone would not satisfy this.
    EXPECT_NE(FindResourceExW(qz::Module(), MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), kEnglishUs), nullptr);
}

TEST(VersionBlock, FixedPart) {
    std::vector<BYTE> block = VersionBlock();
    ASSERT_FALSE(block.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    // VerQueryValueA returns a pointer into the block rather than a copy, so the vector has to
    // outlive it.
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &len));
    ASSERT_GE(len, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // Each DWORD packs two parts, high word first: 0x00060003 is 6, 3 and 0x00090009 is 9, 9,
    // together the "6, 3, 9, 9" of the string table.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00060003u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00090009u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00060003u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00090009u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, static_cast<DWORD>(VS_FF_SPECIALBUILD));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
}

TEST(VersionBlock, TranslationAndStrings) {
    std::vector<BYTE> block = VersionBlock();
    ASSERT_FALSE(block.empty());
    WORD* translation = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &len));
    // The length is in bytes: 4 means exactly one pair of language and code page.
    ASSERT_EQ(len, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04B0);

    // Looks up a string under the key built from the translation pair, 0409 followed by 04B0. An
    // absent entry comes back as "<missing>", so it can be told apart from one that is present but
    // empty.
    auto value = [&](const char* name) -> std::string {
        char* text = nullptr;
        UINT n = 0;
        std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueA(block.data(), key.c_str(), reinterpret_cast<void**>(&text), &n) || text == nullptr) {
            return "<missing>";
        }
        return text;
    };
    EXPECT_EQ(value("FileDescription"), "Basic UI Feature Set");
    EXPECT_EQ(value("FileVersion"), "6, 3, 9, 9");
    EXPECT_EQ(value("ProductVersion"), "6, 3, 9, 9");
    EXPECT_EQ(value("InternalName"), "QZRC6399.dll");
    EXPECT_EQ(value("OriginalFilename"), "QZRC6399.dll");
    EXPECT_EQ(value("SpecialBuild"), "1");
    // These must exist and hold text, but what they say is left open.
    for (const char* ours : {"CompanyName", "ProductName", "LegalCopyright"}) {
        std::string v = value(ours);
        EXPECT_NE(v, "<missing>") << ours;
        EXPECT_FALSE(v.empty()) << ours;
    }
}

TEST(Manifest, IsAnEmptyAssemblyOfVersionOne) {
    // Type 24 is RT_MANIFEST.
    HRSRC res = FindResourceW(qz::Module(), MAKEINTRESOURCEW(2), MAKEINTRESOURCEW(24));
    ASSERT_NE(res, nullptr);
    const char* data = static_cast<const char*>(LockResource(LoadResource(qz::Module(), res)));
    // Resource data has no terminating zero, so the length must come from SizeofResource.
    std::string text(data, SizeofResource(qz::Module(), res));
    EXPECT_NE(text.find("<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">"),
              std::string::npos)
        << text;
    // Nothing inside the element.
    std::size_t open = text.find("<assembly");
    // Steps past the end of the opening tag, attributes included, so only what lies between the
    // two tags is examined.
    std::size_t body = text.find('>', open) + 1;
    std::size_t close = text.find("</assembly>");
    ASSERT_NE(close, std::string::npos);
    // Finding no character outside the whitespace set means the body is blank; line breaks and
    // indentation are allowed.
    EXPECT_EQ(text.substr(body, close - body).find_first_not_of(" \r\n\t"), std::string::npos);
}

TEST(Menu, ShortcutExampleHoldsSettings) {
    // Pins the menu to US English, which LoadMenuW below cannot do because it takes no language.
    EXPECT_NE(FindResourceExW(qz::Module(), MAKEINTRESOURCEW(4), MAKEINTRESOURCEW(279), kEnglishUs), nullptr);
    HMENU menu = LoadMenuW(qz::Module(), MAKEINTRESOURCEW(279));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 1);
    wchar_t text[64] = {};
    GetMenuStringW(menu, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"ShortcutExample");
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetMenuItemCount(popup), 1);
    GetMenuStringW(popup, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Settings...");
    // GetMenuItemID gives -1 for an item that opens a submenu, so this also shows that the entry
    // is a plain command.
    EXPECT_EQ(GetMenuItemID(popup, 0), 40002u);
    // Destroying the loaded menu destroys its popup too, so the popup needs no call of its own.
    DestroyMenu(menu);
}

}  // namespace
