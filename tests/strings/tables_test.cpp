// The string tables that the module carries: found as "STRINGS" resources
// under language 3081, read with the table reader, checked against the id
// plan of the English reference table; and the legal notice.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Module.h"
#include "StringTable.h"

namespace {

// The sublanguage sits above bit 10: 3 << 10 is 3072, plus 9 for English gives 3081.
const WORD kTag3081 = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_AUS);

// Returns a copy of the resource. If it is missing, the current test is marked as failed and an
// empty string comes back, so callers check the length before they index into it.
std::string ResourceBytes(int id) {
    HMODULE m = qz::Module();
    // This function takes the type before the name, the reverse of FindResourceW.
    HRSRC res = FindResourceExW(m, L"STRINGS", MAKEINTRESOURCEW(id), kTag3081);
    if (res == nullptr) {
        ADD_FAILURE() << "STRINGS " << id << " not found under language 3081";
        return std::string();
    }
    const char* data = static_cast<const char*>(LockResource(LoadResource(m, res)));
    // The size has to come from the resource itself, as the data carries no terminator. The memory
    // belongs to the module and is not freed here.
    return std::string(data, SizeofResource(m, res));
}

// Reads the table at the first call and then hands out the same object, so references and pointers
// into it stay valid for the whole run. The table holds its own strings and does not need the
// bytes afterwards. If the resource is missing, the failure is recorded in the test that called
// first, and later tests see an empty table.
const strtab::Table& English() {
    static const strtab::Table table = [] {
        std::string bytes = ResourceBytes(170);
        return strtab::Read(bytes.data(), bytes.size());
    }();
    return table;
}

