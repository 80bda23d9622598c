// How the row model reads the phrases of the colour, ICM, watermark, custom
// colour and print-quality rows: the scope of a lowercase "then", "then in
// every case", "unless", whole-code alternatives, one of two steps, and
// shared steps and step groups. Each case works a row out on two controls
// and compares their right edges.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "RowModel.h"

namespace {

struct Case {
    const char* row;
    bool p, q;           // the answers to "P" and "Q"
    unsigned wholeCode;
    int right1, right2;  // the right edges of controls 1 and 2 after the row (both start at 0)
};

const Case kCases[] = {
    // A lowercase "then" ends the choice whose condition holds...
    {"if P: grow 1 by (1, 0); then grow 1 by (10, 0)", false, false, 9, 10, 0},
    {"if P: grow 1 by (1, 0); then, if Q: grow 1 by (10, 0)", false, true, 9, 10, 0},
    {"if P: grow 1 by (1, 0); then, if Q: grow 1 by (10, 0)", true, false, 9, 1, 0},
    // ...or an open "for each K", and then the choice goes on.
    {"if P: for each K of (1, 2): grow K by (1, 0); then grow 1 by (10, 0)", false, false, 9, 0, 0},
    {"if P: for each K of (1, 2): grow K by (1, 0); then grow 1 by (10, 0)", true, false, 9, 11, 1},
    {"if P: for each K of (1, 2): grow K by (1, 0); then grow 2 by (10, 0). Otherwise: grow 1 by (100, 0)", false, false, 9,
     100, 0},
    // It does not end an Otherwise branch: a choice after it opens inside.
    {"if P: grow 1 by (1, 0). Otherwise: grow 1 by (2, 0); then, unless Q: grow 2 by (4, 0)", true, false, 9, 1, 0},
    {"if P: grow 1 by (1, 0). Otherwise: grow 1 by (2, 0); then, unless Q: grow 2 by (4, 0)", false, false, 9, 2, 4},
    {"if P: grow 1 by (1, 0). Otherwise: grow 1 by (2, 0); then, unless Q: grow 2 by (4, 0)", false, true, 9, 2, 0},
    // "then in every case" and "unless".
    {"if P: grow 1 by (1, 0). Then in every case: grow 1 by (10, 0)", false, false, 9, 10, 0},
    {"if P: grow 1 by (1, 0); then in every case: grow 2 by (10, 0)", false, false, 9, 0, 10},
    {"grow 1 by (30, 0); unless P: grow 1 by (-10, 0)", true, false, 9, 30, 0},
    {"grow 1 by (30, 0); unless P: grow 1 by (-10, 0)", false, false, 9, 20, 0},
    // Whole-code alternatives: only the list of the whole code runs.
    {"Whole code 3084: grow 1 by (1, 0). Whole code 2070: grow 1 by (2, 0). Any other code with this low byte: grow 1 by "
     "(4, 0).",
     false, false, 2070, 2, 0},
    {"Whole code 3084: grow 1 by (1, 0). Any other code with this low byte: grow 1 by (4, 0).", false, false, 12, 4, 0},
    {"whole code 1046: grow 1 by (45, 0); any other code with this low byte: grow 1 by (17, 0)", false, false, 1046, 45, 0},
    {"whole code 1046: grow 1 by (45, 0); any other code with this low byte: grow 1 by (17, 0)", false, false, 2070, 17, 0},
    // A choice inside a list ends with it; "then in every case" stays in it.
    {"Whole code 1046: if P: grow 1 by (1, 0). Otherwise: grow 1 by (2, 0). Then in every case: grow 2 by (4, 0). Any "
     "other code with this low byte: grow 2 by (8, 0).",
     false, false, 1046, 2, 4},
    {"Whole code 1046: if P: grow 1 by (1, 0). Otherwise: grow 1 by (2, 0). Then in every case: grow 2 by (4, 0). Any "
     "other code with this low byte: grow 2 by (8, 0).",
     false, false, 22, 0, 8},
    {"whole code 1046: grow 1 by (1, 0); if P: grow 2 by (2, 0). Any other code with this low byte: grow 1 by (4, 0)", true,
     false, 22, 4, 0},
    // One of two steps; shared steps with amounts in brackets; step groups.
    {"if Q: W(20, 2) when P, otherwise grow 1 by (5, 0)", true, true, 9, 20, 2},
    {"if Q: W(20, 2) when P, otherwise grow 1 by (5, 0)", false, true, 9, 5, 0},
    {"if Q: W(20, 2) when P, otherwise grow 1 by (5, 0)", true, false, 9, 0, 0},
    {"if P: the probe group; then grow 2 by (1, 0)", true, false, 9, 7, 1},
};

TEST(RowModel, ReadsThePhrasesOfTheColourAndQualityRows) {
    for (const Case& c : kCases) {
        rowmodel::Model model;
        model.thenEndsTheChoice = true;  // these tables' reading of a lowercase "then"
        model.wholeCode = c.wholeCode;
        model.predicate = [&c](const std::string& p) -> bool {
            if (p == "P") return c.p;
            if (p == "Q") return c.q;
            ADD_FAILURE() << "unknown condition: " << p;
            return false;
        };
        // W(d, h): control 1 grows by d, control 2 by h.
        model.sharedSteps["W"] = [](int d, int h, rowmodel::Geometry& g) {
            g.controls.at(1).right += d;
            g.controls.at(2).right += h;
        };
        model.sharedSteps["the probe group"] = [](int, int, rowmodel::Geometry& g) { g.controls.at(1).right += 7; };
        rowmodel::Geometry g;
        g.controls[1] = RECT{0, 0, 0, 0};
        g.controls[2] = RECT{0, 0, 0, 0};
        model.Apply(c.row, g);
        EXPECT_EQ(g.controls.at(1).right, c.right1) << c.row << " (P " << c.p << ", Q " << c.q << ", code " << c.wholeCode << ")";
        EXPECT_EQ(g.controls.at(2).right, c.right2) << c.row << " (P " << c.p << ", Q " << c.q << ", code " << c.wholeCode << ")";
    }
}

}  // namespace
