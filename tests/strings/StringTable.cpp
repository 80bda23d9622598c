/*
 * Turns the bytes of a string table into entries, comments and a list of irregular lines. Read
 * picks the decoding from the first two bytes, cuts the text at CR LF and hands the lines to a
 * Parser, which goes through them once and writes into the Table that Read owns. The first line
 * that is neither blank nor any kind of block or line comment is spent on the language-line check;
 * later ones are tried as entries. A text may span lines, so ParseEntry moves the index it shares
 * with Run. Irregular lines are recorded and reading goes on.
 */
#include "StringTable.h"

#include <utility>

namespace strtab {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest map to the same code point.
const wchar_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Counts as a separator after an id but not as a blank, so a line that starts with it is neither
// indented comment nor blank line. Byte 0xA0 decodes to this same value in Windows-1252, so one
// constant serves both encodings.
const wchar_t kNoBreakSpace = 0x00A0;

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsSeparator(wchar_t c) { return IsBlank(c) || c == kNoBreakSpace; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsLowerHex(wchar_t c) { return IsDigit(c) || (c >= L'a' && c <= L'f'); }

std::size_t SkipBlanks(const std::wstring& s, std::size_t i) {
    while (i < s.size() && IsBlank(s[i])) {
        ++i;
    }
    return i;
}

// An index equal to the length is allowed and simply compares unequal; one beyond it would make
// compare throw. A rest shorter than the prefix is unequal too.
bool StartsWith(const std::wstring& s, std::size_t i, const wchar_t* prefix) {
    return s.compare(i, std::wstring(prefix).size(), prefix) == 0;
}

// What may follow a closing quote or the language line: nothing, blanks and
// tabs, or a "//" comment.
bool IsCleanTail(const std::wstring& s, std::size_t i) {
    i = SkipBlanks(s, i);
    return i == s.size() || StartsWith(s, i, L"//");
}

// A final CR LF adds no empty line: "a\r\nb\r\n" gives two lines, "a\r\n\r\n" gives "a" and "". A
// lone CR or LF does not split and stays in its line.
std::vector<std::wstring> SplitLines(const std::wstring& text, bool* finalBreak) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        // Without a further break this goes past the end of the text, which ends the loop.
        start = end + 2;
    }
    *finalBreak = text.size() >= 2 && text.compare(text.size() - 2, 2, L"\r\n") == 0;
    return lines;
}

enum class LineKind { Blank, Comment, Other, Irregular };

// Blank and comment lines (outside a text); `reason` is set for a block
// comment that is not closed on its line or is followed by other text.
LineKind Classify(const std::wstring& line, std::string* reason) {
    // Blanks may precede a comment but not an entry: ParseEntry expects its digits at index 0, so
    // an indented entry ends up irregular.
    std::size_t i = SkipBlanks(line, 0);
    if (i == line.size()) {
        return LineKind::Blank;
    }
    if (StartsWith(line, i, L"//")) {
        return LineKind::Comment;
    }
    if (StartsWith(line, i, L"/*")) {
        std::size_t close = line.find(L"*/", i + 2);
        if (close == std::wstring::npos) {
            *reason = "block comment not closed on its line";
            return LineKind::Irregular;
        }
        if (!IsCleanTail(line, close + 2)) {
            *reason = "text after a block comment";
            return LineKind::Irregular;
        }
        return LineKind::Comment;
    }
    return LineKind::Other;
}

bool ParseLanguageLine(const std::wstring& line, std::wstring* digits) {
    // The length test comes first because it makes the indexes 0 to 5 valid. On any failure
    // `digits` is left untouched.
    if (line.size() < 6 || line[0] != L'[' || line[5] != L']') {
        return false;
    }
    for (std::size_t i = 1; i <= 4; ++i) {
        if (!IsLowerHex(line[i])) {
            return false;
        }
    }
    if (!IsCleanTail(line, 6)) {
        return false;
    }
    *digits = line.substr(1, 4);
    return true;
}

class Parser {
public:
    // The lines are moved in; the table is only pointed to and must outlive the parser.
    Parser(std::vector<std::wstring> lines, Table* table) : lines_(std::move(lines)), table_(table) {}

