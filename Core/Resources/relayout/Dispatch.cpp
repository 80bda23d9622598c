#include "Dispatch.h"

#include "Routines.h"

namespace {

struct DispatchEntry {
    std::uint32_t templateId;
    RelayoutRoutine routine;
};

// Template id -> entry routine. Several ids of one dialog family may share
// a routine.
constexpr DispatchEntry kDispatch[] = {
    {203, ReLayOutDlg_UserSettings203},
    {205, ReLayOutDlg_CompatibilitySettings205},
    {206, ReLayOutDlg_PunchUnitSettings206},
    {219, ReLayOutDlg_VersionInformation219},
    {220, ReLayOutDlg_PlugInInformation220},
    {269, ReLayOutDlg_CustomFinishingEdgeSettings269},
    {276, ReLayOutDlg_AutoConfigure276},
    {311, ReLayOutDlg_UserSettings311},
    {312, ReLayOutDlg_AdministratorSettings312},
    {365, ReLayOutDlg_JobStorageOptions365},
    {400, ReLayOutDlg_StatusMonitor400},
    {601, ReLayOutDlg_CompatibilitySettings601},
    {832, ReLayOutDlg_StaplePositionSetting832},
    {974, ReLayOutDlg_StaplePositionSetting832},
    {1071, ReLayOutDlg_BasicPage1071},
    {1143, ReLayOutDlg_About1143},
    {2604, ReLayOutDlg_Dialog2604},
    {5257, ReLayOutDlg_JobEmailNotification5257},
    {11080, ReLayOutDlg_DeviceList11080},
    {11113, ReLayOutDlg_TonerTrim11113},
    {11125, ReLayOutDlg_Profile11125},
    {11182, ReLayOutDlg_EditQuickPrint11182},
    {11710, ReLayOutDlg_BookletSettings11710},
    {11757, ReLayOutDlg_CarbonCopySettings11757},
};

}  // namespace

RelayoutRoutine FindRelayoutRoutine(std::uint32_t templateId) {
    for (const DispatchEntry& entry : kDispatch) {
        if (entry.templateId == templateId) {
            return entry.routine;
        }
    }
    return nullptr;
}
