// CHelpManager linked in directly: what the export hides (the launch's
// result), the narrowing helper, and every help-file name.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "HelpTestSupport.h"
#include "help/HelpManager.h"

namespace {

::testing::Environment* const kPrefix = ::testing::AddGlobalTestEnvironment(new helptest::PrefixEnvironment);
using helptest::TheViewer;

CHostUi* AsHost(fake::FakeHost& h) { return static_cast<CHostUi*>(h.ui()); }

// ---- NarrowWideString ----

struct NarrowCase {
    const char* what;
    const wchar_t* source;  // nullptr: a null source
    // Counts the terminator, so a text of capacity - 1 units is the longest that fits.
    std::size_t capacity;
    bool fits;
    std::string narrowed;
};

TEST(NarrowWideString, CopiesLowBytesWithinTheBuffer) {
    const std::wstring w259(259, L'w');
    const std::wstring w260(260, L'w');
    const NarrowCase cases[] = {
        {"empty", L"", 260, true, ""},
        {"null", nullptr, 260, true, ""},
        {"ASCII", L"C:\\Help\\", 260, true, "C:\\Help\\"},
        {"units above 255 lose their high byte", L"\x0141\x20AC\xFF5C\xFFFF", 260, true, "\x41\xAC\x5C\xFF"},
        {"Latin-1 passes unchanged", L"\x00E9\x00FF\x0080", 260, true, "\xE9\xFF\x80"},
        {"a unit whose low byte is 0 ends the text", L"ab\x0100" L"cd", 260, true, "ab"},
        {"259 units fit in 260", w259.c_str(), 260, true, std::string(259, 'w')},
        {"260 units do not", w260.c_str(), 260, false, ""},
        {"capacity 1 holds the empty text", L"", 1, true, ""},
        {"capacity 1 holds nothing more", L"a", 1, false, ""},
    };
    for (const NarrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The 64 bytes after the capacity are a guard area: the loop below expects each of them to
        // be '#' still. The fill also means that a missing terminator shows up in the text
        // comparison.
        std::vector<char> buffer(c.capacity + 64, '#');
        char* result = CHelpManager::NarrowWideString(buffer.data(), c.capacity, c.source);
        // Success returns the buffer itself, so a caller can use the result directly; a null
        // return means that the text did not fit.
        EXPECT_EQ(result, c.fits ? buffer.data() : nullptr);
        // Checked for the failures too: a text that does not fit has to leave an empty string, not
        // its first part. The string is built up to the first zero byte, which is why U+0100,
        // whose low byte is 0, leaves "ab" of its case.
        EXPECT_EQ(std::string(buffer.data()), c.narrowed);
        for (std::size_t i = c.capacity; i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], '#') << "written beyond the buffer at " << i;
        }
    }
}

// ---- Help-file names ----

std::string Suffix(std::uint8_t code) {
    static const std::map<int, std::string> suffixes{
        {1, "AR"},  {5, "CZ"},  {6, "DA"},  {7, "DE"},  {8, "GR"},  {10, "ES"}, {11, "FI"},   {12, "FR"},
        {13, "HE"}, {14, "HU"}, {16, "IT"}, {17, "JP"}, {18, "KO"}, {19, "NL"}, {20, "NO"},   {21, "PO"},
        {22, "PT"}, {24, "RO"}, {25, "RU"}, {29, "SW"}, {31, "TU"}, {192, "CS"}, {193, "CT"}};
    auto it = suffixes.find(code);
    return it == suffixes.end() ? "EN" : it->second;
}

// Tries all 256 low bytes under four high bytes. 0x0007, 0x0407, 0x0807 and 0xFF07 all have to
// give DE, because the high byte does not count.
TEST(SelectHelpFile, EveryLanguageCodeOfBothFamilies) {
    std::map<std::string, int> names;
    for (std::uint32_t high : {0x00u, 0x04u, 0x08u, 0xFFu}) {
        for (std::uint32_t low = 0; low < 256; ++low) {
            fake::FakeHost host;
            // Has to be set before AttachHost: the selection makes no host call of its own, so it
            // works with what attaching has read.
            host.languageCode = static_cast<std::uint16_t>(high << 8 | low);
            CHelpManager m;
            m.AttachHost(AsHost(host));
            m.SelectHelpFileGK();
            EXPECT_STREQ(m.HelpFileName(), ("QZGK" + Suffix(static_cast<std::uint8_t>(low)) + "43.CHM").c_str())
                << host.languageCode;
            ++names[m.HelpFileName()];
            // Selected on the same manager, so the second name has to replace the first one
            // completely.
            m.SelectHelpFileGO();
            EXPECT_STREQ(m.HelpFileName(), ("QZGO" + Suffix(static_cast<std::uint8_t>(low)) + "43.CHM").c_str())
                << host.languageCode;
            ++names[m.HelpFileName()];
        }
    }
    // 23 suffixes of their own and EN make 24, times two families is 48. A wrong name shared by
    // many codes would change this count even if it went unnoticed above.
    EXPECT_EQ(names.size(), 48u);
}

