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

// MoveWindow takes a negative width or height as 0: a control shrunk past
// nothing keeps its left and top edges and no size, and a later step starts
// from there.
void KeepSizeAtLeastZero(RECT& r) {
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
}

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
const std::regex kDropWidth(R"(^drop width ((?:\d+, )*\d+) to (\d+)(?: if (.*), else to (\d+))?$)");
// A remark after a step: "grow 5247 by (12, 0) (otherwise nothing, also in the variant tables)".
const std::regex kRemark(R"( \((?:otherwise|also)[^)]*\)$)");
// A named step with one amount: "widen (50)".
const std::regex kNamedOne(R"(^([a-z][a-z ]*) \((-?\d+)\)$)");
const std::regex kFit(R"(^fit (\d+|K) margin (-?\d+)$)");
const std::regex kForEach(R"(^for each K of \(((?:\d+, )*\d+)\): (.*)$)");
const std::regex kIdList(R"(^(?:\d+|K)(, \d+)*$)");
// "if P, step, else step": one of two steps, inside a branch.
const std::regex kStepChoice(R"(^if ([^:,]+), (.+), else (.+)$)");
// "grow 1836 by (w, 3), where w is 10 without and 20 with the OS flag, and
// 40 more for the whole code 3082"
const std::regex kComputedWidth(
    R"(^(.*?) by \(w, (-?\d+)\), where w is (-?\d+) without and (-?\d+) with (.+?), and (-?\d+) more for (.+)$)");
// "grow 1835 by (15, 2) for the whole code 2070, by (10, 2) for any other
// code with this low byte"
const std::regex kForWholeCode(
    R"(^(.*?) by \((-?\d+), (-?\d+)\) for the whole code (\d+), by \((-?\d+), (-?\d+)\) for any other code with this low byte$)");
// "grow 5139 by (55, 0) if the variant-B flag is set; by (65, 0) if the
// variant-A flag is set; by (45, 0) otherwise": the first clause, then each
// further choice of amounts.
const std::regex kFirstChoice(R"(^(.*?) by \((-?\d+), (-?\d+)\) if (.+)$)");
const std::regex kFurtherChoice(R"(^by \((-?\d+), (-?\d+)\) (?:if (.+)|otherwise)$)");
// "W(20, 2) when the OS flag is set, otherwise grow 1519 by (5, 0)": one of
// two steps. "W(20, 2)": a shared step with its amounts in brackets. "the
// browse group": a named step group without amounts.
const std::regex kWhenOtherwise(R"(^(.*) when (.*), otherwise (.*)$)");
const std::regex kSharedCall(R"(^([A-Za-z]\w*)\((-?\d+), (-?\d+)\)$)");
const std::regex kNamedGroup(R"(^the [\w-]+ group$)");

// "the OS flag" as a condition phrase: "the OS flag is set"; "the whole code
// 3082": "the whole code is 3082".
std::string AsCondition(const std::string& what) {
    static const std::regex whole(R"(^the whole code (\d+)$)");
    std::smatch m;
    if (std::regex_match(what, m, whole)) return "the whole code is " + m[1].str();
    return what + " is set";
}

// A row worked out once into the actions it takes, in order. The conditions
// stay phrases: they are asked of the model when the row is applied.
struct Action {
    enum Kind {
        If, Otherwise, ThenAll, PlainSentence, Step, ForEach, StepChoice, ElseIf, Open, Close, IfInBranch, EndInBranch,
        CloseIf  // a lowercase "then" that ends the choice whose condition holds
    } kind = Step;
    std::string condition;  // If, ElseIf, StepChoice; a step's "if P, else" choice
    bool unless = false;    // If: "unless P", the branch runs when P fails

