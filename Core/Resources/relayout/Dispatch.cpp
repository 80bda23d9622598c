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
    {1071, ReLayOutDlg_BasicPage1071},
    {1072, ReLayOutDlg_LayoutPage1072},
    {11223, ReLayOutDlg_LayoutPage1072},
    {1073, ReLayOutDlg_FinishingPage1073},
    {11152, ReLayOutDlg_FinishingPage1073},
    {11200, ReLayOutDlg_FinishingPage1073},
    {1077, ReLayOutDlg_AdvancedPage1077},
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

RelayoutRoutine FindRelayoutRoutine(std::uint32_t templateId) {
    for (const DispatchEntry& entry : kDispatch) {
        if (entry.templateId == templateId) {
            return entry.routine;
        }
    }
    return nullptr;
}