TEST(SelectHelpFile, MakesNoHostCall) {
    fake::FakeHost host;
    CHelpManager m;
    m.AttachHost(AsHost(host));
    // Attaching calls the host itself; those calls are dropped so that the list holds just the
    // selections.
    host.ClearCalls();
    m.SelectHelpFileGK();
    m.SelectHelpFileGO();
    EXPECT_EQ(host.calls(), fake::Calls{});
}

TEST(IsHelpFamilyGO, AsksTheCapabilityRecordAfresh) {
    fake::FakeHost host;
    CHelpManager m;
    m.AttachHost(AsHost(host));
    host.ClearCalls();
    EXPECT_FALSE(m.IsHelpFamilyGO());
    host.SetCapabilityBit32(190, 27);
    // The manager is not attached again after the bit is set, so the answer can change only if the
    // record is read anew.
    EXPECT_TRUE(m.IsHelpFamilyGO());
    host.capabilityRecordNull = true;
    EXPECT_FALSE(m.IsHelpFamilyGO());
    // Three questions, three pairs of calls: no answer is kept from one question to the next, and
    // a null record is asked for in the same way.
    EXPECT_EQ(host.calls(), (fake::Calls{fake::Ui(8), fake::Driver(76), fake::Ui(8), fake::Driver(76), fake::Ui(8),
                                         fake::Driver(76)}));
}

TEST(ShowSmallHelp, ReturnsFalseWithoutAHostCall) {
    fake::FakeHost host;
    CHelpManager m;
    // The manager has no host attached here; the host is passed as an argument and has to stay
    // untouched.
    EXPECT_FALSE(m.ShowSmallHelp(GetDesktopWindow(), 1071, AsHost(host)));
    EXPECT_EQ(host.calls(), fake::Calls{});
}

// ---- LaunchHelp's result ----

class LaunchResult : public helptest::HelpFixture {
protected:
    void SetUp() override {
        HelpFixture::SetUp();
        if (HasFatalFailure()) return;
        manager.AttachHost(AsHost(host));
    }
    // Waits for the record of every viewer the test started. A viewer runs on its own and could
    // otherwise write its record while the next test is counting.
    void TearDown() override { TheViewer().Wait(TheViewer().Started()); }

    CHelpManager manager;
};

TEST_F(LaunchResult, TrueWhenHtmlHelpShowsTheTopic) {
    EXPECT_TRUE(manager.LaunchHelp(GetDesktopWindow(), "10808.html"));
    ASSERT_EQ(fakeHelp.Calls().size(), 1u);
    // The desktop window was passed in, yet HTML Help gets null: the caller's window is not made
    // the owner of the help window.
    EXPECT_EQ(fakeHelp.Calls()[0].caller, nullptr);
    EXPECT_EQ(TheViewer().Started(), 0u);
}

TEST_F(LaunchResult, TrueWhenTheViewerStarts) {
    fakeHelp.SetResult(nullptr);
    EXPECT_TRUE(manager.LaunchHelp(nullptr, "10808.html"));
    EXPECT_EQ(fakeHelp.Calls().size(), 1u);
    EXPECT_EQ(TheViewer().Started(), 1u);
}

TEST_F(LaunchResult, FalseWhenTheViewerCannotStart) {
    fakeHelp.SetResult(nullptr);
    // With the program moved away, starting it fails, which is the one way here to get a failure
    // after HTML Help has shown nothing although all texts fit.
    const std::wstring away = std::wstring(helptest::kViewerPath) + L".away";
    ASSERT_TRUE(MoveFileExW(helptest::kViewerPath, away.c_str(), MOVEFILE_REPLACE_EXISTING)) << GetLastError();
    // This has to stay an EXPECT: an ASSERT would leave the test before the viewer is moved back,
    // and later tests in the same prefix need it.
    EXPECT_FALSE(manager.LaunchHelp(nullptr, "10808.html"));
    EXPECT_TRUE(MoveFileExW(away.c_str(), helptest::kViewerPath, MOVEFILE_REPLACE_EXISTING)) << GetLastError();
    EXPECT_EQ(fakeHelp.Calls().size(), 1u);
    EXPECT_EQ(TheViewer().Started(), 0u);
}

TEST_F(LaunchResult, NullTopicShowsNothing) {
    fakeHelp.SetResult(nullptr);
    EXPECT_FALSE(manager.LaunchHelp(nullptr, nullptr));
    // A null topic is turned down before HTML Help is asked, not passed on for it to handle.
    EXPECT_EQ(fakeHelp.Calls().size(), 0u);
    EXPECT_EQ(TheViewer().Started(), 0u);
}

