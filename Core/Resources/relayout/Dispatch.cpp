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
    {199, ReLayOutDlg_DeviceSettingsPage199},
    {1071, ReLayOutDlg_BasicPage1071},
    {1074, ReLayOutDlg_ImagingPage1074},
    {1075, ReLayOutDlg_PublishingPage1075},
    {1076, ReLayOutDlg_JobPage1076},
    {11138, ReLayOutDlg_QuickPrintPage11138},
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
