// Reader of the string-table text format that the module carries as
// "STRINGS" resources (the language tables and, as plain text, the legal
// notice).
//
// Format, in short:
// - Encoding: UTF-16LE beginning with the byte-order mark FF FE, otherwise
//   Windows-1252 without a mark.
// - Lines end with CR LF; the last line may end without one.
// - Header: comment lines (and blank lines), then the language line: "[", four
//   lower-case hexadecimal digits, "]", optionally blanks or tabs and a "//"
//   comment. It is the first line that is neither blank nor a comment.
// - Entry line: a decimal id of 1 to 5 digits at the very start of the line,
//   one or more blanks, tabs or no-break spaces, a double quote, the text and
//   the closing double quote; after it nothing, blanks and tabs, or a "//"
//   comment.
// - A text without its closing quote on the line goes on over the following
//   lines up to the next double quote; the CR LF breaks belong to the text,
//   and a continuation line that begins with digits is still text.
// - No escapes: a backslash is an ordinary character and the first double
//   quote after the opening one ends the text.
// - Comments: "//" to the end of the line, as a whole line or after an entry;
//   a block comment opening with slash-asterisk and closing with
//   asterisk-slash on the same line. Blank lines anywhere outside a text.
// Every other line is reported as irregular with its line number; irregular
// lines yield no entries.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace strtab {

enum class Encoding { Windows1252, Utf16Le };

// Texts are UTF-16 code units as the host reads them.
struct Entry {
    unsigned id = 0;
    std::wstring text;  // between the quotes; CR LF inside a multi-line text kept
    int line = 0;       // 1-based line of the id
    int lastLine = 0;   // line of the closing quote
};

// A whole-line comment (header lines included), as written from its "//" or
// slash-asterisk on.
struct Comment {
    int line = 0;
    std::wstring text;
};

struct Irregular {
    int line = 0;
    std::wstring text;   // the line as written
    std::string reason;
};

struct Table {
    Encoding encoding = Encoding::Windows1252;
    bool byteOrderMark = false;
    bool finalLineBreak = false;  // the last line ends with CR LF
    int lineCount = 0;
    int languageLine = 0;         // 0 when the table has none
    unsigned languageCode = 0;
    std::wstring languageDigits;  // the four digits as written
    std::vector<Comment> comments;
    std::vector<Entry> entries;
    std::vector<Irregular> irregular;
};

// Reads a table from its bytes (a resource or a file, unchanged).
Table Read(const void* data, std::size_t size);

// The decoding that Read applies: Windows-1252 (the five bytes that code page
// leaves undefined map to the same code point, as in Windows), or UTF-16LE
// after its byte-order mark (an odd last byte is dropped).
std::wstring DecodeWindows1252(const unsigned char* data, std::size_t size);
std::wstring DecodeUtf16Le(const unsigned char* data, std::size_t size);

}  // namespace strtab
