// The translated string tables as the host finds them in the module: each
// built table read back from its "STRINGS" resource with the table reader and
// checked against the inventory (strings_inventory.gen.h, written with the
// tables from inventory.ini), the English table's ids and sections, and the
// conventions of the dialog texts. Tables whose PO file is not there yet are
// listed by MissingTables.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Module.h"
#include "StringTable.h"
#include "strings_inventory.gen.h"

namespace {

using strings_inventory::TableInfo;

// MAKELANGID puts the sublanguage in the bits above the low ten: sublanguage 3 shifted left by 10
// is 3072, plus primary language 9 gives 3081.
const WORD kTag3081 = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_AUS);
const int kEnglish = 170;

// Returns a copy of the raw table bytes, or an empty string when the module has no such resource.
// MissingTables relies on that empty result to prove that a table is absent.
std::string ResourceBytes(int id) {
    HMODULE m = qz::Module();
    HRSRC res = FindResourceExW(m, L"STRINGS", MAKEINTRESOURCEW(id), kTag3081);
    if (res == nullptr) {
        return std::string();
    }
    const char* data = static_cast<const char*>(LockResource(LoadResource(m, res)));
    // The length comes from the resource directory and not from a terminator, because a UTF-16
    // table has zero bytes throughout its ASCII text.
    return std::string(data, SizeofResource(m, res));
}

// Splits one of the inventory's whitespace-separated id lists, keeping order and repeats. An empty
// list gives an empty vector, and reading stops at the first token that is not a number.
std::vector<unsigned> Ids(const char* list) {
    std::vector<unsigned> ids;
    std::istringstream in(list);
    unsigned id = 0;
    while (in >> id) {
        ids.push_back(id);
    }
    return ids;
}

std::string Narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[12];
            snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

// A table as read from the module, with the section of each entry.
struct Loaded {
    // Points into the inventory's own table list and is not owned. It stays null only in the empty
    // object that English() returns on failure.
    const TableInfo* info = nullptr;
    std::string bytes;
    strtab::Table table;
    std::vector<std::wstring> sectionNames;  // "// ==== " comments in file order
    std::vector<int> sectionOf;              // per entry: index into sectionNames, -1 before any
};

const std::wstring kSectionMarker = L"// ==== ";

// The comment must already start with the marker. The cut is made at the last " (", so "// ====
// Trays (old) (12)" gives "Trays (old)", and a name without a bracket is kept whole.
std::wstring SectionName(const std::wstring& comment) {
    std::wstring name = comment.substr(kSectionMarker.size());
    std::size_t paren = name.rfind(L" (");
    return paren == std::wstring::npos ? name : name.substr(0, paren);
}

// Reads one table and works out the section of each entry by comparing line numbers, since
// comments and entries arrive from the reader as two separate lists.
Loaded Load(const TableInfo& info) {
    Loaded l;
    l.info = &info;
    l.bytes = ResourceBytes(info.id);
    l.table = strtab::Read(l.bytes.data(), l.bytes.size());
    std::vector<int> starts;
    for (const strtab::Comment& c : l.table.comments) {
        if (c.text.compare(0, kSectionMarker.size(), kSectionMarker) == 0) {
            l.sectionNames.push_back(SectionName(c.text));
            starts.push_back(c.line);
        }
    }
    for (const strtab::Entry& e : l.table.entries) {
        l.sectionOf.push_back(static_cast<int>(std::upper_bound(starts.begin(), starts.end(), e.line) - starts.begin()) - 1);
    }
    return l;
}

// Parses the tables once, on first use, and keeps them for the whole run, so references and
// pointers into them stay valid between tests. Tables not marked as built are skipped, which means
// the loops over Built() do not check them.
const std::vector<Loaded>& Built() {
    static const std::vector<Loaded> tables = [] {
        std::vector<Loaded> out;
        for (const TableInfo& info : strings_inventory::kTables) {
            if (info.built) {
                out.push_back(Load(info));
            }
        }
        return out;
    }();
    return tables;
}

