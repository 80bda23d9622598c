// Opening a help file through CallBigHelp: the file name for the language and
// the product family, the English fallback, the path as the host's directory
// gives it, HTML Help's arguments, the help viewer's command line when HTML
// Help shows nothing, and help directories that do not fit.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dialog.h"
#include "FakeHost.h"
#include "HelpTestSupport.h"
#include "Module.h"

namespace {

::testing::Environment* const kPrefix = ::testing::AddGlobalTestEnvironment(new helptest::PrefixEnvironment);
using helptest::TheViewer;

// Dialog 101 opens "88847.html"; 1009 opens "102219.html".
constexpr std::uint32_t kDialog = 101;
constexpr char kTopic[] = "88847.html";

class LaunchTest : public helptest::HelpFixture {
protected:
    void SetUp() override {
        HelpFixture::SetUp();
        // A fatal failure in the base SetUp leaves just that function, so a step added below has
        // to stay behind this check.
        if (HasFatalFailure()) return;
    }

    // Opens help for `dialog` and returns the paths HTML Help was asked for.
    std::vector<std::string> Open(std::uint32_t dialog = kDialog, const char* topic = kTopic) {
        // Drops the calls of earlier launches, but the tests count on the chosen result staying:
        // they call SetResult before Open.
        fakeHelp.Reset();
        EXPECT_EQ(e.CallBigHelp(window.hwnd(), dialog, 0, host.ui()), 0);
        std::vector<std::string> paths;
        for (const FakeHtmlHelpCall& c : fakeHelp.Calls()) {
            EXPECT_EQ(c.caller, nullptr) << "the help window has no owner";
            EXPECT_EQ(c.command, 0u) << "HH_DISPLAY_TOPIC";
            EXPECT_STREQ(c.topic, topic);
            // The fake stores the path in a fixed buffer but the length of the whole text; the two
            // agree only when the copy was not cut, so the paths returned here are complete.
            EXPECT_EQ(c.fileLength, std::string(c.file).size());
            paths.push_back(c.file);
        }
        // An empty list means that HTML Help was not asked at all, which differs from being asked
        // and showing nothing.
        return paths;
    }
    std::string Dir() const { return helptest::Narrow(dir.path()); }

