// The job storage, notification, quick print, Auto-Configure and TonerTrim
// dialogs: every row of their tables through the export, checked against the
// row model.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FamilyCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "JobStorageDialogsRows.inc"
};

// The Edit Quick Print dialog's named step, as its table defines it.
std::string Widen(int w) {
    const std::string a = std::to_string(w), b = std::to_string(2 * w);
    return "grow dialog by (" + b + ", 0); grow 1192 by (" + a + ", 0); move 1016, 1017, 5123 by (" + a +
           ", 0); grow 1117 by (" + a + ", 0); move 1117 by (" + a + ", 0); move 1018, 1019, 1, 2 by (" + b + ", 0)";
}

familycheck::Family TheFamily() {
    familycheck::Family family{kRows,
                               {
                                   {365, "365", true, true},
                                   {5257, "5257", true, true},
                                   {2604, "2604", true, true},
                                   {11182, "11182", true, true},
                                   {276, "276", true, true},
                                   {11113, "11113", false, true},  // no variant-A table
                               },
                               {},
                               {9u, 41u, 0x040Cu, 0x0429u},  // English, Farsi, French (France), Farsi
                               {},
                               {1192, 1016, 1017, 5123, 1117, 1018, 1019, 1, 2}};  // what widen (w) moves
    rowmodel::Model inner;
    family.sharedSteps["widen"] = [inner](int w, int, rowmodel::Geometry& g) { inner.Apply(Widen(w), g); };
    return family;
}

TEST(JobStorageDialogs, EveryRowOfEveryTable) {
    std::printf("%d cases\n", familycheck::CheckEveryRow(TheFamily()));
}

// The dialogs' edge cases, worked out by hand from their prose.
TEST(JobStorageDialogs, EdgeCasesWorkedOutByHand) {
    const std::vector<handcases::Edges> french = {{0, 0, 0, 30, 0},    {1338, 0, 0, 35, 0}, {1479, 0, 0, 30, 0},
                                                  {1128, 0, 0, 30, 0}, {1337, 0, 0, 30, 0}, {1, 30, 0, 30, 0},
                                                  {2, 30, 0, 30, 0}};
    const std::vector<handcases::Edges> lists = {{5125, 0, 0, 0, 5}, {5123, 0, 0, 0, 5}};
    familycheck::CheckHandCases(
        TheFamily(),
        {
            // 365, French: 3084 gives one step on 1487; every other French code
            // widens the dialog and its controls.
            {365, "", 3084, -1, true, {{1487, 0, 0, -5, 0}}},
            {365, "B", 3084, -1, true, {{1487, 0, 0, -5, 0}}},
            {365, "A", 3084, -1, true, {{1487, 0, 0, 5, 0}}},
            {365, "", 1036, -1, true, french},
            {365, "A", 1036, -1, true, french},
            // 365, variant B, Portuguese: 1046 ends with 1487 two pixels taller.
            {365, "B", 1046, -1, false, {{1487, 0, 0, -15, 2}}},
            {365, "B", 2070, -1, false, {{1487, 0, 0, -15, 0}}},
            // 5257, Portuguese: 60 against 95.
            {5257, "", 1046, -1, true, {{5156, 0, 0, 60, 0}, {1036, 0, 0, -10, 0}}},
            {5257, "", 2070, -1, true, {{5156, 0, 0, 95, 0}, {1036, 0, 0, -10, 0}}},
            // 11182: Swedish and Turkish change nothing in every table; English,
            // 0 and codes above 31 grow the list labels in the variant tables only.
            {11182, "", 29, -1, true, {}},
            {11182, "A", 29, -1, true, {}},
            {11182, "B", 31, -1, true, {}},
            {11182, "", 9, -1, true, {}},
            {11182, "A", 9, -1, true, lists},
            {11182, "B", 0, -1, true, lists},
            {11182, "A", 0x1FF, -1, true, lists},
            // 11182, Bulgarian: only the labels with variant B; the dialog widens
            // by 100 in the other two tables.
            {11182, "B", 2, -1, true, lists},
            {11182, "", 2, -1, false, {{0, 0, 0, 100, 0}}},
            {11182, "A", 2, -1, false, {{0, 0, 0, 100, 0}}},
            // 276, English: 1069 grows by 4 or 2 with a variant; nothing without.
            {276, "A", 9, -1, true, {{1069, 0, 0, 0, 4}}},
            {276, "B", 9, -1, true, {{1069, 0, 0, 0, 2}}},
            {276, "", 9, -1, true, {}},
            // 11113: the variant-A flag is not looked at.
            {11113, "A", 7, -1, false, {{0, 0, 0, 50, 0}, {1706, 0, 0, 50, 5}}},
            {11113, "B", 7, -1, true, {{1706, 0, 0, 50, 5}}},
        });
}

}  // namespace