// Without an English table this records a failure in the running test and hands back an empty
// table, so callers can go on without a null check. They must not use its info pointer.
const Loaded& English() {
    for (const Loaded& l : Built()) {
        if (l.info->id == kEnglish) {
            return l;
        }
    }
    static const Loaded none;
    ADD_FAILURE() << "no English table";
    return none;
}

// An entry before the first section has index -1 and counts as current. The name is compared with
// the English wording, so translated tables must leave their section headings in English.
bool IsLegacy(const Loaded& l, std::size_t entry) {
    int s = l.sectionOf[entry];
    return s >= 0 && l.sectionNames[static_cast<std::size_t>(s)] == L"Legacy block";
}

// The English text for an entry of a translated table: the English entry of
// the same id in the same kind of section (legacy block or current), else the
// one English entry of that id.
class EnglishTexts {
public:
    // The key joins the id with the legacy flag, so an id that occurs in both places keeps both
    // texts. Within one kind of section, a later entry replaces an earlier one.
    EnglishTexts() {
        const Loaded& en = English();
        for (std::size_t i = 0; i < en.table.entries.size(); ++i) {
            const strtab::Entry& e = en.table.entries[i];
            texts_[{e.id, IsLegacy(en, i)}] = e.text;
            ids_.insert(e.id);
        }
    }
    // If the English table has an id only in its legacy block and a translation has it in a
    // current section, the first lookup misses and the second, with the flag flipped, finds the
    // legacy text. The result is null only when the English table lacks the id altogether.
    const std::wstring* Find(unsigned id, bool legacy) const {
        auto it = texts_.find({id, legacy});
        if (it == texts_.end()) {
            it = texts_.find({id, !legacy});
        }
        return it == texts_.end() ? nullptr : &it->second;
    }
    const std::set<unsigned>& ids() const { return ids_; }

private:
    std::map<std::pair<unsigned, bool>, std::wstring> texts_;
    std::set<unsigned> ids_;
};

const EnglishTexts& EnglishText() {
    static const EnglishTexts texts;
    return texts;
}

std::string Name(const Loaded& l) { return std::to_string(l.info->id) + " " + l.info->language; }

// ---- the inventory itself ---------------------------------------------------

TEST(TableInventory, ThirtyFourTablesWithTheirTotals) {
    int tables = 0, withoutBreak = 0, multiLine = 0;
    for (const TableInfo& t : strings_inventory::kTables) {
        ++tables;
        withoutBreak += t.finalLineBreak ? 0 : 1;
        multiLine += static_cast<int>(Ids(t.multiLine).size());
        // Each doubled id adds exactly one entry beyond the distinct ids: 1200 entries with 1198
        // ids must come with a list of two doubled ids.
        EXPECT_EQ(t.entries - t.ids, static_cast<int>(Ids(t.doubled).size())) << t.id;
    }
    EXPECT_EQ(tables, 34);
    EXPECT_EQ(withoutBreak, 24);
    EXPECT_EQ(multiLine, 112);
}

// Prints which tables have no PO file yet (the build leaves them out).
TEST(TableInventory, MissingTables) {
    // A table that is not built does not fail the test. What fails is a contradiction: the
    // inventory says the table was left out, yet the module carries it.
    std::string missing;
    for (const TableInfo& t : strings_inventory::kTables) {
        if (!t.built) {
            missing += " " + std::to_string(t.id) + " " + t.language + ";";
            EXPECT_TRUE(ResourceBytes(t.id).empty()) << t.id;
        }
    }
    if (!missing.empty()) {
        std::printf("string tables not translated yet:%s\n", missing.c_str());
        // Also stores the list in the test report, where it can be found without the console
        // output.
        RecordProperty("missing", missing);
    }
}

