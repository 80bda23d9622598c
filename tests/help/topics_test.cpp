// Topic choice through CallBigHelp: every dialog template id the dispatcher
// knows, every row of every chooser, the rows that depend on the host or on
// a window's text, and ids with no help. The fake HTML Help records what is
// opened.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FakeHost.h"
#include "HelpTestSupport.h"
#include "Module.h"

namespace {

// ---- What each dialog opens (the help map, as tables) ----

// Dialog template id: a topic, the name of its chooser, or "two-way" for the
// ids that decide between two topics themselves.
struct DialogRow {
    // Compared by CallBigHelp as a 32-bit value: 0x10000 + 101 opens nothing, although its low 16
    // bits are a listed id. Each id has one row here.
    std::uint32_t dialogId;
    // The tests sort this string by its content. Text containing ".html" is the expected topic
    // itself, "two-way" is skipped by the table tests, and anything else must match a Chooser name
    // exactly, or ChooserNamed reports a failure.
    const char* opens;
};
// EveryDialogOpensItsTopic asserts the number of rows, so a row added or removed here needs that
// count changed too. An id that opens a chooser must also be listed in that chooser's dialogs,
// because the dispatcher test reads this table and the row test reads the other one.
const DialogRow kDialogs[] = {
    {101, "88847.html"},
    {108, "two-way"},
    {164, "66518.html"},
    {168, "74456.html"},
    {199, "ShowDeviceSettingsPageHelp"},
    {203, "ShowUserSettingsHelp"},
    {206, "58515.html"},
    {209, "21800.html"},
    {219, "11790.html"},
    {220, "59060.html"},
    {253, "74243.html"},
    {254, "74224.html"},
    {255, "64879.html"},
    {256, "64879.html"},
    {260, "21845.html"},
    {269, "58382.html"},
    {270, "two-way"},
    {276, "11740.html"},
    {311, "ShowUserSettingsHelp"},
    {312, "ShowAdministratorSettingsHelp"},
    {341, "58539.html"},
    {365, "66624.html"},
    {374, "59169.html"},
    {393, "two-way"},
    {394, "63514.html"},
    {400, "60026.html"},
    {438, "66518.html"},
    {601, "ShowCompatibilitySettingsHelp"},
    {665, "57342.html"},
    {666, "57342.html"},
    {832, "58497.html"},
    {868, "31862.html"},
    {917, "12321.html"},
    {919, "21800.html"},
    {947, "ShowIcmSettingsHelp"},
    {974, "58497.html"},
    {989, "two-way"},
    {1009, "102219.html"},
    {1034, "21808.html"},
    {1067, "83843.html"},
    {1068, "83843.html"},
    {1071, "ShowBasicPageHelp"},
    {1072, "ShowLayoutPageHelp"},
    {1073, "ShowFinishingPageHelp"},
    {1074, "ShowImagingPageHelp"},
    {1075, "ShowPublishingPageHelp"},
    {1076, "ShowJobPageHelp"},
    {1077, "ShowAdvancedPageHelp"},
    {1078, "127566.html"},
    {1079, "10790.html"},
    {1080, "ShowGraphicsSettingsHelp"},
    {1081, "74456.html"},
    {1084, "99657.html"},
    {1143, "ShowAboutHelp"},
    {1157, "83888.html"},
    {1159, "12321.html"},
    {1338, "57342.html"},
    {1838, "63556.html"},
    {1900, "83843.html"},
    {2500, "ShowDialog2500Help"},
    {3101, "59060.html"},
    {4287, "ShowProfileHelp"},
    {4332, "62338.html"},
    {4400, "ShowPlugInPageHelp"},
    {4503, "ShowWatermarkPageHelp"},
    {4504, "59137.html"},
    {5111, "74466.html"},
    {5138, "74353.html"},
    {5148, "74089.html"},
    {5150, "74328.html"},
    {5156, "98536.html"},
    {11080, "ShowDeviceListHelp"},
    {11091, "57337.html"},
    {11113, "100736.html"},
    {11138, "ShowQuickPrintPageHelp"},
    {11152, "ShowFinishingPageHelp"},
    {11182, "63725.html"},
    {11200, "ShowFinishingPageHelp"},
    {11212, "ShowAdministratorSettings11212Help"},
    {11222, "102186.html"},
    {11261, "58933.html"},
    {11710, "10748.html"},
    {11757, "115851.html"},
    {61100, "115894.html"},
    {61200, "115894.html"},
    {61300, "115894.html"},
    {61384, "170146.html"},
    {61385, "170171.html"},
};

// A chooser's rows in the help map's notation ("1011, 1928-1930"). A topic
// of nullptr is no help; "?" marks a row that depends on the host or on a
// window's text, checked by its own test below.
struct Row {
    // Read by ParseIds: commas separate the entries, a dash makes a range with both ends included,
    // and spaces before a number are skipped.
    const char* ids;
    // A nullptr row is not the same as having no row. In ShowLayoutPageHelp control 1220 is listed
    // with nullptr and opens nothing, while the unlisted 1221 falls back to the chooser's default,
    // 58327.html.
    const char* topic;
};
// One chooser's expected behaviour: Expected looks for the control in the rows and, when no row
// lists it, uses the default topic.
struct Chooser {
    // The key that ChooserNamed searches for. DialogRow::opens and the IdsOfRow calls must spell
    // it the same way.
    const char* name;
    // Template ids that lead to this chooser. The row test repeats every control for each of them,
    // so 1073, 11152 and 11200 are each shown to give the same finishing topics.
    std::vector<std::uint32_t> dialogs;
    // The topic for a control that no row lists. It is nullptr for ShowGraphicsSettingsHelp and
    // ShowDeviceListHelp, where an unlisted control opens nothing.
    const char* defaultTopic;
    // The order matters to the tests below, which fetch the "?" rows by zero-based position: 5 and
    // 7 in the basic page, 11 in the imaging page, and 0, 7, 13 and 14 in the job page. A row
    // inserted before one of these shifts its index.
    std::vector<Row> rows;
};
// The row test asserts how many choosers there are, so that count changes together with this
// table. ChooserNamed falls back to the first entry, so the table must not be empty.
const std::vector<Chooser> kChoosers = {
    {"ShowBasicPageHelp", {1071}, "57577.html", {
        {"1010", "57603.html"},
        {"1011, 1012, 1096, 1518, 1519, 1928-1930, 1944, 5168-5171", "99589.html"},
        {"1016, 5178, 5294, 5295", "115851.html"},
        {"1073, 4124", "99624.html"},
        {"1084, 1699, 1700, 1936, 1986, 5154, 5166, 5167", "99760.html"},
        {"1085, 1086, 5422", "?"},
        {"1092, 1524, 1525, 5164, 5165, 5433, 5434", "99690.html"},
        {"1093, 1094, 1340, 1701-1703, 1939, 1940, 1946, 2021, 5172-5175, 5421", "?"},
        {"1095, 1338, 1520-1523, 2054, 2055, 5161-5163, 5177", "66891.html"},
        {"1337, 1529", "127564.html"},
        {"1339, 1943", "32050.html"},
        {"1508, 1922, 1933, 1935, 1945, 5176", "99516.html"},
        {"1923, 1924", "99483.html"},
        {"1925, 1926, 11693", "99657.html"},
        {"5126", "63765.html"},
        {"5204, 9999", "74353.html"},
        {"11694", "127566.html"},
    }},
    {"ShowLayoutPageHelp", {1072}, "58327.html", {
        {"1010, 1016, 1386, 1387, 1528, 1529, 1960-1962, 5185-5187, 5284-5286", "10748.html"},
        {"1128, 1255, 1338, 1342, 1951, 1963, 1969, 5180, 5270, 11337", "10787.html"},
        {"1220, 1947, 1949, 1952", nullptr},
        {"1339, 1343, 1953-1956, 1964, 5182, 5279, 21507", "10790.html"},
        {"1508, 1526, 1527, 1959, 1965, 4101, 5183, 5184", "10830.html"},
        {"1530, 1531, 1957, 1958, 1966, 5188, 5189, 5191, 5197, 5201, 5280-5283, 21508", "77437.html"},
        {"1693", "58346.html"},
        {"5204, 9999", "74353.html"},
    }},
    {"ShowFinishingPageHelp", {1073, 11152, 11200}, "58350.html", {
        {"1010, 1128, 1258, 1813, 1814, 1871-1873, 1961, 1965, 1966, 1972, 5152, 5214, 5215", "58497.html"},
        {"1011, 1518, 1519, 5146-5151, 5209, 5210, 5220, 5226, 5275", "80661.html"},
        {"1129, 1259, 1260, 1967, 1973, 2055, 5212, 5213, 5219, 5274", "32156.html"},
        {"1187, 1262, 1337, 1704, 1808, 1969, 1970, 5216, 5217, 5222, 5224, 5225, 5227, 5276-5278, 5293", "58539.html"},
        {"1338, 1974, 2040, 2041, 2056, 5160, 5203, 5211, 5218", "58567.html"},
        {"1505, 1517, 5143-5145, 5207, 5208, 5221", "80638.html"},
        {"1520, 5205", "11680.html"},
        {"1809", "32165.html"},
        {"1962, 1971", nullptr},
        {"5206, 5273", "66585.html"},
        {"11016", "59606.html"},
    }},
    {"ShowImagingPageHelp", {1074}, "58631.html", {
        {"1002, 1005", "58793.html"},
        {"1006, 1488, 1502", "11857.html"},
        {"1007, 1011, 1518", "31886.html"},
        {"1013, 1489", "11851.html"},
        {"1014, 1015, 1018, 1519", "63829.html"},
        {"1016, 1351, 5421", "21790.html"},
        {"1019, 1021", "80593.html"},
        {"1075, 1337", "63919.html"},
        {"1076, 1080, 5122", "63645.html"},
        {"1077, 1078, 1987", "74456.html"},
        {"1079, 1517, 1699, 1700, 5143-5145, 5154, 5155, 5166, 5167, 5179", "100736.html"},
        {"1128, 1525, 1526, 1680, 1979, 1981, 1983, 5164, 5165, 5433, 5434", "?"},
        {"1515, 1523, 1524, 1710, 1711, 1984, 5142", "83822.html"},
        {"1692, 1693, 1975, 1977, 1980, 1986", "83888.html"},
        {"1712", "58763.html"},
        {"1713", "44196.html"},
        {"1976", nullptr},
        {"3017", "11906.html"},
        {"3018", "64680.html"},
        {"5204, 9999", "74353.html"},
    }},
    {"ShowPublishingPageHelp", {1075}, "56789.html", {
        {"1010, 1404, 1405, 1410, 1415, 1997, 2002, 5289", "10802.html"},
        {"1011, 1128, 1255, 1400, 1407, 1408, 1797-1800, 1802, 1989, 2000, 5275, 5276, 5291", "10744.html"},
        {"1337, 1338, 1403, 1409, 1411, 1412, 1765, 1766, 1804, 1993, 2001, 5290", "10796.html"},
        {"61000-61004, 61006, 61007", "115894.html"},
    }},
    {"ShowJobPageHelp", {1076}, "58833.html", {
        {"1, 2", "?"},
        {"1021", "10573.html"},
        {"1022", "58891.html"},
        {"1023, 5229, 5230", "58933.html"},
        {"1024", "10691.html"},
        {"1065", "58996.html"},
        {"1066, 1128", "10709.html"},
        {"1294, 1747, 3011", "?"},
        {"1337, 1476, 2012, 4101, 5192, 5195, 5277, 5288", "58854.html"},
        {"1450", "58873.html"},
        {"1451", "58882.html"},
        {"1452, 3100", "21845.html"},
        {"1453", "62338.html"},
        {"3101", "?"},
        {"3102, 5228, 5231-5233", "?"},
        {"1460-1462, 2013, 4100, 5193, 5198", "59017.html"},
        {"1598, 4106", "66619.html"},
        {"1736", "66624.html"},
        {"1737", "21826.html"},
        {"1739", "21831.html"},
        {"2004, 2009, 4105", nullptr},
        {"5204, 9999", "74353.html"},
        {"61381, 61384, 61387", "170146.html"},
        {"61382, 61385, 61386", "170171.html"},
    }},
    {"ShowAdvancedPageHelp", {1077}, "59060.html", {
        {"1016, 5106", "60026.html"},
        {"1017", "?"},
        {"1064", "11110.html"},
        {"1921", "10852.html"},
        {"5051-5053", "59069.html"},
        {"5057-5059, 5066", "11991.html"},
        {"5063-5065", "59190.html"},
        {"5111-5113", "74466.html"},
        {"5421", "132097.html"},
    }},
    {"ShowQuickPrintPageHelp", {11138}, "58287.html", {
        {"110, 1149", "14227.html"},
        {"1008, 5237, 50006", "12030.html"},
        {"1010, 1084", "59585.html"},
        {"1018", "63704.html"},
        {"1099", "63490.html"},
        {"1100", nullptr},
        {"1929", "63662.html"},
        {"1944, 5235, 50004", "99149.html"},
        {"1946, 5238, 50007", "37914.html"},
        {"1963, 5239, 50008", "99308.html"},
        {"1972, 5241, 50010", "99378.html"},
        {"1973, 5242, 50011", "99413.html"},
        {"1986, 5236, 50005", "99178.html"},
        {"5204, 9999", "74353.html"},
        {"5240, 50000, 50009", "99343.html"},
    }},
    {"ShowDeviceSettingsPageHelp", {199}, "58268.html", {
        {"1012, 1306, 1335, 1336", "12056.html"},
        {"1013, 1281-1283", "11707.html"},
        {"1014, 1316, 1327-1329", nullptr},
        {"1214, 1326", "11686.html"},
        {"1324", "11740.html"},
        {"1339", "11710.html"},
        {"1340", "57510.html"},
        {"1341", "57398.html"},
        {"1417", "64689.html"},
    }},
    {"ShowAdministratorSettingsHelp", {312}, "64689.html", {
        {"3, 1011, 1016, 1061, 1508, 1518, 1693, 1900, 1901, 1903, 1904, 1909, 1910, 1914-1916, 5139, 5140, 5151", "83843.html"},
        {"1010", "74243.html"},
        {"1012", "64879.html"},
        {"1013", "74201.html"},
        {"1014, 5107-5109, 5146", "74123.html"},
        {"1017, 5149", "74293.html"},
        {"1060", "32027.html"},
        {"1192, 1338, 1419, 1743, 1767-1770, 1775-1780, 1844, 5421", "57342.html"},
        {"1234-1237, 1239, 1423, 1425, 1861-1870", "11728.html"},
        {"1515", "74178.html"},
        {"1920", "74155.html"},
        {"1921", "105803.html"},
        {"1922", "169468.html"},
        {"5137", "64762.html"},
        {"5147, 5148", "74089.html"},
        {"5150", "74328.html"},
        {"5156, 5261-5266", "98536.html"},
    }},
    {"ShowDialog2500Help", {2500}, "59190.html", {
        {"9999", "74353.html"},
    }},
    {"ShowGraphicsSettingsHelp", {1080}, nullptr, {
        {"1, 2", "64680.html"},
        {"1002, 1005", "58793.html"},
        {"1006, 1009, 1488, 1502, 4103", "11857.html"},
        {"1007, 1010, 1011, 1518, 4104", "31886.html"},
        {"1012, 1013, 1489", "11851.html"},
        {"1014, 1015, 1018, 1519", "63829.html"},
        {"1016, 1351, 5421", "21790.html"},
        {"1019, 1021", "80593.html"},
        {"1128, 5146, 5159", "88541.html"},
    }},
    {"ShowProfileHelp", {4287}, "63490.html", {
        {"106", "10805.html"},
        {"107", "138123.html"},
        {"108", "10808.html"},
        {"109", "11752.html"},
        {"111", "11755.html"},
        {"1010, 1149", "14227.html"},
        {"5103", "63514.html"},
    }},
    {"ShowUserSettingsHelp", {203, 311}, "11710.html", {
        {"1022, 1092, 1796", "64546.html"},
        {"1023, 1061, 1137, 1163, 1164", "57377.html"},
        {"1024, 1029, 1337", "11716.html"},
    }},
    {"ShowIcmSettingsHelp", {947}, "57398.html", {
        {"1021, 1046", "57419.html"},
    }},
    {"ShowCompatibilitySettingsHelp", {601}, "57510.html", {
        {"1016, 1030, 1031, 1192, 1508, 1744, 1745", "11701.html"},
        {"1803, 1805", "14274.html"},
        {"1806", "12524.html"},
        {"1807", "57552.html"},
        {"4104", "12530.html"},
    }},
    {"ShowPlugInPageHelp", {4400}, "59069.html", {
        {"106", "11585.html"},
        {"107", "11579.html"},
        {"108", "11582.html"},
        {"110-114, 116, 118, 1014, 1029-1031, 1390, 5430", "59116.html"},
        {"5431", "127662.html"},
    }},
    {"ShowWatermarkPageHelp", {4503}, "11991.html", {
        {"9999", "74353.html"},
    }},
    {"ShowApplicationProfilesHelp", {393}, "63514.html", {
        {"106", "63535.html"},
        {"107", "138275.html"},
        {"108", "63577.html"},
    }},
    {"ShowAboutHelp", {1143}, "66627.html", {
        {"1191", "11793.html"},
        {"2019", "11790.html"},
    }},
    {"ShowAdministratorSettings11212Help", {11212}, "88847.html", {
        {"11, 1061, 1508, 1903, 1904, 5139, 5140", "83843.html"},
    }},
    {"ShowDeviceListHelp", {11080}, nullptr, {
        {"1009", "102219.html"},
        {"1016", "63490.html"},
        {"1017", "10805.html"},
        {"1192", "102252.html"},
        {"5126", "74440.html"},
        {"5162", "102186.html"},
    }},
};

// Expands the row notation into single ids, in the order written. "1011, 1928-1930" splits into
// "1011" and " 1928-1930" and gives 1011, 1928, 1929, 1930. Empty text gives an empty list.
std::vector<std::uint32_t> ParseIds(const std::string& text) {
    std::vector<std::uint32_t> ids;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(',', at);
        // The last entry has no comma after it, so it runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(at, end - at);
        std::size_t dash = part.find('-');
        // strtoul skips the leading space left by ", " and stops at the first non-digit, so for "
        // 1928-1930" it returns 1928 without the dash having to be cut off first.
        std::uint32_t first = static_cast<std::uint32_t>(std::strtoul(part.c_str(), nullptr, 10));
        // A single id is treated as a range of one, which lets the loop below serve both forms.
        std::uint32_t last = dash == std::string::npos
                                 ? first
                                 : static_cast<std::uint32_t>(std::strtoul(part.c_str() + dash + 1, nullptr, 10));
        // Both ends are included, and a range written backwards adds nothing. The last id has to
        // be below 0xFFFFFFFF, or id <= last would hold for every 32-bit value and the loop would
        // not end.
        for (std::uint32_t id = first; id <= last; ++id) ids.push_back(id);
        // Steps over the comma. After the last entry this is one past the size of the text, which
        // ends the outer loop.
        at = end + 1;
    }
    return ids;
}

