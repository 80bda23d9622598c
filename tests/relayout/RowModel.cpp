#include "RowModel.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <memory>
#include <regex>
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
const std::regex kFit(R"(^fit (\d+|K) margin (-?\d+)$)");
const std::regex kForEach(R"(^for each K of \(((?:\d+, )*\d+)\): (.*)$)");
const std::regex kIdList(R"(^(?:\d+|K)(, \d+)*$)");
// "A when P, otherwise B": one of two steps. "W(20, 2)": a shared step
// written with its amounts in brackets. "the browse group": a named step
// group without amounts.
const std::regex kWhenOtherwise(R"(^(.*) when (.*), otherwise (.*)$)");
const std::regex kSharedCall(R"(^([A-Za-z]\w*)\((-?\d+), (-?\d+)\)$)");
const std::regex kNamedGroup(R"(^the [\w-]+ group$)");
// "if P, step, else step": one of two steps, inside a branch.
const std::regex kStepChoice(R"(^if ([^:,]+), (.+), else (.+)$)");

// A row worked out once into the actions it takes, in order. The conditions
// stay phrases: they are asked of the model when the row is applied.
struct Action {
    // CloseIf: a lowercase "then" ends the choice whose condition holds
    // ("if P: a; then b"), not an Otherwise branch ("Otherwise: a; then b").
    enum Kind { If, Otherwise, ThenAll, PlainSentence, Step, ForEach, StepChoice, CloseIf } kind = Step;
    std::string condition;  // If; a step's "if P, else" choice
    bool negate = false;    // If: "unless P"
    bool nested = false;    // If: "then, if P" opens a choice inside the current branch

    static Action Of(Kind kind, std::string condition = std::string()) {
        Action a;
        a.kind = kind;
        a.condition = std::move(condition);
        return a;
    }
    // Step
    enum StepKind { Grow, Move, GrowDialog, DropWidth, Fit, Shared, Choice } step = Grow;
    std::vector<int> ids;   // -1 stands for K
    int a = 0, b = 0, c = 0, d = 0;
    std::string shared;
    // ForEach: the steps on K; StepChoice: the step if, the step else;
    // a Choice step: the step when, the step otherwise.
    std::vector<Action> body;
};

bool ParseStep(const std::string& clause, Action& act);

bool ParseChoice(const std::string& clause, Action& act) {
    std::smatch m;
    if (!std::regex_match(clause, m, kWhenOtherwise)) return false;
    act.kind = Action::Step;
    act.step = Action::Choice;
    act.condition = m[2];
    act.body.resize(2);
    return ParseStep(m[1], act.body[0]) && ParseStep(m[3], act.body[1]);
}

bool ParseStep(const std::string& clause, Action& act) {
    std::smatch m;
    act.kind = Action::Step;
    if (std::regex_match(clause, m, kDropWidth)) {
        act.step = Action::DropWidth;
        act.ids = {std::stoi(m[1])};
        act.a = std::stoi(m[2]);
        return true;
    }
    if (std::regex_match(clause, m, kSharedCall)) {
        act.step = Action::Shared;
        act.shared = m[1];
        act.a = std::stoi(m[2]);
        act.b = std::stoi(m[3]);
        return true;
    }
    if (std::regex_match(clause, m, kNamedGroup)) {
        act.step = Action::Shared;
        act.shared = clause;
        return true;
    }
    if (std::regex_match(clause, m, kFit)) {
        act.step = Action::Fit;
        act.ids = {m[1] == "K" ? -1 : std::stoi(m[1])};
        act.a = std::stoi(m[2]);
        return true;
    }
    if (!std::regex_match(clause, m, kAmounts)) {
        ADD_FAILURE() << "unknown step: " << clause;
        return false;
    }
    act.a = act.c = std::stoi(m[2]);
    act.b = act.d = std::stoi(m[3]);
    if (m[4].matched) {
        act.condition = m[4];
        act.c = std::stoi(m[5]);
        act.d = std::stoi(m[6]);
    }
    const std::string what = m[1];
    if (what == "grow dialog") {
        act.step = Action::GrowDialog;
        return true;
    }
    const bool grow = StartsWith(what, "grow ");
    const bool move = StartsWith(what, "move ");
    const std::string list = what.size() > 5 ? what.substr(5) : std::string();
    if ((grow || move) && std::regex_match(list, kIdList)) {
        act.step = grow ? Action::Grow : Action::Move;
        for (const std::string& part : Split(list, ", ")) act.ids.push_back(part == "K" ? -1 : std::stoi(part));
        return true;
    }
    act.step = Action::Shared;
    act.shared = what;
    return true;
}

