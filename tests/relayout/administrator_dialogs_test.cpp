// The smaller administrator dialogs (204, 11192, 11198) and the password
// dialogs (253, 254): every row of their tables, checked against the row
// model on one dialog holding every control the rows name. Only 11192 has
// variant tables; the others run their one table whatever the host answers,
// and the Catalan row of 11198 reads the variant flags itself.
#include <gtest/gtest.h>

#include "DialogRowCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "AdministratorDialogsRows.inc"
};

constexpr auto kDialogs = {dialogrows::Dialog{204, false}, dialogrows::Dialog{11192, true},
                           dialogrows::Dialog{11198, false}, dialogrows::Dialog{253, false},
                           dialogrows::Dialog{254, false}};

TEST(AdministratorDialogs, EveryRowOfEveryTable) {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    // English, Arabic, Hebrew and Japanese have no row in some tables.
    dialogrows::CheckEveryRow(kRows, kDialogs, layout, {1u, 9u, 13u, 17u});
}

TEST(AdministratorDialogs, AskTheHostNothingBeyondTheFill) {
    dialogrows::CheckNoHostCallsBeyondTheFill(kDialogs, {3u, 9u, 22u, 1046u});
}

}  // namespace
