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

    void Apply(const std::string& row, Geometry& g) const;

    bool Holds(const std::string& phrase) const;
};

// Every control id a row's steps name.
std::set<int> ControlIds(const std::string& row);

}  // namespace rowmodel