    static Action Of(Kind kind, std::string condition = std::string()) {
        Action a;
        a.kind = kind;
        a.condition = std::move(condition);
        return a;
    }
    // Step
    enum StepKind { Grow, Move, GrowDialog, DropWidth, Fit, Shared } step = Grow;
    std::vector<int> ids;   // -1 stands for K
    int a = 0, b = 0, c = 0, d = 0;
    // A computed width: a plus each amount whose condition holds.
    std::vector<std::pair<std::string, int>> terms;
    // Amounts chosen by the first condition that holds ("" for otherwise).
    struct Choice {
        std::string condition;
        int a, b;
    };
    std::vector<Choice> choices;
    std::string shared;
    std::vector<Action> body;  // ForEach: the steps on K; StepChoice: the step if, the step else
};

bool ParseStep(const std::string& clause, Action& act) {
    std::smatch m;
    act.kind = Action::Step;
    if (std::regex_match(clause, m, kDropWidth)) {
        act.step = Action::DropWidth;
        act.ids = Ids(m[1]);
        act.a = act.c = std::stoi(m[2]);
        if (m[3].matched) {
            act.condition = m[3];
            act.c = std::stoi(m[4]);
        }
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
    std::string what;
    if (std::regex_match(clause, m, kComputedWidth)) {
        what = m[1];
        act.a = act.c = std::stoi(m[3]);
        act.b = act.d = std::stoi(m[2]);
        act.terms.emplace_back(AsCondition(m[5]), std::stoi(m[4]) - std::stoi(m[3]));
        act.terms.emplace_back(AsCondition(m[7]), std::stoi(m[6]));
    } else if (std::regex_match(clause, m, kForWholeCode)) {
        what = m[1];
        act.a = std::stoi(m[2]);
        act.b = std::stoi(m[3]);
        act.condition = "the whole code is " + m[4].str();
        act.c = std::stoi(m[5]);
        act.d = std::stoi(m[6]);
    } else if (std::regex_match(clause, m, kAmounts)) {
        act.a = act.c = std::stoi(m[2]);
        act.b = act.d = std::stoi(m[3]);
        if (m[4].matched) {
            act.condition = m[4];
            act.c = std::stoi(m[5]);
            act.d = std::stoi(m[6]);
        }
        what = m[1];
    } else if (std::regex_match(clause, m, kFirstChoice)) {
        what = m[1];
        act.choices.push_back({m[4].str(), std::stoi(m[2]), std::stoi(m[3])});
    } else if (std::regex_match(clause, m, kNamedOne)) {
        act.step = Action::Shared;
        act.shared = m[1];
        act.a = act.c = std::stoi(m[2]);
        return true;
    } else {
        ADD_FAILURE() << "unknown step: " << clause;
        return false;
    }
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

std::vector<Action> Compile(const std::string& row, bool thenEndsTheChoice) {
    std::vector<Action> out;
    bool inOtherwise = false;  // the last choice word was Otherwise
    for (const std::string& rawSentence : Split(row, ". ")) {
        const std::string sentence = Trim(rawSentence);
        bool sentenceStart = true;
        bool branchOpen = false;  // this sentence opened an If or Otherwise branch (outside brackets)
        bool ifInBranch = false;  // and an if stands inside it
        long forEach = -1;  // index in `out` of an open "for each K"
        int opened = 0;     // choices opened inside an Otherwise branch, closed with the sentence
        for (std::string clause : Split(sentence, "; ")) {
            clause = Trim(clause);
            bool prefixed = false;
            for (;; prefixed = true) {
                for (const char* every : {"then, in every case: ", "Then, for every French code: "}) {
                    if (StartsWith(clause, every)) clause = "Then: " + clause.substr(std::string(every).size());
                }
                // "whole code N: ... . Any other code with this low byte: ..."
                if (StartsWith(clause, "whole code ")) clause = "if the whole code is " + clause.substr(11);
                if (StartsWith(clause, "Any other code with this low byte: ")) clause = "Otherwise: " + clause.substr(35);
                if (thenEndsTheChoice && (StartsWith(clause, "then, if ") || StartsWith(clause, "then, unless "))) {
                    // A choice after "then, ": inside an Otherwise branch it
                    // opens within it; else it follows the one before.
                    if (inOtherwise && forEach < 0) {
                        out.push_back(Action::Of(Action::Open));
                        ++opened;
                    }
                    const bool unless = StartsWith(clause, "then, unless ");
                    const std::size_t from = unless ? 13 : 9;
                    const std::size_t colon = clause.find(": ");
                    Action choice = Action::Of(Action::If, clause.substr(from, colon - from));
                    choice.unless = unless;
                    out.push_back(choice);
                    inOtherwise = false;
                    clause = clause.substr(colon + 2);
                } else if (StartsWith(clause, "then in every case: ")) {
                    out.push_back(Action::Of(Action::ThenAll));
                    inOtherwise = false;
                    clause = clause.substr(20);
                } else if (thenEndsTheChoice && StartsWith(clause, "then ")) {
                    // It ends an open "for each K", else the choice whose
                    // condition holds.
                    if (forEach < 0) out.push_back(Action::Of(Action::CloseIf));
                    clause = clause.substr(5);
                } else if (StartsWith(clause, "[")) {
                    // A choice nested inside a branch, up to the closing bracket.
                    out.push_back(Action::Of(Action::Open));
                    clause = Trim(clause.substr(1));
                    branchOpen = false;
                } else if (StartsWith(clause, "then ")) {
                    clause = clause.substr(5);  // ends a "for each", stays in the branch
                } else if (StartsWith(clause, "Then in every case: ")) {
                    out.push_back(Action::Of(Action::ThenAll));
                    clause = clause.substr(20);
                } else if (StartsWith(clause, "Otherwise, if ")) {
                    const std::size_t colon = clause.find(": ");
                    out.push_back(Action::Of(Action::ElseIf, clause.substr(14, colon - 14)));
                    clause = clause.substr(colon + 2);
                } else if (StartsWith(clause, "unless ")) {
                    const std::size_t colon = clause.find(": ");
                    Action unless = Action::Of(Action::If, clause.substr(7, colon - 7));
                    unless.unless = true;
                    out.push_back(unless);
                    clause = clause.substr(colon + 2);
                } else if (clause == "Otherwise nothing") {
                    out.push_back(Action::Of(Action::Otherwise));
                    clause.clear();
                } else if (StartsWith(clause, "then, in both cases: ")) {
                    out.push_back(Action::Of(Action::ThenAll));
                    clause = clause.substr(21);
                } else if (StartsWith(clause, "then ")) {
                    // "step; then step": the next step, in the same branch
                    clause = clause.substr(5);
                } else if (StartsWith(clause, "Then, if ") || StartsWith(clause, "then, if ")) {
                    const std::size_t colon = clause.find(": ");
                    out.push_back(Action::Of(Action::If, clause.substr(9, colon - 9)));
                    clause = clause.substr(colon + 2);
                    branchOpen = true;
                } else if (StartsWith(clause, "Then: ")) {
                    out.push_back(Action::Of(Action::ThenAll));
                    clause = clause.substr(6);
                    branchOpen = false;
                } else if (StartsWith(clause, "Otherwise: ") || StartsWith(clause, "otherwise: ")) {
                    out.push_back(Action::Of(Action::Otherwise));
                    inOtherwise = true;
                    clause = clause.substr(11);
                    branchOpen = true;
                } else if ((StartsWith(clause, "if ") || StartsWith(clause, "If ")) &&
                           !std::regex_match(clause, kStepChoice)) {
                    const std::size_t colon = clause.find(": ");
                    if (colon == std::string::npos) {
                        ADD_FAILURE() << "no colon after condition: " << clause;
                        return out;
                    }
                    std::string condition = clause.substr(3, colon - 3);
                    // "if P, further: steps": the steps add to those before
                    const std::string further = ", further";
                    if (condition.size() > further.size() &&
                        condition.compare(condition.size() - further.size(), further.size(), further) == 0) {
                        condition.erase(condition.size() - further.size());
                    }
                    // A lowercase "if" after an If or Otherwise of the same
                    // sentence stands inside that branch (ifInsideABranchNests).
                    const bool inBranch = branchOpen && !ifInBranch && !sentenceStart && StartsWith(clause, "if ");
                    out.push_back(Action::Of(inBranch ? Action::IfInBranch : Action::If, condition));
                    inOtherwise = false;
                    clause = clause.substr(colon + 2);
                    ifInBranch = ifInBranch || inBranch;
                    branchOpen = true;
                } else {
                    if (sentenceStart && !prefixed) {
                        out.push_back(Action::Of(Action::PlainSentence));  // a plain sentence after a choice runs in every case
                        inOtherwise = false;
                    }
                    break;
                }
                forEach = -1;
            }
            sentenceStart = false;
            int closes = 0;
            while (!clause.empty() && clause.back() == ']') {
                clause = Trim(clause.substr(0, clause.size() - 1));
                ++closes;
            }
            clause = std::regex_replace(clause, kRemark, "");
            if (clause == "no steps" || clause == "nothing" || clause == "nothing more") clause.clear();
            if (clause.empty()) {
                for (; closes > 0; --closes) out.push_back(Action::Of(Action::Close));
                continue;
            }
            std::smatch m;
            if (std::regex_match(clause, m, kFurtherChoice) && !out.empty() && !out.back().choices.empty()) {
                out.back().choices.push_back({m[3].matched ? m[3].str() : std::string(), std::stoi(m[1]), std::stoi(m[2])});
                for (; closes > 0; --closes) out.push_back(Action::Of(Action::Close));
                continue;
            }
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
                if (ParseStep(m[2], choice.body[0]) && ParseStep(m[3], choice.body[1])) out.push_back(choice);
            } else if (std::regex_match(clause, m, kWhenOtherwise)) {
                Action choice = Action::Of(Action::StepChoice, m[2]);
                choice.body.resize(2);
                if (ParseStep(m[1], choice.body[0]) && ParseStep(m[3], choice.body[1])) out.push_back(choice);
            } else {
                Action act = Action::Of(Action::Step);
                if (ParseStep(clause, act)) {
                    (forEach >= 0 ? out[static_cast<std::size_t>(forEach)].body : out).push_back(act);
                }
            }
            for (; closes > 0; --closes) out.push_back(Action::Of(Action::Close));
        }
        if (ifInBranch) out.push_back(Action::Of(Action::EndInBranch));
        for (; opened > 0; --opened) out.push_back(Action::Of(Action::Close));
    }
    return out;
}

const std::vector<Action>& Compiled(const std::string& row, bool thenEndsTheChoice) {
    static std::map<std::string, std::unique_ptr<std::vector<Action>>> cache;
    auto& slot = cache[(thenEndsTheChoice ? "1" : "0") + row];
    if (!slot) slot = std::make_unique<std::vector<Action>>(Compile(row, thenEndsTheChoice));
    return *slot;
}

}  // namespace

