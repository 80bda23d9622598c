// User ID and code dialogs: User ID List (1067), Add User ID (1068), Code
// List (665) and Add Code (666).
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Describes as constant step tables how four dialogs are widened, heightened and shifted for each
// interface language, and runs the table that belongs to a dialog. Control flows from a
// ReLayOutDlg_ function into RunRoutine with a short entry table, whose Switch leads to the rows
// for the language code. Add User ID and Add Code also have two variant routines, which their main
// entry tables reach through Variants. Those routines are declared here, ahead of the tables that
// name them and outside the unnamed namespace, so that they are the same functions as the ones
// defined at the end.
void ReLayOutDlg_AddUserId1068_VariantA(CLocalizationManager& context);
void ReLayOutDlg_AddUserId1068_VariantB(CLocalizationManager& context);
void ReLayOutDlg_AddCode666_VariantA(CLocalizationManager& context);
void ReLayOutDlg_AddCode666_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// ---- User ID List (1067): its own table whatever the variant flags say ----
// 1911 "User IDs:" over the list view 1910; buttons 1914 "Add...", 3
// "Delete", 1693 "Edit...", 1915 "Import...", 1916 "Export..."; 1 OK, 2 Cancel.

constexpr Step UserIdList1067[] = {
    Row({2}),  // Bulgarian
        GrowDialog(15, 0),
        Grow({1914, 3, 1693, 1915, 1916}, 15, 0),
        Move({2, 1}, 15, 0),
    Row({8}),  // Greek
        GrowDialog(5, 0),
        Grow({1914, 3, 1693, 1915, 1916}, 5, 0),
        Move({2, 1}, 5, 0),
    Row({18}),  // Korean
        GrowDialog(10, 0),
        Grow({1914, 3, 1693, 1915, 1916, 1}, 10, 0),
        Move({1}, -10, 0),
        Grow({2}, 10, 0),
    Row({25}),  // Russian
        Grow({1915, 1916}, 15, 0),
};

// There is no Variants step, so this one table serves the dialog under both variants. In the
// Bulgarian row the dialog, the five side buttons and the shift of OK and Cancel all use 15, which
// keeps the right-hand column in line with the new edge; change such amounts together. The Russian
// row widens 1915 and 1916 by 15 without widening the dialog, so that width comes out of space
// already there. The table has no OtherCodes row, so it holds no steps for the remaining
// languages.
constexpr Step UserIdList1067Entry[] = {Switch(TableOf(UserIdList1067))};

// ---- Add User ID (1068) ----
// 1917 "User ID:" over the edit 1508; 1918 "Password:" over 1061; 1919 "User
// Name:" over 1509; 1 OK, 2 Cancel.

