/*
 * Lists the names of one resource type in the module and copies a resource's bytes into a string
 * the caller owns.
 */
#include "ResourceData.h"

#include "Module.h"

namespace qzimg {

namespace {

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
    auto* out = reinterpret_cast<std::vector<Name>*>(param);
    Name n;
    // A numeric id travels in the pointer value itself, so this test must come before the name is
    // read as text.
    if (IS_INTRESOURCE(name)) {
        n.isId = true;
        n.id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    } else {
        n.text = name;
    }
    // Names passed its vector's address through param.
    out->push_back(n);
    return TRUE;
}

}  // namespace

std::vector<Name> Names(LPCWSTR type) {
    std::vector<Name> names;
    EnumResourceNamesW(qz::Module(), type, CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::string Data(LPCWSTR type, LPCWSTR name) {
    HRSRC res = FindResourceExW(qz::Module(), type, name, kEnglishUs);
    if (res == nullptr) {
        return std::string();
    }
    const char* p = static_cast<const char*>(LockResource(LoadResource(qz::Module(), res)));
    return p ? std::string(p, SizeofResource(qz::Module(), res)) : std::string();
}

}  // namespace qzimg
