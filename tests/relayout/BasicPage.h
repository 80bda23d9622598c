// The Basic page fixture: its rows in words and the controls they name.
#pragma once

#include <set>
#include <string>

#include "TableCheck.h"

namespace basicpage {

extern const tablecheck::RowText kRows[];
extern const std::size_t kRowCount;

// What the entry routine does before its language table (not in the variants).
extern const char* const kEntrySteps;
// The shared step "shift duplex group by (DX, DY)".
std::string ShiftDuplexGroup(int dx, int dy);

// The row a table ("default", "A", "B") runs for a language code, with the
// rows the variant tables take over from the default table.
std::string RowFor(const std::string& table, unsigned code);

// The page's controls (combo boxes 1925 and 4124 among them).
tablecheck::Layout PageLayout();

}  // namespace basicpage
