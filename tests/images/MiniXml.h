// A small, strict XML reader for the layout tests: elements, double- or
// single-quoted attributes, character data and the five predefined entities.
// No DTDs, comments or processing instructions other than the declaration.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace minixml {

struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::vector<Element> children;
    std::string text;  // character data directly inside, concatenated

    const std::string* Attribute(const std::string& key) const;
    std::vector<std::string> ChildNames() const;
};

struct Document {
    std::string declaration;  // everything between "<?xml" and "?>"
    Element root;
};

// Parses UTF-8 text without a byte-order mark. Returns false and sets error
// (with the byte offset) when the text is not well-formed.
bool Parse(const std::string& text, Document& doc, std::string& error);

}  // namespace minixml