constexpr Step AddUserId[] = {
    Row({2, 5}),  // Bulgarian, Czech
        GrowDialog(80, 0),
        Grow({1917}, 80, 0),
        Move({1, 2}, 80, 0),
        Grow({1508, 1061, 1509}, 80, 0),
    Row({3, 8, 27}),  // Catalan, Greek, Slovak
        GrowDialog(100, 0),
        Grow({1917}, 100, 0),
        Move({1, 2}, 100, 0),
        Grow({1508, 1061, 1509}, 100, 0),
    Row({7, 21}),  // German, Polish
        GrowDialog(50, 0),
        Grow({1917}, 50, 0),
        Move({1, 2}, 50, 0),
        Grow({1508, 1061, 1509}, 50, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1917}, 120, 0),
            Grow({1918, 1919}, 20, 0),
            Grow({1508, 1061, 1509}, 120, 0),
            GrowDialog(120, 0),
            Move({1, 2}, 120, 0),
        Otherwise,
            GrowDialog(100, 0),
            Grow({1917, 1508, 1061, 1509}, 100, 0),
            Move({1, 2}, 100, 0),
    Row({11}),  // Finnish
        GrowDialog(90, 0),
        Grow({1917}, 90, 0),
        Move({1, 2}, 90, 0),
        Grow({1508, 1061, 1509}, 90, 0),
    Row({12}),  // French
        If(OsFlag),
            GrowDialog(85, 0),
            Grow({1917}, 100, 0),
            Grow({1918}, 20, 0),
            Move({1, 2}, 85, 0),
            Grow({1508, 1061, 1509}, 85, 0),
        Otherwise,
            GrowDialog(65, 0),
            Grow({1917}, 60, 0),
            Move({1, 2}, 65, 0),
            Grow({1508, 1061, 1509}, 65, 0),
    Row({14}),  // Hungarian
        GrowDialog(70, 0),
        Grow({1917}, 70, 0),
        Move({1, 2}, 70, 0),
        Grow({1508, 1061, 1509}, 70, 0),
    Row({16}),  // Italian
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1917, 1918, 1919, 1508, 1061, 1509}, 20, 0),
            Move({1, 2}, 20, 0),
        // otherwise nothing
    Row({19}),  // Dutch
        GrowDialog(50, 0),
        Grow({1917}, 20, 0),
        Move({1, 2}, 50, 0),
        Grow({1508, 1061, 1509}, 50, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1917}, 20, 0),
            Move({1, 2}, 20, 0),
            Grow({1508, 1061, 1509}, 20, 0),
    Row({22}),  // Portuguese
        GrowDialog(110, 0),
        Grow({1917}, 110, 0),
        Move({1, 2}, 110, 0),
        Grow({1508, 1061, 1509}, 110, 0),
        If(WholeCode(2070)),
            GrowDialog(40, 0),
            Move({1, 2}, 40, 0),
    Row({24}),  // Romanian
        GrowDialog(100, 0),
        Grow({1917}, 60, 0),
        Move({1, 2}, 60, 0),
        Grow({1508, 1061, 1509}, 60, 0),
    Row({25}),  // Russian
        GrowDialog(130, 0),
        Grow({1917}, 130, 0),
        Move({1, 2}, 130, 0),
        Grow({1508, 1061, 1509}, 130, 0),
        Grow({1918}, 40, 0),
    Row({29}),  // Swedish
        GrowDialog(55, 0),
        Grow({1917}, 55, 0),
        Move({1, 2}, 55, 0),
        Grow({1508, 1061, 1509}, 55, 0),
    Row({31}),  // Turkish
        GrowDialog(60, 0),
        Grow({1917}, 60, 0),
        Move({1, 2}, 60, 0),
        Grow({1508, 1061, 1509}, 60, 0),
    Row({39}),  // Lithuanian
        GrowDialog(22, 0),
        Grow({1917}, 22, 0),
        Move({1, 2}, 22, 0),
        Grow({1508, 1061, 1509}, 22, 0),
};

