// Rows written as changes to another row.
//
// A variant row of the Administrator Settings dialog names only the controls
// whose result differs from the default row of the same code, each with its
// total move and total growth:
//   "grow 5108 by (0, 15); move 1014 by (0, 15) and grow it by (0, 15);
//    leave 1920, 1060 unchanged; then, if the OS flag is set: ...; otherwise: ..."
// ApplyChanges() works such a row out: the base row's result for every
// control not named, the named controls' own totals (from where they
// started) for the others. Whole-row phrases: "as the default row",
// "no row: nothing changes", "no row: the fallback row", "the default row
// without its override step"; "no override step" drops the base row's
// language-override step.
#pragma once

#include <string>

#include "RowModel.h"

namespace rowmodel {

void ApplyChanges(const Model& model, const std::string& changes, const std::string& base, const std::string& fallback,
                  Geometry& g);

}  // namespace rowmodel