// Finds a chooser by name and returns a reference into kChoosers, so the result stays valid for
// the whole run.
const Chooser& ChooserNamed(const std::string& name) {
    for (const Chooser& c : kChoosers) {
        if (name == c.name) return c;
    }
    // ADD_FAILURE marks the test as failed and carries on. A fatal assertion could not be used
    // here, because it returns without a value and this function has to return a reference.
    ADD_FAILURE() << "no chooser " << name;
    // Gives the caller a valid object to go on with; the test has already failed by now, so its
    // further results do not count.
    return kChoosers[0];
}

// The expected result for a control: the topic, nullptr for no help, "?" for
// a host-dependent row.
const char* Expected(const Chooser& c, std::uint32_t controlId) {
    // The first row that lists the id decides. A basic page control 1929 is found through the
    // range 1928-1930 and gives 99589.html, while 1931 is in no row and gives the default,
    // 57577.html.
    for (const Row& r : c.rows) {
        for (std::uint32_t id : ParseIds(r.ids)) {
            // Returns even when the topic is nullptr, so that a row meaning "no help" does not
            // fall through to the default topic.
            if (id == controlId) return r.topic;
        }
    }
    return c.defaultTopic;
}

// Binding the host, then the launch: the help directory, the family, and
// the family again for the English name (no help file exists here).
fake::Calls LaunchCalls() {
    // Starts with the same binding calls that are expected on their own when nothing is opened.
    // The calls added below are therefore exactly what separates a launch from a request with no
    // help.
    fake::Calls calls = fake::AttachHostCalls(false);
    // The tests compare this list with the recorded calls as a whole, so the order and the
    // repeated pairs count as much as the entries do.
    calls.insert(calls.end(), {fake::Ui(8), fake::Driver(4), fake::Ui(8), fake::Driver(76), fake::Ui(8), fake::Driver(76)});
    return calls;
}