// Ids of the reference table, as ranges.
const std::vector<std::pair<unsigned, unsigned>> kEnglishIds = {
    {8, 9}, {11, 15}, {19, 22}, {25, 26}, {28, 49}, {53, 56}, {65, 65}, {68, 68}, {70, 78}, {80, 80},
    {85, 87}, {90, 122}, {129, 134}, {140, 149}, {160, 171}, {182, 183}, {190, 204}, {207, 208},
    {210, 244}, {247, 248}, {250, 264}, {266, 266}, {268, 269}, {272, 288}, {290, 290}, {292, 300},
    {306, 315}, {320, 340}, {345, 345}, {350, 398}, {410, 410}, {431, 471}, {474, 478}, {486, 487},
    {489, 507}, {509, 510}, {512, 514}, {516, 529}, {533, 558}, {560, 567}, {580, 582}, {600, 612},
    {620, 629}, {640, 652}, {660, 669}, {700, 706}, {710, 743}, {802, 806}, {810, 826}, {830, 833},
    {907, 911}, {913, 919}, {921, 943}, {948, 949}, {951, 953}, {955, 960}, {962, 964}, {967, 999},
    {1001, 1050}, {1060, 1062}, {1070, 1114}, {1120, 1129}, {1131, 1135}, {1140, 1141}, {1150, 1153},
    {1160, 1168}, {1170, 1178}, {1180, 1191}, {1210, 1224}, {1371, 1373}, {1376, 1403}, {1405, 1406},
    {1489, 1495}, {1497, 1503}, {1550, 1550}, {1600, 1627}, {1700, 1701}, {1704, 1714}, {1718, 1728},
    {1751, 1752}, {1754, 1754}, {1756, 1761}, {1763, 1773}, {1780, 1791}, {1800, 1823}, {1826, 1839},
    {1841, 1841}, {1850, 1858}, {1870, 1878}, {1880, 1883}, {1885, 1888}, {1891, 1893}, {1900, 1913},
    {1915, 1916}, {1918, 1923}, {1925, 1927}, {1929, 1933}, {1936, 1956}, {1961, 1965}, {1967, 1967},
    {1970, 1975}, {1980, 1982}, {1989, 1996}, {1999, 2003}, {2010, 2010}, {2051, 2053}, {2117, 2117},
    {2120, 2124}, {2200, 2210}, {2300, 2315}, {2500, 2502}, {2512, 2514}, {2600, 2600}, {2602, 2607},
    {2610, 2647}, {2702, 2702}, {2709, 2709}, {2800, 2828}, {2830, 2830}, {2885, 2887}, {2900, 2914},
    {2950, 2961}, {2990, 2990}, {3001, 3029}, {3100, 3117}, {3303, 3305}, {3312, 3312}, {3314, 3316},
    {3400, 3428}, {3430, 3452}, {3460, 3460}, {3470, 3476}, {3501, 3507}, {3510, 3531}, {4000, 4007},
    {4030, 4054}, {4070, 4091}, {4120, 4128}, {4150, 4151}, {4154, 4157}, {4170, 4182}, {4200, 4201},
    {4220, 4223}, {4240, 4265}, {4270, 4271}, {4274, 4287}, {4310, 4313}, {4315, 4316}, {4320, 4322},
    {4691, 4691}, {5000, 5001}, {5010, 5011}, {5100, 5103}, {5500, 5520}, {5800, 5807}, {5900, 5906},
    {5920, 5925}, {5930, 5933}, {5999, 6006}, {6010, 6011}, {6020, 6022}, {6100, 6105}, {6110, 6113},
    {6120, 6123}, {6130, 6141}, {6150, 6158}, {6160, 6163}, {6200, 6202}, {6210, 6213}, {6220, 6223},
    {6230, 6234}, {6240, 6246}, {6300, 6312}, {6320, 6324}, {6330, 6335}, {6340, 6341}, {6343, 6352},
    {6355, 6369}, {6400, 6406}, {6410, 6435}, {6440, 6448}, {6450, 6463}, {6470, 6472}, {6480, 6496},
    {6498, 6498}, {6501, 6503}, {6600, 6605}, {6650, 6651}, {6700, 6704}, {6800, 6800}, {6802, 6816},
    {6900, 6904}, {7001, 7023}, {7030, 7034}, {7101, 7107}, {8000, 8000}, {8032, 8032}, {8034, 8034},
    {8200, 8200}, {8219, 8219}, {8232, 8232}, {8300, 8300}, {8350, 8351}, {8358, 8360}, {8390, 8394},
    {8400, 8456}, {8460, 8487}, {8500, 8524}, {8541, 8550}, {8560, 8568}, {8570, 8577}, {8581, 8601},
    {8700, 8713}, {8800, 8805}, {8900, 8902}, {8910, 8917}, {8920, 8931}, {8940, 8941}, {8950, 8960},
    {8970, 8976}, {8980, 8985}, {8987, 9008}, {9010, 9010}, {9020, 9038}, {9040, 9049},
    {30350, 30377}, {30564, 30564}, {31364, 31364}, {36140, 36140}, {59999, 60006}, {60011, 60011},
    {61000, 61000}, {61002, 61005}, {61008, 61008}, {61010, 61019}, {61100, 61102}, {61105, 61107},
    {61111, 61111}, {61114, 61114}, {61119, 61121}, {61124, 61128}, {61130, 61137}, {61200, 61203},
    {61205, 61206}, {61211, 61211}, {61213, 61213}, {61300, 61300}, {61312, 61313}, {61323, 61330},
    {61333, 61333},
};

// In ascending order, because it is compared with ids taken from a map. These nine second entries
// are the difference between the 2228 entries and the 2219 distinct ids.
const std::vector<unsigned> kTwice = {114, 293, 455, 567, 1786, 2604, 2800, 2813, 3412};

// Groups the texts by id. The ids come out in ascending order, while the texts of one id keep
// their order in the file.
std::map<unsigned, std::vector<std::wstring>> TextsById(const strtab::Table& t) {
    std::map<unsigned, std::vector<std::wstring>> texts;
    for (const strtab::Entry& e : t.entries) {
        texts[e.id].push_back(e.text);
    }
    return texts;
}

// ---- resources ----------------------------------------------------------

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
    // The last parameter carries the address of the caller's vector. Returning TRUE keeps the
    // enumeration going, so a second language would be collected too.
    reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
    return TRUE;
}

TEST(StringResources, CarryOnlyTheLanguageTag3081) {
    for (int id : {170, 273}) {
        std::vector<WORD> languages;
        EnumResourceLanguagesW(qz::Module(), L"STRINGS", MAKEINTRESOURCEW(id), CollectLanguage,
                               reinterpret_cast<LONG_PTR>(&languages));
        // Compares the whole list: a resource that is missing gives an empty one, and a further
        // language makes it longer. Both fail.
        EXPECT_EQ(languages, std::vector<WORD>{kTag3081}) << "STRINGS " << id;
    }
}

