// The row model's readings of choices and steps, on a handful of controls:
// what each phrase does and which conditions it asks.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RowModel.h"

namespace {

struct Case {
    const char* row;
    bool p, q;
    bool ifInsideABranchNests;
    std::vector<int> lefts, rights;  // of controls 1 to 4, from 0 and 10
    bool asksQ;
    int dropWidth;                   // of 9 (0: not set)
};

TEST(RowModel, ReadsChoicesAndStepsAsWritten) {
    const char* const forEach =
        "if P: for each K of (1, 2): move K by (-10, 0); grow K by (10, 0); then grow 3 by (10, 0). Otherwise: move 3 "
        "by (10, 0). Then: grow 4 by (1, 0)";
    const char* const inBranch =
        "if P: grow 1 by (1, 0); nothing more. Otherwise: grow 2 by (1, 0); if Q: grow 3 by (1, 0)";
    const char* const brackets =
        "if P: [if Q: grow 1 by (1, 0); Otherwise: grow 2 by (1, 0)]; Otherwise: [if Q: grow 3 by (1, 0)]; Then: grow "
        "4 by (1, 0)";
    const char* const dropWidth = "drop width 9 to 140 if P, else to 130";
    const Case cases[] = {
        // for each K, ended by a lowercase then inside the branch
        {forEach, true, false, false, {-10, -10, 0, 0}, {10, 10, 20, 11}, false, 0},
        {forEach, false, false, false, {0, 0, 10, 0}, {10, 10, 20, 11}, false, 0},
        // an if inside an Otherwise: asked only when that branch runs
        {inBranch, true, true, true, {0, 0, 0, 0}, {11, 10, 10, 10}, false, 0},
        {inBranch, false, true, true, {0, 0, 0, 0}, {10, 11, 11, 10}, true, 0},
        {inBranch, false, false, true, {0, 0, 0, 0}, {10, 11, 10, 10}, true, 0},
        // without the option the second if is a choice of its own
        {inBranch, true, true, false, {0, 0, 0, 0}, {11, 10, 11, 10}, true, 0},
        // choices nested in square brackets
        {brackets, true, true, false, {0, 0, 0, 0}, {11, 10, 10, 11}, true, 0},
        {brackets, true, false, false, {0, 0, 0, 0}, {10, 11, 10, 11}, true, 0},
        {brackets, false, true, false, {0, 0, 0, 0}, {10, 10, 11, 11}, true, 0},
        {brackets, false, false, false, {0, 0, 0, 0}, {10, 10, 10, 11}, true, 0},
        // a width shrunk past nothing stays 0, as MoveWindow keeps it; the next step starts there
        {"grow 1 by (-25, 0); grow 1 by (5, 0); grow 2 by (-10, 0); move 3 by (-4, 0); grow 3 by (-30, 0)", false, false,
         false, {0, 0, -4, 0}, {5, 0, -4, 10}, false, 0},
        // a drop width chosen by a condition
        {dropWidth, true, false, false, {0, 0, 0, 0}, {10, 10, 10, 10}, false, 140},
        {dropWidth, false, false, false, {0, 0, 0, 0}, {10, 10, 10, 10}, false, 130},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.row) + (c.p ? " P" : " not P") + (c.q ? " Q" : " not Q") +
                                 (c.ifInsideABranchNests ? " nesting" : "");
        bool askedQ = false;
        rowmodel::Model model;
        model.ifInsideABranchNests = c.ifInsideABranchNests;
        model.predicate = [&](const std::string& phrase) {
            if (phrase == "P") return c.p;
            if (phrase == "Q") {
                askedQ = true;
                return c.q;
            }
            ADD_FAILURE() << "unknown condition: " << phrase;
            return false;
        };
        rowmodel::Geometry g;
        for (int id = 1; id <= 4; ++id) g.controls[id] = RECT{0, 0, 10, 10};
        model.Apply(c.row, g);
        for (int id = 1; id <= 4; ++id) {
            EXPECT_EQ(g.controls[id].left, c.lefts[id - 1]) << what << ": control " << id;
            EXPECT_EQ(g.controls[id].right, c.rights[id - 1]) << what << ": control " << id;
        }
        for (int id = 1; id <= 4; ++id) EXPECT_GE(g.controls[id].bottom, g.controls[id].top) << what;
        EXPECT_EQ(askedQ, c.asksQ) << what;
        EXPECT_EQ(g.dropWidth.count(9) ? g.dropWidth[9] : 0, c.dropWidth) << what;
    }
}

}  // namespace