// ---- Fixture ----

::testing::Environment* const kPrefix = ::testing::AddGlobalTestEnvironment(new helptest::PrefixEnvironment);
using helptest::TheViewer;

// Shared base of the topic tests. A test sets up the host's records and strings, calls Open with a
// dialog and a control, and compares the returned topic. GoogleTest builds a new fixture object
// for each test, so the window and the last recorded call do not carry over from one test to the
// next.
class TopicTest : public helptest::HelpFixture {
protected:
    void SetUp() override {
        HelpFixture::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so it has to be
        // checked for here before the set-up goes on.
        if (HasFatalFailure()) return;
        // Starting values for the two strings that decide a topic: 1930 is compared with a
        // parent's title for dialog 108, and 6487 with the text of control 1085 on the basic page.
        // The tests of those comparisons replace them in each case.
        host.strings[1930] = L"Edit Profile";
        host.strings[6487] = L"TonerTrim:";
    }
    // Runs after each test of this fixture, so a non-zero count from TheViewer fails the test even
    // when all its topics matched.
    void TearDown() override { EXPECT_EQ(TheViewer().Started(), 0u) << "HTML Help showed every topic"; }

    // Opens help and returns the topic HTML Help was asked for; nullptr when
    // nothing was opened. Checks the other arguments of the call.
    const char* Open(std::uint32_t dialogId, std::uint64_t controlId, HWND window = nullptr) {
        // Drops what earlier calls recorded, so that the list read below belongs to this request
        // alone.
        fakeHelp.Reset();
        // Every request carries garbage above the 32-bit dialog id, so each test using Open also
        // shows that those upper bits are ignored. The parameter hides the member of the same
        // name, hence this->window for the default. The return value must be 0 whether or not a
        // topic is opened.
        EXPECT_EQ(e.CallBigHelp(window ? window : this->window.hwnd(), qz::kGarbage | dialogId, controlId, host.ui()), 0);
        std::vector<FakeHtmlHelpCall> calls = fakeHelp.Calls();
        // An empty list means no help. The argument checks below are skipped and the member last
        // keeps the record of an earlier request.
        if (calls.empty()) return nullptr;
        // Not fatal: if more than one call was recorded the failure is noted and the first call is
        // still examined.
        EXPECT_EQ(calls.size(), 1u) << "dialog " << dialogId << " control " << controlId;
        // Copied into a member, which outlives the local vector. The next Open that records a call
        // overwrites it, so the returned topic should be used at once, as the tests do.
        last = calls[0];
        EXPECT_EQ(last.caller, nullptr);
        EXPECT_EQ(last.command, 0u);
        // The directory and the file name are joined with nothing between them, so dir.path() has
        // to end with its own separator.
        EXPECT_EQ(std::string(last.file), helptest::Narrow(dir.path()) + "QZGKEN43.CHM");
        return last.topic;
    }