bool Model::Holds(const std::string& phrase) const {
    // One condition whose words hold an "and".
    static const std::string kLanguageOverride = "the language override is set and the strings language differs";
    if (phrase == kLanguageOverride) return predicate(phrase);
    const std::size_t and_ = phrase.find(" and ");
    if (and_ != std::string::npos) {
        return Holds(phrase.substr(0, and_)) && Holds(phrase.substr(and_ + 5));
    }
    std::smatch m;
    static const std::regex whole(R"(^the whole (?:language )?code is (not )?(\d+)$)");
    if (std::regex_match(phrase, m, whole)) {
        return (wholeCode == static_cast<unsigned>(std::stoul(m[2]))) != m[1].matched;
    }
    return predicate(phrase);
}

namespace {

struct Runner {
    const Model& model;
    Geometry& g;

    void Step(const Action& act, int each) {
        int a = act.a, b = act.b;
        if (!act.condition.empty() && !model.Holds(act.condition)) {
            a = act.c;
            b = act.d;
        }
        for (const auto& term : act.terms) {
            if (model.Holds(term.first)) a += term.second;
        }
        if (!act.choices.empty()) {
            a = b = 0;  // no choice holds and none is "otherwise": no movement
            for (const Action::Choice& choice : act.choices) {
                if (choice.condition.empty() || model.Holds(choice.condition)) {
                    a = choice.a;
                    b = choice.b;
                    break;
                }
            }
        }
        switch (act.step) {
            case Action::GrowDialog:
                g.dialog.right += a;
                g.dialog.bottom += b;
                KeepSizeAtLeastZero(g.dialog);
                return;
            case Action::DropWidth:
                for (int id : act.ids) g.dropWidth[id] = a;
                return;
            case Action::Fit: {
                const int id = act.ids[0] < 0 ? each : act.ids[0];
                auto it = g.controls.find(id);
                if (it == g.controls.end()) return;
                const int textWidth = model.textWidth ? model.textWidth(id) : 0;
                it->second.right = it->second.left + (textWidth * 3) / 4 + a;
                KeepSizeAtLeastZero(it->second);
                return;
            }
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
                    KeepSizeAtLeastZero(r);
                }
                return;
        }
    }

