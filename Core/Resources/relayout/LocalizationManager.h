// Re-layout of a dialog's controls for the UI language.
//
// One manager is built on the stack of each ReLayOutDlg_Controls call. It is
// also the context that every table routine reads: ReLayOut fills it from the
// host, the screen and the operating system, then runs the one routine
// registered for the dialog template id.
#pragma once

#include <windows.h>

#include <cstdint>

#include "../host/BaseClass.h"

class CLocalizationManager : public CBaseClass {
public:
    CLocalizationManager();
    ~CLocalizationManager() override;

    void ReLayOut(HWND dialog, UINT templateId, CHostUi* host);

    // The five primitives. Every step of every table goes through them.
    // Rectangles are in the dialog's client coordinates except for
    // GrowDialog, which works on the window's own rectangle.
    void ScreenRectToClient(HWND dialog, RECT* rect);
    void GrowControl(HWND dialog, UINT controlId, int dx, int dy);
    void MoveControl(HWND dialog, UINT controlId, int dx, int dy);
    void GrowDialog(HWND window, int dx, int dy);
    void FitControlToText(HWND dialog, UINT controlId, int margin);

    // Context read by the table routines (set by ReLayOut).
    CHostUi* host() const { return m_host; }
    std::uint32_t languageCode() const { return m_languageCode; }
    const hostabi::SettingsRecord* settingsRecord() const { return m_settingsRecord; }

    bool m_osFlag;                 // IsVistaOrLater
    bool m_capabilityFlag;         // capability record: bit 21 of the 32-bit word at byte 210
    HWND m_dialog;                 // the dialog or property page being re-laid out
    std::uint32_t m_templateId;
    bool m_smallScreen;            // desktop under 700 pixels high at 96 dots per inch
    bool m_variantB;               // asked only when variant A is not chosen
    bool m_variantA;
    std::uint8_t m_uiStateFlag;    // CHostUiState::GetLayoutFlag
    CHostDriverContext* m_driverContext;
    const hostabi::OptionRecord* m_optionRecordCopy;
};

// True when the operating system's major version is 6 or more.
bool IsVistaOrLater();

// True for Arabic, Hebrew and Farsi (low byte of the language code 1, 13, 41).
bool IsRightToLeftLanguage(const CLocalizationManager& context);