// ---- form of every table ----------------------------------------------------

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
    reinterpret_cast<std::vector<WORD>*>(param)->push_back(language);
    return TRUE;
}

TEST(TranslatedTables, CarriedUnderTheLanguageTag3081) {
    for (const Loaded& l : Built()) {
        std::vector<WORD> languages;
        // Enumerating shows more than a lookup would: the list must hold this one tag, so an extra
        // copy of the table under another language fails as well.
        EnumResourceLanguagesW(qz::Module(), L"STRINGS", MAKEINTRESOURCEW(l.info->id), CollectLanguage,
                               reinterpret_cast<LONG_PTR>(&languages));
        EXPECT_EQ(languages, std::vector<WORD>{kTag3081}) << Name(l);
    }
}

TEST(TranslatedTables, EncodingAndCrLfLines) {
    for (const Loaded& l : Built()) {
        SCOPED_TRACE(Name(l));
        // Guards the offsets below: with fewer than two bytes, the size passed to the UTF-16
        // decoder would wrap around.
        ASSERT_GE(l.bytes.size(), 4u);
        if (l.info->utf16) {
            EXPECT_EQ(l.bytes.substr(0, 2), "\xFF\xFE");
            EXPECT_EQ(l.table.encoding, strtab::Encoding::Utf16Le);
            EXPECT_EQ(l.bytes.size() % 2, 0u);
        } else {
            EXPECT_EQ(l.bytes.substr(0, 2), "//") << "no byte-order mark";
            EXPECT_EQ(l.table.encoding, strtab::Encoding::Windows1252);
            for (std::size_t i = 0; i < l.bytes.size(); ++i) {
                unsigned char b = static_cast<unsigned char>(l.bytes[i]);
                // These five byte values have no character assigned in Windows-1252, so finding
                // one points to text written in some other encoding.
                ASSERT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << "byte " << i;
            }
        }
        // The whole file is decoded again from its bytes, so the line-break check also covers
        // comments and blank lines and not just the entry texts. For UTF-16 the two-byte mark is
        // skipped first.
        std::wstring text = l.info->utf16 ? strtab::DecodeUtf16Le(reinterpret_cast<const unsigned char*>(l.bytes.data()) + 2, l.bytes.size() - 2)
                                          : strtab::DecodeWindows1252(reinterpret_cast<const unsigned char*>(l.bytes.data()), l.bytes.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == L'\n') << "lone CR at " << i;
            } else if (text[i] == L'\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == L'\r') << "lone LF at " << i;
            } else {
                ASSERT_TRUE(text[i] >= 0x20 || text[i] == L'\t') << "control character at " << i;
            }
        }
        EXPECT_EQ(l.table.finalLineBreak, l.info->finalLineBreak);
    }
}

TEST(TranslatedTables, HeaderAndLanguageLine) {
    for (const Loaded& l : Built()) {
        SCOPED_TRACE(Name(l));
        const strtab::Table& t = l.table;
        const std::size_t header = static_cast<std::size_t>(l.info->headerLines);
        ASSERT_GE(t.comments.size(), header);
        for (std::size_t i = 0; i < header; ++i) {
            // Comment i must stand on line i + 1, which makes the header an unbroken block from
            // the top of the file.
            EXPECT_EQ(t.comments[i].line, static_cast<int>(i) + 1);
        }
        // The first and last header lines form the frame: nothing but slashes, at least 20 of
        // them.
        for (std::size_t frame : {std::size_t(0), header - 1}) {
            EXPECT_EQ(t.comments[frame].text.find_first_not_of(L'/'), std::wstring::npos) << frame;
            EXPECT_GE(t.comments[frame].text.size(), 20u);
        }
        std::wstring code(l.info->code, l.info->code + 4);
        std::wstring language(l.info->language, l.info->language + std::char_traits<char>::length(l.info->language));
        EXPECT_NE(t.comments[1].text.find(code), std::wstring::npos);
        EXPECT_NE(t.comments[2].text.find(language), std::wstring::npos);
        EXPECT_NE(t.comments[3].text.find(L"Date:"), std::wstring::npos);
        EXPECT_NE(t.comments[4].text.find(L"Translator:"), std::wstring::npos);
        EXPECT_EQ(t.languageLine, l.info->languageLine);
        EXPECT_EQ(t.languageDigits, code);
        // The code is hexadecimal, so "0C09" must be read as 3081.
        EXPECT_EQ(t.languageCode, static_cast<unsigned>(std::stoul(l.info->code, nullptr, 16)));
    }
}