    void Run(const std::vector<Action>& actions) {
        // One level per choice nested in brackets; the outermost is the row.
        struct Level {
            bool inChoice = false;  // inside a branch (after if / Otherwise, before Then)
            bool runs = true;       // the branch the steps are in runs
            bool taken = false;     // a branch of this choice has run
            bool outer = true;      // the enclosing level ran where the bracket opened
            bool inBranch = false;  // opened by an if inside a branch, up to the sentence's end
            bool otherwise = false; // the branch is an Otherwise
        };
        std::vector<Level> levels(1);
        auto running = [&levels]() {
            const Level& l = levels.back();
            return l.outer && (!l.inChoice || l.runs);
        };
        for (const Action& act : actions) {
            Level& level = levels.back();
            switch (act.kind) {
                case Action::IfInBranch:
                    if (model.ifInsideABranchNests) {
                        Level inner;
                        inner.outer = running();
                        inner.inBranch = true;
                        inner.inChoice = true;
                        inner.runs = inner.outer && model.Holds(act.condition);  // asked only where it stands
                        levels.push_back(inner);
                        break;
                    }
                    [[fallthrough]];
                case Action::If:
                    level.inChoice = true;
                    level.otherwise = false;
                    level.runs = level.outer && (model.Holds(act.condition) != act.unless);
                    level.taken = level.runs;
                    break;
                case Action::ElseIf:
                    level.runs = !level.taken && level.outer && model.Holds(act.condition);
                    level.taken = level.taken || level.runs;
                    break;
                case Action::Otherwise:
                    level.runs = !level.taken;
                    level.taken = true;
                    level.otherwise = true;
                    break;
                case Action::CloseIf:
                    if (level.inChoice && !level.otherwise) level.inChoice = false;
                    break;
                case Action::ThenAll:
                case Action::PlainSentence: level.inChoice = false; break;
                case Action::Open: {
                    Level inner;
                    inner.outer = running();
                    levels.push_back(inner);
                    break;
                }
                case Action::Close:
                    if (levels.size() > 1) levels.pop_back();
                    break;
                case Action::EndInBranch:
                    if (levels.size() > 1 && levels.back().inBranch) levels.pop_back();
                    break;
                case Action::Step:
                case Action::ForEach:
                case Action::StepChoice: {
                    if (!running()) break;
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
    // A row that starts "Whole code N: ..." lists alternatives, "Whole code
    // M: ..." and "Any other code with this low byte: ...": only the one of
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
        Runner{*this, g}.Run(Compiled(found ? chosen : other, thenEndsTheChoice));
        return;
    }
    Runner{*this, g}.Run(Compiled(row, thenEndsTheChoice));
}

std::set<int> ControlIds(const std::string& row) {
    std::set<int> ids;
    static const std::regex step(
        R"((?:grow|move) ((?:\d+, )*\d+) by|drop width ((?:\d+, )*\d+) to|fit (\d+) margin|for each K of \(((?:\d+, )*\d+)\))");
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
