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

TEST(JobStorageDialogs, EveryRowOfEveryTable) {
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
    std::printf("%d cases\n", familycheck::CheckEveryRow(family));
}

}  // namespace
