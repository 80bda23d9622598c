// The storage and mailbox dialogs: Hard Disk Settings (1034, 11091), User Box
// (4332), User Box List (11092), Virtual Mailbox Selection (260) and Mailbox
// (1084). Every row of their tables, checked against the row model on one
// dialog holding every control the rows name; 1034, 11092 and 260 run their
// own tables whatever the host answers. The OS flag comes from the Wine
// prefix of the run.
#include <gtest/gtest.h>

#include "DialogRowCheck.h"

namespace {

const tablecheck::RowText kRows[] = {
#include "StorageDialogsRows.inc"
};

constexpr auto kDialogs = {dialogrows::Dialog{1034, false},  dialogrows::Dialog{11091, true},
                           dialogrows::Dialog{4332, true},   dialogrows::Dialog{11092, false},
                           dialogrows::Dialog{260, false},   dialogrows::Dialog{1084, true}};

TEST(StorageDialogs, EveryRowOfEveryTable) {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    // The Thai rows fit these two to their texts.
    layout.texts = {{4111, L"User Box Settings"}, {1063, L"Box"}};
    dialogrows::CheckEveryRow(kRows, kDialogs, layout, {9u, 17u, 1036u});
}

TEST(StorageDialogs, AskTheHostNothingBeyondTheFill) {
    dialogrows::CheckNoHostCallsBeyondTheFill(kDialogs, {0u, 12u, 30u, 3084u});
}

}  // namespace