    // Turns a topic into a std::string so that EXPECT_EQ compares text; two const char* values
    // would be compared as addresses. It also gives nullptr a readable form, since a std::string
    // must not be built from a null pointer.
    static std::string Show(const char* topic) { return topic ? topic : "(no help)"; }

    // The window handed to CallBigHelp when a test passes none. Tests whose topic depends on
    // window text pass a dialog of their own.
    qz::TestWindow window{0, 0, 200, 100};
    const qz::Exports& e = qz::ExportsByOrdinal();
    // The latest recorded HTML Help call, filled by Open.
    FakeHtmlHelpCall last{};
};

// ---- The dispatcher ----

TEST_F(TopicTest, EveryDialogOpensItsTopic) {
    // Catches a row lost from the table or added to it, which the loop alone would not notice.
    ASSERT_EQ(std::size(kDialogs), 88u);
    for (const DialogRow& d : kDialogs) {
        std::string opens = d.opens;
        const char* expected;
        // Tested first because it settles the largest group; no chooser name contains ".html", so
        // the two kinds cannot be confused.
        if (opens.find(".html") != std::string::npos) {
            expected = d.opens;
        } else if (opens == "two-way") {
            // Skips 108, 270, 393 and 989, whose topic depends on more than the dialog id.
            continue;  // their own tests below
        } else {
            expected = ChooserNamed(opens).defaultTopic;  // control 0 is in no row
        }
        // Open resets only the fake HTML Help. The host's record has to be cleared here, or the
        // comparison below would also see the calls of the previous dialog.
        host.ClearCalls();
        EXPECT_EQ(Show(Open(d.dialogId, 0)), Show(expected)) << "dialog " << d.dialogId;
        // Dialogs 1080 and 11080 have a chooser without a default topic, so for control 0 they
        // expect the binding calls alone.
        EXPECT_EQ(host.calls(), expected ? LaunchCalls() : fake::AttachHostCalls(false))
            << "dialog " << d.dialogId << ": " << fake::ToString(host.calls());
    }
}