TEST(TranslatedTables, NoIrregularLine) {
    for (const Loaded& l : Built()) {
        for (const strtab::Irregular& r : l.table.irregular) {
            ADD_FAILURE() << Name(l) << " line " << r.line << ": " << r.reason;
        }
    }
}

// ---- what each table holds ------------------------------------------------------

TEST(TranslatedTables, EntriesIdsAndDoubledIdsOfTheInventory) {
    const std::set<unsigned>& english = EnglishText().ids();
    for (const Loaded& l : Built()) {
        SCOPED_TRACE(Name(l));
        // For each id, one flag per occurrence: true in the legacy block, false elsewhere. {false,
        // true} is a valid doubled id, while {false, false} fails the count of legacy occurrences.
        std::map<unsigned, std::vector<bool>> legacyById;
        for (std::size_t i = 0; i < l.table.entries.size(); ++i) {
            legacyById[l.table.entries[i].id].push_back(IsLegacy(l, i));
        }
        EXPECT_EQ(static_cast<int>(l.table.entries.size()), l.info->entries);
        EXPECT_EQ(static_cast<int>(legacyById.size()), l.info->ids);
        std::vector<unsigned> doubled, foreign;
        for (const auto& p : legacyById) {
            if (english.count(p.first) == 0) {
                foreign.push_back(p.first);
            }
            if (p.second.size() > 1) {
                doubled.push_back(p.first);
                // Once in its current section, once in the legacy block.
                EXPECT_EQ(p.second.size(), 2u) << p.first;
                EXPECT_EQ(std::count(p.second.begin(), p.second.end(), true), 1) << p.first;
            }
        }
        std::vector<unsigned> planned = Ids(l.info->doubled);
        // The map yields its ids in ascending order, so the planned list is sorted to match before
        // the two are compared.
        std::sort(planned.begin(), planned.end());
        EXPECT_EQ(doubled, planned);
        EXPECT_TRUE(foreign.empty()) << "ids the English table has not: " << ::testing::PrintToString(foreign);
        for (unsigned asked : {1930u, 6487u}) {
            EXPECT_EQ(legacyById.count(asked), 1u) << "the module asks the host for " << asked;
        }
    }
}

// Checks that a table's sections form a subsequence of the English ones. With English sections A,
// B, C, a table with A, C passes, but C, A fails because the search for A starts after C.
TEST(TranslatedTables, SectionsInTheEnglishOrder) {
    const std::vector<std::wstring>& english = English().sectionNames;
    for (const Loaded& l : Built()) {
        SCOPED_TRACE(Name(l));
        std::size_t at = 0;
        for (const std::wstring& s : l.sectionNames) {
            auto it = std::find(english.begin() + static_cast<std::ptrdiff_t>(at), english.end(), s);
            ASSERT_NE(it, english.end()) << Narrow(s) << " missing or out of order";
            at = static_cast<std::size_t>(it - english.begin()) + 1;
        }
        for (std::size_t i = 0; i < l.sectionOf.size(); ++i) {
            ASSERT_GE(l.sectionOf[i], 0) << "entry " << l.table.entries[i].id << " before the first section";
        }
    }
}