TEST_F(LaunchResult, TopicGoesAsTheWholePointer) {
    // A topic at the top of the address space: a pointer cut to 32 bits
    // would point elsewhere.
    char* page = static_cast<char*>(VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_COMMIT | MEM_TOP_DOWN, PAGE_READWRITE));
    ASSERT_NE(page, nullptr);
    std::strcpy(page, "74353.html");
    EXPECT_TRUE(manager.LaunchHelp(nullptr, page));
    ASSERT_EQ(fakeHelp.Calls().size(), 1u);
    // Compares the pointer as well as the text, since data has to carry all of its bits through
    // the call.
    EXPECT_EQ(fakeHelp.Calls()[0].data, reinterpret_cast<DWORD_PTR>(page));
    EXPECT_STREQ(fakeHelp.Calls()[0].topic, "74353.html");
    // MEM_RELEASE requires a size of 0 and frees the whole reservation. The fake copied the topic
    // during the call, so the checks above do not depend on the page.
    VirtualFree(page, 0, MEM_RELEASE);
}

TEST_F(LaunchResult, FalseForWhatDoesNotFit) {
    struct Case {
        std::size_t directoryLength;
        std::size_t topicLength;
        bool htmlHelpShows;
        bool result;
        // False when the path is over 259 characters. It stays true when just the command line is
        // too long, because that is found out after HTML Help has shown nothing.
        bool htmlHelpAsked;
        bool viewerStarted;
    };
    const Case cases[] = {
        {247, 10, true, true, true, false},     // path of 259
        {248, 10, true, false, false, false},   // path of 260
        {259, 10, true, false, false, false},
        {260, 10, true, false, false, false},   // the directory itself does not fit
        {1000, 10, true, false, false, false},
        {247, 10, false, false, true, false},   // command line of 289
        {229, 10, false, true, true, true},     // command line of 271
        {230, 10, false, false, true, false},   // 272
        {0, 239, false, true, true, true},      // 18 + 12 + 2 + 239 = 271
        {0, 240, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("directory " + std::to_string(c.directoryLength) + ", topic " + std::to_string(c.topicLength) +
                     (c.htmlHelpShows ? ", HTML Help shows it" : ", HTML Help shows nothing"));
        std::wstring d = c.directoryLength < 4 ? std::wstring(c.directoryLength, L'd')
                                               : L"C:\\" + std::wstring(c.directoryLength - 4, L'd') + L"\\";
        // The manager was attached in SetUp and is not attached again, so the launch has to use
        // the directory the host gives now.
        host.helpDirectory = d;
        std::string topic(c.topicLength, 't');
        fakeHelp.SetResult(c.htmlHelpShows ? helptest::FakeHelpWindow() : nullptr);
        fakeHelp.Reset();
        TheViewer().Reset();
        EXPECT_EQ(manager.LaunchHelp(nullptr, topic.c_str()), c.result);
        EXPECT_EQ(fakeHelp.Calls().size(), c.htmlHelpAsked ? 1u : 0u);
        EXPECT_EQ(TheViewer().Started(), c.viewerStarted ? 1u : 0u);
        if (c.viewerStarted) {
            std::vector<helptest::ViewerLaunch> launches = TheViewer().Wait(1);
            ASSERT_EQ(launches.size(), 1u);
            // Both cases that start the viewer sit exactly on the limit: 18 + 229 + 12 + 2 + 10
            // and 18 + 0 + 12 + 2 + 239. A shorter case added to the table would need its own
            // length here.
            EXPECT_EQ(launches[0].commandLine.size(), 271u);
        }
    }
}

TEST_F(LaunchResult, DispatcherResult) {
    EXPECT_TRUE(manager.ShowHelpTopic(nullptr, 101, 0));
    EXPECT_TRUE(manager.ShowHelpTopic(nullptr, 1071, 1010));
    EXPECT_FALSE(manager.ShowHelpTopic(nullptr, 102, 0));     // no help for the dialog
    EXPECT_FALSE(manager.ShowHelpTopic(nullptr, 1080, 3));    // no row, no default
    EXPECT_FALSE(manager.ShowHelpTopic(nullptr, 1072, 1220)); // a no-help row
    // Just the first two requests got as far as HTML Help; the three refusals are decided before a
    // launch.
    EXPECT_EQ(fakeHelp.Calls().size(), 2u);
    fakeHelp.SetResult(nullptr);
    const std::wstring away = std::wstring(helptest::kViewerPath) + L".away";
    ASSERT_TRUE(MoveFileExW(helptest::kViewerPath, away.c_str(), MOVEFILE_REPLACE_EXISTING));
    // The same request succeeded above, so the false result comes from the failed launch and not
    // from the lookup of the topic.
    EXPECT_FALSE(manager.ShowHelpTopic(nullptr, 1071, 1010)); // the launch failed
    EXPECT_TRUE(MoveFileExW(away.c_str(), helptest::kViewerPath, MOVEFILE_REPLACE_EXISTING));
}

}  // namespace
