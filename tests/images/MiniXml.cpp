/*
 * Reads a small subset of XML into a tree of Element by recursive descent. Parse clears the result
 * and runs a Reader, whose one cursor moves forward through the text while ElementAt calls itself
 * for each child. The first failure records a message with the cursor's byte offset, and false
 * then travels back up through every caller.
 */
#include "MiniXml.h"

#include <cctype>
#include <cstring>

namespace minixml {

// Returns a pointer into the attribute list, so it holds until the list changes. Null means
// absent, which keeps a missing attribute apart from an empty one.
const std::string* Element::Attribute(const std::string& key) const {
    for (const auto& a : attributes) {
        if (a.first == key) {
            return &a.second;
        }
    }
    return nullptr;
}

std::vector<std::string> Element::ChildNames() const {
    std::vector<std::string> names;
    for (const auto& c : children) {
        names.push_back(c.name);
    }
    return names;
}

namespace {

// Serves one parse: the cursor starts at 0 and is not reset.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    bool Document(minixml::Document& doc) {
        if (s_.compare(0, 5, "<?xml") == 0) {
            std::size_t end = s_.find("?>");
            if (end == std::string::npos) {
                return Fail("unterminated declaration");
            }
            // The slice starts right after "<?xml", so the leading space is kept: with
            // version="1.0" the "?>" is at 19, and the 14 characters from 5 are stored.
            doc.declaration = s_.substr(5, end - 5);
            p_ = end + 2;
        }
        SkipSpace();
        if (!ElementAt(doc.root)) {
            return false;
        }
        SkipSpace();
        if (p_ != s_.size()) {
            return Fail("content after the root element");
        }
        return true;
    }

    std::string error;

private:
    // Returns false so that a caller can report and leave in one statement. The offset is the
    // cursor's, so an error from Unescape points to the start of the text run or to the opening
    // quote, not to the bad character.
    bool Fail(const char* what) {
        error = std::string(what) + " at byte " + std::to_string(p_);
        return false;
    }

    void SkipSpace() {
        while (p_ < s_.size() && std::strchr(" \t\r\n", s_[p_]) != nullptr) {
            ++p_;
        }
    }

    bool NameAt(std::string& name) {
        std::size_t start = p_;
        // The cast matters: isalnum is undefined for the negative values a plain char can give for
        // bytes above 127.
        while (p_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[p_])) || std::strchr("_-.:", s_[p_]))) {
            ++p_;
        }
        if (p_ == start) {
            return Fail("name expected");
        }
        name = s_.substr(start, p_ - start);
        return true;
    }

    // Handles the five named entities; a numeric reference such as &#65; fails as unknown. On
    // failure, out keeps what was converted so far.
    bool Unescape(const std::string& raw, std::string& out) {
        out.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '<') {
                return Fail("'<' in character data");
            }
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            std::size_t semi = raw.find(';', i);
            if (semi == std::string::npos) {
                return Fail("unterminated entity");
            }
            std::string ent = raw.substr(i + 1, semi - i - 1);
            if (ent == "amp") out += '&';
            else if (ent == "lt") out += '<';
            else if (ent == "gt") out += '>';
            else if (ent == "quot") out += '"';
            else if (ent == "apos") out += '\'';
            else return Fail("unknown entity");
            // Continues after the semicolon: in "a&lt;b" the '&' is at 1 and the ';' at 4, so the
            // next character read is 'b'.
            i = semi;
        }
        return true;
    }

    // Expects the cursor on '<' and leaves it just past the element's last '>'. Nesting in the
    // text becomes depth of recursion.
    bool ElementAt(Element& e) {
        if (p_ >= s_.size() || s_[p_] != '<') {
            return Fail("'<' expected");
        }
        ++p_;
        if (!NameAt(e.name)) {
            return false;
        }
        for (;;) {
            std::size_t before = p_;
            SkipSpace();
            if (p_ >= s_.size()) {
                return Fail("unterminated start tag");
            }
            if (s_[p_] == '/' || s_[p_] == '>') {
                break;
            }
            // No movement since the name or the last value means no white space, so a="1"b="2" is
            // refused.
            if (p_ == before) {
                return Fail("space expected before an attribute");
            }
            std::string key, value;
            if (!NameAt(key)) {
                return false;
            }
            SkipSpace();
            if (p_ >= s_.size() || s_[p_] != '=') {
                return Fail("'=' expected");
            }
            ++p_;
            SkipSpace();
            char quote = p_ < s_.size() ? s_[p_] : '\0';
            if (quote != '"' && quote != '\'') {
                return Fail("quoted value expected");
            }
            // Looks for the same kind of quote, so the other kind may stand inside the value.
            std::size_t end = s_.find(quote, p_ + 1);
            if (end == std::string::npos) {
                return Fail("unterminated attribute value");
            }
            if (!Unescape(s_.substr(p_ + 1, end - p_ - 1), value)) {
                return false;
            }
            if (e.Attribute(key) != nullptr) {
                return Fail("repeated attribute");
            }
            e.attributes.emplace_back(key, value);
            p_ = end + 1;
        }
        if (s_[p_] == '/') {
            if (p_ + 1 >= s_.size() || s_[p_ + 1] != '>') {
                return Fail("'/>' expected");
            }
            p_ += 2;
            return true;
        }
        ++p_;
        for (;;) {
            std::size_t lt = s_.find('<', p_);
            if (lt == std::string::npos) {
                return Fail("unterminated element");
            }
            std::string chars;
            if (!Unescape(s_.substr(p_, lt - p_), chars)) {
                return false;
            }
            // Text on both sides of a child is joined: <a>x<b/>y</a> gives "xy".
            e.text += chars;
            p_ = lt;
            if (s_.compare(p_, 2, "</") == 0) {
                p_ += 2;
                std::string closing;
                if (!NameAt(closing)) {
                    return false;
                }
                if (closing != e.name) {
                    return Fail("mismatched end tag");
                }
                SkipSpace();
                if (p_ >= s_.size() || s_[p_] != '>') {
                    return Fail("'>' expected");
                }
                ++p_;
                return true;
            }
            e.children.emplace_back();
            // The child is filled in place. The recursion grows the child's own lists, not this
            // one, so the reference stays valid.
            if (!ElementAt(e.children.back())) {
                return false;
            }
        }
    }

    // A reference, so the text must outlive the Reader.
    const std::string& s_;
    std::size_t p_ = 0;
};

}  // namespace

// After a failure doc holds whatever was read up to that point. On success error is left as it
// was.
bool Parse(const std::string& text, Document& doc, std::string& error) {
    Reader r(text);
    doc = Document();
    if (!r.Document(doc)) {
        error = r.error;
        return false;
    }
    return true;
}

}  // namespace minixml