TEST(TranslatedTables, MultiLineTexts) {
    int total = 0;
    // The overall total can be reached only when every table is built, so it is checked just in
    // that case. The per-table lists are checked either way.
    bool all = true;
    for (const TableInfo& t : strings_inventory::kTables) {
        all = all && t.built;
    }
    for (const Loaded& l : Built()) {
        SCOPED_TRACE(Name(l));
        std::vector<unsigned> multi;
        for (const strtab::Entry& e : l.table.entries) {
            if (e.text.find(L"\r\n") != std::wstring::npos) {
                multi.push_back(e.id);
                EXPECT_GT(e.lastLine, e.line);
            }
        }
        std::sort(multi.begin(), multi.end());
        // The inventory's list is compared as it is written, so it has to be in ascending order.
        // An id whose text spans lines in both of its places appears twice.
        EXPECT_EQ(multi, Ids(l.info->multiLine));
        total += static_cast<int>(multi.size());
        std::set<unsigned> ids;
        for (const strtab::Entry& e : l.table.entries) ids.insert(e.id);
        std::printf("%s: %zu entries, %zu ids, %zu multi-line texts\n", Name(l).c_str(), l.table.entries.size(),
                    ids.size(), multi.size());
    }
    if (all) {
        EXPECT_EQ(total, 112);
    }
}

// ---- the texts are translations that follow the dialog conventions -----------------

bool InRange(wchar_t c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }

// True if the character lies in one of the blocks the script is written with. An unknown script
// name matches nothing, so a table with one fails the share check. Latin is not handled here,
// because its caller compares whole texts instead.
bool IsScriptChar(const std::string& script, wchar_t c) {
    if (script == "Cyrillic") return InRange(c, 0x0400, 0x04FF);
    if (script == "Arabic") return InRange(c, 0x0600, 0x06FF) || InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF);
    if (script == "Hebrew") return InRange(c, 0x0590, 0x05FF);
    if (script == "Greek") return InRange(c, 0x0370, 0x03FF);
    if (script == "Thai") return InRange(c, 0x0E00, 0x0E7F);
    if (script == "Japanese") return InRange(c, 0x3040, 0x30FF) || InRange(c, 0x4E00, 0x9FFF);
    if (script == "Hangul") return InRange(c, 0xAC00, 0xD7AF) || InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3130, 0x318F);
    if (script == "Han") return InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0x3400, 0x4DBF);
    return false;
}

// Texts that a translation changes: English words of three or more lower-case
// letters, outside the page-description-language names.
bool Translatable(unsigned id, const std::wstring& english) {
    if (id >= 1210 && id <= 1224) {
        return false;
    }
    int run = 0;
    for (wchar_t c : english) {
        run = (c >= L'a' && c <= L'z') ? run + 1 : 0;
        if (run >= 3) {
            return true;
        }
    }
    return false;
}

TEST(TranslatedTables, TextsAreInTheTablesLanguage) {
    for (const Loaded& l : Built()) {
        if (l.info->id == kEnglish) {
            continue;
        }
        SCOPED_TRACE(Name(l));
        const std::string script = l.info->script;
        int translatable = 0, good = 0;
        for (std::size_t i = 0; i < l.table.entries.size(); ++i) {
            const strtab::Entry& e = l.table.entries[i];
            const std::wstring* en = EnglishText().Find(e.id, IsLegacy(l, i));
            ASSERT_NE(en, nullptr) << e.id;
            if (!Translatable(e.id, *en)) {
                continue;
            }
            ++translatable;
            // Latin letters cannot tell a translation from English, so there a text counts as
            // translated when it differs at all. For other scripts a single character of the
            // script is enough, which leaves room for product terms and numbers in Latin letters.
            if (script == "Latin") {
                good += e.text != *en ? 1 : 0;
            } else {
                good += std::any_of(e.text.begin(), e.text.end(), [&](wchar_t c) { return IsScriptChar(script, c); }) ? 1 : 0;
            }
        }
        // Keeps the share meaningful and the divisor above zero.
        ASSERT_GT(translatable, 1000);
        double share = static_cast<double>(good) / translatable;
        // Latin-script languages keep some words as English writes them (Status, Layout, Name).
        EXPECT_GE(share, script == "Latin" ? 0.80 : 0.95) << good << " of " << translatable << " texts";
    }
}

