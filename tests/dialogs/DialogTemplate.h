// Reads the dialog templates of a module the way Windows does: both the plain
// and the extended template form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qzdlg {

struct Item {
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    std::wstring windowClass;  // predefined classes by their names ("Button", "Static", ...)
    std::wstring text;
};

struct Template {
    WORD id = 0;
    LANGID language = 0;
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    std::wstring caption;
    WORD points = 0;
    BYTE charset = 0;
    std::wstring face;
    std::vector<Item> items;
    const void* data = nullptr;  // the resource as the module carries it
    bool valid = false;
};

// Reads the template at `data` (`size` bytes); `valid` is false when it does not parse.
Template Parse(const void* data, DWORD size);

// Every dialog template of the module with its language, in resource order.
std::vector<Template> AllTemplates(HMODULE module);

std::string Narrow(const std::wstring& s);

}  // namespace qzdlg