    void Run() {
        bool inHeader = true;
        // ParseEntry leaves index_ on the last line it used, so this increment goes on to the line
        // after the entry.
        for (index_ = 0; index_ < lines_.size(); ++index_) {
            const std::wstring& line = lines_[index_];
            std::string reason;
            switch (Classify(line, &reason)) {
            case LineKind::Blank:
                continue;
            case LineKind::Comment:
                table_->comments.push_back(Comment{LineNumber(), line.substr(SkipBlanks(line, 0))});
                continue;
            case LineKind::Irregular:
                AddIrregular(LineNumber(), reason);
                continue;
            case LineKind::Other:
                // Leaves just the switch, for the code below; the other kinds go straight to the
                // next line.
                break;
            }
            if (inHeader) {
                // There is one chance only. An entry standing here is reported and not read as an
                // entry, and a language line found later is irregular too.
                inHeader = false;
                std::wstring digits;
                if (ParseLanguageLine(line, &digits)) {
                    table_->languageLine = LineNumber();
                    table_->languageDigits = digits;
                    // The four digits have been checked, so stoul cannot throw: "041e" gives
                    // 0x41E.
                    table_->languageCode = static_cast<unsigned>(std::stoul(digits, nullptr, 16));
                } else {
                    AddIrregular(LineNumber(), "not a language line");
                }
                continue;
            }
            ParseEntry();
        }
    }

private:
    int LineNumber() const { return static_cast<int>(index_) + 1; }

    // Takes a line number rather than using index_, because an unclosed text is reported at the
    // line of its id.
    void AddIrregular(int line, const std::string& reason) {
        table_->irregular.push_back(Irregular{line, lines_[static_cast<std::size_t>(line) - 1], reason});
    }

    // An entry starting at the current line; on return index_ is its last line.
    void ParseEntry() {
        const std::wstring& line = lines_[index_];
        std::size_t i = 0;
        while (i < line.size() && IsDigit(line[i])) {
            ++i;
        }
        if (i == 0) {
            AddIrregular(LineNumber(), "neither an entry nor a comment");
            return;
        }
        // With at most five digits the value stays below 100000 and stoul cannot overflow. Leading
        // zeros vanish: 00072 becomes 72.
        if (i > 5) {
            AddIrregular(LineNumber(), "id of more than five digits");
            return;
        }
        Entry entry;
        entry.id = static_cast<unsigned>(std::stoul(line.substr(0, i)));
        entry.line = LineNumber();
        std::size_t sep = i;
        while (i < line.size() && IsSeparator(line[i])) {
            ++i;
        }
        if (i == sep) {
            AddIrregular(LineNumber(), "no separator after the id");
            return;
        }
        if (i == line.size() || line[i] != L'"') {
            AddIrregular(LineNumber(), "no opening quote");
            return;
        }
        // The text runs to the next double quote, over as many lines as it takes.
        std::size_t lineIndex = index_;
        std::size_t from = i + 1;
        for (;;) {
            const std::wstring& current = lines_[lineIndex];
            std::size_t close = current.find(L'"', from);
            if (close != std::wstring::npos) {
                entry.text += current.substr(from, close - from);
                // The index moves before LineNumber is called, so lastLine, and a report about the
                // tail, name the line of the closing quote.
                index_ = lineIndex;
                entry.lastLine = LineNumber();
                if (!IsCleanTail(current, close + 1)) {
                    AddIrregular(LineNumber(), "text after the closing quote");
                    return;
                }
                table_->entries.push_back(entry);
                return;
            }
            entry.text += current.substr(from);
            // The rest of the table has been taken as text, so index_ goes to the last line and
            // Run stops.
            if (lineIndex + 1 == lines_.size()) {
                AddIrregular(entry.line, "text not closed before the end of the table");
                index_ = lineIndex;
                return;
            }
            // Puts back the break that SplitLines removed; the next line then counts as text from
            // its first character.
            entry.text += L"\r\n";
            ++lineIndex;
            from = 0;
        }
    }

    std::vector<std::wstring> lines_;
    Table* table_;
    std::size_t index_ = 0;
};

}  // namespace

std::wstring DecodeWindows1252(const unsigned char* data, std::size_t size) {
    std::wstring out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        unsigned char b = data[i];
        out.push_back(b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : static_cast<wchar_t>(b));
    }
    return out;
}

std::wstring DecodeUtf16Le(const unsigned char* data, std::size_t size) {
    std::wstring out;
    out.reserve(size / 2);
    // The bound i + 1 leaves out an odd last byte. Low byte first: 01 0E becomes 0x0E01. Surrogate
    // pairs stay two units.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        out.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    }
    return out;
}

Table Read(const void* data, std::size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    Table table;
    std::wstring text;
    bool oddByte = false;
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        table.encoding = Encoding::Utf16Le;
        table.byteOrderMark = true;
        text = DecodeUtf16Le(bytes + 2, size - 2);
        oddByte = (size % 2) != 0;
    } else {
        text = DecodeWindows1252(bytes, size);
    }
    std::vector<std::wstring> lines = SplitLines(text, &table.finalLineBreak);
    table.lineCount = static_cast<int>(lines.size());
    // Copied before the lines are moved into the parser, as the odd-byte report below still needs
    // it.
    std::wstring lastLine = lines.empty() ? std::wstring() : lines.back();
    Parser(std::move(lines), &table).Run();
    if (oddByte) {
        table.irregular.push_back(Irregular{table.lineCount, lastLine, "odd number of bytes in a UTF-16 table"});
    }
    return table;
}

}  // namespace strtab
