// The finishing option dialogs (custom finishing edges, staple position and
// staple settings, punch unit, booklet, carbon copies): every row of their
// tables through the export, checked against the row model.
#include <gtest/gtest.h>

#include <cstdio>

#include "FamilyCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "FinishingOptionDialogsRows.inc"
};

familycheck::Family TheFamily() {
    familycheck::Family family{kRows,
                               {
                                   {269, "269", true, true},
                                   {832, "832", true, true},
                                   {974, "832", true, true},  // one routine family with 832
                                   {206, "206", false, false},
                                   {11710, "11710", true, true},
                                   {11757, "11757", true, true},
                               },
                               {5381, 5382, 5383, 5384, 5385, 5386, 5387, 5388, 5389, 5390},
                               {0x0427u, 9u},  // Lithuanian, English
                               {},
                               {}};
    return family;
}

TEST(FinishingOptionDialogs, EveryRowOfEveryTable) {
    std::printf("%d cases\n", familycheck::CheckEveryRow(TheFamily()));
}

// The dialogs' edge cases, worked out by hand from their prose.
TEST(FinishingOptionDialogs, EdgeCasesWorkedOutByHand) {
    const std::vector<handcases::Edges> staplesHeights = {{1810, 0, 0, 0, 2}, {1811, 0, 0, 0, 2}};
    const std::vector<handcases::Edges> booklet1046 = {{0, 0, 0, 24, 0}, {5247, 0, 0, 22, 0}, {5248, 0, 0, 12, 0}};
    const std::vector<handcases::Edges> noHeights = {{1933, 0, 0, 0, 0}, {1924, 0, 0, 0, 0}, {1073, 0, 0, 0, 0}};
    familycheck::CheckHandCases(
        TheFamily(),
        {
            // 269, variant A: nothing for Arabic and Hebrew, the row of every
            // other code for English and the codes without a row.
            {269, "A", 1, -1, true, {}},
            {269, "A", 13, -1, true, {}},
            {269, "A", 9, -1, true, {{1070, 0, 0, 7, 0}, {1071, 0, 0, 15, 2}}},
            {269, "A", 0, -1, true, {{1070, 0, 0, 7, 0}, {1071, 0, 0, 15, 2}}},
            // 269, variant B, Simplified Chinese: the lines keep their right edges.
            {269, "B", 192, -1, true,
             {{1070, 0, 0, 14, 0}, {1066, 75, 0, 0, 0}, {1071, 0, 0, 21, 0}, {1068, 125, 0, 0, 0}}},
            // 832 and 974: Bulgarian, German and Lithuanian get only the heights
            // with a variant.
            {832, "A", 2, -1, true, staplesHeights},
            {974, "B", 2, -1, true, staplesHeights},
            {832, "B", 7, -1, true, staplesHeights},
            {974, "A", 39, -1, true, staplesHeights},
            {974, "", 39, -1, true, {{0, 0, 0, 20, 0}, {1, 20, 0, 20, 0}, {2, 20, 0, 20, 0}, {1808, 0, 0, 20, 0}}},
            // 206 runs its table whatever the flags say; French widens the
            // label and Dutch makes 1897 taller only with the OS flag.
            {206, "A", 12, 0, true, {{0, 0, 0, 40, 0}, {1, 40, 0, 40, 0}, {2, 40, 0, 40, 0}}},
            {206, "B", 12, 1, true, {{0, 0, 0, 40, 0}, {1, 40, 0, 40, 0}, {2, 40, 0, 40, 0}, {1033, 0, 0, 20, 0}}},
            {206, "A", 19, 0, true, {{1033, 0, 0, 70, 0}}},
            {206, "", 19, 1, true, {{1033, 0, 0, 70, 0}, {1897, 0, 0, 0, 5}}},
            // 11710, Portuguese: 1046 only, in all three tables.
            {11710, "", 1046, -1, true, booklet1046},
            {11710, "A", 1046, -1, true, booklet1046},
            {11710, "B", 1046, -1, true, booklet1046},
            {11710, "", 2070, -1, true, {}},
            {11710, "A", 2070, -1, true, {}},
            {11710, "B", 22, -1, true, {}},
            // 11710, German without the OS flag: nothing in all three tables.
            {11710, "", 7, 0, true, {}},
            {11710, "A", 7, 0, true, {}},
            {11710, "B", 7, 0, true, {}},
            // 11757, Catalan: the own and variant-B tables set the drop widths
            // (the row model's part) and change no height; variant A does both.
            {11757, "", 3, -1, false, noHeights},
            {11757, "B", 3, -1, false, noHeights},
            {11757, "A", 3, -1, false, {{1933, 0, 0, 0, 2}, {1924, 0, 0, 0, 2}, {1073, 0, 0, 0, 2}}},
        });
}

}  // namespace
