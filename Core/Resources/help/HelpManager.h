// Context help for the driver's dialogs.
//
// CallBigHelp creates a CHelpManager per call. ShowBigHelp binds the host and
// hands the dialog template id to the topic dispatcher (HelpDispatch.cpp),
// which picks a topic directly or through a per-dialog chooser (PageTopics.cpp
// for the property-sheet pages, DialogTopics.cpp for the other dialogs). The
// launcher (HelpLauncher.cpp) builds the help-file path for the UI language
// and the product family and shows the topic through HTML Help, or through the
// help viewer's command line when HTML Help shows nothing.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "../host/BaseClass.h"

namespace helptopics {
struct HelpTopicTable;
}

class CHelpManager : public CBaseClass {
public:
    CHelpManager() = default;
    ~CHelpManager() override;

    // Small (pop-up) help: accepted and ignored; makes no host call.
    bool ShowSmallHelp(HWND window, UINT id, CHostUi* host);

    // Binds the host and opens the help topic for a dialog and control.
    bool ShowBigHelp(HWND window, UINT dialogId, UINT controlId, CHostUi* host);

    // The topic dispatcher: maps a dialog template id (and for some dialogs
    // the control id) to a topic and launches it. False when the id has no
    // help or the launch failed.
    bool ShowHelpTopic(HWND window, std::uint32_t dialogId, std::uint32_t controlId);

    // Shows `topic` in the help file of the language and product family.
    // True when HTML Help returned a window or the help viewer was started.
    // The window is not used: the help window has no owner.
    bool LaunchHelp(HWND window, const char* topic);

    // Bit 27 of the capability record's word at 190 selects the "GO" family.
    bool IsHelpFamilyGO();
    // Write the help-file name of their family for the language code.
    void SelectHelpFileGK();
    void SelectHelpFileGO();
    // The name the last SelectHelpFileGK/GO wrote.
    const char* HelpFileName() const { return m_helpFileName; }

    // Copies the low byte of each 16-bit unit of `source` and a terminator
    // into `destination` (`capacity` bytes). A null source reads as empty.
    // Returns `destination`, or null (destination empty) when the text and
    // its terminator do not fit; nothing is written beyond the buffer.
    static char* NarrowWideString(char* destination, std::size_t capacity, const wchar_t* source);

    // Property-sheet pages.
    bool ShowBasicPageHelp(HWND window, std::uint32_t controlId);
    bool ShowLayoutPageHelp(HWND window, std::uint32_t controlId);
    bool ShowFinishingPageHelp(HWND window, std::uint32_t controlId);
    bool ShowImagingPageHelp(HWND window, std::uint32_t controlId);
    bool ShowPublishingPageHelp(HWND window, std::uint32_t controlId);
    bool ShowJobPageHelp(HWND window, std::uint32_t controlId);
    bool ShowAdvancedPageHelp(HWND window, std::uint32_t controlId);
    bool ShowQuickPrintPageHelp(HWND window, std::uint32_t controlId);
    bool ShowDeviceSettingsPageHelp(HWND window, std::uint32_t controlId);

    // Other dialogs, pages and host windows.
    bool ShowAdministratorSettingsHelp(HWND window, std::uint32_t controlId);
    bool ShowDialog2500Help(HWND window, std::uint32_t controlId);
    bool ShowGraphicsSettingsHelp(HWND window, std::uint32_t controlId);
    bool ShowProfileHelp(HWND window, std::uint32_t controlId);
    bool ShowUserSettingsHelp(HWND window, std::uint32_t controlId);
    bool ShowIcmSettingsHelp(HWND window, std::uint32_t controlId);
    bool ShowCompatibilitySettingsHelp(HWND window, std::uint32_t controlId);
    bool ShowPlugInPageHelp(HWND window, std::uint32_t controlId);
    bool ShowWatermarkPageHelp(HWND window, std::uint32_t controlId);
    bool ShowApplicationProfilesHelp(HWND window, std::uint32_t controlId);
    bool ShowAboutHelp(HWND window, std::uint32_t controlId);
    bool ShowAdministratorSettings11212Help(HWND window, std::uint32_t controlId);
    bool ShowDeviceListHelp(HWND window, std::uint32_t controlId);

private:
    // The dialogs whose topic the dispatcher itself decides between two.
    bool ShowAddEditProfileHelp(HWND window, std::uint32_t controlId);      // 108
    bool ShowPlugInInformationHelp(HWND window, std::uint32_t controlId);   // 270
    bool ShowManageAppProfilesHelp(HWND window, std::uint32_t controlId);   // 393
    bool ShowGutterHelp(HWND window, std::uint32_t controlId);              // 989

    // Finds the control's row in `table`, evaluates its condition and
    // launches its topic (or the table's default).
    bool ShowTableTopic(HWND window, std::uint32_t controlId, const helptopics::HelpTopicTable& table);
    // True when control 1085 of `window` shows exactly host string 6487.
    bool TonerTextIsTonerTrim(HWND window);
    const hostabi::CapabilityRecord* CapabilityRecord();

    void SelectHelpFile(char familyFirst, char familySecond);

    // "QZ" + family + language + "43.CHM" and the terminator; written at the
    // start of every launch.
    char m_helpFileName[13];
};