// Rows hold full amounts, not differences from AddUserId, and steps within a row add up. Spanish
// starts with 10 for the dialog and buttons; with OsFlag another 120 makes 130, matching 1509,
// while 1508 and 1061 get 120. Portuguese starts with 110; for whole code 2070, which is 2 * 1024
// + 22 and so still belongs to row 22, 40 and 20 more make 170, the width added to 1917 and 1509.
// Slovak and Lithuanian have rows in AddUserId but none here, so they fall to OtherCodes and gain
// just 2 in height on two labels.
constexpr Step AddUserIdA[] = {
    Row({2, 5}),  // Bulgarian, Czech
        GrowDialog(80, 0),
        Move({1, 2}, 80, 0),
        Grow({1508, 1061, 1509, 1917}, 80, 0),
    Row({3, 8}),  // Catalan, Greek
        GrowDialog(100, 0),
        Move({1, 2}, 100, 0),
        Grow({1508, 1061, 1509, 1917}, 100, 0),
    Row({7}),  // German
        GrowDialog(50, 0),
        Grow({1917}, 50, 0),
        Move({1, 2}, 50, 0),
        Grow({1508, 1061, 1509}, 50, 0),
    Row({10}),  // Spanish
        GrowDialog(10, 0),
        Move({1, 2}, 10, 0),
        If(OsFlag),
            Grow({1917}, 140, 2),
            Grow({1918}, 20, 0),
            Grow({1919}, 20, 2),
            Grow({1508, 1061}, 120, 0),
            Grow({1509}, 130, 0),
            GrowDialog(120, 0),
            Move({1, 2}, 120, 0),
        Otherwise,
            GrowDialog(100, 0),
            Grow({1917}, 120, 2),
            Grow({1508, 1061}, 100, 0),
            Grow({1509}, 110, 0),
            Grow({1919}, 0, 2),
            Move({1, 2}, 100, 0),
    Row({11}),  // Finnish
        GrowDialog(90, 0),
        Grow({1917}, 90, 0),
        Move({1, 2}, 90, 0),
        Grow({1508, 1061, 1509}, 90, 0),
    Row({12}),  // French
        If(OsFlag),
            GrowDialog(85, 0),
            Grow({1917}, 100, 0),
            Grow({1918}, 20, 0),
            Move({1, 2}, 85, 0),
            Grow({1508, 1061, 1509}, 85, 0),
        Otherwise,
            GrowDialog(65, 0),
            Grow({1917}, 60, 0),
            Move({1, 2}, 65, 0),
            Grow({1508, 1061, 1509}, 65, 0),
    Row({14}),  // Hungarian
        GrowDialog(70, 0),
        Move({1, 2}, 70, 0),
        Grow({1508, 1061, 1509, 1917}, 70, 0),
    Row({16}),  // Italian
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1917, 1918, 1919, 1508, 1061, 1509}, 20, 0),
            Move({1, 2}, 20, 0),
        // otherwise nothing
    Row({19}),  // Dutch
        GrowDialog(50, 0),
        Move({1, 2}, 50, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1917}, 40, 0),
            Move({1, 2}, 20, 0),
            Grow({1508, 1061, 1509}, 70, 0),
        Otherwise,
            Grow({1917}, 20, 0),
            Grow({1508, 1061, 1509}, 50, 0),
    Row({21}),  // Polish
        GrowDialog(70, 0),
        Grow({1508, 1061}, 50, 0),
        Grow({1509}, 70, 0),
        Grow({1917}, 70, 2),
        Grow({1919}, 0, 2),
        Move({1, 2}, 70, 0),
    Row({22}),  // Portuguese
        GrowDialog(110, 0),
        Move({1, 2}, 110, 0),
        Grow({1508, 1061}, 110, 0),
        Grow({1919}, 0, 2),
        If(WholeCode(2070)),
            GrowDialog(40, 0),
            Move({1, 2}, 40, 0),
            GrowDialog(20, 0),
            Grow({1917}, 170, 2),
            Grow({1509}, 170, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            Grow({1917}, 110, 2),
            Grow({1509}, 110, 0),
    Row({24}),  // Romanian
        GrowDialog(100, 0),
        Move({1, 2}, 100, 0),
        Grow({1508, 1061}, 60, 0),
        Grow({1509}, 100, 0),
        Grow({1917}, 80, 2),
        Grow({1919}, 0, 2),
    Row({25}),  // Russian
        GrowDialog(140, 0),
        Move({1, 2}, 140, 0),
        Grow({1508, 1061}, 130, 0),
        Grow({1509}, 140, 0),
        Grow({1918}, 40, 0),
        Grow({1917}, 150, 2),
        Grow({1919}, 0, 2),
    Row({29}),  // Swedish
        GrowDialog(55, 0),
        Grow({1917}, 55, 0),
        Move({1, 2}, 55, 0),
        Grow({1508, 1061, 1509}, 55, 0),
    Row({31}),  // Turkish
        GrowDialog(60, 0),
        Move({1, 2}, 60, 0),
        Grow({1508, 1061, 1509, 1917}, 60, 0),
    OtherCodes,
        Grow({1917, 1919}, 0, 2),
};

