// The Basic page fixture: its rows in words, and a page holding every
// control they name.
#pragma once

#include <windows.h>

#include <set>
#include <string>

#include "Dialog.h"
#include "RowModel.h"

namespace basicpage {

enum class Table { Default, VariantA, VariantB };
constexpr int kOtherCodes = -1;

struct RowText {
    Table table;
    int code;
    const char* steps;
};

extern const RowText kRows[];
extern const std::size_t kRowCount;

// What the entry routine does before its language table (not in the variants).
extern const char* const kEntrySteps;
// The shared step "shift duplex group by (DX, DY)".
std::string ShiftDuplexGroup(int dx, int dy);

// The row a table runs for a language code.
std::string RowFor(Table table, int code);

// Combo boxes among the controls.
extern const std::set<int> kCombos;

std::set<int> AllControlIds();
qz::DialogSpec PageSpec();

// The geometry of the page; drop widths are 0 (no minimum) when `initial`,
// else what the combo boxes report.
rowmodel::Geometry Read(const qz::TestDialog& d, bool initial);
// Puts back what a call changed (`now` is what it left).
void Restore(const qz::TestDialog& d, const rowmodel::Geometry& g, const rowmodel::Geometry& now);

}  // namespace basicpage