// The build carries each file unchanged: same bytes as the source file.
TEST(StringResources, AreTheSourceFilesByteForByte) {
    const char* dir = std::getenv("QZ_STRINGS_DIR");
    // The source files are needed only here, so the test is skipped, not failed, where their
    // directory is not given.
    if (dir == nullptr) {
        GTEST_SKIP() << "QZ_STRINGS_DIR not set";
    }
    const std::pair<int, const char*> files[] = {{170, "170_English.txt"}, {273, "273_LegalNotice.txt"}};
    for (const auto& f : files) {
        // Binary mode matters: in text mode Windows would turn each CR LF into LF, and the
        // comparison would fail on an unchanged file.
        std::ifstream in(std::string(dir) + "/" + f.second, std::ios::binary);
        ASSERT_TRUE(in) << f.second;
        // The extra parentheses keep this from being parsed as the declaration of a function.
        std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Compared inside EXPECT_TRUE, so a difference prints the file name and not the two whole
        // contents.
        EXPECT_TRUE(ResourceBytes(f.first) == source) << f.second << " differs from STRINGS " << f.first;
    }
}

// ---- the English reference table -----------------------------------------

TEST(EnglishTable, IsWindows1252WithCrLfLines) {
    // Works on the raw bytes, because the reader does not report a lone CR or LF as such; it just
    // leaves it in the line.
    std::string bytes = ResourceBytes(170);
    ASSERT_GE(bytes.size(), 2u);
    // The reader chooses the encoding by these two bytes, so two slashes here also mean that
    // Windows-1252 is used.
    EXPECT_EQ(bytes.substr(0, 2), "//") << "no byte-order mark: the header's slashes come first";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The conversion is needed where char is signed: byte 0x85 would be negative there and
        // fail the test for control bytes below.
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            // A CR looks forward and an LF looks back, so together the two checks allow line ends
            // only as whole pairs.
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
        } else if (b == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
        }
        // Bytes that code page 1252 leaves undefined.
        EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << "byte " << i;
        EXPECT_TRUE(b >= 0x20 || b == '\r' || b == '\n' || b == '\t') << "control byte at " << i;
    }
    const strtab::Table& t = English();
    EXPECT_EQ(t.encoding, strtab::Encoding::Windows1252);
    EXPECT_FALSE(t.byteOrderMark);
}

TEST(EnglishTable, HasNoIrregularLine) {
    // Lists each irregular line with its reason, so one run shows all that has to be corrected in
    // the table.
    for (const strtab::Irregular& r : English().irregular) {
        ADD_FAILURE() << "line " << r.line << ": " << r.reason;
    }
}

TEST(EnglishTable, HeaderOfSixCommentLinesThenTheLanguageLine) {
    const strtab::Table& t = English();
    ASSERT_GE(t.comments.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Comment i on line i + 1 for the first six means that no blank or other line stands
        // between them.
        EXPECT_EQ(t.comments[static_cast<std::size_t>(i)].line, i + 1);
    }
    // A frame of slashes around the language code, name, date and translator.
    for (std::size_t frame : {0u, 5u}) {
        // An empty string would pass this search as well, which is why the length is checked next.
        EXPECT_EQ(t.comments[frame].text.find_first_not_of(L'/'), std::wstring::npos) << frame;
        EXPECT_GE(t.comments[frame].text.size(), 20u);
    }
    EXPECT_NE(t.comments[1].text.find(L"0009"), std::wstring::npos);
    EXPECT_NE(t.comments[2].text.find(L"English"), std::wstring::npos);
    EXPECT_EQ(t.languageLine, 8);
    EXPECT_EQ(t.languageDigits, L"0009");
    EXPECT_EQ(t.languageCode, 9u);
}

