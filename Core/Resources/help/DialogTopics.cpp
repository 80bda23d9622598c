// Topic choosers of the other dialogs, pages and host windows: control id
// to topic. The control id alone decides; none of them reads the host.
//
// Each table lists its rows in the order of the dialog's help map: control ids
// (with the controls they are, where the dialog shows it) and the topic. A
// control in no row opens the dialog's default topic; kNoHelp opens nothing.
#include "HelpManager.h"
#include "HelpTopics.h"

namespace helptopics {

// Administrator Settings (312).
constexpr HelpTopicRow kAdministratorSettingsRows[] = {
    // user login (specific user ID, user ID list button, prompt for user ID, user ID, password, verify ID for each login)
    {{3, 1011, 1016, 1061, 1508, 1518, 1693, 1900, 1901, 1903, 1904, 1909, 1910, Range(1914, 1916), 5139, 5140, 5151}, "83843.html"},
    {{1010}, "74243.html"},  // lock these settings
    {{1012}, "64879.html"},  // lock ID tracking
    {{1013}, "74201.html"},  // associate profile with application
    // quick print (hide the edit control, show the tab, make it the default tab, hide other tabs)
    {{1014, Range(5107, 5109), 5146}, "74123.html"},
    {{1017, 5149}, "74293.html"},  // network settings, SNMP settings button
    {{1060}, "32027.html"},  // monochrome mode only
    // job accounting (management code, pick from list, edit list, prompt for code)
    {{1192, 1338, 1419, 1743, Range(1767, 1770), Range(1775, 1780), 1844, 5421}, "57342.html"},
    // operation panel message, status log (job name, IP address, port number)
    {{Range(1234, 1237), 1239, 1423, 1425, Range(1861, 1870)}, "11728.html"},
    {{1515}, "74178.html"},  // issue application name
    {{1920}, "74155.html"},  // color page count
    {{1921}, "105803.html"},
    {{1922}, "169468.html"},
    {{5137}, "64762.html"},  // lock settings
    {{5147, 5148}, "74089.html"},  // miscellaneous, front panel
    {{5150}, "74328.html"},
    {{5156, Range(5261, 5266)}, "98536.html"},  // job e-mail notification
};
constexpr HelpTopicTable kAdministratorSettings = MakeTopicTable(kAdministratorSettingsRows, "64689.html");

// Dialog 2500 (shown by the host; no template here).
constexpr HelpTopicRow kDialog2500Rows[] = {
    {{9999}, "74353.html"},
};
constexpr HelpTopicTable kDialog2500 = MakeTopicTable(kDialog2500Rows, "59190.html");

// Graphics Settings (1080); other controls have no help.
constexpr HelpTopicRow kGraphicsSettingsRows[] = {
    {{1, 2}, "64680.html"},  // OK, Cancel
    {{1002, 1005}, "58793.html"},  // pattern scaling
    {{1006, 1009, 1488, 1502, 4103}, "11857.html"},  // inversion options (reverse image, mirror print)
    {{1007, 1010, 1011, 1518, 4104}, "31886.html"},  // optimization (fast printing, document portability)
    {{1012, 1013, 1489}, "11851.html"},  // CIE options
    {{1014, 1015, 1018, 1519}, "63829.html"},  // image compression mode (smaller file size, high quality)
    {{1016, 1351, 5421}, "21790.html"},  // halftone screens
    {{1019, 1021}, "80593.html"},  // CMYK processing
    {{1128, 5146, 5159}, "88541.html"},  // line thinning
};
constexpr HelpTopicTable kGraphicsSettings = MakeTopicTable(kGraphicsSettingsRows, kNoHelp);

// Profile (4287).
constexpr HelpTopicRow kProfileRows[] = {
    {{106}, "10805.html"},  // add button
    {{107}, "138123.html"},  // remove button
    {{108}, "10808.html"},  // edit button
    {{109}, "11752.html"},  // import button
    {{111}, "11755.html"},  // export button
    {{1010, 1149}, "14227.html"},  // select profile, profile list
    {{5103}, "63514.html"},  // application button
};
constexpr HelpTopicTable kProfile = MakeTopicTable(kProfileRows, "63490.html");

// User Settings (203, 311).
constexpr HelpTopicRow kUserSettingsRows[] = {
    {{1022, 1092, 1796}, "64546.html"},  // units (inches, millimeters)
    {{1023, 1061, 1137, 1163, 1164}, "57377.html"},  // user name, department
    {{1024, 1029, 1337}, "11716.html"},  // select language
};
constexpr HelpTopicTable kUserSettings = MakeTopicTable(kUserSettingsRows, "11710.html");

// ICM Settings (947).
constexpr HelpTopicRow kIcmSettingsRows[] = {
    {{1021, 1046}, "57419.html"},
};
constexpr HelpTopicTable kIcmSettings = MakeTopicTable(kIcmSettingsRows, "57398.html");

// Compatibility Settings (601).
constexpr HelpTopicRow kCompatibilitySettingsRows[] = {
    // media source enumeration (list, enumerated value, apply)
    {{1016, 1030, 1031, 1192, 1508, 1744, 1745}, "11701.html"},
    {{1803, 1805}, "14274.html"},  // disable face-up or face-down reverse page order
    {{1806}, "12524.html"},  // ignore application collation
    {{1807}, "57552.html"},  // enable manual duplex on network
    {{4104}, "12530.html"},  // combine source and media type
};
constexpr HelpTopicTable kCompatibilitySettings = MakeTopicTable(kCompatibilitySettingsRows, "57510.html");

// Plug-in page (4400).
constexpr HelpTopicRow kPlugInPageRows[] = {
    {{106}, "11585.html"},  // add button
    {{107}, "11579.html"},  // remove button
    {{108}, "11582.html"},  // edit button
    // insertion point (disable, beginning or end of the job, start or end of the page, odd, even or specified pages)
    {{Range(110, 114), 116, 118, 1014, Range(1029, 1031), 1390, 5430}, "59116.html"},
    {{5431}, "127662.html"},  // browse button
};
constexpr HelpTopicTable kPlugInPage = MakeTopicTable(kPlugInPageRows, "59069.html");

// Watermark selection page (4503).
constexpr HelpTopicRow kWatermarkPageRows[] = {
    {{9999}, "74353.html"},
};
constexpr HelpTopicTable kWatermarkPage = MakeTopicTable(kWatermarkPageRows, "11991.html");

// Manage Application-based Profiles (393); the dispatcher takes 5204 itself.
constexpr HelpTopicRow kApplicationProfilesRows[] = {
    {{106}, "63535.html"},  // add button
    {{107}, "138275.html"},  // remove button
    {{108}, "63577.html"},  // edit button
};
constexpr HelpTopicTable kApplicationProfiles = MakeTopicTable(kApplicationProfilesRows, "63514.html");

// About (1143).
constexpr HelpTopicRow kAboutRows[] = {
    {{1191}, "11793.html"},  // plug-in button: the plug-in information topic
    {{2019}, "11790.html"},  // version button: the version information topic
};
constexpr HelpTopicTable kAbout = MakeTopicTable(kAboutRows, "66627.html");

// Administrator Settings (11212).
constexpr HelpTopicRow kAdministratorSettings11212Rows[] = {
    // user login (reset, name, password, use specific name)
    {{11, 1061, 1508, 1903, 1904, 5139, 5140}, "83843.html"},
};
constexpr HelpTopicTable kAdministratorSettings11212 = MakeTopicTable(kAdministratorSettings11212Rows, "88847.html");

// Device list (11080, untitled); other controls have no help.
constexpr HelpTopicRow kDeviceListRows[] = {
    {{1009}, "102219.html"},
    {{1016}, "63490.html"},
    {{1017}, "10805.html"},
    {{1192}, "102252.html"},  // device list
    {{5126}, "74440.html"},
    {{5162}, "102186.html"},
};
constexpr HelpTopicTable kDeviceList = MakeTopicTable(kDeviceListRows, kNoHelp);

}  // namespace helptopics

bool CHelpManager::ShowAdministratorSettingsHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kAdministratorSettings);
}

bool CHelpManager::ShowDialog2500Help(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kDialog2500);
}

bool CHelpManager::ShowGraphicsSettingsHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kGraphicsSettings);
}

bool CHelpManager::ShowProfileHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kProfile);
}

bool CHelpManager::ShowUserSettingsHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kUserSettings);
}

bool CHelpManager::ShowIcmSettingsHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kIcmSettings);
}

bool CHelpManager::ShowCompatibilitySettingsHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kCompatibilitySettings);
}

bool CHelpManager::ShowPlugInPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kPlugInPage);
}

bool CHelpManager::ShowWatermarkPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kWatermarkPage);
}

bool CHelpManager::ShowApplicationProfilesHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kApplicationProfiles);
}

bool CHelpManager::ShowAboutHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kAbout);
}

bool CHelpManager::ShowAdministratorSettings11212Help(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kAdministratorSettings11212);
}

bool CHelpManager::ShowDeviceListHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kDeviceList);
}
