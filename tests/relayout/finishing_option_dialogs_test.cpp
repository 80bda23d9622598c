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

TEST(FinishingOptionDialogs, EveryRowOfEveryTable) {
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
    std::printf("%d cases\n", familycheck::CheckEveryRow(family));
}

}  // namespace
