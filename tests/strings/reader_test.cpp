// The string-table reader on small tables: each rule of the format and the
// edge cases that a careless reader gets wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StringTable.h"

namespace {

using strtab::Encoding;
using strtab::Table;

// UTF-16LE bytes with the byte-order mark.
std::string Utf16(const std::wstring& text) {
    // The units are written low byte first, and their zero bytes stay in the string because
    // push_back does not stop at them.
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>((c >> 8) & 0xFF));
    }
    return bytes;
}

// The line is that of the id. The line of the closing quote is not compared by the table of cases
// but in KeepsHeaderCommentsAndLineFacts.
struct ExpectedEntry {
    unsigned id;
    std::wstring text;
    int line;
};

// Both markers are -1 but belong to different fields: this one to languageCode, the other to
// finalLineBreak.
const int kNoLanguage = -1;
const int kAny = -1;

struct Case {
    const char* name;
    std::string bytes;
    Encoding encoding;
    int languageCode;  // kNoLanguage: no language line
    int languageLine;
    std::vector<ExpectedEntry> entries;
    // In the order in which the reader reports them, 1-based.
    std::vector<int> irregularLines;
    int finalLineBreak;  // 0, 1 or kAny
};

const char kHeader[] =
    "//////////////////////\r\n"
    "//  0009\r\n"
    "//  English\r\n"
    "//  2026-01-12\r\n"
    "//  A. Translator\r\n"
    "//////////////////////\r\n"
    "\r\n";

