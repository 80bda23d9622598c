// Writes out an abbreviation that a layout table uses in the steps it stands for,
// so that the row model reads plain steps:
//
//   "boxes (3, -2; 3, 2, 2, 1)" with the definition
//   "move 5291 by (dx, a); grow 5291 by (g, 0); ..." and the names
//   {"dx", "g", "a", "b", "c", "d"} gives "move 5291 by (3, 3); grow ...".
//
// An abbreviation is written "NAME (v1, v2; v3, ...)" or "NAME by v".
#pragma once

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace abbreviation {

inline std::string Expand(const std::string& row, const std::string& name, const std::vector<std::string>& params,
                          const std::string& definition) {
    const std::regex use(name + R"( (?:\(([-0-9, ;]*)\)|by (-?\d+)))");
    static const std::regex number(R"(-?\d+)");
    static const std::regex word(R"(\b[a-z]+\b)");
    std::string out, rest = row;
    std::smatch m;
    while (std::regex_search(rest, m, use)) {
        const std::string args = m[1].matched ? m[1].str() : m[2].str();
        std::map<std::string, std::string> values;
        std::size_t i = 0;
        for (std::sregex_iterator it(args.begin(), args.end(), number), end; it != end && i < params.size(); ++it) {
            values[params[i++]] = it->str();
        }
        std::string steps, def = definition;
        std::smatch n;
        while (std::regex_search(def, n, word)) {
            auto v = values.find(n.str());
            steps += n.prefix().str() + (v != values.end() ? v->second : n.str());
            def = n.suffix();
        }
        out += m.prefix().str() + steps + def;
        rest = m.suffix();
    }
    return out + rest;
}

}  // namespace abbreviation
