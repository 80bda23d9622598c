// The user ID and code dialogs: User ID List (1067), Add User ID (1068), Code
// List (665) and Add Code (666). Every row of their tables, checked against
// the row model on one dialog holding every control the rows name; 1067 and
// 665 run their own tables whatever the host answers. The OS flag comes from
// the Wine prefix of the run.
#include <gtest/gtest.h>

#include "DialogRowCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "UserCodeDialogsRows.inc"
};

constexpr auto kDialogs = {dialogrows::Dialog{1067, false}, dialogrows::Dialog{1068, true},
                           dialogrows::Dialog{665, false}, dialogrows::Dialog{666, true}};

TEST(UserCodeDialogs, EveryRowOfEveryTable) {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    dialogrows::CheckEveryRow(kRows, kDialogs, layout, {9u, 17u, 27u, 39u});
}

TEST(UserCodeDialogs, AskTheHostNothingBeyondTheFill) {
    dialogrows::CheckNoHostCallsBeyondTheFill(kDialogs, {0u, 10u, 2070u});
}

}  // namespace
