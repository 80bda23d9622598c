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

}  // namespace windowscalls