TEST(EnglishTable, HoldsExactlyThePlannedIds) {
    const strtab::Table& t = English();
    std::set<unsigned> planned;
    for (const auto& r : kEnglishIds) {
        // Both ends of a range belong to it; a pair such as {65, 65} stands for a single id.
        for (unsigned id = r.first; id <= r.second; ++id) {
            planned.insert(id);
        }
    }
    // Checks the plan itself before it is used: a mistyped or overlapping range would change the
    // number of distinct ids.
    ASSERT_EQ(planned.size(), 2219u);
    std::set<unsigned> present;
    for (const strtab::Entry& e : t.entries) {
        present.insert(e.id);
    }
    EXPECT_EQ(t.entries.size(), 2228u);
    EXPECT_EQ(present.size(), 2219u);
    // Both differences are taken, so a failure names the ids that are absent as well as those that
    // were added. set_difference needs sorted input, which a std::set gives by itself.
    std::vector<unsigned> missing, extra;
    std::set_difference(planned.begin(), planned.end(), present.begin(), present.end(), std::back_inserter(missing));
    std::set_difference(present.begin(), present.end(), planned.begin(), planned.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "missing " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << "not planned " << ::testing::PrintToString(extra);
}

TEST(EnglishTable, NineIdsStandTwice) {
    std::vector<unsigned> twice;
    for (const auto& p : TextsById(English())) {
        // A third entry with the same id fails here; it would not show up in the list below, which
        // takes only ids with exactly two.
        EXPECT_LE(p.second.size(), 2u) << p.first;
        if (p.second.size() == 2) {
            twice.push_back(p.first);
        }
    }
    EXPECT_EQ(twice, kTwice);
    // The two texts of an id need not be equal: those of 2800 differ in their capitals. Their
    // order in the file is part of the check.
    std::vector<std::wstring> simplified = TextsById(English())[2800];
    EXPECT_EQ(simplified, (std::vector<std::wstring>{L"Simplified user interface", L"Simplified User Interface"}));
}

TEST(EnglishTable, EmptyAndMultiLineTexts) {
    std::vector<unsigned> empty, multiLine;
    bool digitLedContinuation = false;
    for (const strtab::Entry& e : English().entries) {
        if (e.text.empty()) {
            empty.push_back(e.id);
        }
        // A text that contains a break must close on a later line than it opens; one without a
        // break must close on the same line.
        if (e.text.find(L"\r\n") != std::wstring::npos) {
            multiLine.push_back(e.id);
            EXPECT_GT(e.lastLine, e.line) << e.id;
            // Visits each break in the text. The character two places on begins the continuation
            // line; the bound is tested first because a text may end with a break.
            for (std::size_t at = e.text.find(L"\r\n"); at != std::wstring::npos; at = e.text.find(L"\r\n", at + 2)) {
                if (at + 2 < e.text.size() && e.text[at + 2] >= L'0' && e.text[at + 2] <= L'9') {
                    digitLedContinuation = true;
                }
            }
        } else {
            EXPECT_EQ(e.lastLine, e.line) << e.id;
        }
    }
    // Entries come in file order, not by id, so the list is sorted before it is compared.
    std::sort(empty.begin(), empty.end());
    EXPECT_EQ(empty, (std::vector<unsigned>{2002, 2206, 8926}));
    EXPECT_EQ(multiLine.size(), 4u) << ::testing::PrintToString(multiLine);
    EXPECT_TRUE(digitLedContinuation) << "one continuation line begins with digits";
}

TEST(EnglishTable, QuotedTexts) {
    const std::pair<unsigned, const wchar_t*> quoted[] = {
        {5999, L"Quick Print"}, {6000, L"Basic"}, {6001, L"Layout"}, {6002, L"Finishing"},
        {6003, L"Imaging"}, {6004, L"Publishing"}, {6005, L"Job"}, {6006, L"Advanced"},
        {6010, L"About..."}, {6011, L"Profile..."},
        {60000, L"Copies, collate, duplex"},
        {1930, L"Edit Profile"}, {6487, L"TonerTrim:"},
        {1210, L"ORDINANCE"}, {1211, L"PCL XL"}, {1212, L"VPDL"}, {1213, L"PCL 5c"}, {1214, L"PCL 5e"},
        {1215, L"TIFF"}, {1216, L"PDF"}, {1217, L"FAX"}, {1218, L"OAKT"}, {1219, L"VPSL"},
        {1220, L"GDI Rendering Module"}, {1221, L"Rendering Module A"}, {1222, L"Rendering Module B"},
        {1223, L"GDI Rendering Module 2"}, {1224, L"OL"},
    };
    // A copy that can be changed, as operator[] adds an empty list for an id that is absent. That
    // list then fails the comparison below instead of stopping the test.
    std::map<unsigned, std::vector<std::wstring>> texts = TextsById(English());
    for (const auto& q : quoted) {
        // The whole list is compared, so the id must stand exactly once and with just this text.
        EXPECT_EQ(texts[q.first], std::vector<std::wstring>{q.second}) << q.first;
    }
}

// "&" marks one access key, "&&" is a literal ampersand, "%" is followed by
// s or d or stands as a plain percent sign.
TEST(EnglishTable, TextsFollowTheDialogConventions) {
    for (const strtab::Entry& e : English().entries) {
        const std::wstring& s = e.text;
        int keys = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == L'&') {
                if (i + 1 < s.size() && s[i + 1] == L'&') {
                    // Steps over the second ampersand of a pair, which would otherwise count as an
                    // access key. In "Black && &White" the pair is skipped and only the one before
                    // W counts.
                    ++i;
                    continue;
                }
                ++keys;
                // An ampersand at the end of the text or before a blank marks no character and
                // fails.
                EXPECT_TRUE(i + 1 < s.size() && s[i + 1] != L' ') << e.id << ": access key on nothing";
            }
            if (s[i] == L'%' && i + 1 < s.size()) {
                wchar_t next = s[i + 1];
                // Only letters are restricted. In "(20%)" a bracket follows, so the sign is plain;
                // a percent sign at the very end is not looked at.
                bool letter = (next >= L'a' && next <= L'z') || (next >= L'A' && next <= L'Z');
                EXPECT_TRUE(!letter || next == L's' || next == L'd') << e.id << ": %" << static_cast<char>(next);
            }
        }
        EXPECT_LE(keys, 1) << e.id;
    }
}

