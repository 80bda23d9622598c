// An independent model of what a layout row does, for checking the module.
//
// A row is written in words, as a layout table reads:
//   "grow 1508 by (-20, 0); if the OS flag is set: grow 1935, 1508 by (0, 2)"
// Apply() works the row out on a geometry (control rectangles in client
// coordinates, the dialog's window rectangle, combo-box drop widths), given
// the answer to every condition the row asks. A phrase the model does not
// know fails the running test.
//
// Inside a branch, "if P, move 5124 by (0, 51), else move 5123 by (0, -6)"
// runs one of two steps.
// Choices: "if P: ...", "unless P: ..." (the steps run when P fails),
// "Otherwise: ...", "Otherwise, if Q: ...", "Then: ..." / "Then in every
// case: ..." / "Then, if Q: ..."; a choice nested inside a branch stands in
// square brackets, "[if Q: ...; Otherwise: ...]". "the whole code is (not) N"
// is worked out by the model; "no steps" and "nothing" are rows without steps.
//
// It also reads "; then step" as the next step in the same branch, "step by
// (w, dy), where w is A without and B with the X, and C more for the whole
// code N" as one step of a computed width, "step by (a, b) for the whole
// code N, by (c, d) for any other code with this low byte" and "step by (a,
// b) if P; by (c, d) if Q; by (e, f) otherwise" as one step of chosen
// amounts, "Otherwise nothing", "if P, further: " as "if P: ", and the
// lowercase "otherwise: ", "then, if P: " and "then, in both cases: ".
// is worked out by the model; "no steps", "nothing" and "nothing more" are
// rows or branches without steps. Within a sentence, a lowercase "then" ends
// a "for each K" and stays in the branch. "drop width K to w if P, else to
// v" chooses the width.
//
// And: "then, in every case: " and "Then, for every French code: " as
// "Then: "; "whole code N: ... . Any other code with this low byte: ..." as a
// choice; "nothing more" as a branch without steps; a remark in brackets
// after a step, "(otherwise nothing, ...)" or "(also ...)", as no step; a
// named step with one amount, "widen (50)" (sharedSteps["widen"] with (50,
// 0)); "drop width K1, K2 to w" on each listed box.
// Also: "then in every case: " as "Then in every case: "; a row that starts
// "Whole code N: ..." as alternatives ("Whole code M: ...", "Any other code
// with this low byte: ..."), of which only the whole code's runs; "A when P,
// otherwise B" as one of two steps; "W(20, 2)" as the shared step "W" with
// two amounts; "the browse group" as the shared step of that name. With
// `thenEndsTheChoice`, a lowercase "then" ends an open "for each K", or else
// the choice whose condition holds (not an Otherwise branch: "Otherwise: a;
// then, unless P: b" opens a choice inside that branch).
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace rowmodel {

struct Geometry {
    std::map<int, RECT> controls;
    RECT dialog{};
    std::map<int, int> dropWidth;
};

// Answers a condition phrase ("the OS flag is set", "small screen", ...).
// "the whole code is N" and "P and Q" are worked out by the model itself via
// `wholeCode` and this function.
using Predicate = std::function<bool(const std::string& phrase)>;

// A shared step written as "NAME by (a, b)", such as "shift duplex group".
using SharedStep = std::function<void(int a, int b, Geometry& g)>;

struct Model {
    Predicate predicate;
    unsigned wholeCode = 0;
    std::map<std::string, SharedStep> sharedSteps;
    // The measured width of a control's text, for "fit K margin m" (the
    // control's new width is three quarters of it plus m).
    std::function<int(int id)> textWidth;
    // "if P: a; b; if Q: c": read the second, lowercase "if" as standing
    // inside the branch of P (c runs only when P and Q hold; Q is asked only
    // when P's branch runs) rather than as a new choice. Ends with the
    // sentence.
    bool ifInsideABranchNests = false;
    // How a lowercase "then" reads (see above).
    bool thenEndsTheChoice = false;

    void Apply(const std::string& row, Geometry& g) const;

    bool Holds(const std::string& phrase) const;
};

// Every control id a row's steps name.
std::set<int> ControlIds(const std::string& row);

}  // namespace rowmodel
