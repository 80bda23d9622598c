// Reading the module's resources the way the host does.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qzimg {

const WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// A resource name as EnumResourceNamesW reports it: a number or a string.
struct Name {
    bool isId = false;
    WORD id = 0;
    std::wstring text;
    LPCWSTR Pointer() const { return isId ? MAKEINTRESOURCEW(id) : text.c_str(); }
};

std::vector<Name> Names(LPCWSTR type);

// The bytes of a resource in US English; empty when it is missing.
std::string Data(LPCWSTR type, LPCWSTR name);

}  // namespace qzimg