    qz::TestWindow window{0, 0, 200, 100};
    const qz::Exports& e = qz::ExportsByOrdinal();
};

// ---- Help-file names ----

struct Language {
    std::uint16_t code;
    const char* suffix;
};
// The suffix is the one expected when the localized file exists. For a regional code, take 2070:
// it is 0x0816, the low byte 0x16 is 22, and so it shares PT with 1046, which is 0x0416.
const Language kLanguages[] = {
    {1, "AR"},  {5, "CZ"},  {6, "DA"},  {7, "DE"},  {8, "GR"},  {10, "ES"},   {11, "FI"},   {12, "FR"},
    {13, "HE"}, {14, "HU"}, {16, "IT"}, {17, "JP"}, {18, "KO"}, {19, "NL"},   {20, "NO"},   {21, "PO"},
    {22, "PT"}, {24, "RO"}, {25, "RU"}, {29, "SW"}, {31, "TU"}, {0xC0, "CS"}, {0xC1, "CT"},
    // No file of their own: English.
    {9, "EN"},  {2, "EN"},  {3, "EN"},  {27, "EN"}, {30, "EN"}, {39, "EN"},   {41, "EN"},   {42, "EN"},
    {0, "EN"},  {4, "EN"},  {15, "EN"}, {23, "EN"}, {26, "EN"}, {28, "EN"},   {32, "EN"},   {0xBF, "EN"},
    {0xC2, "EN"}, {0xFF, "EN"},
    // Regional codes: the low byte alone counts.
    {1046, "PT"}, {2070, "PT"}, {3082, "ES"}, {3084, "FR"}, {0x0406, "DA"}, {0x041E, "EN"}, {0x0809, "EN"},
    {0x0804, "EN"}, {0x04C0, "CS"}, {0xFF07, "DE"},
};

// Runs every language through both families, with and without its file, and with the code coming
// from the host or from the option record: eight rounds a language. The English file is not
// created for the fallback, so the launch has to hand over its name without finding the file
// first.
TEST_F(LaunchTest, FileNameFollowsLanguageAndFamily) {
    for (const Language& l : kLanguages) {
        for (bool go : {false, true}) {
            for (bool present : {true, false}) {
                for (bool viaOverride : {false, true}) {
                    const std::string family = go ? "GO" : "GK";
                    const std::string localized = "QZ" + family + l.suffix + "43.CHM";
                    const std::string english = "QZ" + family + "EN43.CHM";
                    SCOPED_TRACE(std::to_string(l.code) + " " + localized + (present ? " present" : " absent") +
                                 (viaOverride ? ", option-record override" : ""));
                    // Both records start from zero in every round; otherwise the family bit or the
                    // override of an earlier round would decide this one.
                    host.capabilityRecord.assign(fake::FakeHost::kRecordSize, 0);
                    if (go) host.SetCapabilityBit32(190, 27);
                    host.optionRecord.assign(fake::FakeHost::kRecordSize, 0);
                    if (viaOverride) {
                        host.SetLanguageOverride(l.code);
                        host.languageCode = 0x0407;  // ignored
                    } else {
                        host.languageCode = l.code;
                    }
                    // For a code that maps to EN the localized and English names are the same, so
                    // both values of present expect the same path.
                    if (present) dir.Touch(std::wstring(localized.begin(), localized.end()));
                    EXPECT_EQ(Open(), std::vector<std::string>{Dir() + (present ? localized : english)});
                    // Runs in the absent rounds as well, so that no round inherits a help file
                    // from the one before.
                    dir.Remove(std::wstring(localized.begin(), localized.end()));
                }
            }
        }
    }
}

// Pins down the exact bit by trying its neighbours. Bit 27 of the word at 190 is 0x08 in byte 193.
// The same value written at 189 puts that 0x08 in byte 192, which is bit 19 of the word at 190, so
// the family stays GK.
TEST_F(LaunchTest, FamilyIsBit27OfTheWordAt190) {
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        bool nullRecord;
        const char* file;
    };
    const Case cases[] = {
        {"bit 27 set", 190, 1u << 27, false, "QZGOEN43.CHM"},
        {"all bits set", 190, 0xFFFFFFFFu, false, "QZGOEN43.CHM"},
        {"all but bit 27", 190, ~(1u << 27), false, "QZGKEN43.CHM"},
        {"bit 27 of the next word", 194, 1u << 27, false, "QZGKEN43.CHM"},
        {"bit 27 one byte off", 189, 1u << 27, false, "QZGKEN43.CHM"},
        {"no capability record", 190, 0xFFFFFFFFu, true, "QZGKEN43.CHM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.capabilityRecord.assign(fake::FakeHost::kRecordSize, 0);
        fake::FakeHost::Put32(host.capabilityRecord, c.offset, c.value);
        // The record's bytes are still filled in for the null case; the flag alone makes the
        // difference, and a missing record has to count as GK.
        host.capabilityRecordNull = c.nullRecord;
        EXPECT_EQ(Open(), std::vector<std::string>{Dir() + c.file});
    }
}

TEST_F(LaunchTest, HostCallsOfALaunch) {
    host.languageCode = 7;
    dir.Touch(L"QZGKDE43.CHM");
    // Setting up may already have called the host, so the list is emptied just before the launch
    // that is measured.
    host.ClearCalls();
    Open();
    fake::Calls expected = fake::AttachHostCalls(false);
    // The order is compared, not just the set of calls. The last pair, Ui(8) and Driver(76), is
    // the one IsHelpFamilyGO makes to read the capability record.
    expected.insert(expected.end(), {fake::Ui(8), fake::Driver(4), fake::Ui(8), fake::Driver(76)});
    EXPECT_EQ(host.calls(), expected) << fake::ToString(host.calls());

    // Missing: the family is asked once more for the English name.
    dir.Remove(L"QZGKDE43.CHM");
    host.ClearCalls();
    Open();
    // The list of the first launch is extended, not rebuilt: the second launch has to repeat the
    // attach calls and everything after them, with one more family question at the end.
    expected.insert(expected.end(), {fake::Ui(8), fake::Driver(76)});
    EXPECT_EQ(host.calls(), expected) << fake::ToString(host.calls());
}

// ---- The path ----

TEST_F(LaunchTest, DirectoryIsUsedExactlyAsGiven) {
    host.languageCode = 7;
    std::wstring sub = dir.path() + L"help";
    CreateDirectoryW(sub.c_str(), nullptr);
    dir.Touch(sub + L"\\QZGKDE43.CHM");
    const std::string s = helptest::Narrow(sub);

    host.helpDirectory = sub + L"\\";
    EXPECT_EQ(Open(), std::vector<std::string>{s + "\\QZGKDE43.CHM"});

    // No separator is added: the German file inside is not found.
    host.helpDirectory = sub;
    // The joined name is "helpQZGKDE43.CHM" beside the directory, which does not exist yet, so the
    // English name is joined on in the same way.
    EXPECT_EQ(Open(), std::vector<std::string>{s + "QZGKEN43.CHM"});

    // ... but a file of the joined name is.
    dir.Touch(sub + L"QZGKDE43.CHM");
    EXPECT_EQ(Open(), std::vector<std::string>{s + "QZGKDE43.CHM"});
    // Both files have to go first, because RemoveDirectoryW fails on a directory that is not
    // empty.
    dir.Remove(sub + L"QZGKDE43.CHM");
    dir.Remove(sub + L"\\QZGKDE43.CHM");
    RemoveDirectoryW(sub.c_str());
}

TEST_F(LaunchTest, DirectoryIsNarrowedToLowBytes) {
    host.languageCode = 7;
    // U+0141 and U+0162 reach the file system as 'A' and 'b'.
    std::wstring narrowed = dir.path() + L"xAb";
    CreateDirectoryW(narrowed.c_str(), nullptr);
    dir.Touch(narrowed + L"\\QZGKDE43.CHM");
    // Only the narrowed directory exists on disk. The German name is therefore expected just when
    // the file is looked for under the narrowed path; a lookup with the wide text would miss it
    // and fall back to English.
    host.helpDirectory = dir.path() + L"x\x0141\x0162\\";
    EXPECT_EQ(Open(), std::vector<std::string>{helptest::Narrow(narrowed) + "\\QZGKDE43.CHM"});
    dir.Remove(narrowed + L"\\QZGKDE43.CHM");
    RemoveDirectoryW(narrowed.c_str());

    // Bytes above 127 are passed on as they are, with no code-page
    // conversion (the German file is not there: English).
    host.helpDirectory = L"C:\\H\x00E9lp\x20AC\xFF5C";
    // Keeping the low byte turns U+20AC into 0xAC, where code page 1252 would give 0x80. U+FF5C
    // becomes 0x5C, a backslash, which then happens to separate the directory from the file name.
    EXPECT_EQ(Open(), std::vector<std::string>{"C:\\H\xE9lp\xAC\x5CQZGKEN43.CHM"});
}

TEST_F(LaunchTest, NullOrEmptyDirectoryGivesARelativePath) {
    host.languageCode = 7;
    wchar_t old[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, old);
    // A path without a directory is resolved against the current directory, so the test moves into
    // its own temporary one, where it can create and remove the German file.
    SetCurrentDirectoryW(dir.path().c_str());
    for (bool null : {true, false}) {
        SCOPED_TRACE(null ? "null directory" : "empty directory");
        host.helpDirectoryNull = null;
        host.helpDirectory = L"";
        EXPECT_EQ(Open(), std::vector<std::string>{"QZGKEN43.CHM"});
        dir.Touch(L"QZGKDE43.CHM");  // in the current directory
        EXPECT_EQ(Open(), std::vector<std::string>{"QZGKDE43.CHM"});
        // The second round starts with the English fallback again and needs the file gone.
        dir.Remove(L"QZGKDE43.CHM");
    }
    // The current directory belongs to the whole process, and Windows does not remove a directory
    // that is still current.
    SetCurrentDirectoryW(old);
}

// ---- The help viewer ----

TEST_F(LaunchTest, ViewerStartsWhenHtmlHelpShowsNothing) {
    fakeHelp.SetResult(nullptr);
    host.languageCode = 7;
    dir.Touch(L"QZGKDE43.CHM");
    const std::string path = Dir() + "QZGKDE43.CHM";
    EXPECT_EQ(Open(), std::vector<std::string>{path});
    EXPECT_EQ(TheViewer().Started(), 1u);
    // Started counts the launches, but the viewer is a process of its own that writes its record
    // later, so the command line has to be waited for.
    std::vector<helptest::ViewerLaunch> launches = TheViewer().Wait(1);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].commandLine, std::string(helptest::kViewerCommand) + path + "::" + kTopic);
    // The fake viewer records -1 when its startup information carries no show state, so this also
    // fails when none was passed.
    EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
}