// Shows that a dialog with a fixed topic does not look at the control at all, not even at one that
// matters to another dialog.
TEST_F(TopicTest, FixedTopicsIgnoreTheControl) {
    // Chosen because other dialogs react to them: 1857 has its own topic in dialog 270, 5204 in
    // dialog 393 and in several choosers, and 1010 is listed in many rows. 0xFFFFFFFF is the
    // largest 32-bit id.
    const std::uint64_t controls[] = {1, 1857, 5204, 9999, 0xFFFFFFFFu, qz::kGarbage | 1010u};
    for (const DialogRow& d : kDialogs) {
        std::string opens = d.opens;
        if (opens.find(".html") == std::string::npos) continue;
        for (std::uint64_t control : controls) {
            EXPECT_EQ(Show(Open(d.dialogId, control)), d.opens) << "dialog " << d.dialogId << " control " << control;
        }
    }
}

TEST_F(TopicTest, DialogsWithoutHelpOpenNothing) {
    // Mostly direct neighbours of known ids, such as 100 and 102 around 101, or 61386 after 61385.
    // The two sums with 0x10000 have the low 16 bits of 101 and 1071, so a comparison cut to 16
    // bits would wrongly open a topic.
    const std::uint32_t ids[] = {1,    100,   102,   107,   109,   1070,  1082,  1085,  4288,    11081,
                                 11223, 61386, 65535, 0x10000u + 101, 0x10000u + 1071, 0xFFFFFFFFu};
    for (std::uint32_t id : ids) {
        host.ClearCalls();
        EXPECT_EQ(Open(id, 0), nullptr) << "dialog " << id;
        // The host was bound, and not asked for the help directory.
        EXPECT_EQ(host.calls(), fake::AttachHostCalls(false)) << id << ": " << fake::ToString(host.calls());
    }
}

// ---- The choosers, row by row ----

TEST_F(TopicTest, EveryChooserRowOpensItsTopic) {
    // Keeps the loop from passing with a chooser left out of the table.
    ASSERT_EQ(kChoosers.size(), 22u);
    for (const Chooser& c : kChoosers) {
        // Every listed id, its neighbours (which catch ranges one off) and
        // ids that no row lists.
        std::set<std::uint32_t> controls{0, 3, 65535, 0xFFFFFFFFu};
        for (const Row& r : c.rows) {
            for (std::uint32_t id : ParseIds(r.ids)) {
                // For the range 1928-1930 this adds 1927 and 1931, which must get the default
                // topic, and 67464, which equals 1928 in its low 16 bits but must not match it. A
                // neighbour may belong to another row; the set removes repeats and Expected finds
                // the right topic for each id.
                controls.insert({id, id - 1, id + 1, id + 0x10000u});
            }
        }
        // Runs the full set of controls for each dialog that shares the chooser, not just for the
        // first.
        for (std::uint32_t dialog : c.dialogs) {
            for (std::uint32_t control : controls) {
                const char* expected = Expected(c, control);
                // The null check has to come first, because a std::string cannot be built from
                // nullptr. Rows marked "?" have no single right answer here, since the topic
                // changes with host data that this test does not set.
                if (expected != nullptr && std::string(expected) == "?") continue;
                if (dialog == 393 && control == 5204) continue;  // the dispatcher's own
                // Cleared before the first request only; the second one, with garbage in the
                // control id, is checked for its topic and not for its host calls.
                host.ClearCalls();
                EXPECT_EQ(Show(Open(dialog, control)), Show(expected))
                    << c.name << ", dialog " << dialog << ", control " << control;
                // A fixed row asks the host for nothing but the launch needs.
                EXPECT_EQ(host.calls(), expected ? LaunchCalls() : fake::AttachHostCalls(false))
                    << c.name << ", dialog " << dialog << ", control " << control << ": "
                    << fake::ToString(host.calls());
                // The control id is 32-bit: garbage above it changes nothing.
                EXPECT_EQ(Show(Open(dialog, qz::kGarbage | control)), Show(expected))
                    << c.name << ", dialog " << dialog << ", control " << control << " with garbage";
            }
        }
    }
}

// ---- Two-way dialogs ----

TEST_F(TopicTest, PlugInInformationRemoveButtonHasItsOwnTopic) {
    // 1856 and 1858 show that just the one id is special. 0x10000 + 1857 equals it in the low 16
    // bits and must still get the general topic, while garbage above bit 31 must not stop 1857
    // from matching.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {1857, "14434.html"},          {qz::kGarbage | 1857u, "14434.html"}, {0, "11793.html"},
        {1856, "11793.html"},          {1858, "11793.html"},                 {0x10000u + 1857, "11793.html"},
    };
    for (const auto& [control, topic] : cases) {
        EXPECT_EQ(Show(Open(270, control)), topic) << control;
    }
}

