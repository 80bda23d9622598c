/*
 * Maps a dialog template id to the function that re-lays out that dialog. A constant table pairs
 * ids with routine pointers, and the lookup walks it from the top until an id matches. The caller
 * gets the pointer back and calls it with a CLocalizationManager; no layout work happens during
 * the lookup.
 */
#include "Dispatch.h"

#include "Routines.h"

namespace {

// One id leads to one routine, but a routine may stand behind several ids: 832 and 974 both lead
// to ReLayOutDlg_StaplePositionSetting832. The number in a routine's name therefore need not be
// the id that was looked up.
struct DispatchEntry {
    std::uint32_t templateId;
    // Takes just the context, so a routine shared by several ids is not passed the id that
    // selected it.
    RelayoutRoutine routine;
};

// Template id -> entry routine. Several ids of one dialog family may share
// a routine.
constexpr DispatchEntry kDispatch[] = {
    {989, ReLayOutDlg_Gutter989},
    {199, ReLayOutDlg_DeviceSettingsPage199},
    {1071, ReLayOutDlg_BasicPage1071},
    {1072, ReLayOutDlg_LayoutPage1072},
    {11223, ReLayOutDlg_LayoutPage1072},
    {1073, ReLayOutDlg_FinishingPage1073},
    {11152, ReLayOutDlg_FinishingPage1073},
    {11200, ReLayOutDlg_FinishingPage1073},
    {1077, ReLayOutDlg_AdvancedPage1077},
    {1078, ReLayOutDlg_PaperSizes1078},
    {1079, ReLayOutDlg_PosterSettings1079},
    {4400, ReLayOutDlg_PlugInPage4400},
    {11766, ReLayOutDlg_PaperSizes1078},
    {61100, ReLayOutDlg_TabPrintSettings61100},
    {61200, ReLayOutDlg_CustomMediaTabSettings61200},
    {61300, ReLayOutDlg_CustomizeTabSettings61300},
    {374, ReLayOutDlg_FontSubstitution374},
    {919, ReLayOutDlg_ScreenSettings919},
    {1159, ReLayOutDlg_FontSettings1159},
    {1080, ReLayOutDlg_GraphicsSettings1080},
    {1081, ReLayOutDlg_Adjustment1081},
    {204, ReLayOutDlg_AdministratorSettings204},
    {253, ReLayOutDlg_SetPassword253},
    {254, ReLayOutDlg_EnterPassword254},
    {11192, ReLayOutDlg_AdministratorSettings11192},
    {11198, ReLayOutDlg_AdministratorSettings11198},
    {665, ReLayOutDlg_CodeList665},
    {666, ReLayOutDlg_AddCode666},
    {1067, ReLayOutDlg_UserIdList1067},
    {1068, ReLayOutDlg_AddUserId1068},
    {260, ReLayOutDlg_VirtualMailboxSelection260},
    {1034, ReLayOutDlg_HardDiskSettings1034},
    {1084, ReLayOutDlg_Mailbox1084},
    {4332, ReLayOutDlg_UserBox4332},
    {11091, ReLayOutDlg_HardDiskSettings11091},
    {11092, ReLayOutDlg_UserBoxList11092},
    {1074, ReLayOutDlg_ImagingPage1074},
    {1075, ReLayOutDlg_PublishingPage1075},
    {1076, ReLayOutDlg_JobPage1076},
    {11138, ReLayOutDlg_QuickPrintPage11138},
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
    {1143, ReLayOutDlg_About1143},
    {2604, ReLayOutDlg_Dialog2604},
    {5257, ReLayOutDlg_JobEmailNotification5257},
    {11080, ReLayOutDlg_DeviceList11080},
    {11113, ReLayOutDlg_TonerTrim11113},
    {11125, ReLayOutDlg_Profile11125},
    {11182, ReLayOutDlg_EditQuickPrint11182},
    {11710, ReLayOutDlg_BookletSettings11710},
    {11757, ReLayOutDlg_CarbonCopySettings11757},
    // Colour-correction dialogs.
    {164, ReLayOutDlg_CorrectionSettings164},
    {211, ReLayOutDlg_ColorReproductionSettings211},
    {438, ReLayOutDlg_ColorCorrection438},
    // ICM dialogs.
    {868, ReLayOutDlg_IcmSettings868},
    {947, ReLayOutDlg_IcmSettings947},
    // Watermark editor.
    {61353, ReLayOutDlg_WatermarkEditor61353},
    // Custom Color Adjustment dialog.
    {168, ReLayOutDlg_CustomColorAdjustment168},
    // Custom Print Quality dialog.
    {1157, ReLayOutDlg_CustomPrintQuality1157},
};

}  // namespace

// Scans in table order because the ids are not sorted (989 stands before 199), so a binary search
// would miss entries. Looking up 11223 yields ReLayOutDlg_LayoutPage1072, the same pointer as
// 1072.
RelayoutRoutine FindRelayoutRoutine(std::uint32_t templateId) {
    for (const DispatchEntry& entry : kDispatch) {
        // The first match wins, so a second row for an id already listed would never be reached.
        if (entry.templateId == templateId) {
            return entry.routine;
        }
    }
    // An id without a row is an ordinary outcome, and the caller has to test for null before
    // calling through the pointer.
    return nullptr;
}