bool NamesK(const std::string& clause) { return clause.find(" K ") != std::string::npos || StartsWith(clause, "fit K"); }

std::vector<Action> Compile(const std::string& row) {
    std::vector<Action> out;
    for (const std::string& rawSentence : Split(row, ". ")) {
        const std::string sentence = Trim(rawSentence);
        bool sentenceStart = true;
        long forEach = -1;  // index in `out` of an open "for each K"
        for (std::string clause : Split(sentence, "; ")) {
            clause = Trim(clause);
            bool prefixed = false;
            bool nestNext = false;  // after "then, ": an "if" opens inside the current branch
            for (;; prefixed = true) {
                if (StartsWith(clause, "Then in every case: ") || StartsWith(clause, "then in every case: ")) {
                    out.push_back(Action::Of(Action::ThenAll));
                    clause = clause.substr(20);
                } else if (StartsWith(clause, "then, ") || StartsWith(clause, "then ")) {
                    // A lowercase "then" ends an open "for each K" if there is
                    // one, else the choice whose condition holds.
                    const bool comma = StartsWith(clause, "then, ");
                    if (forEach < 0) out.push_back(Action::Of(Action::CloseIf));
                    nestNext = comma;
                    clause = clause.substr(comma ? 6 : 5);
                    forEach = -1;
                    continue;
                } else if (StartsWith(clause, "unless ")) {
                    const std::size_t colon = clause.find(": ");
                    if (colon == std::string::npos) {
                        ADD_FAILURE() << "no colon after condition: " << clause;
                        return out;
                    }
                    Action act = Action::Of(Action::If, clause.substr(7, colon - 7));
                    act.negate = true;
                    act.nested = nestNext;
                    out.push_back(act);
                    clause = clause.substr(colon + 2);
                } else if (StartsWith(clause, "Then, if ")) {
                    const std::size_t colon = clause.find(": ");
                    out.push_back(Action::Of(Action::If, clause.substr(9, colon - 9)));
                    clause = clause.substr(colon + 2);
                } else if (StartsWith(clause, "Then: ")) {
                    out.push_back(Action::Of(Action::ThenAll));
                    clause = clause.substr(6);
                } else if (StartsWith(clause, "Otherwise: ")) {
                    out.push_back(Action::Of(Action::Otherwise));
                    clause = clause.substr(11);
                } else if ((StartsWith(clause, "if ") || StartsWith(clause, "If ")) &&
                           !std::regex_match(clause, kStepChoice)) {
                    const std::size_t colon = clause.find(": ");
                    if (colon == std::string::npos) {
                        ADD_FAILURE() << "no colon after condition: " << clause;
                        return out;
                    }
                    Action act = Action::Of(Action::If, clause.substr(3, colon - 3));
                    act.nested = nestNext;
                    out.push_back(act);
                    clause = clause.substr(colon + 2);
                } else {
                    if (sentenceStart && !prefixed) {
                        out.push_back(Action::Of(Action::PlainSentence));  // a plain sentence after a choice runs in every case
                    }
                    break;
                }
                forEach = -1;
                nestNext = false;
            }
            sentenceStart = false;
            if (clause.empty()) continue;
            std::smatch m;
            if (std::regex_match(clause, m, kForEach)) {
                Action each = Action::Of(Action::ForEach);
                each.ids = Ids(m[1]);
                out.push_back(each);
                forEach = static_cast<long>(out.size()) - 1;
                clause = m[2];
            } else if (forEach >= 0 && !NamesK(clause)) {
                forEach = -1;
            }
            if (std::regex_match(clause, m, kStepChoice)) {
                Action choice = Action::Of(Action::StepChoice, m[1]);
                choice.body.resize(2);
                if (!ParseStep(m[2], choice.body[0]) || !ParseStep(m[3], choice.body[1])) continue;
                out.push_back(choice);
                continue;
            }
            Action act = Action::Of(Action::Step);
            if (!ParseChoice(clause, act) && !ParseStep(clause, act)) continue;
            (forEach >= 0 ? out[static_cast<std::size_t>(forEach)].body : out).push_back(act);
        }
    }
    return out;
}

const std::vector<Action>& Compiled(const std::string& row) {
    static std::map<std::string, std::unique_ptr<std::vector<Action>>> cache;
    auto& slot = cache[row];
    if (!slot) slot = std::make_unique<std::vector<Action>>(Compile(row));
    return *slot;
}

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

namespace {

struct Runner {
    const Model& model;
    Geometry& g;

