#include "RowModel.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

namespace rowmodel {
namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(" .");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + sep.size();
    }
}

std::vector<int> Ids(const std::string& list) {
    std::vector<int> ids;
    for (const std::string& part : Split(list, ", ")) {
        ids.push_back(std::stoi(part));
    }
    return ids;
}

const std::regex kAmounts(R"(^(.*?) by \((-?\d+), (-?\d+)\)(?: if (.*), else by \((-?\d+), (-?\d+)\))?$)");
const std::regex kDropWidth(R"(^drop width (\d+) to (\d+)$)");
const std::regex kIdList(R"(^\d+(, \d+)*$)");

// Splits "if P: rest" style prefixes off a clause.
struct Clause {
    enum Kind { Step, If, Otherwise, Then } kind;
    std::string condition;
    std::string rest;
};

}  // namespace

bool Model::Holds(const std::string& phrase) const {
    const std::size_t and_ = phrase.find(" and ");
    if (and_ != std::string::npos) {
        return Holds(phrase.substr(0, and_)) && Holds(phrase.substr(and_ + 5));
    }
    std::smatch m;
    static const std::regex whole(R"(^the whole (?:language )?code is (\d+)$)");
    if (std::regex_match(phrase, m, whole)) {
        return wholeCode == static_cast<unsigned>(std::stoul(m[1]));
    }
    return predicate(phrase);
}

void Model::Apply(const std::string& row, Geometry& g) const {
    enum Mode { All, IfBranch, ElseBranch } mode = All;
    bool cond = false;
    for (const std::string& rawSentence : Split(row, ". ")) {
        const std::string sentence = Trim(rawSentence);
        bool sentenceStart = true;
        for (std::string clause : Split(sentence, "; ")) {
            clause = Trim(clause);
            // Prefixes, possibly several ("Then, if P: step").
            bool prefixed = false;
            for (;; prefixed = true) {
                if (StartsWith(clause, "Then, if ")) {
                    const std::size_t colon = clause.find(": ");
                    mode = IfBranch;
                    cond = Holds(clause.substr(9, colon - 9));
                    clause = clause.substr(colon + 2);
                } else if (StartsWith(clause, "Then: ")) {
                    mode = All;
                    clause = clause.substr(6);
                } else if (StartsWith(clause, "Otherwise: ")) {
                    mode = ElseBranch;
                    clause = clause.substr(11);
                } else if (StartsWith(clause, "if ") || StartsWith(clause, "If ")) {
                    const std::size_t colon = clause.find(": ");
                    if (colon == std::string::npos) {
                        ADD_FAILURE() << "no colon after condition: " << clause;
                        return;
                    }
                    mode = IfBranch;
                    cond = Holds(clause.substr(3, colon - 3));
                    clause = clause.substr(colon + 2);
                } else {
                    if (sentenceStart && !prefixed) {
                        mode = All;  // a plain sentence after a choice runs in every case
                    }
                    break;
                }
            }
            sentenceStart = false;
            const bool runs = mode == All || (mode == IfBranch && cond) || (mode == ElseBranch && !cond);
            if (!runs || clause.empty()) {
                continue;
            }
            std::smatch m;
            if (std::regex_match(clause, m, kDropWidth)) {
                g.dropWidth[std::stoi(m[1])] = std::stoi(m[2]);
                continue;
            }
            if (!std::regex_match(clause, m, kAmounts)) {
                ADD_FAILURE() << "unknown step: " << clause;
                continue;
            }
            int a = std::stoi(m[2]), b = std::stoi(m[3]);
            if (m[4].matched && !Holds(m[4])) {
                a = std::stoi(m[5]);
                b = std::stoi(m[6]);
            }
            const std::string what = m[1];
            if (what == "grow dialog") {
                g.dialog.right += a;
                g.dialog.bottom += b;
                continue;
            }
            const bool grow = StartsWith(what, "grow ");
            const bool move = StartsWith(what, "move ");
            const std::string list = what.substr(5);
            if ((grow || move) && std::regex_match(list, kIdList)) {
                for (int id : Ids(list)) {
                    auto it = g.controls.find(id);
                    if (it == g.controls.end()) continue;  // a control the dialog lacks
                    RECT& r = it->second;
                    if (move) {
                        r.left += a;
                        r.top += b;
                    }
                    r.right += a;
                    r.bottom += b;
                }
                continue;
            }
            auto shared = sharedSteps.find(what);
            if (shared == sharedSteps.end()) {
                ADD_FAILURE() << "unknown step: " << clause;
                continue;
            }
            shared->second(a, b, g);
        }
    }
}

std::set<int> ControlIds(const std::string& row) {
    std::set<int> ids;
    static const std::regex step(R"((?:grow|move) ((?:\d+, )*\d+) by|drop width (\d+) to)");
    for (std::sregex_iterator it(row.begin(), row.end(), step), end; it != end; ++it) {
        const std::string list = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        for (int id : Ids(list)) ids.insert(id);
    }
    return ids;
}

}  // namespace rowmodel
