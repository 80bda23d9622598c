// The "Custom Print Quality*" dialog (template 1157): three headings, each
// followed by a horizontal line. Pairs such as grow 4124 by (-15, 0); move
// 4124 by (15, 0) move the left end of a line right while its right end
// stays; move 4124 by (-15, 0); grow 4124 by (15, 0) lengthen it to the left.
// The Traditional Chinese rows also name 1075, 61351, 1040 and 1087, controls
// of other templates that template 1157 lacks.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Adjusts the controls of template 1157 to the current language, using tables of size and position
// changes. The plain routine runs Entry, which first makes the choice between variants A and B and
// then holds the switch over Default for the case without a variant. The variant routines each run
// a single switch over their own table. A table is searched by language code: the steps of the
// matching Row run, and OtherCodes, where a table has it, serves the codes that no Row names. The
// tables are constant, so everything a run works on comes in through context.
void ReLayOutDlg_CustomPrintQuality1157_VariantA(CLocalizationManager& context);
// Both variant routines are declared up here, at global scope, because Entry takes their addresses
// long before their definitions at the end. Keep the declarations outside the unnamed namespace:
// inside it they would name different functions with internal linkage, and Entry would no longer
// refer to the routines defined below.
void ReLayOutDlg_CustomPrintQuality1157_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// Amounts are differences, and several steps on one control add up. Thai 1702 takes -10 and -40,
// so -50, and with system language 1054 another 25, so -25; Korean 1701 takes 12 and 4, so 16,
// less 10 under 1042, so 6. Work out the total of a row before changing one of its numbers. An If
// without Then runs to the end of its row, while Then returns to steps for everyone, as in the
// Japanese row. There is no OtherCodes row, so a code without a row, such as Finnish (11), leaves
// the dialog as it is.
constexpr Step Default[] = {
    Row({1}),  // Arabic
        Grow({1701}, -40, 0),
        Move({1701}, 35, 0),
        Grow({1702}, -47, 0),
        Move({1702}, 47, 0),
        Grow({1703}, -40, 0),
        Move({1703}, 40, 0),
        Grow({4123, 4124, 4125}, 20, 0),
    Row({2}),  // Bulgarian
        Grow({4125}, 4, 0),
        Move({4125}, -4, 0),
    Row({3}),  // Catalan
        Grow({1698}, 25, 0),
    Row({5}),  // Czech
        Move({4124}, 10, 0),
        Grow({4124}, -10, 0),
        Grow({1702}, 10, 0),
        Grow({1702}, -10, 0),
        Grow({4125}, 2, 0),
        Move({4125}, -2, 0),
    Row({6}),  // Danish
        Move({4124}, -10, 0),
        Grow({4124}, 10, 0),
        Grow({1702, 1703}, -5, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
        If(OsFlag),
            Grow({1701}, 5, 0),
            Grow({1702}, 10, 0),
            Grow({1703}, 5, 0),
    Row({7}),  // German
        Move({4124}, -10, 0),
        Grow({4124}, 10, 0),
        If(OsFlag),
            Grow({1701, 1702}, 5, 0),
    Row({8}),  // Greek
        Grow({1701}, 7, 0),
        Grow({1702}, 10, 0),
        Grow({1697, 1698, 1700, 1699}, 40, 0),
    Row({9}),  // English
        Grow({4123}, -50, 0),
        Move({4123}, 50, 0),
        Move({4124}, 100, 0),
        Grow({4124}, -100, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1702}, 10, 0),
        Then,
        If(WholeCode(3082)),
            Grow({1698, 1699}, 5, 0),
    Row({13}),  // Hebrew
        Grow({1701}, -17, 0),
        Move({1701}, 17, 0),
        Grow({1702}, -15, 0),
        Move({1702}, 15, 0),
    Row({14}),  // Hungarian
        Move({4124}, -15, 0),
        Grow({4124}, 15, 0),
    Row({17}),  // Japanese
        Grow({1701}, 20, 0),
        Grow({1702}, 5, 0),
        If(SystemLanguage(1041)),
            Grow({1701}, -20, 0),
        Then,
        Grow({4123}, -10, 0),
        Move({4123}, 10, 0),
        Move({4124}, 40, 0),
        Grow({4124}, -40, 0),
        Grow({4125}, -2, 0),
        Move({4125}, 2, 0),
    Row({18}),  // Korean
        Grow({1701}, 12, 0),
        Grow({4123}, -12, 0),
        Move({4123}, 10, 0),
        Grow({1702}, 20, 0),
        Grow({4124}, -15, 0),
        Move({4124}, 13, 0),
        Grow({1701}, 4, 0),
        Grow({1702}, 30, 0),
        Grow({1703, 1698, 1699}, 20, 0),
        If(SystemLanguage(1042)),
            Grow({1701}, -10, 0),
            Grow({1702}, -30, 0),
            Grow({1703}, -10, 0),
    Row({19}),  // Dutch
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
        Grow({1701, 1702}, -3, 0),
        If(OsFlag),
            Grow({1702}, 5, 0),
    Row({20}),  // Norwegian
        Move({4123}, 10, 0),
        Grow({4123}, -10, 0),
        Grow({1701}, 10, 0),
        Grow({1701}, -8, 0),
    Row({21}),  // Polish
        Grow({1701}, 12, 0),
        Grow({4123}, -12, 0),
        Move({4123}, 10, 0),
        Grow({1701}, -15, 0),
        Grow({1702}, -3, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({22}),  // Portuguese
        Grow({1702}, 30, 0),
        Grow({4124}, -31, 0),
        Move({4124}, 29, 0),
        Grow({4123}, -2, 0),
        Move({4123}, 2, 0),
        Grow({4125}, -2, 0),
        Move({4123}, -2, 0),
        Grow({1702}, -30, 0),
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
    Row({24}),  // Romanian
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
        Grow({1702, 1701}, -2, 0),
    Row({25}),  // Russian
        Grow({1703}, 13, 0),
        Move({1703}, -33, 0),
        Grow({1701}, -20, 0),
        Grow({1702}, -35, 0),
        Move({1712, 1700, 1699}, -30, 0),
        Grow({4124}, 5, 0),
        Move({4124}, -5, 0),
        Grow({1702}, -5, 0),
    Row({29}),  // Swedish
        Grow({1701}, -2, 0),
        Grow({1702}, -5, 0),
        Grow({1703}, -7, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({30}),  // Thai
        Move({1700, 1699}, -27, 0),
        Move({1712}, -30, 0),
        Grow({1701}, 15, 0),
        Grow({1702}, -10, 0),
        Grow({1703}, 50, 0),
        Move({1703}, -30, 0),
        Grow({1701}, -20, 0),
        Grow({1702}, -40, 0),
        Grow({1703}, -20, 0),
        Grow({1700}, 10, 0),
        If(SystemLanguage(1054)),
            Grow({1701}, 12, 0),
            Grow({1702}, 25, 0),
            Grow({1703}, 20, 0),
    Row({31}),  // Turkish
        Grow({1702}, 0, 0),
    Row({39}),  // Lithuanian
        Grow({1702}, -7, 0),
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
    Row({41}),  // Farsi
        Grow({1701}, -25, 0),
        Move({1701}, 20, 0),
        Grow({1702}, -35, 0),
        Move({1702}, 35, 0),
        Grow({1703}, -20, 0),
        Move({1703}, 20, 0),
        Grow({4123, 4124, 4125}, 20, 0),
    Row({192}),  // Simplified Chinese
        Grow({1702}, 5, 0),
        Grow({1701}, 20, 0),
        Grow({1702}, 10, 0),
    Row({193}),  // Traditional Chinese
        Grow({1702}, 3, 0),
        Grow({1075}, -20, 0),
        Grow({61351}, 20, 0),
        Move({61351}, -20, 0),
        Move({1040, 1087}, 0, 10),
};

// These rows replace those of Default instead of adding to them, so each repeats the line changes
// it still needs. Many amounts are the Default total plus a constant: Korean 1701 gets 16 + 15 =
// 31, or 6 + 15 = 21 under system language 1042, and 1702 gets 50 + 50 = 100 or 20 + 50 = 70. A
// matched row shuts out OtherCodes, which is why the height of 2 for 1697 and 1698 is written out
// row by row. Bulgarian, Turkish, Lithuanian and Farsi have rows in Default but none here, so they
// take OtherCodes.
constexpr Step VariantA[] = {
    Row({1}),  // Arabic
        Grow({1701}, -70, 2),
        Move({1701}, 70, 0),
        Grow({4123}, 50, 0),
        Grow({1702}, -87, 2),
        Move({1702}, 87, 0),
        Grow({1703}, -40, 0),
        Move({1703}, 40, 0),
        Grow({4124, 4125}, 20, 0),
    Row({3}),  // Catalan
        Grow({1701}, 16, 2),
        Grow({1702}, 50, 2),
        Grow({1697, 1698}, 0, 2),
        Grow({1698}, 25, 0),
    Row({5}),  // Czech
        Grow({1701}, 10, 2),
        Grow({1702}, 20, 2),
        Grow({1697, 1698}, 0, 2),
        Move({4124}, 10, 0),
        Grow({4124}, -10, 0),
        Grow({4125}, 2, 0),
        Move({4125}, -2, 0),
    Row({6}),  // Danish
        If(OsFlag),
            Grow({1701, 1702}, 5, 0),
        Otherwise,
            Grow({1702, 1703}, -5, 0),
        Then,
        Move({4124}, -10, 0),
        Grow({4124}, 10, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({7}),  // German
        If(OsFlag),
            Grow({1701}, 13, 2),
            Grow({1702}, 27, 2),
        Otherwise,
            Grow({1701}, 8, 2),
            Grow({1702}, 22, 2),
        Then,
        Grow({1697, 1698}, 0, 2),
        Move({4124}, -10, 0),
        Grow({4124}, 10, 0),
    Row({8}),  // Greek
        Grow({1701}, 7, 0),
        Grow({1702}, 10, 0),
        Grow({1697, 1698, 1700, 1699}, 40, 0),
        Grow({1701}, -5, 2),
        Grow({1702}, -10, 2),
        Grow({1697, 1698}, 0, 2),
    Row({9}),  // English
        Grow({4123}, -50, 0),
        Move({4123}, 50, 0),
        Move({4124}, 100, 0),
        Grow({4124}, -100, 0),
        Grow({1701}, 8, 2),
        Grow({1702}, 22, 2),
        Grow({1697, 1698}, 0, 2),
    Row({10}),  // Spanish
        GrowEither({1702}, OsFlag, 30, 2, 20, 2),
        If(WholeCode(3082)),
            Grow({1698}, 5, 2),
            Grow({1699}, 5, 0),
        Otherwise,
            Grow({1698}, 0, 2),
        Then,
        Grow({1701}, 8, 2),
        Grow({1697}, 0, 2),
    Row({11}),  // Finnish
        Grow({1701}, 8, 2),
        Grow({1702}, 24, 2),
        Grow({1697, 1698}, 0, 2),
    Row({12}),  // French
        Grow({1701}, 8, 0),
        Grow({1702}, 18, 2),
        Grow({1697, 1698}, 0, 2),
    Row({13}),  // Hebrew
        Grow({1701}, -32, 2),
        Move({1701}, 32, 0),
        Grow({4123}, 15, 0),
        Grow({1702}, -25, 2),
        Move({1702}, 25, 0),
    Row({14}),  // Hungarian
        Move({4124}, -15, 0),
        Grow({4124}, 15, 0),
        Grow({1701}, 8, 2),
        Grow({1702}, 22, 2),
        Grow({1697, 1698}, 0, 2),
    Row({17}),  // Japanese
        If(SystemLanguage(1041)),
            Grow({1701}, 2, 0),
        Otherwise,
            Grow({1701}, 20, 0),
        Then,
        Grow({1702}, 5, 0),
        Grow({4123}, -10, 0),
        Move({4123}, 10, 0),
        Move({4124}, 40, 0),
        Grow({4124}, -40, 0),
        Grow({4125}, -2, 0),
        Move({4125}, 2, 0),
    Row({18}),  // Korean
        If(SystemLanguage(1042)),
            Grow({1701}, 21, 2),
            Grow({1702}, 70, 2),
            Grow({1703}, 10, 0),
        Otherwise,
            Grow({1701}, 31, 2),
            Grow({1702}, 100, 2),
            Grow({1703}, 20, 0),
        Then,
        Grow({1697}, 0, 2),
        Grow({1698}, 20, 2),
        Grow({4123}, -12, 0),
        Move({4123}, 10, 0),
        Grow({4124}, -15, 0),
        Move({4124}, 13, 0),
        Grow({1699}, 20, 0),
    Row({19}),  // Dutch
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
        Grow({1701}, -3, 0),
        If(OsFlag),
            Grow({1702}, 2, 0),
        Otherwise,
            Grow({1702}, -3, 0),
    Row({20}),  // Norwegian
        Grow({1702}, 35, 2),
        Grow({1697, 1698}, 0, 2),
        Move({4123}, 10, 0),
        Grow({4123}, -10, 0),
        Grow({1701}, 10, 2),
    Row({21}),  // Polish
        Grow({1702}, 27, 2),
        Grow({1697, 1698}, 0, 2),
        Grow({1701}, 14, 2),
        Grow({4123}, -12, 0),
        Move({4123}, 10, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({22}),  // Portuguese
        If(WholeCode(1046)),
            Grow({1701}, 5, 2),
            Grow({1702}, 30, 2),
        Otherwise,
            Grow({1701}, 10, 2),
            Grow({1702}, 15, 2),
        Then,
        Grow({1697, 1698}, 0, 2),
        Grow({4124}, -31, 0),
        Move({4124}, 29, 0),
        Grow({4123}, -2, 0),
        Move({4123}, 2, 0),
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
    Row({24}),  // Romanian
        Grow({1701}, 8, 2),
        Grow({1702}, 28, 2),
        Grow({1697, 1698}, 0, 2),
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
    Row({25}),  // Russian
        Grow({1701}, -5, 2),
        Grow({1702}, 15, 2),
        Grow({1697, 1698}, 0, 2),
        Grow({1703}, 13, 0),
        Move({1703}, -33, 0),
        Move({1712, 1700, 1699}, -30, 0),
        Grow({4124}, 5, 0),
        Move({4124}, -5, 0),
    Row({29}),  // Swedish
        Grow({1701}, 8, 2),
        Grow({1702}, 17, 2),
        Grow({1697, 1698}, 0, 2),
        Grow({1703}, -7, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({30}),  // Thai
        If(SystemLanguage(1054)),
            Grow({1701}, 12, 2),
            Grow({1702}, -10, 2),
            Grow({1703}, 50, 0),
        Otherwise,
            Grow({1701}, 0, 2),
            Grow({1702}, -35, 2),
            Grow({1703}, 30, 0),
        Then,
        Grow({1697, 1698}, 0, 2),
        Move({1700, 1699}, -27, 0),
        Move({1712, 1703}, -30, 0),
        Grow({1700}, 10, 0),
    Row({42}),  // Vietnamese
        Grow({1701}, -5, 2),
        Grow({1702}, -10, 2),
        Grow({1697, 1698}, 0, 2),
    Row({192}),  // Simplified Chinese
        Grow({1702}, 50, 2),
        Grow({1697, 1698}, 0, 2),
        Grow({1701}, 28, 2),
    Row({193}),  // Traditional Chinese
        Grow({1701, 1702}, 25, 2),
        Grow({1697, 1698}, 0, 2),
        Grow({1075}, -20, 0),
        Grow({61351}, 20, 0),
        Move({61351}, -20, 0),
        Move({1040, 1087}, 0, 10),
    OtherCodes,
        Grow({1701}, 8, 2),
        Grow({1702}, 22, 2),
        Grow({1697, 1698}, 0, 2),
};

// Widths mostly equal the totals of Default, with some sums already worked out: Polish 1701 is
// written as -3 where Default has 12 and -15, and Danish 1702 is 5 with OsFlag and -5 without,
// where Default adds 10 to -5. The Turkish row changes nothing by itself but must stay: without it
// Turkish would fall to OtherCodes and make 1701 and 1702 taller by 2. Bulgarian, Lithuanian and
// Farsi have no row and do fall there, so the changes Default makes to their lines are not made
// here.
constexpr Step VariantB[] = {
    Row({1}),  // Arabic
        Grow({1701}, -40, 0),
        Move({1701}, 35, 0),
        Grow({1702}, -47, 0),
        Move({1702}, 47, 0),
        Grow({1703}, -40, 0),
        Move({1703}, 40, 0),
        Grow({4123, 4124, 4125}, 20, 0),
    Row({3}),  // Catalan
        Grow({1698}, 25, 0),
    Row({5}),  // Czech
        Move({4124}, 10, 0),
        Grow({4124}, -10, 0),
        Grow({1702}, 10, 0),
        Grow({1702}, -10, 0),
        Grow({4125}, 2, 0),
        Move({4125}, -2, 0),
    Row({6}),  // Danish
        If(OsFlag),
            Grow({1701, 1702}, 5, 0),
        Otherwise,
            Grow({1702, 1703}, -5, 0),
        Then,
        Move({4124}, -10, 0),
        Grow({4124}, 10, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({7}),  // German
        Move({4124}, -10, 0),
        Grow({4124}, 10, 0),
        If(OsFlag),
            Grow({1701}, 5, 0),
            Grow({1702}, 5, 10),
    Row({8}),  // Greek
        Grow({1701}, 7, 0),
        Grow({1702}, 10, 0),
        Grow({1697, 1698, 1700, 1699}, 40, 0),
    Row({9}),  // English
        Grow({4123}, -50, 0),
        Move({4123}, 50, 0),
        Move({4124}, 100, 0),
        Grow({4124}, -100, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1702}, 10, 0),
        Then,
        If(WholeCode(3082)),
            Grow({1698, 1699}, 5, 0),
    Row({13}),  // Hebrew
        Grow({1701}, -17, 0),
        Move({1701}, 17, 0),
        Grow({1702}, -15, 0),
        Move({1702}, 15, 0),
    Row({14}),  // Hungarian
        Move({4124}, -15, 0),
        Grow({4124}, 15, 0),
    Row({17}),  // Japanese
        If(SystemLanguage(1041)),
            Grow({1701}, 2, 0),
        Otherwise,
            Grow({1701}, 20, 0),
        Then,
        Grow({4123}, -10, 0),
        Move({4123}, 10, 0),
        Move({4124}, 40, 0),
        Grow({4124}, -40, 0),
        Grow({4125}, -2, 0),
        Move({4125}, 2, 0),
        Grow({1701}, 20, 0),
        Grow({1702}, 5, 0),
    Row({18}),  // Korean
        Grow({1701}, 12, 0),
        Grow({4123}, -12, 0),
        Move({4123}, 10, 0),
        Grow({1702}, 20, 0),
        Grow({4124}, -15, 0),
        Move({4124}, 13, 0),
        Grow({1701}, 4, 0),
        Grow({1702}, 30, 0),
        Grow({1703, 1698, 1699}, 20, 0),
        If(SystemLanguage(1042)),
            Grow({1701}, -10, 0),
            Grow({1702}, -30, 0),
            Grow({1703}, -10, 0),
    Row({19}),  // Dutch
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
        Grow({1701, 1702}, -3, 0),
        If(OsFlag),
            Grow({1702}, 5, 0),
    Row({20}),  // Norwegian
        Move({4123}, 10, 0),
        Grow({4123}, -10, 0),
        Grow({1701}, 10, 0),
        Grow({1701}, -8, 0),
    Row({21}),  // Polish
        Grow({4123}, -12, 0),
        Move({4123}, 10, 0),
        Grow({1701, 1702}, -3, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({22}),  // Portuguese
        Grow({1702, 1701, 1697, 1698}, 0, 2),
        Grow({4124}, -31, 0),
        Move({4124}, 29, 0),
        Grow({4123}, -2, 0),
        Move({4123}, 2, 0),
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
    Row({24}),  // Romanian
        Grow({4125}, 5, 0),
        Move({4125}, -5, 0),
        Grow({1702, 1701}, -2, 0),
    Row({25}),  // Russian
        Grow({1703}, 13, 0),
        Move({1703}, -33, 0),
        Grow({1701}, -20, 0),
        Grow({1702}, -30, 2),
        Move({1712, 1700, 1699}, -30, 0),
        Grow({4124}, 5, 0),
        Move({4124}, -5, 0),
    Row({29}),  // Swedish
        Grow({1701}, -2, 0),
        Grow({1702}, -5, 0),
        Grow({1703}, -7, 0),
        Grow({4125}, 3, 0),
        Move({4125}, -3, 0),
    Row({30}),  // Thai
        If(SystemLanguage(1054)),
            Grow({1701}, 7, 0),
            Grow({1702}, -25, 0),
            Grow({1703}, 50, 0),
        Otherwise,
            Grow({1702}, -50, 0),
            Grow({1701}, -5, 0),
            Grow({1703}, 30, 0),
        Then,
        Move({1700, 1699}, -27, 0),
        Move({1712, 1703}, -30, 0),
        Grow({1700}, 10, 0),
    Row({31}),  // Turkish
        Grow({1702}, 0, 0),
    Row({192}),  // Simplified Chinese
        Grow({1702}, 30, 2),
        Grow({1701}, 20, 0),
    Row({193}),  // Traditional Chinese
        Grow({1701}, 20, 2),
        Grow({1702}, 3, 2),
        Grow({1075}, -20, 0),
        Grow({61351}, 20, 0),
        Move({61351}, -20, 0),
        Move({1040, 1087}, 0, 10),
    OtherCodes,
        Grow({1702, 1701}, 0, 2),
};

// Variants comes before Switch so that the choice is settled before Default is used. The three
// tables are alternatives, not layers: Catalan widens 1698 by 25 in all of them, and running two
// for one dialog would count that twice. With Finnish (11), Default changes nothing, variant A
// widens 1701 by 8 and 1702 by 24 and makes both taller by 2, and variant B only adds the height.
// A new language row therefore has to be considered in all three tables.
constexpr Step Entry[] = {
    Variants(ReLayOutDlg_CustomPrintQuality1157_VariantA, ReLayOutDlg_CustomPrintQuality1157_VariantB),
    Switch(TableOf(Default)),
};

// Holds no Variants step, because the choice has already been made when the variant A routine is
// reached through Entry. Adding one here would lead from that routine back to itself. The arrays
// must also stay below the tables they name, since TableOf needs the finished array with its
// deduced length.
constexpr Step VariantAEntry[] = {Switch(TableOf(VariantA))};
// Same shape as the entry for variant A, with its own table. A step meant for every language of
// variant B could go here beside the Switch, instead of being repeated in each row, because a
// matched row does not also run OtherCodes.
constexpr Step VariantBEntry[] = {Switch(TableOf(VariantB))};

}  // namespace

// The starting point for this dialog: it leaves the choice of variant to the Variants step in
// Entry. Calling a variant routine directly skips that choice and forces its table. Inside a
// table, a Row goes by the low byte of the language code, while WholeCode compares all of it: 3082
// is 0x0C0A, so it matches Row 10 as other Spanish codes do, and only then gets the extra 5 for
// 1698 and 1699.
void ReLayOutDlg_CustomPrintQuality1157(CLocalizationManager& context) {
    RunRoutine(context, TableOf(Entry));
}

// Has external linkage and the same signature as the declaration at the top, which is what the
// Variants step in Entry points to. Rename or change both together; if only the definition
// changes, the declaration still compiles and the failure shows up when linking.
void ReLayOutDlg_CustomPrintQuality1157_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantAEntry));
}

// Reached through the second argument of Variants in Entry, so the order of the two arguments
// decides which table a variant gets. Both routines have the same type, and the compiler would
// accept them swapped without a word.
void ReLayOutDlg_CustomPrintQuality1157_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(VariantBEntry));
}