// Sections in file order, each opened by a "// ==== " comment, with their
// entry counts; the legacy block is sorted by id apart from its last two
// entries; every feature block follows a comment naming its feature.
TEST(EnglishTable, SectionsInFileOrder) {
    const strtab::Table& t = English();
    // The order is that of the file and the index serves as the section number below: 13 is the
    // legacy block and 14 the feature blocks. The counts add up to 2228, the number of entries in
    // the table, so moving an entry to another section changes two of them.
    const std::pair<const wchar_t*, std::size_t> expected[] = {
        {L"Version and About-box strings", 8},
        {L"Current user interface: common strings", 12},
        {L"Tab titles", 10},
        {L"Tab sub-titles", 9},
        {L"Basic tab", 32},
        {L"Layout tab", 33},
        {L"Finishing tab", 34},
        {L"Imaging tab", 114},
        {L"Plug-in tab", 3},
        {L"Publishing tab", 80},
        {L"Job tab", 178},
        {L"Device Settings tab", 255},
        {L"End of the current user interface", 147},
        {L"Legacy block", 730},
        {L"Feature blocks", 583},
    };
    const std::wstring marker = L"// ==== ";
    // Filled in ascending order, because the reader stores comments line by line; the binary
    // search below relies on that.
    std::vector<int> starts;
    for (const strtab::Comment& c : t.comments) {
        if (c.text.compare(0, marker.size(), marker) == 0) {
            std::size_t k = starts.size();
            // Must stop the test, as the next line reads expected[k]. The titles are then compared
            // as prefixes, so a comment may go on after its title.
            ASSERT_LT(k, std::size(expected)) << "extra section at line " << c.line;
            EXPECT_EQ(c.text.compare(marker.size(), std::wstring(expected[k].first).size(), expected[k].first), 0)
                << "line " << c.line;
            starts.push_back(c.line);
        }
    }
    // Catches a section that is missing; the fixed indexes 13 and 14 below depend on the full
    // number.
    ASSERT_EQ(starts.size(), std::size(expected));
    // Pointers into the shared table, which does not change or go away while the test runs.
    std::vector<std::vector<const strtab::Entry*>> sections(starts.size());
    for (const strtab::Entry& e : t.entries) {
        std::size_t k = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), e.line) - starts.begin());
        ASSERT_GT(k, 0u) << "entry " << e.id << " before the first section";
        sections[k - 1].push_back(&e);
    }
    for (std::size_t k = 0; k < sections.size(); ++k) {
        EXPECT_EQ(sections[k].size(), expected[k].second) << "section " << k;
    }

    const std::vector<const strtab::Entry*>& legacy = sections[13];
    // The sizes are unsigned, so without this check size() - 2 would wrap on a short list.
    ASSERT_GE(legacy.size(), 3u);
    unsigned sortedMax = 0;
    for (std::size_t i = 0; i + 2 < legacy.size(); ++i) {
        // Equal ids are allowed, since an id may stand twice. The last two entries are left out of
        // the loop and must lie below the maximum it finds.
        EXPECT_GE(legacy[i]->id, sortedMax) << "legacy entry " << legacy[i]->id << " out of order";
        sortedMax = std::max(sortedMax, legacy[i]->id);
    }
    EXPECT_EQ(sortedMax, 8200u);
    EXPECT_LT(legacy[legacy.size() - 2]->id, sortedMax) << "a later addition";
    EXPECT_LT(legacy[legacy.size() - 1]->id, sortedMax) << "a later addition";

    const std::wstring feature = L"// Feature: ";
    std::vector<int> featureLines;
    for (const strtab::Comment& c : t.comments) {
        // Looks only behind the start of the last section, so a comment of the same form further
        // up is not counted.
        if (c.line > starts.back() && c.text.compare(0, feature.size(), feature) == 0) {
            featureLines.push_back(c.line);
        }
    }
    ASSERT_FALSE(featureLines.empty());
    EXPECT_LT(featureLines.front(), sections[14].front()->line) << "the first feature block is named";
    for (std::size_t i = 0; i < featureLines.size(); ++i) {
        // A block reaches to the next feature comment. The last one reaches to lineCount + 1, so
        // that an entry on the very last line still counts.
        int next = i + 1 < featureLines.size() ? featureLines[i + 1] : t.lineCount + 1;
        bool any = std::any_of(sections[14].begin(), sections[14].end(),
                               [&](const strtab::Entry* e) { return e->line > featureLines[i] && e->line < next; });
        EXPECT_TRUE(any) << "feature comment at line " << featureLines[i] << " has no entries";
    }
}

