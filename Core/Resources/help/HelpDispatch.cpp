// The help dispatcher: dialog template id to topic, directly or through the
// dialog's topic chooser.
#include <windows.h>

#include <cwchar>
#include <iterator>

#include "HelpManager.h"

namespace {

using HelpChooser = bool (CHelpManager::*)(HWND window, std::uint32_t controlId);

// What a dialog template id opens: a fixed topic or the dialog's chooser.
struct DialogHelp {
    std::uint32_t dialogId;
    const char* topic;
    HelpChooser chooser;

    constexpr DialogHelp(std::uint32_t id, const char* fixed) : dialogId(id), topic(fixed), chooser(nullptr) {}
    constexpr DialogHelp(std::uint32_t id, HelpChooser choose) : dialogId(id), topic(nullptr), chooser(choose) {}
};

}  // namespace

bool CHelpManager::ShowHelpTopic(HWND window, std::uint32_t dialogId, std::uint32_t controlId) {
    // By dialog template id, with the English caption of its template;
    // (page) is a property-sheet page, (untitled) a template without a
    // caption, (no template) a dialog the host or a plug-in shows.
    static constexpr DialogHelp kDialogs[] = {
        {101, "88847.html"},  // PlugIn Container
        {108, &CHelpManager::ShowAddEditProfileHelp},  // Add/Edit Profile *
        {164, "66518.html"},  // Correction Settings
        {168, "74456.html"},  // Custom Color Adjustment
        {199, &CHelpManager::ShowDeviceSettingsPageHelp},  // (page)
        {203, &CHelpManager::ShowUserSettingsHelp},  // User Settings*
        {206, "58515.html"},  // Punch Unit Settings*
        {209, "21800.html"},  // Halftone Screen Settings*
        {219, "11790.html"},  // Version Information*
        {220, "59060.html"},  // (untitled)
        {253, "74243.html"},  // Set Password*
        {254, "74224.html"},  // Enter Password*
        {255, "64879.html"},  // (no template)
        {256, "64879.html"},  // (no template)
        {260, "21845.html"},  // Virtual Mailbox Selection*
        {269, "58382.html"},  // Custom Finishing Edge Settings
        {270, &CHelpManager::ShowPlugInInformationHelp},  // Plug-in Information*
        {276, "11740.html"},  // Auto-Configure
        {311, &CHelpManager::ShowUserSettingsHelp},  // User Settings*
        {312, &CHelpManager::ShowAdministratorSettingsHelp},  // Administrator Settings*
        {341, "58539.html"},  // Punch Unit Setting*
        {365, "66624.html"},  // Job Storage Options
        {374, "59169.html"},  // Font Substitution*
        {393, &CHelpManager::ShowManageAppProfilesHelp},  // Manage Application-based Profiles
        {394, "63514.html"},  // Add Profile Application Link
        {400, "60026.html"},  // Status Monitor*
        {438, "66518.html"},  // Color Correction
        {601, &CHelpManager::ShowCompatibilitySettingsHelp},  // Compatibility Settings
        {665, "57342.html"},  // Code List
        {666, "57342.html"},  // Add Code
        {832, "58497.html"},  // Staple Position Setting*
        {868, "31862.html"},  // ICM Settings*
        {917, "12321.html"},  // Font Settings*
        {919, "21800.html"},  // Screen Settings*
        {947, &CHelpManager::ShowIcmSettingsHelp},  // ICM Settings*
        {974, "58497.html"},  // Staple Settings*
        {989, &CHelpManager::ShowGutterHelp},  // Gutter*
        {1009, "102219.html"},  // (no template)
        {1034, "21808.html"},  // Hard Disk Settings*
        {1067, "83843.html"},  // User ID List
        {1068, "83843.html"},  // Add User ID
        {1071, &CHelpManager::ShowBasicPageHelp},  // (page)
        {1072, &CHelpManager::ShowLayoutPageHelp},  // (page)
        {1073, &CHelpManager::ShowFinishingPageHelp},  // (page)
        {1074, &CHelpManager::ShowImagingPageHelp},  // (page)
        {1075, &CHelpManager::ShowPublishingPageHelp},  // (page)
        {1076, &CHelpManager::ShowJobPageHelp},  // (page)
        {1077, &CHelpManager::ShowAdvancedPageHelp},  // (page)
        {1078, "127566.html"},  // Paper Sizes
        {1079, "10790.html"},  // Poster Settings*
        {1080, &CHelpManager::ShowGraphicsSettingsHelp},  // Graphics Settings
        {1081, "74456.html"},  // Adjustment
        {1084, "99657.html"},  // Mailbox
        {1143, &CHelpManager::ShowAboutHelp},  // About*
        {1157, "83888.html"},  // Custom Print Quality*
        {1159, "12321.html"},  // Font Settings*
        {1338, "57342.html"},  // (no template)
        {1838, "63556.html"},  // (no template)
        {1900, "83843.html"},  // (no template)
        {2500, &CHelpManager::ShowDialog2500Help},  // (no template)
        {3101, "59060.html"},  // PlugIn Container
        {4287, &CHelpManager::ShowProfileHelp},  // Profile*
        {4332, "62338.html"},  // User Box
        {4400, &CHelpManager::ShowPlugInPageHelp},  // (page)
        {4503, &CHelpManager::ShowWatermarkPageHelp},  // (page)
        {4504, "59137.html"},  // Watermark Properties*
        {5111, "74466.html"},  // (no template)
        {5138, "74353.html"},  // Lock Settings
        {5148, "74089.html"},  // (no template)
        {5150, "74328.html"},  // (no template)
        {5156, "98536.html"},  // (no template)
        {11080, &CHelpManager::ShowDeviceListHelp},  // (untitled)
        {11091, "57337.html"},  // Hard Disk Settings*
        {11113, "100736.html"},  // TonerTrim
        {11138, &CHelpManager::ShowQuickPrintPageHelp},  // (page)
        {11152, &CHelpManager::ShowFinishingPageHelp},  // (page)
        {11182, "63725.html"},  // Edit Quick Print
        {11200, &CHelpManager::ShowFinishingPageHelp},  // (page)
        {11212, &CHelpManager::ShowAdministratorSettings11212Help},  // Administrator Settings*
        {11222, "102186.html"},  // (page)
        {11261, "58933.html"},  // Private Print
        {11710, "10748.html"},  // Booklet Settings*
        {11757, "115851.html"},  // Carbon Copy Settings*
        {61100, "115894.html"},  // Tab Print Settings
        {61200, "115894.html"},  // Custom Media Tab Settings
        {61300, "115894.html"},  // Customize Tab Settings
        {61384, "170146.html"},  // (no template)
        {61385, "170171.html"},  // (no template)
    };

    for (const DialogHelp& d : kDialogs) {
        if (d.dialogId == dialogId) {
            return d.chooser != nullptr ? (this->*d.chooser)(window, controlId) : LaunchHelp(window, d.topic);
        }
    }
    return false;  // no help for this dialog
}