TEST_F(LaunchTest, ViewerIsAlwaysTheProgramStartedWhateverTheDirectory) {
    fakeHelp.SetResult(nullptr);
    // Spaces, shell operators and quotes are the viewer's argument, not a
    // program or a command of their own.
    const std::wstring dirs[] = {
        L"C:\\Program Files\\Help Files\\",
        L"C:\\Help & del x | y > z\\",
        L"\"C:\\Quoted\" \\",
        L"cmd.exe /c echo ",
    };
    // No help file lies in these directories, so each round expects the English name. The
    // directory text has to reach the viewer unchanged, with quotes and spaces neither added nor
    // dropped.
    for (const std::wstring& d : dirs) {
        host.helpDirectory = d;
        TheViewer().Reset();
        Open();
        EXPECT_EQ(TheViewer().Started(), 1u);
        std::vector<helptest::ViewerLaunch> launches = TheViewer().Wait(1);
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_EQ(launches[0].commandLine,
                  std::string(helptest::kViewerCommand) + helptest::Narrow(d) + "QZGKEN43.CHM::" + kTopic);
    }
}

// ---- Directories that do not fit ----

// A directory text of exactly `length` characters.
std::wstring DirectoryOfLength(std::size_t length) {
    // A drive root, a closing backslash and the length asked for need four characters; shorter
    // lengths get plain letters, and 0 gives the empty text.
    if (length < 4) return std::wstring(length, L'd');
    // The loop stops one short, to leave room for the closing backslash: for length 4 it adds
    // nothing, and "C:\" plus the backslash makes 4. The letters change along the way, so text
    // lost from the middle would show in a comparison.
    std::wstring d = L"C:\\";
    while (d.size() + 1 < length) d += static_cast<wchar_t>(L'a' + d.size() % 26);
    return d + L"\\";
}

