// Graphics Settings (template 1080) and Adjustment (template 1081): every row
// of their six tables, checked against the row model on one dialog holding
// every control the rows name. The OS flag and the system language (1033,
// 1042, 1054 in some rows) come from the Wine prefix and locale of the run.
#include <gtest/gtest.h>

#include "DialogRowCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "GraphicsDialogsRows.inc"
};

constexpr auto kDialogs = {dialogrows::Dialog{1080, true}, dialogrows::Dialog{1081, true}};

TEST(GraphicsDialogs, EveryRowOfEveryTable) {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    // 9 English, 11 Finnish and 27 Slovak have no row of the own table.
    dialogrows::CheckEveryRow(kRows, kDialogs, layout, {9u, 11u, 27u, 1033u, 1041u});
}

TEST(GraphicsDialogs, AskTheHostNothingBeyondTheFill) {
    dialogrows::CheckNoHostCallsBeyondTheFill(kDialogs, {9u, 17u, 18u, 30u, 2070u});
}

}  // namespace
