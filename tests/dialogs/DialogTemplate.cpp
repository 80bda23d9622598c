/*
 * Walks a module's dialog resources and decodes each into a Template with its items, in the plain
 * or the extended form. AllTemplates enumerates names, then languages, and hands each resource to
 * Parse, which reads it strictly front to back through a Reader. The Reader remembers a read past
 * the end, so Parse checks for truncation in its item loop and at the end instead of after each
 * field.
 */
#include "DialogTemplate.h"

#include <cstring>

namespace qzdlg {
namespace {

// A cursor over the template's bytes. A read that would pass the end yields zero, leaves the
// position alone and clears ok_, which nothing sets again.
class Reader {
public:
    Reader(const BYTE* base, DWORD size) : base_(base), size_(size) {}
    bool ok() const { return ok_; }
    WORD Word() {
        WORD v = 0;
        Take(&v, sizeof v);
        return v;
    }
    DWORD Dword() {
        DWORD v = 0;
        Take(&v, sizeof v);
        return v;
    }
    BYTE Byte() {
        BYTE v = 0;
        Take(&v, sizeof v);
        return v;
    }
    short Short() { return static_cast<short>(Word()); }
    std::wstring String() {
        std::wstring s;
        for (;;) {
            WORD c = Word();
            // A failed read ends the string too, so text without a terminator cannot loop forever.
            if (!ok_ || c == 0) return s;
            s.push_back(static_cast<wchar_t>(c));
        }
    }
    // A name or ordinal field: none, 0xFFFF and a number, or a string.
    std::wstring NameOrOrdinal(WORD* ordinal) {
        *ordinal = 0;
        WORD first = Word();
        if (first == 0) return std::wstring();
        if (first == 0xFFFF) {
            *ordinal = Word();
            return std::wstring();
        }
        // The word just read was the string's first character, so step back and let String read it
        // again.
        pos_ -= 2;
        return String();
    }
    // Rounds up to a multiple of four counted from the template's start: 30 becomes 32, and 32
    // stays.
    void AlignDword() { pos_ = (pos_ + 3) & ~3u; }
    void Skip(DWORD n) {
        pos_ += n;
        if (pos_ > size_) ok_ = false;
    }

private:
    void Take(void* out, DWORD n) {
        if (pos_ + n > size_) {
            ok_ = false;
            return;
        }
        std::memcpy(out, base_ + pos_, n);
        pos_ += n;
    }
    const BYTE* base_;
    DWORD size_;
    DWORD pos_ = 0;
    bool ok_ = true;
};

std::wstring PredefinedClass(WORD atom) {
    switch (atom) {
        case 0x80: return L"Button";
        case 0x81: return L"Edit";
        case 0x82: return L"Static";
        case 0x83: return L"ListBox";
        case 0x84: return L"ScrollBar";
        case 0x85: return L"ComboBox";
        default: return L"#" + std::to_wstring(atom);
    }
}

const wchar_t* const kStandardClasses[] = {
    L"Button", L"Edit", L"Static", L"ListBox", L"ScrollBar", L"ComboBox", L"msctls_updown32", L"SysListView32",
    L"msctls_trackbar32", L"ComboBoxEx32", L"SysTreeView32", L"ToolbarWindow32", L"SysTabControl32"};

BOOL CALLBACK OnLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) {
    auto* out = reinterpret_cast<std::vector<Template>*>(param);
    HRSRC res = FindResourceExW(module, type, name, language);
    HGLOBAL loaded = res ? LoadResource(module, res) : nullptr;
    Template t = Parse(loaded ? LockResource(loaded) : nullptr, res ? SizeofResource(module, res) : 0);
    // Parse knows only the bytes, so id and language are filled in afterwards. A resource named by
    // a string gets id 0, and one that fails to load is still listed, with valid false.
    t.id = IS_INTRESOURCE(name) ? static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)) : 0;
    t.language = language;
    out->push_back(t);
    return TRUE;
}

BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    EnumResourceLanguagesW(module, type, name, OnLanguage, param);
    return TRUE;
}

}  // namespace

Template Parse(const void* data, DWORD size) {
    Template t;
    // 18 bytes is the fixed plain header: two style words of 4, the item count of 2 and four
    // coordinates of 2 each.
    if (data == nullptr || size < 18) return t;
    t.data = data;
    Reader r(static_cast<const BYTE*>(data), size);
    WORD version = r.Word();
    WORD signature = r.Word();
    t.extended = version == 1 && signature == 0xFFFF;
    WORD count = 0;
    if (t.extended) {
        r.Dword();  // help id
        t.exStyle = r.Dword();
        t.style = r.Dword();
    } else {
        // The four bytes read as version and signature are the style in the plain form, so reading
        // starts over.
        r = Reader(static_cast<const BYTE*>(data), size);
        t.style = r.Dword();
        t.exStyle = r.Dword();
    }
    count = r.Word();
    t.x = r.Short();
    t.y = r.Short();
    t.cx = r.Short();
    t.cy = r.Short();
    WORD ordinal = 0;
    r.NameOrOrdinal(&ordinal);  // menu
    r.NameOrOrdinal(&ordinal);  // window class
    t.caption = r.String();
    // The font fields exist only with this style bit; reading them without it would shift all that
    // follows.
    if (t.style & DS_SETFONT) {
        t.points = r.Word();
        if (t.extended) {
            r.Word();  // weight
            r.Byte();  // italic
            t.charset = r.Byte();
        }
        t.face = r.String();
    }
    for (WORD i = 0; i < count && r.ok(); ++i) {
        r.AlignDword();
        Item item;
        if (t.extended) {
            item.helpId = r.Dword();
            item.exStyle = r.Dword();
            item.style = r.Dword();
        } else {
            // The plain form stores the style before the extended style, the reverse of the
            // extended form.
            item.style = r.Dword();
            item.exStyle = r.Dword();
        }
        item.x = r.Short();
        item.y = r.Short();
        item.cx = r.Short();
        item.cy = r.Short();
        // The id takes four bytes in the extended form and two in the plain one.
        item.id = t.extended ? r.Dword() : r.Word();
        WORD atom = 0;
        item.windowClass = r.NameOrOrdinal(&atom);
        if (atom != 0) item.windowClass = PredefinedClass(atom);
        // Class names are not case-sensitive and compilers store them in
        // their own case: the standard classes by their usual spelling.
        for (const wchar_t* name : kStandardClasses)
            if (_wcsicmp(item.windowClass.c_str(), name) == 0) item.windowClass = name;
        WORD textOrdinal = 0;
        item.text = r.NameOrOrdinal(&textOrdinal);
        if (textOrdinal != 0) item.text = L"#" + std::to_wstring(textOrdinal);
        WORD extra = r.Word();
        r.Skip(extra);
        t.items.push_back(item);
    }
    // The loop stops early on truncated data, so a short item list also means the template did not
    // parse.
    t.valid = r.ok() && t.items.size() == count;
    return t;
}

std::vector<Template> AllTemplates(HMODULE module) {
    std::vector<Template> out;
    // The enumeration finishes before this call returns, so the callbacks can fill the local
    // vector through the pointer passed as their parameter.
    EnumResourceNamesW(module, MAKEINTRESOURCEW(5), OnName, reinterpret_cast<LONG_PTR>(&out));
    return out;
}

// For messages only: a character outside ASCII becomes a question mark, so different texts can
// come out alike.
std::string Narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

}  // namespace qzdlg