// Line numbers in the rows count from 1 and include the language line. In a new row, mind that a
// \x escape takes in all hexadecimal digits that follow: "\xA9 2026" works because the blank ends
// it, while "\xA92026" would be one escape.
std::vector<Case> Cases() {
    const Encoding cp = Encoding::Windows1252;
    const Encoding u16 = Encoding::Utf16Le;
    return {
        {"windows-1252 table starting with the header's slashes",
         std::string(kHeader) + "[0009]\r\n8\t\"OK\"\r\n9 \"Cancel\"", cp, 9, 8,
         {{8, L"OK", 9}, {9, L"Cancel", 10}}, {}, 0},
        {"windows-1252 bytes above 0x7f",
         "[0009]\r\n1\t\"Reading\x85\"\r\n2\t\"\xA9 2026 \x80\x9F\"\r\n3\t\"\x81\x8D\"", cp, 9, 1,
         {{1, L"Reading\x2026", 2}, {2, L"\x00A9 2026 \x20AC\x0178", 3}, {3, L"\x0081\x008D", 4}}, {}, 0},
        {"separators: blanks, tabs and no-break spaces",
         "[0009]\r\n5\xA0\"A\"\r\n6 \t \xA0\"B\"\r\n7     \"C\"", cp, 9, 1,
         {{5, L"A", 2}, {6, L"B", 3}, {7, L"C", 4}}, {}, 0},
        {"continuation lines that begin with digits are text",
         "[0009]\r\n10\t\"First\r\n2 copies\r\n30\t\"\r\n11\t\"Next\"", cp, 9, 1,
         {{10, L"First\r\n2 copies\r\n30\t", 2}, {11, L"Next", 5}}, {}, 0},
        {"blank and comment-like lines inside a text belong to it",
         "[0009]\r\n12 \"a\r\n\r\n// b\r\n/* c */\"\r\n13 \"d\"", cp, 9, 1,
         {{12, L"a\r\n\r\n// b\r\n/* c */", 2}, {13, L"d", 6}}, {}, 0},
        {"slashes inside a text are text",
         "[0009]\r\n20\t\"http://host/a\"\t// comment\r\n21 \"a // b\"//c\r\n22 \"/* x */\"", cp, 9, 1,
         {{20, L"http://host/a", 2}, {21, L"a // b", 3}, {22, L"/* x */", 4}}, {}, 0},
        {"comments: whole lines, after entries, block comments on one line",
         "[0009]\r\n// c\r\n  // indented\r\n/* block */\r\n\t/* block */ // and more\r\n30 \"x\" // c\r\n"
         "31 \"y\"\t \r\n",
         cp, 9, 1, {{30, L"x", 6}, {31, L"y", 7}}, {}, 1},
        {"a block comment must close on its line and stand alone",
         "[0009]\r\n/* open\r\n40 \"x\"\r\n/* a */ b\r\n41 \"y\"", cp, 9, 1,
         {{40, L"x", 3}, {41, L"y", 5}}, {2, 4}, 0},
        {"no escapes: backslashes are plain, the first quote ends the text",
         "[0009]\r\n50 \"C:\\dir\\\"\r\n51 \"say \"\"hi\"\"\"\r\n52 \"a\\\"b\"", cp, 9, 1,
         {{50, L"C:\\dir\\", 2}}, {3, 4}, 0},
        {"access keys and placeholders are plain text",
         "[0009]\r\n60 \"Black && &White\"\r\n61 \"%d of %s (20%)\"", cp, 9, 1,
         {{60, L"Black && &White", 2}, {61, L"%d of %s (20%)", 3}}, {}, 0},
        {"duplicate ids and empty texts are entries",
         "[0009]\r\n70 \"a\"\r\n70 \"b\"\r\n71 \"\"\r\n00072 \"c\"", cp, 9, 1,
         {{70, L"a", 2}, {70, L"b", 3}, {71, L"", 4}, {72, L"c", 5}}, {}, 0},
        {"irregular lines of shipped tables",
         "[0009]\r\nPaper Handling\r\n 80 \"x\"\r\n3113\tText to the end of the line\r\n"
         "81 \"say \"hi\"\"\r\n123456 \"x\"\r\n82\"x\"\r\n[0009]\r\n83 \"ok\"",
         cp, 9, 1, {{83, L"ok", 9}}, {2, 3, 4, 5, 6, 7, 8}, 0},
        {"text after the closing quote of a multi-line text",
         "[0009]\r\n1 \"a\r\nb\" x\r\n2 \"c\"", cp, 9, 1, {{2, L"c", 4}}, {3}, 0},
        {"a text not closed before the end",
         "[0009]\r\n1 \"a\"\r\n2 \"abc\r\nmore", cp, 9, 1, {{1, L"a", 2}}, {3}, 0},
        {"Thai language line in a UTF-16 table",
         Utf16(L"// 041e\r\n// Thai\r\n\r\n[041e]\t// Thai\r\n100\t\"\x0E01\x0E32\x0E23\"\r\n"
               L"101\x00A0\"\xD83D\xDE00\"\r\n"),
         u16, 0x41e, 4, {{100, L"\x0E01\x0E32\x0E23", 5}, {101, L"\xD83D\xDE00", 6}}, {}, 1},
        {"language line with blanks and a comment",
         "// h\r\n[00c0]   // Simplified Chinese\r\n1 \"a\"", cp, 0xC0, 2, {{1, L"a", 3}}, {}, 0},
        {"header of seven comment lines",
         "// 1\r\n// 2\r\n// 3\r\n// 4\r\n// 5\r\n// 6\r\n// 7\r\n\r\n[0008]\r\n1 \"a\"", cp, 8, 9,
         {{1, L"a", 10}}, {}, 0},
        {"upper-case hexadecimal digits are not a language line",
         "[041E]\r\n1 \"a\"", cp, kNoLanguage, 0, {{1, L"a", 2}}, {1}, 0},
        {"the first line that is neither blank nor a comment must be the language line",
         "// h\r\n\r\n1 \"a\"\r\n[0009]\r\n2 \"b\"", cp, kNoLanguage, 0, {{2, L"b", 5}}, {3, 4}, 0},
        {"language line followed by other text",
         "[0009] x\r\n1 \"a\"", cp, kNoLanguage, 0, {{1, L"a", 2}}, {1}, 0},
        {"final line break present", "[0009]\r\n1 \"a\"\r\n", cp, 9, 1, {{1, L"a", 2}}, {}, 1},
        {"final line break missing", "[0009]\r\n1 \"a\"", cp, 9, 1, {{1, L"a", 2}}, {}, 0},
        {"UTF-16 table with an odd last byte",
         Utf16(L"[0009]\r\n1 \"a\"") + "x", u16, 9, 1, {{1, L"a", 2}}, {2}, 0},
        {"empty table", "", cp, kNoLanguage, 0, {}, {}, 0},
    };
}

// Holds no state; it just ties the tests below to the Case parameter.
class ReaderCase : public ::testing::TestWithParam<Case> {};

