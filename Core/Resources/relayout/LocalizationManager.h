// Re-layout of a dialog's controls for the UI language.
#pragma once

#include <windows.h>

#include "../module/BaseClass.h"

class CLocalizationManager : public CBaseClass {
public:
    CLocalizationManager() = default;
    ~CLocalizationManager() override;

    void ReLayOut(HWND dialog, UINT templateId, CHostUi* host);
};
