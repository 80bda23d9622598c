/*
 * Works out a row written as differences from a base row and applies it to a geometry. Whole-row
 * phrases are settled first and return at once. Otherwise the text is split into entries, each
 * parsed into per-control totals under the current condition, and only then is the base row
 * applied and the named controls overwritten. Parsing must finish first because an entry may
 * switch off the base row's override step.
 */
#include "ChangesModel.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <vector>

namespace rowmodel {
namespace {

// The separator must not be empty, or the search would never advance. Text without a separator
// comes back as a single part.
std::vector<std::string> SplitOn(const std::string& s, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + sep.size();
    }
}

std::vector<int> IdList(const std::string& list) {
    std::vector<int> ids;
    for (const std::string& part : SplitOn(list, ", ")) ids.push_back(std::stoi(part));
    return ids;
}

// All zero by default, which is what a "leave ... unchanged" entry relies on: the control returns
// to its starting rectangle whatever the base row did.
struct Totals {
    int mx = 0, my = 0, gx = 0, gy = 0;
};

// The base row as the variant tables take it: without the language-override
// step when the variant row says so.
Model WithoutOverride(const Model& model) {
    Model m = model;
    // Captures the model by value, so the new predicate stays valid on its own and passes the
    // other phrases to the original one.
    m.predicate = [model](const std::string& phrase) {
        if (phrase == "the language override is set and the strings language differs") return false;
        return model.predicate(phrase);
    };
    return m;
}

}  // namespace

void ApplyChanges(const Model& model, const std::string& changes, const std::string& base, const std::string& fallback,
                  Geometry& g) {
    if (changes == "no row: nothing changes") return;
    if (changes == "no row: the fallback row") {
        model.Apply(fallback, g);
        return;
    }
    if (changes == "as the default row") {
        model.Apply(base, g);
        return;
    }
    if (changes == "the default row without its override step") {
        WithoutOverride(model).Apply(base, g);
        return;
    }

    static const std::regex moveAndGrow(
        R"(^move ((?:\d+, )*\d+) by \((-?\d+), (-?\d+)\) and grow (?:it|them) by \((-?\d+), (-?\d+)\)$)");
    static const std::regex one(R"(^(grow|move) ((?:\d+, )*\d+) by \((-?\d+), (-?\d+)\)$)");
    static const std::regex leave(R"(^leave ((?:\d+, )*\d+) unchanged$)");

    bool dropOverride = false;
    std::map<int, Totals> named;
    // The mode carries over from entry to entry: after "then, if ...", entries belong to that
    // branch until "otherwise: " switches it.
    enum { Both, IfBranch, ElseBranch } mode = Both;
    bool cond = false;
    for (std::string entry : SplitOn(changes, "; ")) {
        if (entry.rfind("then, if ", 0) == 0) {
            const std::size_t colon = entry.find(": ");
            // 9 is the length of "then, if ", so the condition is the text from there up to the
            // colon.
            cond = model.Holds(entry.substr(9, colon - 9));
            mode = IfBranch;
            entry = entry.substr(colon + 2);
        } else if (entry.rfind("otherwise: ", 0) == 0) {
            mode = ElseBranch;
            entry = entry.substr(11);
        }
        const bool runs = mode == Both || (mode == IfBranch && cond) || (mode == ElseBranch && !cond);
        std::smatch m;
        std::vector<int> ids;
        Totals t;
        if (entry == "no override step") {
            dropOverride = true;
            continue;
        } else if (std::regex_match(entry, m, moveAndGrow)) {
            ids = IdList(m[1]);
            t = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
        } else if (std::regex_match(entry, m, one)) {
            ids = IdList(m[2]);
            const int a = std::stoi(m[3]), b = std::stoi(m[4]);
            t = m[1] == "move" ? Totals{a, b, 0, 0} : Totals{0, 0, a, b};
        } else if (std::regex_match(entry, m, leave)) {
            ids = IdList(m[1]);
        } else {
            ADD_FAILURE() << "unknown change: " << entry;
            continue;
        }
        // Skipped only after parsing, so a misspelt entry fails the test even in a branch that
        // does not run.
        if (!runs) continue;
        for (int id : ids) {
            // A second mention would make the totals ambiguous, so it is reported and the first
            // one stands.
            if (!named.emplace(id, t).second) ADD_FAILURE() << "control " << id << " named twice in: " << changes;
        }
    }

    // Named totals count from where the controls stood before the base row, so that state is saved
    // before the row changes it.
    const Geometry start = g;
    (dropOverride ? WithoutOverride(model) : model).Apply(base, g);
    for (const auto& [id, t] : named) {
        auto it = g.controls.find(id);
        if (it == g.controls.end()) continue;  // a control the dialog lacks
        RECT r = start.controls.at(id);
        r.left += t.mx;
        r.top += t.my;
        // The right and bottom edges take both move and growth: moving by (0, 15) and growing by
        // (0, 15) shifts the top by 15 and the bottom by 30.
        r.right += t.mx + t.gx;
        r.bottom += t.my + t.gy;
        it->second = r;
    }
}

}  // namespace rowmodel