TEST_P(ReaderCase, ReadsAsTheFormatSays) {
    const Case& c = GetParam();
    // The size is passed along with the pointer, as UTF-16 bytes contain zeros and a terminator
    // would cut them short.
    Table t = strtab::Read(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(t.encoding, c.encoding);
    EXPECT_EQ(t.byteOrderMark, c.encoding == Encoding::Utf16Le);
    // Without a language line only the line number is compared, since 0 there is what tells the
    // absence.
    if (c.languageCode == kNoLanguage) {
        EXPECT_EQ(t.languageLine, 0);
    } else {
        EXPECT_EQ(t.languageCode, static_cast<unsigned>(c.languageCode));
        EXPECT_EQ(t.languageLine, c.languageLine);
    }
    // Must be an ASSERT: the loop indexes both lists by the expected size, and going on after a
    // mismatch could read past the end of the shorter one.
    ASSERT_EQ(t.entries.size(), c.entries.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(t.entries[i].id, c.entries[i].id) << "entry " << i;
        EXPECT_EQ(t.entries[i].text, c.entries[i].text) << "entry " << i;
        EXPECT_EQ(t.entries[i].line, c.entries[i].line) << "entry " << i;
    }
    // Collected first and compared as one list, so a missing report, an extra one and a wrong
    // order all fail. The wording of a reason is left open, but it may not be empty.
    std::vector<int> irregular;
    for (const strtab::Irregular& r : t.irregular) {
        irregular.push_back(r.line);
        EXPECT_FALSE(r.reason.empty()) << r.line;
    }
    EXPECT_EQ(irregular, c.irregularLines);
    if (c.finalLineBreak != kAny) {
        EXPECT_EQ(t.finalLineBreak, c.finalLineBreak == 1);
    }
}

// GoogleTest takes only letters, digits and underscores in a parameter name, so each other
// character becomes an underscore: "empty table" turns into "empty_table". The names must also be
// unique, so two cases may not differ in punctuation alone.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p) {
        char ch = *p;
        bool alnum = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        name += alnum ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Format, ReaderCase, ::testing::ValuesIn(Cases()), CaseName);

TEST(Reader, KeepsHeaderCommentsAndLineFacts) {
    std::string bytes = std::string(kHeader) + "[0009]\t// English\r\n// section\r\n1 \"a\r\nb\"\r\n";
    Table t = strtab::Read(bytes.data(), bytes.size());
    ASSERT_EQ(t.comments.size(), 7u);
    EXPECT_EQ(t.comments[0].line, 1);
    EXPECT_EQ(t.comments[1].text, L"//  0009");
    EXPECT_EQ(t.comments[6].line, 9);
    EXPECT_EQ(t.comments[6].text, L"// section");
    EXPECT_EQ(t.languageDigits, L"0009");
    EXPECT_EQ(t.lineCount, 11);
    ASSERT_EQ(t.entries.size(), 1u);
    EXPECT_EQ(t.entries[0].line, 10);
    EXPECT_EQ(t.entries[0].lastLine, 11);
}

TEST(Reader, ReportsIrregularLinesAsWritten) {
    // The id and the tab are accepted, but a T stands where the opening quote should be, so the
    // line is irregular. Its text comes back whole and decoded, with the tab kept and byte 0xA0 as
    // U+00A0.
    std::string bytes = "[0009]\r\n3113\tText\xA0here\r\n";
    Table t = strtab::Read(bytes.data(), bytes.size());
    ASSERT_EQ(t.irregular.size(), 1u);
    EXPECT_EQ(t.irregular[0].line, 2);
    EXPECT_EQ(t.irregular[0].text, L"3113\tText\x00A0here");
}

TEST(Reader, DecodesEveryWindows1252Byte) {
    unsigned char all[256];
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<unsigned char>(i);
    }
    std::wstring w = strtab::DecodeWindows1252(all, sizeof all);
    // One unit for each byte, the zero byte included. It is an ASSERT because the lines below
    // index up to 0xFF.
    ASSERT_EQ(w.size(), 256u);
    // Samples from each range: plain ASCII, the 32 bytes that go through the lookup table, among
    // them the undefined 0x9D that keeps its value, and the bytes from 0xA0 on, which map to
    // themselves.
    EXPECT_EQ(w[0x41], L'A');
    EXPECT_EQ(w[0x80], L'\x20AC');
    EXPECT_EQ(w[0x8A], L'\x0160');
    EXPECT_EQ(w[0x93], L'\x201C');
    EXPECT_EQ(w[0x96], L'\x2013');
    EXPECT_EQ(w[0x99], L'\x2122');
    EXPECT_EQ(w[0x9D], L'\x009D');
    EXPECT_EQ(w[0xA0], L'\x00A0');
    EXPECT_EQ(w[0xFF], L'\x00FF');
}

}  // namespace
