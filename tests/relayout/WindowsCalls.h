// Records some of the Windows calls the module makes, through its import
// table: the system-language and OS-version queries and the messages it
// sends. Only the module's own calls are seen; the test's are not.
//
//   windowscalls::Record();                  // once: patches the imports
//   windowscalls::Clear();
//   ...ReLayOutDlg_Controls...
//   windowscalls::Count(windowscalls::Fn::GetSystemDefaultLangID)
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace windowscalls {

enum class Fn { GetSystemDefaultLangID, GetVersionExA, SendMessageA, SendDlgItemMessageA, SendDlgItemMessageW };

struct Call {
    Fn fn;
    int control;  // the control a message went to (0: none)
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

void Record();
void Clear();
const std::vector<Call>& Calls();
int Count(Fn fn);

// How many times a phrase stands in a row: the rows make a query each time
// they name it.
inline int Occurrences(const std::string& row, const std::string& phrase) {
    int n = 0;
    for (auto at = row.find(phrase); at != std::string::npos; at = row.find(phrase, at + 1)) ++n;
    return n;
}

}  // namespace windowscalls
