/*
 * Supplies the expected row text for a table and language code, and the set of controls a test
 * dialog needs to run those rows. The rows come from an included list; RowFor chooses among them,
 * sending some variant codes back to the default table and answering one with a text kept here.
 * PageLayout collects control ids from the same texts, so a control named in a new row joins the
 * layout without a second list to maintain.
 */
#include "BasicPage.h"

namespace basicpage {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "BasicPageRows.inc"
};
// Has to be computed here: the header declares the array without a size, so sizeof would not
// compile elsewhere.
const std::size_t kRowCount = sizeof kRows / sizeof kRows[0];

// Rows that a variant table takes over from the default table.
const std::set<int> kVariantAFromDefault{6, 7, 9, 10, 11, 12, 14, 16, 19, 20, 21, 25, 29};
const std::set<int> kVariantBFromDefault{6, 7, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 24, 25, 30};

// Variant A's Portuguese row: the default row without a step of its own for 2070.
const char* const kVariantAPortuguese =
    "grow 1928 by (10, 0); grow 1339, 11693 by (30, 0); grow 5126 by (-20, 0); if the duplex capability bit is set: "
    "shift duplex group by (-50, 15); move 2021 by (0, -15); grow 2021 by (40, 5); move 1085 by (0, -15); move 1986, "
    "1084 by (0, -10). Otherwise: grow 1340 by (0, 5). Then, if the whole code is 1046: grow 11694 by (20, 0); drop "
    "width 1925 to 190";

// What the entry routine does before its language table (not in the variants).
const char* const kEntrySteps =
    "if small screen: move 5124 by (0, -35); grow 61361 by (0, -35). If the duplex capability bit is clear: move "
    "1094, 1085, 1086, 5422, 5164, 5165, 1525, 1524, 1084, 5166, 5167, 1699, 1700, 5433, 5434 by (0, -21)";

// Only the growth of 1340 uses dx; the moves are vertical. (-50, 15) gives moves by (0, 15) and
// "grow 1340 by (-50, 15)".
std::string ShiftDuplexGroup(int dx, int dy) {
    const std::string x = std::to_string(dx), y = std::to_string(dy);
    return "move 1939, 1940, 2021, 1085, 1986, 1828, 1083, 1084 by (0, " + y + "); grow 1340 by (" + x + ", " + y + ")";
}

std::string RowFor(const std::string& table, unsigned code) {
    // The take-over sets are keyed by the low byte, the primary language: 1046 (0x0416) and 2070
    // (0x0816) both give 22.
    const int low = static_cast<int>(code & 0xFFu);
    if (table == "A" && low == 22) return kVariantAPortuguese;
    const bool fromDefault = (table == "A" && kVariantAFromDefault.count(low)) || (table == "B" && kVariantBFromDefault.count(low));
    // The lookup still gets the whole code, since only the choice of table depends on the low
    // byte.
    const char* row = tablecheck::RowFor({kRows, kRowCount}, fromDefault ? "default" : table, code);
    return row != nullptr ? row : "";
}

tablecheck::Layout PageLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf({kRows, kRowCount});
    // Only the ids in the shift text matter here, so any offsets would do.
    for (const std::string& text : {std::string(kEntrySteps), ShiftDuplexGroup(1, 1)}) {
        for (int id : rowmodel::ControlIds(text)) layout.ids.insert(id);
    }
    layout.ids.insert(5204);
    layout.combos = {1925, 4124};
    return layout;
}

}  // namespace basicpage
