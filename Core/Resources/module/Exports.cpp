// The module's entry function and its three exports.
#include <windows.h>

#include <new>

#include "../help/HelpManager.h"
#include "../relayout/LocalizationManager.h"

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}

// Returns 0 on every path, so the result does not show whether help appeared.
int CallSmallHelp(HWND window, UINT id, CHostUi* host) {
    if (window == nullptr || id == 0 || host == nullptr) {
        return 0;
    }
    // With nothrow a failed allocation gives null here, not an exception leaving a C-linkage
    // function.
    CBaseClass* manager = new (std::nothrow) CHelpManager();
    if (manager == nullptr) {
        return 0;
    }
    static_cast<CHelpManager*>(manager)->ShowSmallHelp(window, id, host);
    // Deleting through the base pointer runs the derived destructor because ~CBaseClass is
    // virtual.
    delete manager;
    return 0;
}

int CallBigHelp(HWND window, UINT dialogId, UINT controlId, CHostUi* host) {
    // A controlId of 0 is passed on; the other three arguments are checked.
    if (window == nullptr || dialogId == 0 || host == nullptr) {
        return 0;
    }
    CBaseClass* manager = new (std::nothrow) CHelpManager();
    if (manager == nullptr) {
        return 0;
    }
    static_cast<CHelpManager*>(manager)->ShowBigHelp(window, dialogId, controlId, host);
    delete manager;
    return 0;
}

int ReLayOutDlg_Controls(HWND dialog, UINT templateId, CHostUi* host) {
    if (dialog == nullptr || templateId == 0 || host == nullptr) {
        return 0;
    }
    // A local object, so there is no allocation to test or delete.
    CLocalizationManager manager;
    manager.ReLayOut(dialog, templateId, host);
    return 0;
}

}  // extern "C"