// Control 5204 is in no row of ShowApplicationProfilesHelp, so the chooser alone would answer
// 63514.html. Getting 74353.html shows that the dispatcher tests for it before handing over.
TEST_F(TopicTest, ManageProfilesLockSettingsBeforeItsChooser) {
    EXPECT_EQ(Show(Open(393, 5204)), "74353.html");
    EXPECT_EQ(Show(Open(393, 106)), "63535.html");
    EXPECT_EQ(Show(Open(393, 107)), "138275.html");
    EXPECT_EQ(Show(Open(393, 108)), "63577.html");
    // The neighbour of 5204 already reaches the chooser and gets its default topic.
    EXPECT_EQ(Show(Open(393, 5205)), "63514.html");
    EXPECT_EQ(Show(Open(393, 0)), "63514.html");
}

// The control is 0 throughout; only the string id of the tab that the host reports changes. 6001
// gives 10833.html and every other value tried gives 58391.html, including one that equals 6001 in
// its low 16 bits.
TEST_F(TopicTest, GutterFollowsTheCurrentTab) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {6001, "10833.html"}, {6000, "58391.html"}, {6002, "58391.html"},
        {0, "58391.html"},    {0x10000u + 6001, "58391.html"},
    };
    for (const auto& [tab, topic] : cases) {
        host.currentTabStringId = tab;
        host.ClearCalls();
        EXPECT_EQ(Show(Open(989, 0)), topic) << tab;
        fake::Calls attach = fake::AttachHostCalls(false);
        fake::Calls calls = host.calls();
        // Fatal on purpose: the two reads below index past the binding calls and need both entries
        // to exist.
        ASSERT_GE(calls.size(), attach.size() + 2);
        // The tab is asked for right after the binding and before any launch call, first through
        // Ui(6) and then through UiState(16).
        EXPECT_EQ(calls[attach.size()], fake::Ui(6));
        EXPECT_EQ(calls[attach.size() + 1], fake::UiState(16));
    }
}

// Dialog 108: the parent's title against host string 1930.
struct ProfileCase {
    const char* what;
    // Whether the dialog is created with the titled window as its parent. Without one the title
    // counts as empty, which is why an empty host string then matches.
    bool parent;
    // Set on the parent window in every case, but out of the dialog's reach when parent is false.
    std::wstring title;
    // What the host returns for string 1930.
    std::wstring editProfile;
    // Makes the fake host write the full capacity without a terminator, so that the code under
    // test has to end the text itself.
    bool hostFillsWholeBuffer;
    // 10808.html when the two texts are equal, 10805.html when they differ in any way.
    const char* topic;
};

TEST_F(TopicTest, ProfileDialogComparesParentTitleWithHostString) {
    // The comparison is exact: letter case, a trailing space and length all count. In the
    // non-ASCII case 0x0150 and 0x0250 share the low byte 0x50, so a comparison of narrowed
    // characters would call them equal.
    const ProfileCase cases[] = {
        {"same text", true, L"Edit Profile", L"Edit Profile", false, "10808.html"},
        {"letter case differs", true, L"edit profile", L"Edit Profile", false, "10805.html"},
        {"title shorter", true, L"Edit Profil", L"Edit Profile", false, "10805.html"},
        {"title longer", true, L"Edit Profile ", L"Edit Profile", false, "10805.html"},
        {"add form", true, L"Add Profile", L"Edit Profile", false, "10805.html"},
        {"both empty", true, L"", L"", false, "10808.html"},
        {"no parent, host string empty", false, L"", L"", false, "10808.html"},
        {"no parent", false, L"", L"Edit Profile", false, "10805.html"},
        {"non-ASCII units compared whole", true, L"Edit \x0150rofile", L"Edit \x0250rofile", false, "10805.html"},
        // The host writes all 260 units with no terminator; the title is
        // read as 259 units: both end at 259 and match.
        {"host fills the buffer", true, std::wstring(300, L'X'), L"X", true, "10808.html"},
        {"host fills the buffer, title differs", true, std::wstring(258, L'X'), L"X", true, "10805.html"},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.what);
        qz::TestWindow parent(0, 0, 300, 200);
        SetWindowTextW(parent.hwnd(), c.title.c_str());
        // Declared after the parent, so it is destroyed first at the end of each case, while its
        // parent window still exists.
        qz::TestDialog dialog(qz::DialogSpec{100, 60, c.parent, c.parent ? parent.hwnd() : nullptr, L"MS Shell Dlg", 8, {}});
        // Both host settings are assigned in each case, because the host object lives for the
        // whole test and would keep the previous values.
        host.strings[1930] = c.editProfile;
        host.loadStringFillsWholeBuffer = c.hostFillsWholeBuffer;
        // The check below allows exactly one string request, so those of the earlier case must be
        // gone before Open runs.
        host.ClearCalls();
        EXPECT_EQ(Show(Open(108, 0, dialog.hwnd())), c.topic);
        // The string is loaded once in every case, even when there is no parent whose title could
        // be read. Fatal because the next line reads the first entry.
        ASSERT_EQ(host.loadStringRequests.size(), 1u);
        const fake::LoadStringRequest& r = host.loadStringRequests[0];
        EXPECT_EQ(r.id, 1930u);
        // Counted in UTF-16 units with room for the terminator, which leaves 259 units of text to
        // compare.
        EXPECT_EQ(r.capacity, 260);
        EXPECT_EQ(r.reserved, 0u);
        EXPECT_EQ(r.flag1, 0);
        EXPECT_EQ(r.flag2, 0);
    }
}

// ---- Rows that depend on the host or on a control's text ----

std::vector<std::uint32_t> IdsOfRow(const char* chooser, std::size_t row) {
    // The row index is zero-based. With an index past the end, at() throws instead of reading
    // beyond the rows, and GoogleTest reports that as a failure.
    return ParseIds(ChooserNamed(chooser).rows.at(row).ids);
}