// Differs from AddUserIdA mainly in which labels gain height and in how wide 1509 becomes: here it
// grows by the same amount as 1508 and 1061 in each row that widens them. Portuguese touches 1917
// twice, 20 by 2 and then 110 by 0, for a total of 130 by 2. Dutch with OsFlag adds 50 and 20 to
// the dialog, and the edits take the total of 70 in one step inside the branch, so a change to
// either part must be carried into that 70. Bulgarian has no row here and falls to OtherCodes.
constexpr Step AddUserIdB[] = {
    Row({3, 8}),  // Catalan, Greek
        GrowDialog(100, 0),
        Grow({1917}, 100, 0),
        Move({1, 2}, 100, 0),
        Grow({1508, 1061, 1509}, 100, 0),
    Row({5}),  // Czech
        GrowDialog(80, 0),
        Grow({1917}, 80, 0),
        Move({1, 2}, 80, 0),
        Grow({1508, 1061, 1509}, 80, 0),
    Row({7}),  // German
        GrowDialog(50, 0),
        Grow({1917}, 50, 2),
        Move({1, 2}, 50, 0),
        Grow({1508, 1061, 1509}, 50, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1917}, 120, 0),
            Grow({1918, 1919}, 20, 0),
            Grow({1508, 1061, 1509}, 120, 0),
            GrowDialog(120, 0),
            Move({1, 2}, 120, 0),
        Otherwise,
            GrowDialog(100, 0),
            Grow({1917, 1508, 1061, 1509}, 100, 0),
            Move({1, 2}, 100, 0),
    Row({11}),  // Finnish
        GrowDialog(90, 0),
        Grow({1917}, 90, 0),
        Move({1, 2}, 90, 0),
        Grow({1508, 1061, 1509}, 90, 0),
    Row({12}),  // French
        If(OsFlag),
            GrowDialog(85, 0),
            Grow({1917}, 100, 3),
            Grow({1918}, 20, 2),
            Move({1, 2}, 85, 0),
            Grow({1508, 1061, 1509}, 85, 0),
        Otherwise,
            GrowDialog(65, 0),
            Grow({1917}, 60, 3),
            Move({1, 2}, 65, 0),
            Grow({1508, 1061, 1509}, 65, 0),
            Grow({1918}, 0, 2),
    Row({14}),  // Hungarian
        GrowDialog(70, 0),
        Grow({1917}, 70, 0),
        Move({1, 2}, 70, 0),
        Grow({1508, 1061, 1509}, 70, 0),
    Row({16}),  // Italian
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1917, 1918, 1919, 1508, 1061, 1509}, 20, 0),
            Move({1, 2}, 20, 0),
        // otherwise nothing
    Row({19}),  // Dutch
        GrowDialog(50, 0),
        Move({1, 2}, 50, 0),
        Grow({1918}, 0, 2),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1917}, 20, 0),
            Move({1, 2}, 20, 0),
            Grow({1508, 1061, 1509}, 70, 0),
        Otherwise,
            Grow({1508, 1061, 1509}, 50, 0),
    Row({21}),  // Polish
        GrowDialog(50, 0),
        Grow({1917}, 50, 0),
        Move({1, 2}, 50, 0),
        Grow({1508, 1061, 1509}, 50, 0),
    Row({22}),  // Portuguese
        Grow({1917}, 20, 2),
        Grow({1919}, 0, 2),
        GrowDialog(110, 0),
        Grow({1917}, 110, 0),
        Move({1, 2}, 110, 0),
        Grow({1508, 1061, 1509}, 110, 0),
        If(WholeCode(2070)),
            GrowDialog(40, 0),
            Move({1, 2}, 40, 0),
    Row({24}),  // Romanian
        GrowDialog(100, 0),
        Grow({1917}, 60, 0),
        Move({1, 2}, 60, 0),
        Grow({1508, 1061, 1509}, 60, 0),
    Row({25}),  // Russian
        GrowDialog(130, 0),
        Grow({1917}, 130, 0),
        Move({1, 2}, 130, 0),
        Grow({1508, 1061, 1509}, 130, 0),
        Grow({1918}, 40, 0),
    Row({29}),  // Swedish
        GrowDialog(55, 0),
        Grow({1917}, 55, 0),
        Move({1, 2}, 55, 0),
        Grow({1508, 1061, 1509}, 55, 0),
    Row({31}),  // Turkish
        GrowDialog(60, 0),
        Grow({1917}, 60, 0),
        Move({1, 2}, 60, 0),
        Grow({1508, 1061, 1509}, 60, 0),
    OtherCodes,
        Grow({1917, 1919}, 0, 2),
};

// Variants stands before the Switch, so the variant routines are considered ahead of the base
// rows. Just one of the three tables may act on a dialog, because each holds complete amounts:
// Finnish widens the dialog by 90 in all three, and applying two of them would give 180. For the
// same reason a change to a language usually has to be checked in AddUserId, AddUserIdA and
// AddUserIdB alike.
constexpr Step AddUserIdEntry[] = {
    Variants(ReLayOutDlg_AddUserId1068_VariantA, ReLayOutDlg_AddUserId1068_VariantB),
    Switch(TableOf(AddUserId)),
};
// Holds no Variants step, because this table is itself the target of one; naming the variant
// routines again here would lead back into the same routine.
constexpr Step AddUserIdAEntry[] = {Switch(TableOf(AddUserIdA))};
// Also goes straight to its rows. German shows why the table is kept apart: 1917 grows by 50 by 2
// here, but by 50 by 0 in the other two tables.
constexpr Step AddUserIdBEntry[] = {Switch(TableOf(AddUserIdB))};