TEST_F(LaunchTest, LongDirectoriesOpenNothingRatherThanAShortenedPath) {
    // The path must fit in 259 characters: a directory of at most 247. The
    // command line "C:\WINDOWS\hh.exe " + path + "::" + topic in 271: with a
    // 10-character topic a directory of at most 229, with 11 at most 228.
    struct Case {
        std::size_t length;
        std::uint32_t dialog;
        const char* topic;
    };
    // The lengths sit on both sides of each limit. The file name has 12 characters, so 247 gives a
    // path of 259 and 248 one of 260. For the command line, 18 + 229 + 12 + 2 + 10 is 271, while
    // the 11-character topic makes it 272.
    const Case cases[] = {
        {0, 101, "88847.html"},    {228, 101, "88847.html"},  {229, 101, "88847.html"},  {230, 101, "88847.html"},
        {228, 1009, "102219.html"}, {229, 1009, "102219.html"}, {247, 101, "88847.html"}, {248, 101, "88847.html"},
        {259, 101, "88847.html"},  {260, 101, "88847.html"},  {1000, 101, "88847.html"},
    };
    for (const Case& c : cases) {
        for (bool htmlHelpShows : {true, false}) {
            SCOPED_TRACE("directory of " + std::to_string(c.length) + ", topic " + c.topic +
                         (htmlHelpShows ? ", HTML Help shows it" : ", HTML Help shows nothing"));
            std::wstring d = DirectoryOfLength(c.length);
            ASSERT_EQ(d.size(), c.length);
            host.helpDirectory = d;
            fakeHelp.SetResult(htmlHelpShows ? helptest::FakeHelpWindow() : nullptr);
            TheViewer().Reset();
            const std::string path = helptest::Narrow(d) + "QZGKEN43.CHM";
            std::vector<std::string> opened = Open(c.dialog, c.topic);
            if (path.size() <= 259) {
                EXPECT_EQ(opened, std::vector<std::string>{path});
            } else {
                // A path that is too long stops the launch before HTML Help is asked, whichever
                // result the fake would give.
                EXPECT_EQ(opened, std::vector<std::string>{});
            }
            const std::string command = std::string(helptest::kViewerCommand) + path + "::" + c.topic;
            // The viewer has the tighter limit. With a directory of 247 the path fits and HTML
            // Help is asked, but the command line would be 18 + 259 + 2 + 10 = 289, so nothing
            // opens if HTML Help shows nothing.
            const bool viewer = !htmlHelpShows && path.size() <= 259 && command.size() <= 271;
            EXPECT_EQ(TheViewer().Started(), viewer ? 1u : 0u);
            if (viewer) {
                std::vector<helptest::ViewerLaunch> launches = TheViewer().Wait(1);
                ASSERT_EQ(launches.size(), 1u);
                EXPECT_EQ(launches[0].commandLine, command);
            }
        }
    }
}

}  // namespace
