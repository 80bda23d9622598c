// Topic choosers of the property-sheet pages: control id to topic.
//
// Each table lists its rows in the order of the page's help map: control ids
// (with the controls they are, where the page shows it) and the topic. A
// control in no row opens the page's default topic; kNoHelp opens nothing.
// On every page the ids 5204 and 9999, where listed, open the topic of the
// "Lock Settings" dialog.
#include "HelpManager.h"
#include "HelpTopics.h"

namespace helptopics {

// Basic page (1071).
constexpr HelpTopicRow kBasicPageRows[] = {
    {{1010}, "57603.html"},  // reverse page order
    // orientation (portrait, landscape, rotated)
    {{1011, 1012, 1096, 1518, 1519, Range(1928, 1930), 1944, Range(5168, 5171)}, "99589.html"},
    {{1016, 5178, 5294, 5295}, "115851.html"},  // carbon copies and its settings button
    {{1073, 4124}, "99624.html"},  // media type
    {{1084, 1699, 1700, 1936, 1986, 5154, 5166, 5167}, "99760.html"},  // TonerTrim
    {{1085, 1086, 5422}, IfTonerTextIsTonerTrim("99760.html", "99690.html")},  // toner
    {{1092, 1524, 1525, 5164, 5165, 5433, 5434}, "99690.html"},
    // duplex (print on both sides, flip on long or short edge, manual duplex instructions)
    {{1093, 1094, 1340, Range(1701, 1703), 1939, 1940, 1946, 2021, Range(5172, 5175), 5421}, IfDuplexBit("57676.html", "57610.html")},
    {{1095, 1338, Range(1520, 1523), 2054, 2055, Range(5161, 5163), 5177}, "66891.html"},  // collate
    {{1337, 1529}, "127564.html"},  // print size
    {{1339, 1943}, "32050.html"},  // page sizes button
    {{1508, 1922, 1933, 1935, 1945, 5176}, "99516.html"},  // copies
    {{1923, 1924}, "99483.html"},  // source
    {{1925, 1926, 11693}, "99657.html"},  // destination, mailbox button
    {{5126}, "63765.html"},  // print preview
    {{5204, 9999}, "74353.html"},
    {{11694}, "127566.html"},  // page size button
};
constexpr HelpTopicTable kBasicPage = MakeTopicTable(kBasicPageRows, "57577.html");

// Layout page (1072).
constexpr HelpTopicRow kLayoutPageRows[] = {
    // booklet (booklet settings button, left or right edge binding)
    {{1010, 1016, 1386, 1387, 1528, 1529, Range(1960, 1962), Range(5185, 5187), Range(5284, 5286)}, "10748.html"},
    // multiple pages per sheet (layout, print borders)
    {{1128, 1255, 1338, 1342, 1951, 1963, 1969, 5180, 5270, 11337}, "10787.html"},
    {{1220, 1947, 1949, 1952}, kNoHelp},
    // poster (poster settings button, pages per poster, print format)
    {{1339, 1343, Range(1953, 1956), 1964, 5182, 5279, 21507}, "10790.html"},
    {{1508, 1526, 1527, 1959, 1965, 4101, 5183, 5184}, "10830.html"},  // scaling (amount, 20 - 500)
    // full bleed, crop marks
    {{1530, 1531, 1957, 1958, 1966, 5188, 5189, 5191, 5197, 5201, Range(5280, 5283), 21508}, "77437.html"},
    {{1693}, "58346.html"},  // gutter button
    {{5204, 9999}, "74353.html"},
};
constexpr HelpTopicTable kLayoutPage = MakeTopicTable(kLayoutPageRows, "58327.html");

// Finishing pages (1073, 11152, 11200).
constexpr HelpTopicRow kFinishingPageRows[] = {
    // staple (position, count)
    {{1010, 1128, 1258, 1813, 1814, Range(1871, 1873), 1961, 1965, 1966, 1972, 5152, 5214, 5215}, "58497.html"},
    // tri-fold (in, out, print side, number of sheets, direction of fold)
    {{1011, 1518, 1519, Range(5146, 5151), 5209, 5210, 5220, 5226, 5275}, "80661.html"},
    {{1129, 1259, 1260, 1967, 1973, 2055, 5212, 5213, 5219, 5274}, "32156.html"},  // finishing edge, mixed paper mode
    // punch and its settings button
    {{1187, 1262, 1337, 1704, 1808, 1969, 1970, 5216, 5217, 5222, 5224, 5225, 5227, Range(5276, 5278), 5293}, "58539.html"},
    {{1338, 1974, 2040, 2041, 2056, 5160, 5203, 5211, 5218}, "58567.html"},  // separation (method)
    {{1505, 1517, Range(5143, 5145), 5207, 5208, 5221}, "80638.html"},  // bi-fold
    {{1520, 5205}, "11680.html"},
    {{1809}, "32165.html"},  // settings button
    {{1962, 1971}, kNoHelp},
    {{5206, 5273}, "66585.html"},
    {{11016}, "59606.html"},  // gutter button
};
constexpr HelpTopicTable kFinishingPage = MakeTopicTable(kFinishingPageRows, "58350.html");

// Imaging page (1074). The rows up to CMYK processing give the topics of the
// same controls in the Graphics Settings dialog.
constexpr HelpTopicRow kImagingPageRows[] = {
    {{1002, 1005}, "58793.html"},
    {{1006, 1488, 1502}, "11857.html"},
    {{1007, 1011, 1518}, "31886.html"},
    {{1013, 1489}, "11851.html"},
    {{1014, 1015, 1018, 1519}, "63829.html"},
    {{1016, 1351, 5421}, "21790.html"},
    {{1019, 1021}, "80593.html"},  // CMYK processing
    {{1075, 1337}, "63919.html"},  // trapping
    {{1076, 1080, 5122}, "63645.html"},  // printer profile
    {{1077, 1078, 1987}, "74456.html"},  // adjustment
    {{1079, 1517, 1699, 1700, Range(5143, 5145), 5154, 5155, 5166, 5167, 5179}, "100736.html"},  // TonerTrim
    // colour mode, correction button
    {{1128, 1525, 1526, 1680, 1979, 1981, 1983, 5164, 5165, 5433, 5434}, IfMonoAndColourMode2("74456.html", "31733.html")},
    // settings (composite overprint, print text or graphics as black, gray component replacement, continuous tone, print grays with black toner)
    {{1515, 1523, 1524, 1710, 1711, 1984, 5142}, "83822.html"},
    {{1692, 1693, 1975, 1977, 1980, 1986}, "83888.html"},  // print quality, custom quality
    {{1712}, "58763.html"},  // gloss mode
    {{1713}, "44196.html"},  // half speed mode
    {{1976}, kNoHelp},
    {{3017}, "11906.html"},  // font button
    {{3018}, "64680.html"},  // graphics button
    {{5204, 9999}, "74353.html"},
};
constexpr HelpTopicTable kImagingPage = MakeTopicTable(kImagingPageRows, "58631.html");

// Publishing page (1075). 61005 has no row: the default.
constexpr HelpTopicRow kPublishingPageRows[] = {
    // transparency interleaving, print onto backing
    {{1010, 1404, 1405, 1410, 1415, 1997, 2002, 5289}, "10802.html"},
    // cover mode (front, back, front and back, inside or outside)
    {{1011, 1128, 1255, 1400, 1407, 1408, Range(1797, 1800), 1802, 1989, 2000, 5275, 5276, 5291}, "10744.html"},
    {{1337, 1338, 1403, 1409, 1411, 1412, 1765, 1766, 1804, 1993, 2001, 5290}, "10796.html"},  // page insert
    {{Range(61000, 61004), 61006, 61007}, "115894.html"},  // index tab paper
};
constexpr HelpTopicTable kPublishingPage = MakeTopicTable(kPublishingPageRows, "56789.html");

// Job page (1076); the conditions test the job-storage mode.
constexpr HelpTopicRow kJobPageRows[] = {
    {{1, 2}, IfJobStorageMode(3, "58933.html", kNoHelp)},
    {{1021}, "10573.html"},  // quick copy
    {{1022}, "58891.html"},  // proof and hold
    {{1023, 5229, 5230}, "58933.html"},  // private print
    {{1024}, "10691.html"},  // job storage
    {{1065}, "58996.html"},  // disable application name
    {{1066, 1128}, "10709.html"},  // if job name exists
    {{1294, 1747, 3011}, IfJobStorageMode(3, "58933.html", 8, "21826.html", "10691.html")},  // access code
    {{1337, 1476, 2012, 4101, 5192, 5195, 5277, 5288}, "58854.html"},  // job storage type
    {{1450}, "58873.html"},  // temporary
    {{1451}, "58882.html"},  // permanent
    {{1452, 3100}, "21845.html"},  // virtual mail box and its selection button
    {{1453}, "62338.html"},  // user box
    {{3101}, IfJobStorageMode(3, "58933.html", "62338.html")},  // user box selection button
    // selection button, access code entry (specify, prompt for)
    {{3102, 5228, Range(5231, 5233)}, IfJobStorageMode(2, "10691.html", "58933.html")},
    {{Range(1460, 1462), 2013, 4100, 5193, 5198}, "59017.html"},  // job name (application defined, custom)
    {{1598, 4106}, "66619.html"},  // tandem print
    {{1736}, "66624.html"},  // options button
    {{1737}, "21826.html"},
    {{1739}, "21831.html"},  // form gallery
    {{2004, 2009, 4105}, kNoHelp},
    {{5204, 9999}, "74353.html"},
    {{61381, 61384, 61387}, "170146.html"},  // user login and its settings button
    {{61382, 61385, 61386}, "170171.html"},  // job accounting and its settings button
};
constexpr HelpTopicTable kJobPage = MakeTopicTable(kJobPageRows, "58833.html");

// Advanced page (1077). No capability record counts as a level below 4.
constexpr HelpTopicRow kAdvancedPageRows[] = {
    {{1016, 5106}, "60026.html"},
    {{1017}, IfCapabilityLevelAtLeast(4, "130721.html", "63984.html")},
    {{1064}, "11110.html"},  // enable client profile
    {{1921}, "10852.html"},  // EMF spooling
    {{Range(5051, 5053)}, "59069.html"},
    {{Range(5057, 5059), 5066}, "11991.html"},
    {{Range(5063, 5065)}, "59190.html"},
    {{Range(5111, 5113)}, "74466.html"},
    {{5421}, "132097.html"},  // quiet mode
};
constexpr HelpTopicTable kAdvancedPage = MakeTopicTable(kAdvancedPageRows, "59060.html");

// Quick Print page (11138).
constexpr HelpTopicRow kQuickPrintPageRows[] = {
    {{110, 1149}, "14227.html"},  // apply button, profile list
    {{1008, 5237, 50006}, "12030.html"},
    {{1010, 1084}, "59585.html"},  // reverse, TonerTrim
    {{1018}, "63704.html"},  // edit quick print button
    {{1099}, "63490.html"},  // profile
    {{1100}, kNoHelp},
    {{1929}, "63662.html"},  // rotated
    {{1944, 5235, 50004}, "99149.html"},
    {{1946, 5238, 50007}, "37914.html"},
    {{1963, 5239, 50008}, "99308.html"},
    {{1972, 5241, 50010}, "99378.html"},
    {{1973, 5242, 50011}, "99413.html"},
    {{1986, 5236, 50005}, "99178.html"},
    {{5204, 9999}, "74353.html"},
    {{5240, 50000, 50009}, "99343.html"},
};
constexpr HelpTopicTable kQuickPrintPage = MakeTopicTable(kQuickPrintPageRows, "58287.html");

// Device Settings page (199).
constexpr HelpTopicRow kDeviceSettingsPageRows[] = {
    {{1012, 1306, 1335, 1336}, "12056.html"},  // memory
    {{1013, Range(1281, 1283)}, "11707.html"},  // RAM disk
    {{1014, 1316, Range(1327, 1329)}, kNoHelp},  // preview image
    {{1214, 1326}, "11686.html"},  // device options tree
    {{1324}, "11740.html"},  // auto configure button
    {{1339}, "11710.html"},  // user button
    {{1340}, "57510.html"},  // compatibility button
    {{1341}, "57398.html"},  // PDL button
    {{1417}, "64689.html"},  // administrator button
};
constexpr HelpTopicTable kDeviceSettingsPage = MakeTopicTable(kDeviceSettingsPageRows, "58268.html");

}  // namespace helptopics

bool CHelpManager::ShowBasicPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kBasicPage);
}

bool CHelpManager::ShowLayoutPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kLayoutPage);
}

bool CHelpManager::ShowFinishingPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kFinishingPage);
}

bool CHelpManager::ShowImagingPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kImagingPage);
}

bool CHelpManager::ShowPublishingPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kPublishingPage);
}

bool CHelpManager::ShowJobPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kJobPage);
}

bool CHelpManager::ShowAdvancedPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kAdvancedPage);
}

bool CHelpManager::ShowQuickPrintPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kQuickPrintPage);
}

bool CHelpManager::ShowDeviceSettingsPageHelp(HWND window, std::uint32_t controlId) {
    return ShowTableTopic(window, controlId, helptopics::kDeviceSettingsPage);
}
