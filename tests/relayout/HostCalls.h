// The host calls a ReLayOutDlg_Controls call makes, for tests of routines
// that must ask the host nothing beyond the context's fill.
#pragma once

#include <windows.h>

#include "Dialog.h"
#include "FakeHost.h"
#include "Module.h"

namespace hostcalls {

// Runs the export for `templateId` on an empty dialog with `host` and
// returns the calls it made.
inline fake::Calls Of(unsigned templateId, fake::FakeHost& host) {
    static qz::TestDialog* const dialog = new qz::TestDialog(qz::DialogSpec{});  // lives for the program
    host.ClearCalls();
    qz::ExportsByOrdinal().ReLayOutDlg_Controls(dialog->hwnd(), templateId, host.ui());
    return host.calls();
}

// A template id without a routine: the fill alone.
constexpr unsigned kNoRoutine = 101;

}  // namespace hostcalls
