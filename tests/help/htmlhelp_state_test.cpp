// How CallBigHelp finds HTML Help: the registered library, the system
// directory's copy when the registration is not usable, and the help viewer
// when there is no HTML Help. The first load is kept for the process, so
// each state runs in a process of its own: QZ_HELP_HH_STATE names it, and
// ctest runs this program once per state; the tests of other states skip.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FakeHost.h"
#include "HelpTestSupport.h"
#include "Module.h"

namespace {

std::string State() {
    const char* s = std::getenv("QZ_HELP_HH_STATE");
    return s ? s : "";
}

const std::wstring kSystemCopy = L"C:\\windows\\system32\\hhctrl.ocx";

class HtmlHelpState : public ::testing::Test {
protected:
    void SetUp() override {
        helptest::InstallViewer();
        viewer.Reset();
        host.helpDirectory = dir.path();
    }

    // Opens dialog 101's topic; returns the viewer's command line, or "" when
    // the viewer was not started.
    std::string Open() {
        viewer.Reset();
        EXPECT_EQ(e.CallBigHelp(window.hwnd(), 101, 0, host.ui()), 0);
        if (viewer.Started() == 0) return "";
        std::vector<helptest::ViewerLaunch> launches = viewer.Wait(1);
        EXPECT_EQ(viewer.Started(), 1u);
        return launches.empty() ? "(no record)" : launches[0].commandLine;
    }
    std::string ViewerCommand() const {
        return std::string(helptest::kViewerCommand) + helptest::Narrow(dir.path()) + "QZGKEN43.CHM::88847.html";
    }
    static void ExpectNoHtmlHelpLoaded() {
        EXPECT_EQ(GetModuleHandleW(L"hhctrl.ocx"), nullptr);
        EXPECT_EQ(GetModuleHandleW(helptest::FakeHtmlHelpPath().c_str()), nullptr);
    }

    helptest::Viewer viewer;
    helptest::TempDirectory dir;
    fake::FakeHost host;
    qz::TestWindow window{0, 0, 200, 100};
    const qz::Exports& e = qz::ExportsByOrdinal();
};

// The registered file is missing: the viewer opens the topic, and the load
// is not tried again once the file is there.
TEST_F(HtmlHelpState, RegisteredFileMissingIsNotRetried) {
    if (State() != "missing") GTEST_SKIP() << "state " << State();
    helptest::TempDirectory lib;
    const std::wstring path = lib.path() + L"qz_fake_htmlhelp.dll";
    helptest::RegisterHtmlHelp(path);

    EXPECT_EQ(Open(), ViewerCommand());
    ExpectNoHtmlHelpLoaded();

    ASSERT_TRUE(CopyFileW(helptest::FakeHtmlHelpPath().c_str(), path.c_str(), FALSE));
    EXPECT_EQ(Open(), ViewerCommand());
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr) << "loaded on a later call";
    ExpectNoHtmlHelpLoaded();
}

// The registered library has no ordinal 14: the same as no HTML Help.
TEST_F(HtmlHelpState, RegisteredLibraryWithoutTheEntry) {
    if (State() != "noentry") GTEST_SKIP() << "state " << State();
    helptest::RegisterHtmlHelp(helptest::BinDirectory() + L"QZRC6399.dll");
    EXPECT_EQ(Open(), ViewerCommand());
    EXPECT_EQ(Open(), ViewerCommand());
    ExpectNoHtmlHelpLoaded();
}

// A registration that is missing, not a string, too long or not an absolute
// path is not used: the copy in the system directory is, and never a file of
// that name found by a search (a decoy sits in the DLL search path).
TEST_F(HtmlHelpState, UnusableRegistrationLoadsTheSystemCopyOnly) {
    const std::string state = State();
    if (state == "absent") {
        helptest::UnregisterHtmlHelp();
    } else if (state == "relative") {
        helptest::RegisterHtmlHelp(L"hhctrl.ocx");
    } else if (state == "rooted") {
        helptest::RegisterHtmlHelp(L"\\windows\\system32\\qz_decoy\\hhctrl.ocx");
    } else if (state == "empty") {
        helptest::RegisterHtmlHelp(L"");
    } else if (state == "dword") {
        const DWORD value = 1;
        helptest::RegisterHtmlHelpBinary(&value, sizeof value, REG_DWORD);
    } else if (state == "toolong") {
        helptest::RegisterHtmlHelp(L"C:\\" + std::wstring(300, L'a') + L"\\qz_fake_htmlhelp.dll");
    } else {
        GTEST_SKIP() << "state " << state;
    }
    ASSERT_TRUE(helptest::CopyFileTo(helptest::FakeHtmlHelpPath(), kSystemCopy)) << GetLastError();
    helptest::TempDirectory decoyDir;
    const std::wstring decoy = decoyDir.path() + L"hhctrl.ocx";
    ASSERT_TRUE(CopyFileW(helptest::FakeHtmlHelpPath().c_str(), decoy.c_str(), FALSE));
    ASSERT_TRUE(SetDllDirectoryW(decoyDir.path().c_str()));

    // The fake returns null until told otherwise: HTML Help is asked, then
    // the viewer starts.
    EXPECT_EQ(Open(), ViewerCommand());
    helptest::FakeHtmlHelp system = helptest::FakeHtmlHelp::IfLoaded(kSystemCopy);
    ASSERT_TRUE(system.loaded()) << "the system directory's copy was not loaded";
    EXPECT_EQ(GetModuleHandleW(decoy.c_str()), nullptr) << "the decoy was loaded";
    std::vector<FakeHtmlHelpCall> calls = system.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::string(calls[0].file), helptest::Narrow(dir.path()) + "QZGKEN43.CHM");
    EXPECT_STREQ(calls[0].topic, "88847.html");

    system.SetResult(helptest::FakeHelpWindow());
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(system.Calls().size(), 2u);
    SetDllDirectoryW(nullptr);
}

// An expandable string is expanded before it is tested and loaded.
TEST_F(HtmlHelpState, ExpandableRegistration) {
    if (State() != "expand") GTEST_SKIP() << "state " << State();
    std::wstring bin = helptest::BinDirectory();
    SetEnvironmentVariableW(L"QZ_HELP_BIN", bin.c_str());
    helptest::RegisterHtmlHelp(L"%QZ_HELP_BIN%qz_fake_htmlhelp.dll", REG_EXPAND_SZ);
    EXPECT_EQ(Open(), ViewerCommand());
    helptest::FakeHtmlHelp fake = helptest::FakeHtmlHelp::IfLoaded(helptest::FakeHtmlHelpPath());
    ASSERT_TRUE(fake.loaded());
    EXPECT_EQ(fake.Calls().size(), 1u);
}

// No registration and no system copy (disabled for this process): every
// launch goes to the viewer.
TEST_F(HtmlHelpState, NoHtmlHelpAnywhere) {
    if (State() != "disabled") GTEST_SKIP() << "state " << State();
    helptest::UnregisterHtmlHelp();
    EXPECT_EQ(Open(), ViewerCommand());
    EXPECT_EQ(Open(), ViewerCommand());
    ExpectNoHtmlHelpLoaded();
}

}  // namespace