// Collects %s and %d in the order they occur. Order matters because such arguments are matched by
// position: "%s: %d" and "%d: %s" must not compare equal.
std::vector<std::wstring> Placeholders(const std::wstring& s) {
    std::vector<std::wstring> out;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == L'%' && (s[i + 1] == L's' || s[i + 1] == L'd')) {
            out.push_back(s.substr(i, 2));
        }
    }
    return out;
}

// Positions of single "&" marks ("&&" is a literal ampersand).
std::vector<std::size_t> AccessKeys(const std::wstring& s) {
    std::vector<std::size_t> keys;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'&') {
            if (i + 1 < s.size() && s[i + 1] == L'&') {
                // Steps over the second half of the pair so that it is not taken for a key of its
                // own: "R&&D &Options" gives only position 5.
                ++i;
                continue;
            }
            keys.push_back(i);
        }
    }
    return keys;
}

bool EndsWith(const std::wstring& s, const std::wstring& tail) {
    // The size test must come first, or the subtraction would wrap around for a text shorter than
    // the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsAsciiAlnum(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Where a bracketed key "(&X)" may stand at the end: last, or before a
// trailing "...", colon or " >>".
bool BracketAtEnd(const std::wstring& s, std::size_t open) {
    // Skips the four characters of "(&X)". The caller has already confirmed the closing bracket,
    // so the offset is at most the text's length. \xFF1A is the full-width colon used in East
    // Asian text.
    std::wstring tail = s.substr(open + 4);
    return tail.empty() || tail == L"..." || tail == L":" || tail == L"\xFF1A" || tail == L" >>";
}

// Returns an empty string when the key is placed well, otherwise the complaint. "inline" accepts
// any key that stands before a character other than a space, "bracket" wants (&X) at the end, and
// every other style value gets the right-to-left rules.
std::string KeyProblem(const std::string& style, const std::wstring& s, std::size_t key) {
    if (key + 1 >= s.size() || s[key + 1] == L' ') {
        return "access key on nothing";
    }
    if (style == "inline") {
        return std::string();
    }
    // The bounds tests come before the indexing they protect, so a key at the very start or end of
    // the text is rejected without reading outside it.
    bool bracketed = key >= 1 && s[key - 1] == L'(' && key + 2 < s.size() && s[key + 2] == L')' && IsAsciiAlnum(s[key + 1]);
    if (!bracketed) {
        return "access key not written (&X)";
    }
    std::size_t open = key - 1;
    if (style == "bracket") {
        return BracketAtEnd(s, open) ? std::string() : "(&X) not at the end";
    }
    // Right-to-left tables: at the start of texts that begin with digits or
    // Latin letters, at the end of the others.
    if (open == 0) {
        // Index 4 is the first character after the bracket, so "(&P)PDF" passes, while "(&P) PDF"
        // fails because a space stands there.
        return s.size() > 4 && IsAsciiAlnum(s[4]) ? std::string() : "(&X) at the start of a text that does not begin with digits or Latin letters";
    }
    if (IsAsciiAlnum(s[0])) {
        return "(&X) not at the start of a text that begins with digits or Latin letters";
    }
    return BracketAtEnd(s, open) ? std::string() : "(&X) neither at the start nor at the end";
}

TEST(TranslatedTables, PlaceholdersAccessKeysEllipsesAndNames) {
    for (const Loaded& l : Built()) {
        if (l.info->id == kEnglish) {
            continue;
        }
        SCOPED_TRACE(Name(l));
        int failures = 0;
        // Stops after 20 bad entries in a table, so one systematic mistake does not flood the
        // output. The count starts again for the next table.
        for (std::size_t i = 0; i < l.table.entries.size() && failures < 20; ++i) {
            const strtab::Entry& e = l.table.entries[i];
            const std::wstring& en = *EnglishText().Find(e.id, IsLegacy(l, i));
            std::string problem;
            std::vector<std::size_t> keys = AccessKeys(e.text);
            if (Placeholders(e.text) != Placeholders(en)) {
                problem = "placeholders differ from the English text";
            } else if (keys.size() != AccessKeys(en).size()) {
                problem = "number of access keys differs from the English text";
            } else if (!keys.empty()) {
                // Only the first key's placement is examined; the count has already been matched
                // against the English text.
                problem = KeyProblem(l.info->accessKeys, e.text, keys[0]);
            }
            // Each later check runs only while no problem has been found, so an entry is reported
            // once, with its first problem. This one works in one direction: a translation may end
            // in "..." where the English text does not.
            if (problem.empty() && EndsWith(en, L"...") && !EndsWith(e.text, L"...")) {
                problem = "no \"...\" although the English text opens a dialog";
            }
            if (problem.empty() && e.id >= 1210 && e.id <= 1224 && e.text != en) {
                problem = "page-description-language name changed";
            }
            if (problem.empty() && en.empty() != e.text.empty()) {
                problem = "empty where the English text is not, or the other way round";
            }
            if (!problem.empty()) {
                ++failures;
                ADD_FAILURE() << "id " << e.id << " line " << e.line << ": " << problem << ": " << Narrow(e.text);
            }
        }
    }
}

// ---- the build step on a small fixture ------------------------------------------

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the CR LF pairs as they are in the file. A file that cannot be opened
    // gives an empty string, which the caller asserts against.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// fixture/po/900_Fixture.po written into a Windows-1252 table: a "//" inside
// the quotes, a multi-line text with a continuation line that begins with
// digits, letters above 0x7f, and a text of the legacy block kept twice.
TEST(TableBuild, FixtureRoundTrip) {
    const char* path = std::getenv("QZ_STRINGS_FIXTURE_TABLE");
    if (path == nullptr) {
        GTEST_SKIP() << "QZ_STRINGS_FIXTURE_TABLE not set";
    }
    std::string bytes = ReadFile(path);
    ASSERT_FALSE(bytes.empty()) << path;
    EXPECT_EQ(bytes.substr(0, 2), "//");
    // Looks for the raw Windows-1252 bytes before any decoding. The literal is split after \xDF
    // because a hex escape takes in every hex digit that follows, and the next letter is an e.
    EXPECT_NE(bytes.find("\"Gr\xF6\xDF" "e \x84Stra\xDF" "e\x93 \x80 \x96 \xE9t\xE9\""), std::string::npos);
    strtab::Table t = strtab::Read(bytes.data(), bytes.size());
    EXPECT_TRUE(t.irregular.empty());
    EXPECT_EQ(t.languageLine, 7);
    EXPECT_EQ(t.languageDigits, L"0007");
    EXPECT_TRUE(t.finalLineBreak);
    std::vector<std::pair<unsigned, std::wstring>> got;
    for (const strtab::Entry& e : t.entries) {
        got.emplace_back(e.id, e.text);
    }
    // A list of pairs and not a map, so the comparison also covers file order and the id 5 that
    // occurs twice with different texts.
    const std::vector<std::pair<unsigned, std::wstring>> expected = {
        {1, L"Druckeradresse: http://drucker/status // nicht ändern"},
        {2, L"Papierformat nicht verfügbar.\r\n2 Seiten pro Blatt wurden ausgeschaltet."},
        {3, L"Gr\x00F6\x00DF" L"e \x201EStra\x00DF" L"e\x201C \x20AC \x2013 \x00E9t\x00E9"},
        {5, L"&Drucken..."},
        {4, L"Alter Text"},
        {5, L"Drucken"},
    };
    EXPECT_EQ(got, expected);
}

}  // namespace