// ---- Code List (665): its own table whatever the variant flags say ----
// 1777 "Management Codes:" over the list view 1192; buttons 1778 "Add", 1776
// "Remove", 1775 "Edit", the hidden 1779 "Import" and 1780 "Export"; 1 OK,
// 2 Cancel.

constexpr Step CodeList665[] = {
    Row({8, 18}),  // Greek, Korean
        GrowDialog(10, 0),
        Grow({1778, 1776, 1775, 1779, 1780, 1}, 10, 0),
        Move({1}, -10, 0),
        Grow({2}, 10, 0),
    Row({25}),  // Russian
        Grow({1777}, 20, 0),
};

// Greek and Korean share a row in which OK grows by 10 and moves by -10, so its right edge stays
// put and the extra width appears on the left. Cancel grows by 10 without moving and takes up the
// 10 added to the dialog. Dropping the move of OK would push it 10 towards Cancel.
constexpr Step CodeList665Entry[] = {Switch(TableOf(CodeList665))};

// ---- Add Code (666) ----
// 1778 "Code:" over 1508; 1779 "Description:" over 1061; 1780 "User name:"
// over 5423 with 3 "Add"; 1781 "User names (Computer):" over the list 1063
// with 4 "Delete"; the separator 5422; 1 OK, 2 Cancel. The variant tables
// act alike for every language code.

constexpr Step AddCode[] = {
    Row({2}),  // Bulgarian
        GrowDialog(80, 0),
        Move({1, 2}, 80, 0),
    Row({25}),  // Russian
        GrowDialog(60, 0),
        Move({1, 2}, 60, 0),
        Grow({1061}, 60, 0),
};

// Control numbers have meaning only within one dialog: 1778 is a button in the Code List but a
// label here, so steps can't be copied between the two tables by number. In the base rows
// Bulgarian widens the dialog by 80 and shifts OK and Cancel by 80 but widens no control, while
// Russian uses 60 for both and also for the edit 1061.
constexpr Step AddCodeEntry[] = {
    Variants(ReLayOutDlg_AddCode666_VariantA, ReLayOutDlg_AddCode666_VariantB),
    Switch(TableOf(AddCode)),
};
// A bare Grow needs no Switch, since it doesn't depend on the language. The width amount is 0, so
// the Bulgarian and Russian widening of AddCode has no counterpart in this variant.
constexpr Step AddCodeAEntry[] = {Grow({1781, 1779}, 0, 2)};       // every language code
// Adds the label 1778 to the two that variant A makes taller. The label 1780 keeps its height in
// both variants.
constexpr Step AddCodeBEntry[] = {Grow({1778, 1779, 1781}, 0, 2)};  // every language code

}  // namespace

// Defined after the unnamed namespace closes, so other source files can call it, while the tables
// stay private to this one.
void ReLayOutDlg_UserIdList1067(CLocalizationManager& context) {
    RunRoutine(context, TableOf(UserIdList1067Entry));
}

// The entry point for both variants: callers need not choose one, as the first step of its table
// deals with that.
void ReLayOutDlg_AddUserId1068(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AddUserIdEntry));
}

// Reached through the function name stored in AddUserIdEntry. The signature must match the
// declaration at the top; with different parameters this would be a separate overload, and the
// declared function would be left without a definition.
void ReLayOutDlg_AddUserId1068_VariantA(CLocalizationManager& context) {
    // Passes the entry table rather than AddUserIdA itself, because the rows need the Switch that
    // picks among them.
    RunRoutine(context, TableOf(AddUserIdAEntry));
}

void ReLayOutDlg_AddUserId1068_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AddUserIdBEntry));
}

void ReLayOutDlg_CodeList665(CLocalizationManager& context) {
    RunRoutine(context, TableOf(CodeList665Entry));
}

// Amounts are relative to the current layout, so running this twice on the same open dialog would
// apply them twice, for example 120 instead of 60 for Russian.
void ReLayOutDlg_AddCode666(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AddCodeEntry));
}

void ReLayOutDlg_AddCode666_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AddCodeAEntry));
}

// Must stay the second argument of Variants in AddCodeEntry; swapping the two would exchange the
// layouts without any compile error, since both functions have the same type.
void ReLayOutDlg_AddCode666_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(AddCodeBEntry));
}
