// Context help for the driver's dialogs.
#pragma once

#include <windows.h>

#include "../module/BaseClass.h"

class CHelpManager : public CBaseClass {
public:
    CHelpManager() = default;
    ~CHelpManager() override;

    // Small (pop-up) help: accepted and ignored; makes no host call.
    void ShowSmallHelp(HWND window, UINT id, CHostUi* host);

    // Opens the help topic for a dialog and control.
    void ShowBigHelp(HWND window, UINT dialogId, UINT controlId, CHostUi* host);
};