TEST_F(TopicTest, BasicPageDuplexFollowsTheCapabilityBit) {
    std::vector<std::uint32_t> duplex = IdsOfRow("ShowBasicPageHelp", 7);
    // Guards the index: if rows are moved so that 7 means another row, the test stops here instead
    // of checking the wrong controls. The ranges 1701-1703 and 5172-5175 count as seven of the 15
    // ids.
    ASSERT_EQ(duplex.size(), 15u);
    struct Case {
        const char* what;
        // The value stored at offset 198 of the capability record. Only bit 9, 0x0200, affects the
        // topic.
        std::uint16_t word198;
        bool nullRecord;
        const char* topic;
    };
    // 0xFDFF is every bit except 0x0200, so it must act like zero. With no record at all the
    // capability counts as absent and the topic is 57610.html.
    const Case cases[] = {
        {"bit 9 set", 0x0200, false, "57676.html"},
        {"every bit set", 0xFFFF, false, "57676.html"},
        {"bit 9 clear", 0x0000, false, "57610.html"},
        {"other bits only", 0xFDFF, false, "57610.html"},
        {"no capability record", 0, true, "57610.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a zeroed record, so no byte set by the previous case can influence
        // this one.
        host.capabilityRecord.assign(fake::FakeHost::kRecordSize, 0);
        fake::FakeHost::Put16(host.capabilityRecord, 198, c.word198);
        // The 16-bit word alone: bit 9 of the following bytes does not count.
        fake::FakeHost::Put16(host.capabilityRecord, 200, 0xFFFF);
        // Assigned in every case, so the flag does not stay set after a case that used it.
        host.capabilityRecordNull = c.nullRecord;
        for (std::uint32_t id : duplex) {
            EXPECT_EQ(Show(Open(1071, id)), c.topic) << id;
        }
    }
}

struct TonerCase {
    const char* what;
    // Whether the dialog has a control with id 1085. Without it the text counts as empty and
    // matches only an empty host string.
    bool control1085;
    std::wstring text;
    std::wstring hostText;
    bool hostFillsWholeBuffer;
    // 99760.html when the control's text equals the host string exactly, 99690.html otherwise.
    const char* topic;
};

TEST_F(TopicTest, BasicPageTonerComparesControlTextWithHostString) {
    std::vector<std::uint32_t> toner = IdsOfRow("ShowBasicPageHelp", 5);
    // Compares the ids themselves, so a shifted row index or an edited row stops the test before
    // any topic is checked.
    ASSERT_EQ(toner, (std::vector<std::uint32_t>{1085, 1086, 5422}));
    const TonerCase cases[] = {
        {"same text", true, L"TonerTrim:", L"TonerTrim:", false, "99760.html"},
        {"letter case differs", true, L"tonertrim:", L"TonerTrim:", false, "99690.html"},
        {"text shorter", true, L"TonerTrim", L"TonerTrim:", false, "99690.html"},
        {"text longer", true, L"TonerTrim: ", L"TonerTrim:", false, "99690.html"},
        {"other text", true, L"Toner Density:", L"TonerTrim:", false, "99690.html"},
        {"both empty", true, L"", L"", false, "99760.html"},
        {"no control 1085, host string empty", false, L"", L"", false, "99760.html"},
        {"no control 1085", false, L"", L"TonerTrim:", false, "99690.html"},
        // All 400 units written with no terminator: read as 399.
        {"host fills the buffer", true, std::wstring(399, L'T'), L"T", true, "99760.html"},
        {"host fills the buffer, text differs", true, std::wstring(398, L'T'), L"T", true, "99690.html"},
    };
    for (const TonerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with no controls and no parent; the next step adds the one control the comparison
        // reads.
        qz::DialogSpec spec{200, 100, false, nullptr, L"MS Shell Dlg", 8, {}};
        if (c.control1085) {
            spec.controls.push_back({1085, L"STATIC", 5, 5, 100, 10, WS_CHILD | WS_VISIBLE, L""});
        }
        qz::TestDialog dialog(spec);
        if (c.control1085) {
            // The text is set after the dialog exists, replacing the empty text given in its
            // control description.
            SetDlgItemTextW(dialog.hwnd(), 1085, c.text.c_str());
        }
        host.strings[6487] = c.hostText;
        host.loadStringFillsWholeBuffer = c.hostFillsWholeBuffer;
        // The dialog holds at most control 1085, yet help is requested for 1086 and 5422 as well.
        // All three get the same topic, so it is the text of 1085 that decides, whichever of them
        // was asked about.
        for (std::uint32_t id : toner) {
            // Cleared for each id, because one string request is expected per Open.
            host.ClearCalls();
            EXPECT_EQ(Show(Open(1071, id, dialog.hwnd())), c.topic) << id;
            ASSERT_EQ(host.loadStringRequests.size(), 1u);
            EXPECT_EQ(host.loadStringRequests[0].id, 6487u);
            // Larger than the 260 units used for dialog 108; one unit is kept for the terminator,
            // so 399 units can take part in the comparison.
            EXPECT_EQ(host.loadStringRequests[0].capacity, 400);
            EXPECT_EQ(host.loadStringRequests[0].reserved, 0u);
            EXPECT_EQ(host.loadStringRequests[0].flag1, 0);
            EXPECT_EQ(host.loadStringRequests[0].flag2, 0);
        }
    }
}

TEST_F(TopicTest, ImagingPageColourModeRow) {
    std::vector<std::uint32_t> colour = IdsOfRow("ShowImagingPageHelp", 11);
    // Confirms that index 11 still points at the row with these 11 ids.
    ASSERT_EQ(colour.size(), 11u);
    struct Case {
        const char* what;
        // Offset 190 of the capability record. Bit 0 means colour and the other bits are ignored:
        // 0xFE still counts as mono.
        std::uint8_t byte190;
        // Offset 408 of the settings record. The mode is the low 3 bits: 10 is binary 1010, and
        // 1010 & 111 is 010, so it counts as 2.
        std::uint8_t byte408;
        bool nullCapabilities;
        bool nullSettings;
        const char* topic;
    };
    // 74456.html needs both conditions, bit 0 clear and mode 2; every other combination gives
    // 31733.html.
    const Case cases[] = {
        {"mono, mode 2", 0x00, 2, false, false, "74456.html"},
        {"colour, mode 2", 0x01, 2, false, false, "31733.html"},
        {"mono, mode 3", 0x00, 3, false, false, "31733.html"},
        {"mono, mode 0", 0x00, 0, false, false, "31733.html"},
        {"mode is the low 3 bits: 10 counts as 2", 0x00, 10, false, false, "74456.html"},
        {"mode is the low 3 bits: 0xFA counts as 2", 0x00, 0xFA, false, false, "74456.html"},
        {"bit 2 is part of the mode: 6 is not 2", 0x00, 6, false, false, "31733.html"},
        {"only bit 0 of byte 190 is colour", 0xFE, 2, false, false, "74456.html"},
        {"colour with other bits", 0xFF, 2, false, false, "31733.html"},
        {"no capability record: mono", 0x01, 2, true, false, "74456.html"},
        {"no settings record: mode 0", 0x00, 2, false, true, "31733.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.capabilityRecord.assign(fake::FakeHost::kRecordSize, 0);
        host.settingsRecord.assign(fake::FakeHost::kRecordSize, 0);
        fake::FakeHost::Put8(host.capabilityRecord, 190, c.byte190);
        fake::FakeHost::Put8(host.settingsRecord, 408, c.byte408);
        // In the case with no capability record the byte says colour. Getting the mono topic shows
        // that the record counted as absent and its bytes were not used.
        host.capabilityRecordNull = c.nullCapabilities;
        // The same idea for the settings: the byte holds mode 2, but a null record must count as
        // mode 0 and give 31733.html.
        host.settingsRecordNull = c.nullSettings;
        for (std::uint32_t id : colour) {
            EXPECT_EQ(Show(Open(1074, id)), c.topic) << id;
        }
    }
}

// One settings value steers four rows. Mode 3 gives 58933.html everywhere, mode 8 changes only the
// access code row, mode 2 changes only the selection row, and other values get the mode 0 answers.
TEST_F(TopicTest, JobPageRowsFollowTheJobStorageMode) {
    struct Case {
        const char* what;
        // Offset 240 of the settings record. The mode is the low 20 bits: 0xFFF00003 & 0xFFFFF is
        // 3, while 0x00080003 keeps bit 19 and so is not mode 3.
        std::uint32_t word240;
        // When set, the mode counts as 0 whatever word240 holds; the case for it writes 3, which
        // would otherwise give 58933.html in all four rows.
        bool nullSettings;
        // nullptr means that these two buttons open nothing, which holds for every mode tried
        // except 3.
        const char* ok12;       // controls 1, 2
        const char* access;     // 1294, 1747, 3011
        const char* userBox;    // 3101
        const char* selection;  // 3102, 5228, 5231-5233
    };
    const Case cases[] = {
        {"mode 3", 3, false, "58933.html", "58933.html", "58933.html", "58933.html"},
        {"mode 8", 8, false, nullptr, "21826.html", "62338.html", "58933.html"},
        {"mode 2", 2, false, nullptr, "10691.html", "62338.html", "10691.html"},
        {"mode 0", 0, false, nullptr, "10691.html", "62338.html", "58933.html"},
        {"mode 3 under high bits", 0xFFF00003u, false, "58933.html", "58933.html", "58933.html", "58933.html"},
        {"mode 8 under high bits", 0x00100008u, false, nullptr, "21826.html", "62338.html", "58933.html"},
        {"bit 20 is not part of the mode", 0x00100000u | 2u, false, nullptr, "10691.html", "62338.html", "10691.html"},
        {"bit 19 is part of the mode", 0x00080003u, false, nullptr, "10691.html", "62338.html", "58933.html"},
        {"no settings record: mode 0", 3, true, nullptr, "10691.html", "62338.html", "58933.html"},
    };
    // The order must match the topics array below, because both are read with the same index.
    const std::pair<const char*, std::vector<std::uint32_t>> groups[] = {
        {"1, 2", {1, 2}},
        {"access code", {1294, 1747, 3011}},
        {"user box selection", {3101}},
        {"selection, access code entry", {3102, 5228, 5231, 5232, 5233}},
    };
    // Ties the ids written out above to the "?" rows in kChoosers, so the two lists cannot drift
    // apart unnoticed.
    EXPECT_EQ(IdsOfRow("ShowJobPageHelp", 0), groups[0].second);
    EXPECT_EQ(IdsOfRow("ShowJobPageHelp", 7), groups[1].second);
    EXPECT_EQ(IdsOfRow("ShowJobPageHelp", 13), groups[2].second);
    EXPECT_EQ(IdsOfRow("ShowJobPageHelp", 14), groups[3].second);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.settingsRecord.assign(fake::FakeHost::kRecordSize, 0);
        fake::FakeHost::Put32(host.settingsRecord, 240, c.word240);
        host.settingsRecordNull = c.nullSettings;
        // Same order as groups: controls 1 and 2, access code, user box, selection.
        const char* topics[] = {c.ok12, c.access, c.userBox, c.selection};
        for (int g = 0; g < 4; ++g) {
            for (std::uint32_t id : groups[g].second) {
                // Show is needed on both sides here, since the expected topic for controls 1 and 2
                // can be nullptr.
                EXPECT_EQ(Show(Open(1076, id)), Show(topics[g])) << groups[g].first << ": " << id;
            }
        }
    }
}

// Control 1017 is requested by its number rather than through IdsOfRow, because its row holds just
// this one id.
TEST_F(TopicTest, AdvancedPageRow1017FollowsTheCapabilityLevel) {
    struct Case {
        const char* what;
        std::uint32_t word282;  // written as 32 bits: the level is the low 16
        bool nullRecord;
        const char* topic;
    };
    // The switch lies between 3 and 4. 65535 shows that the level is unsigned, as a signed 16-bit
    // value would be -1 and fall below 4. 0xFFFF0003 has level 3 in its low word; read as 32 bits
    // it would be far above 4 and give the other topic.
    const Case cases[] = {
        {"level 0", 0, false, "63984.html"},
        {"level 3", 3, false, "63984.html"},
        {"level 4", 4, false, "130721.html"},
        {"level 5", 5, false, "130721.html"},
        {"level 65535", 0xFFFF, false, "130721.html"},
        {"level 3, high word set", 0xFFFF0003u, false, "63984.html"},
        {"no capability record", 0, true, "63984.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.capabilityRecord.assign(fake::FakeHost::kRecordSize, 0);
        // Written little-endian, so the level lands at offset 282 and the high word right after it
        // at 284, where it must not affect the result.
        fake::FakeHost::Put32(host.capabilityRecord, 282, c.word282);
        // A null record counts as level 0 and so gives the topic for low levels.
        host.capabilityRecordNull = c.nullRecord;
        EXPECT_EQ(Show(Open(1077, 1017)), c.topic);
    }
}

}  // namespace