// ---- the legal notice ------------------------------------------------------

TEST(LegalNotice, SixteenAsciiCrLfLines) {
    std::string bytes = ResourceBytes(273);
    ASSERT_GE(bytes.size(), 2u);
    // The loop below stores a line when it meets a CR, so a last line without a break would be
    // left out of the count.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        // Stricter than the check on the English table: neither a tab nor any byte from 0x7F up
        // may occur.
        EXPECT_TRUE((b >= 0x20 && b < 0x7F) || b == '\r' || b == '\n') << "byte " << i;
        if (b == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
            lines.push_back(bytes.substr(start, i - start));
            start = i + 2;
            // Together with the loop's own step this passes over the LF, so the branch below meets
            // only an LF that has no CR before it.
            ++i;
        } else if (b == '\n') {
            ADD_FAILURE() << "lone LF at byte " << i;
        }
    }
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_NE(lines[0].find("Larkmere Print Systems"), std::string::npos) << lines[0];
    // Heading, then a rule of underscores.
    auto rule = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        // The length test also keeps out empty lines, for which the search finds no other
        // character either.
        return l.size() >= 10 && l.find_first_not_of('_') == std::string::npos;
    });
    ASSERT_NE(rule, lines.end());
    // The line above the rule is read next, so the rule must not be the first line.
    ASSERT_NE(rule, lines.begin());
    EXPECT_FALSE((rule - 1)->empty()) << "heading above the rule";
    // Plain text: no language line, no entries.
    strtab::Table t = strtab::Read(bytes.data(), bytes.size());
    // The reader accepts plain text as well: a line becomes an entry only if it begins with digits
    // and a quoted text follows, and the notice must have no such line.
    EXPECT_TRUE(t.entries.empty());
}

}  // namespace