    void Step(const Action& act, int each) {
        if (act.step == Action::Choice) {
            Step(act.body[model.Holds(act.condition) ? 0 : 1], each);
            return;
        }
        int a = act.a, b = act.b;
        if (!act.condition.empty() && !model.Holds(act.condition)) {
            a = act.c;
            b = act.d;
        }
        switch (act.step) {
            case Action::GrowDialog:
                g.dialog.right += a;
                g.dialog.bottom += b;
                return;
            case Action::DropWidth: g.dropWidth[act.ids[0]] = a; return;
            case Action::Fit: {
                const int id = act.ids[0] < 0 ? each : act.ids[0];
                auto it = g.controls.find(id);
                if (it == g.controls.end()) return;
                const int textWidth = model.textWidth ? model.textWidth(id) : 0;
                it->second.right = it->second.left + (textWidth * 3) / 4 + a;
                return;
            }
            case Action::Choice: return;
            case Action::Shared: {
                auto shared = model.sharedSteps.find(act.shared);
                if (shared == model.sharedSteps.end()) {
                    ADD_FAILURE() << "unknown step: " << act.shared;
                    return;
                }
                shared->second(a, b, g);
                return;
            }
            case Action::Grow:
            case Action::Move:
                for (int raw : act.ids) {
                    const int id = raw < 0 ? each : raw;
                    auto it = g.controls.find(id);
                    if (it == g.controls.end()) continue;  // a control the dialog lacks
                    RECT& r = it->second;
                    if (act.step == Action::Move) {
                        r.left += a;
                        r.top += b;
                    }
                    r.right += a;
                    r.bottom += b;
                }
                return;
        }
    }

    // The open choices, outermost first: each a condition's value and
    // whether its Otherwise branch is running. A plain "if" replaces them
    // all; "then, if" opens one inside the current branch.
    struct Choice {
        bool cond;
        bool otherwise;
    };

    void Run(const std::vector<Action>& actions) {
        std::vector<Choice> open;
        for (const Action& act : actions) {
            switch (act.kind) {
                case Action::If:
                    if (!act.nested) open.clear();
                    open.push_back({model.Holds(act.condition) != act.negate, false});
                    break;
                case Action::Otherwise:
                    if (open.empty()) open.push_back({false, false});
                    open.back().otherwise = true;
                    break;
                case Action::CloseIf:
                    if (!open.empty() && !open.back().otherwise) open.pop_back();
                    break;
                case Action::ThenAll:
                case Action::PlainSentence: open.clear(); break;
                case Action::Step:
                case Action::ForEach:
                case Action::StepChoice: {
                    bool runs = true;
                    for (const Choice& c : open) runs = runs && c.cond != c.otherwise;
                    if (!runs) break;
                    if (act.kind == Action::Step) {
                        Step(act, 0);
                    } else if (act.kind == Action::StepChoice) {
                        Step(act.body[model.Holds(act.condition) ? 0 : 1], 0);
                    } else {
                        for (int id : act.ids) {
                            for (const Action& inner : act.body) Step(inner, id);
                        }
                    }
                    break;
                }
            }
        }
    }
};

}  // namespace

void Model::Apply(const std::string& row, Geometry& g) const {
    // A row that starts "whole code N: ..." lists alternatives, "Whole code
    // M: ..." and "any other code with this low byte: ...": only the one of
    // the whole code runs, as a row of its own.
    static const std::regex alternative(R"((^|\. |; )(?:[Ww]hole code (\d+)|[Aa]ny other code with this low byte): )");
    if (StartsWith(row, "whole code ") || StartsWith(row, "Whole code ")) {
        std::string chosen, other;
        bool found = false;
        auto it = std::sregex_iterator(row.begin(), row.end(), alternative);
        for (const auto end = std::sregex_iterator(); it != end;) {
            const std::smatch m = *it;
            const auto from = m.position(0) + m.length(0);
            ++it;
            const auto to = it == end ? static_cast<std::ptrdiff_t>(row.size()) : it->position(0);
            const std::string text = row.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
            if (!m[2].matched) {
                other = text;
            } else if (!found && std::stoul(m[2]) == wholeCode) {
                chosen = text;
                found = true;
            }
        }
        Runner{*this, g}.Run(Compiled(found ? chosen : other));
        return;
    }
    Runner{*this, g}.Run(Compiled(row));
}

std::set<int> ControlIds(const std::string& row) {
    std::set<int> ids;
    static const std::regex step(
        R"((?:grow|move) ((?:\d+, )*\d+) by|drop width (\d+) to|fit (\d+) margin|for each K of \(((?:\d+, )*\d+)\))");
    for (std::sregex_iterator it(row.begin(), row.end(), step), end; it != end; ++it) {
        for (int group = 1; group <= 4; ++group) {
            if ((*it)[group].matched) {
                for (int id : Ids((*it)[group].str())) ids.insert(id);
            }
        }
    }
    return ids;
}

}  // namespace rowmodel