// The add and the edit form of the profile dialog share a template; the
// parent's title tells them apart.
bool CHelpManager::ShowAddEditProfileHelp(HWND window, std::uint32_t) {
    wchar_t title[260] = {};
    wchar_t editProfile[260] = {};
    GetWindowTextW(GetParent(window), title, static_cast<int>(std::size(title)));
    title[std::size(title) - 1] = L'\0';
    m_host->GetDriverContext()->LoadStringById(1930, editProfile, static_cast<std::int32_t>(std::size(editProfile)));
    editProfile[std::size(editProfile) - 1] = L'\0';
    return LaunchHelp(window, std::wcscmp(title, editProfile) == 0 ? "10808.html" : "10805.html");
}

bool CHelpManager::ShowPlugInInformationHelp(HWND window, std::uint32_t controlId) {
    return LaunchHelp(window, controlId == 1857 ? "14434.html" : "11793.html");  // 1857: the Remove button
}

bool CHelpManager::ShowManageAppProfilesHelp(HWND window, std::uint32_t controlId) {
    if (controlId == 5204) {
        return LaunchHelp(window, "74353.html");
    }
    return ShowApplicationProfilesHelp(window, controlId);
}

// The gutter dialog opened from the Layout tab (caption string 6001) has its
// own topic.
bool CHelpManager::ShowGutterHelp(HWND window, std::uint32_t) {
    const std::uint32_t tab = m_host->GetUiState()->GetCurrentTabStringId();
    return LaunchHelp(window, tab == 6001 ? "10833.html" : "58391.html");
}
