// The colour-correction dialogs: "Correction Settings" (164), "Color
// Reproduction Settings" (211) and "Color Correction" (438). None of the
// three has variant tables: they run their own table whatever layout variant
// the host asks for.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

namespace {
using namespace relayout;

// The correction-method field of the capability record: bits 26 to 29 of the
// 32-bit word at byte 194 hold 2.
constexpr Cond FieldAt194Is2 = RecordField32(194, 0x3C000000u, 0x08000000u);

// Dialog 164. The entry asks for the capability record before the switch, on
// every call; only the Arabic and Hebrew row reads it.
constexpr Step CorrectionSettings[] = {
    Row({1, 13}),  // Arabic, Hebrew
        If(FieldAt194Is2),
            Move({1685}, -20, 0),
            Grow({1685}, 20, 0),
    Row({2}),  // Bulgarian
        GrowDialog(100, 0),
        Grow({1828, 1829, 1830}, 90, 0),
        Move({1006, 1826, 1693, 1685, 1689}, 90, 0),
        Grow({1682, 1683, 1691}, 90, 0),
        Grow({1683}, -10, 0),
        Move({1, 2}, 100, 0),
    Row({5, 14, 19, 24}),  // Czech, Hungarian, Dutch, Romanian
        GrowDialog(100, 0),
        Grow({1691, 1828, 1829, 1830}, 100, 0),
        Move({1, 2}, 100, 0),
    Row({7}),  // German
        Grow({1686, 1691}, 20, 0),
        Grow({1687}, 20, 5),
        Grow({1683, 1682}, 20, 0),
        GrowDialog(10, 0),
        Move({1006}, 10, 0),
        Grow({1826}, 10, 0),
        Move({1826, 1685, 1693, 1689, 1, 2}, 10, 0),
        Grow({1686, 1826}, -10, 0),
        Grow({1683, 1682}, -5, 0),
        GrowDialog(100, 0),
        Grow({1828, 1829, 1830}, 100, 0),
        Move({1, 2}, 100, 0),
    Row({8}),  // Greek
        GrowDialog(80, -3),
        Grow({1683}, 20, 0),
        Grow({1683}, 20, 0),
        Grow({1689}, 3, 0),
        Move({1689, 1006, 1826}, 40, 0),
        Move({1685}, 39, 0),
        Move({1693}, 60, 0),
        Move({1, 2}, 80, 0),
        Grow({1691}, 70, 0),
        Grow({1006, 1826, 1685, 1689}, 20, 0),
        Grow({1006, 1826, 1685, 1689}, 20, 0),
        Move({1693}, 20, 0),
        Grow({1691}, -20, 0),
        Grow({1682}, 50, 0),
        Grow({1829, 1830}, 57, 0),
    Row({10}),  // Spanish
        Grow({1683}, 10, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Move({1006, 1826, 1685, 1693, 1689}, 20, 0),
            Grow({1683, 1682}, 20, 0),
            Move({1, 2}, 20, 0),
            Grow({1691}, 10, 0),
        Then,
        Grow({1691}, 20, 0),
        Grow({1691}, -10, 0),
        Grow({1686}, -10, 0),
    Row({12}),  // French
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({1006, 1826, 1685}, 20, 0),
            Move({1693}, 20, 0),
            Grow({1689}, 20, 0),
            Move({1, 2}, 20, 0),
        Otherwise,
            Grow({1006}, 17, 0),
            Move({1006}, -9, 0),
            Grow({1826}, 7, 0),
            Move({1826}, -7, 0),
            Grow({1006}, -10, 0),
            Move({1006}, 2, 0),
            Grow({1685}, 6, 0),
            Move({1685}, -6, 0),
            Grow({1689}, 6, 0),
            Move({1689}, -6, 0),
            Grow({1691}, 5, 0),
        Then,
        Grow({1683}, 20, 0),
        GrowDialog(100, 0),
        GrowEither({1828}, OsFlag, 200, 0, 100, 0),
        Grow({1829, 1830}, 100, 0),
        Move({1, 2}, 100, 0),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1683}, 10, 0),
            Grow({1682}, 25, 0),
            ForEach({1006, 1826, 1685, 1689}),
                Grow(K, -12, 0),
                Move(K, 12, 0),
            Next,
            Grow({1691}, 10, 0),
        Otherwise,
            ForEach({1006, 1826}),
                Grow(K, -20, 0),
                Move(K, 20, 0),
            Next,
            Grow({1691, 1682}, 20, 0),
            ForEach({1685, 1689}),
                Grow(K, -20, 0),
                Move(K, 20, 0),
            Next,
    Row({17}),  // Japanese
        Grow({1683}, 15, 0),
        Grow({1682}, 10, 0),
    Row({18}),  // Korean
        Grow({1683, 1682}, 25, 0),
        Grow({1683}, -10, 0),
        GrowDialog(20, 0),
        Grow({1683}, 12, 0),
        Move({1685, 1689, 1006, 1826, 1693, 1, 2}, 20, 0),
        Grow({1691}, 20, 0),
    Row({21}),  // Polish
        GrowDialog(100, 0),
        Grow({1828, 1829, 1830}, 100, 0),
        Move({1, 2}, 100, 0),
    Row({22}),  // Portuguese
        GrowDialog(80, 0),
        Move({1, 2}, 80, 0),
        ForEach({1006, 1826, 1685}),
            Grow(K, 20, 0),
            Move(K, 60, 0),
        Next,
        Move({1693}, 80, 0),
        Grow({1689}, 20, 0),
        Move({1689}, 60, 0),
        Grow({1686, 1691, 1687, 1683, 1682}, 20, 0),
        Grow({1828, 1829, 1830}, 50, 0),
    Row({25}),  // Russian
        Grow({1691}, 0, 7),
        Move({1691}, 0, -8),
        Grow({1683}, 0, 12),
        Move({1683}, 0, -8),
        Grow({1682}, 0, 12),
        Move({1682}, 0, -8),
        GrowDialog(40, 0),
        ForEach({1006, 1826}),
            Grow(K, 10, 0),
            Move(K, -10, 0),
        Next,
        Move({1006, 1826, 1685, 1693, 1689, 1, 2}, 40, 0),
        Grow({1691}, 40, 0),
        Move({1691}, 0, 5),
        Grow({1683}, 40, 0),
        Move({1683, 1682}, 0, 7),
    Row({27}),  // Slovak
        Grow({1682}, 5, 0),
    Row({30}),  // Thai
        Grow({1691}, 20, 0),
    Row({31}),  // Turkish
        Grow({1682}, 0, 15),
        GrowDialog(100, 0),
        Grow({1828, 1829, 1830}, 100, 0),
        Move({1, 2}, 100, 0),
    Row({39}),  // Lithuanian
        Grow({1683}, 10, 0),
};

// The order matters here: FieldAt194Is2 looks at the capability record, so the record has to be
// requested before the switch can reach the Arabic and Hebrew row. The condition compares the bits
// in place, without shifting them: 0x08000000 is 2 shifted left by 26. A word of 0x0B000000 masked
// with 0x3C000000 gives 0x08000000 and matches, while 0x0C000000 stays 0x0C000000, a field value
// of 3, and does not.
constexpr Step CorrectionSettingsEntry[] = {
    FetchCapabilityRecord,
    Switch(TableOf(CorrectionSettings)),
};

// W(d, h), the capability widening of dialog 211: the dialog, its buttons,
// the "Mode*" line and the description move or grow by d; the mode buttons
// but "Chart*" grow by (d, h).
constexpr Step CapabilityWidening[] = {
    GrowDialog(Arg1, 0),
    Move({1, 2}, Arg1, 0),
    Grow({1037}, Arg1, 0),
    Move({1854, 1850}, Arg1, 0),
    Grow({1518, 1519, 1520, 1011, 1521, 1522}, Arg1, Arg2),
};

// The rows of dialog 211 reach this through Call(W, d, h), in each case under CapabilityFlag, and
// after their own steps. The amounts therefore come on top of what the row has already done: Greek
// widens the dialog by 20 and then calls W with 20, so the dialog ends 40 wider and buttons 1 and
// 2 end 40 further right. Bulgarian spells out its own widening instead, because it moves 1850 by
// only 20 while the dialog grows by 40, and leaves 1854, 1521 and 1522 out.
void W(CLocalizationManager& context, int d, int h) {
    // RunShared takes the two numbers that the table reads as Arg1 and Arg2; the table has no Row,
    // so its steps apply whatever the language. For German, d = 40 and h = 2: the dialog and 1037
    // become 40 wider, 1, 2, 1854 and 1850 shift right by 40, and the six mode buttons grow by 40
    // by 2. The height h reaches neither the dialog nor the controls' positions, so the added
    // height comes out of the space between the buttons; the rows pass no more than 3.
    RunShared(context, TableOf(CapabilityWidening), d, h);
}

// Dialog 211.
constexpr Step ColorReproductionSettings[] = {
    Row({2}),  // Bulgarian
        GrowDialog(20, 20),
        Move({1854}, 20, 0),
        Grow({1037}, 10, 0),
        Grow({1856}, 25, 20),
        Grow({1523}, 5, 0),
        Move({1850}, 40, 0),
        Grow({1518, 1519, 1520}, 10, 0),
        Grow({1011}, 15, 0),
        Grow({1522}, 10, 0),
        Grow({1523}, 20, 0),
        Move({1, 2}, 10, 0),
        Grow({1038}, 10, 0),
        Grow({1521}, 50, 5),
        Move({1850}, -20, 0),
        If(CapabilityFlag),
            GrowDialog(40, 0),
            Move({1, 2}, 40, 0),
            Move({1850}, 20, 0),
            Grow({1037}, 40, 0),
            Grow({1518, 1519, 1520, 1011}, 40, 3),
    Row({5}),  // Czech
        Grow({1521}, 0, 5),
        If(CapabilityFlag),
            Call(W, 20, 0),
    Row({6}),  // Danish
        Move({1037}, 10, 0),
        Grow({1037}, -10, 0),
        Grow({1038}, 10, 0),
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({7}),  // German
        Grow({1523}, 10, 0),
        If(CapabilityFlag),
            Call(W, 40, 2),
        Then,
        If(OsFlag),
            Grow({1038}, 10, 0),
    Row({8}),  // Greek
        GrowDialog(20, 0),
        Grow({1038}, 0, -5),
        Grow({1523}, 80, 0),
        Grow({1518, 1519}, 10, 0),
        Grow({1520}, 13, 0),
        Grow({1521}, 50, 0),
        Grow({1011}, 10, 0),
        Grow({1038}, -20, 12),
        Move({1038}, 0, -6),
        Move({1850}, 25, 0),
        Grow({1037}, 30, 0),
        Move({1037}, -30, 0),
        Grow({1037}, 20, 0),
        Move({1, 2}, 20, 0),
        Grow({1038}, 120, 0),
        Move({1038}, 0, 5),
        Grow({1521}, -10, 5),
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({9}),  // English
        Grow({1521}, 0, 2),
        If(CapabilityFlag),
            If(OsFlag),
                Call(W, 20, 2),
            Otherwise,
                Grow({1519}, 5, 0),
    Row({10}),  // Spanish
        If(CapabilityFlag),
            Call(W, 40, 2),
    Row({11}),  // Finnish
        Move({1854}, 10, 0),
        Grow({1856}, 10, 10),
        Grow({1523}, 5, 0),
        Grow({1037}, 20, 0),
        Move({1037}, -20, 0),
        Grow({1038}, -5, 0),
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({12}),  // French
        If(WholeCode(3084)),
            Grow({1038}, -5, 0),
        Then,
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({13}),  // Hebrew
        Grow({1523}, 10, 0),
        Move({1523}, -10, 0),
        Move({1850}, -10, 0),
    Row({14}),  // Hungarian
        GrowDialog(20, 0),
        Move({1854}, 30, 0),
        Grow({1856}, 10, 10),
        Grow({1523}, 5, 0),
        Grow({1523}, 3, 0),
        Grow({1521}, 30, 5),
        Move({1523}, 0, 14),
        Move({1, 2}, 22, 4),
        Move({1850}, 30, 0),
        Grow({1037}, 20, 0),
        Grow({1856}, 20, 0),
        If(CapabilityFlag),
            Call(W, 25, 2),
    Row({16}),  // Italian
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({17, 18}),  // Japanese, Korean
        Grow({1523}, 10, 0),
        If(CapabilityFlag),
            Call(W, 30, 3),
    Row({19}),  // Dutch
        Grow({1521}, 5, 0),
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({20}),  // Norwegian
        Grow({1038}, 10, 0),
        Grow({1523}, 20, 0),
        If(CapabilityFlag),
            Call(W, 20, 3),
    Row({21}),  // Polish
        Grow({1038}, -10, 0),
        Grow({1037}, 10, 0),
        Move({1037}, -10, 0),
        Grow({1521}, 0, 3),
        If(CapabilityFlag),
            Call(W, 20, 3),
    Row({22}),  // Portuguese
        Grow({1523}, 20, 0),
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({24}),  // Romanian
        Grow({1521}, 0, 5),
        Grow({1523}, 5, 0),
    Row({25}),  // Russian
        GrowDialog(50, 0),
        Grow({1518, 1519, 1520, 1011}, 60, 0),
        Grow({1521}, 60, 5),
        Grow({1522, 1523}, 60, 0),
        Grow({1856}, 120, 10),
        Move({1850}, 55, 0),
        Move({1, 2}, 50, 0),
        Move({1037}, 5, 0),
        Grow({1037}, 45, 0),
        Grow({1038}, 5, 0),
    Row({29}),  // Swedish
        Grow({1854, 1856}, -20, 0),
        If(CapabilityFlag),
            Call(W, 20, 2),
    Row({30}),  // Thai
        Grow({1523}, 25, 0),
        Grow({1521}, 0, 5),
    Row({31}),  // Turkish
        Grow({1521}, 10, 5),
        If(CapabilityFlag),
            Call(W, 20, 0),
    Row({39}),  // Lithuanian
        GrowDialog(10, 10),
        Move({1854}, 20, 0),
        Grow({1856}, 20, 20),
        Grow({1523}, 5, 0),
        Move({1850}, 15, 0),
        Grow({1518, 1519, 1520}, 10, 0),
        Grow({1011, 1521}, 15, 0),
        Grow({1522, 1523}, 10, 0),
        Grow({1038}, 15, 0),
        Grow({1521}, 0, 5),
    Row({192}),  // Simplified Chinese
        Grow({1038}, -5, 0),
        Move({1037}, 0, -2),
        Grow({1037}, 5, 0),
        Move({1037}, -5, 0),
        If(CapabilityFlag),
            Call(W, 20, 3),
    Row({193}),  // Traditional Chinese
        Grow({1523}, 10, 0),
        Grow({1038}, -5, 0),
        If(CapabilityFlag),
            Call(W, 20, 3),
};

// No record is fetched here, since no row of this table uses FieldAt194Is2; a row that came to
// need such a field would need the fetch in front of the switch, as in dialog 164. Rows are chosen
// by language, and WholeCode then separates regional forms inside a row: 3084 is 12 + 3 * 1024, so
// it lands in the French row and takes 5 off 1038. The Then after that step closes the test.
// Without it the CapabilityFlag block would belong to 3084 alone, and other French codes would
// lose their widening.
constexpr Step ColorReproductionSettingsEntry[] = {
    Switch(TableOf(ColorReproductionSettings)),
};

// Dialog 438.
constexpr Step ColorCorrection[] = {
    Row({2, 39}),  // Bulgarian, Lithuanian
        ForEach({1062, 1063, 1064, 1065, 1066, 1067, 1068}),
            Grow(K, -20, 0),
            Move(K, 20, 0),
        Next,
        Move({1602, 1603, 1607, 1608, 1610, 1611}, 20, 0),
        Grow({1601}, 40, 0),
        Grow({1606, 1609}, 20, 0),
    Row({5}),  // Czech
        Grow({1601}, 5, 0),
    Row({8}),  // Greek
        Grow({1601, 1606}, 10, 12),
        Grow({1609}, 0, 12),
    Row({9}),  // English
        If(OsFlag),
            Grow({1606}, 10, 0),
    Row({10}),  // Spanish
        If(OsFlag),
            Grow({1606}, 10, 0),
        Then,
        Grow({11}, 15, 0),
    Row({11}),  // Finnish
        Grow({1601, 1609}, 15, 0),
        ForEach({1602, 1603, 1607, 1608, 1610, 1611}),
            Grow(K, 5, 0),
            Move(K, 10, 0),
        Next,
        ForEach({1062, 1063, 1064, 1065}),
            Grow(K, -5, 0),
            Move(K, 5, 0),
        Next,
        Grow({1066}, -5, 0),
        Move({1066}, 5, -5),
        Grow({1067}, -5, 0),
        Move({1067}, 5, 0),
    Row({12}),  // French
        If(OsFlag),
            Grow({1601}, 5, 0),
    Row({16}),  // Italian
        If(OsFlag),
            Grow({1601, 1606}, 10, 0),
    Row({17}),  // Japanese
        Grow({1597}, 20, 0),
        Grow({1598, 1599}, 30, 0),
    Row({18}),  // Korean
        Grow({1601, 1606, 1609}, 0, 25),
    Row({19}),  // Dutch
        Grow({11}, 20, 0),
        If(OsFlag),
            Grow({1609}, 10, 0),
            Grow({11}, 10, 0),
    Row({21, 31}),  // Polish, Turkish
        Grow({1601, 1606, 1609}, 80, 0),
        Grow({1062, 1063}, -40, 0),
        Move({1062, 1063, 1602, 1603}, 30, 0),
        Grow({1064, 1065}, -40, 0),
        Move({1064, 1065, 1607, 1608}, 30, 0),
        Grow({1066, 1067}, -40, 0),
        Move({1066, 1067, 1610, 1611}, 30, 0),
        Grow({1068}, -40, 0),
        Move({1068}, 30, 0),
    Row({22}),  // Portuguese
        Grow({1601}, 40, 0),
        Move({1602, 1603, 1607, 1608, 1610, 1611}, 7, 0),
        If(OsFlag),
            Move({1602, 1603, 1607, 1608, 1610, 1611}, 10, 0),
            ForEach({1062, 1063, 1064, 1065, 1066, 1067}),
                Grow(K, -10, 0),
                Move(K, 10, 0),
            Next,
            Grow({1606}, 10, 0),
    Row({24}),  // Romanian
        Grow({1609}, 30, 0),
        Move({1602, 1603, 1607, 1608, 1610, 1611}, 5, 0),
    Row({25}),  // Russian
        Grow({1601, 1606, 1609}, 20, 15),
        Move({1602, 1603, 1607, 1608, 1610, 1611}, 15, 0),
        ForEach({1062, 1063, 1064, 1065}),
            Grow(K, -10, 0),
            Move(K, 10, 0),
        Next,
        Grow({1066}, -10, 0),
        Move({1066}, 10, -3),
        Grow({1067}, -10, 0),
        Move({1067}, 10, 0),
        Grow({1068}, -10, 0),
        Move({1068}, 10, 0),
    Row({193}),  // Traditional Chinese
        Grow({1599}, 15, 0),
};

// OsFlag is the only condition this table tests, so the switch needs nothing prepared before it.
// No row resizes the dialog, which means that room for longer text has to come from neighbouring
// controls. In the Bulgarian and Lithuanian row 1062 to 1068 each become 20 narrower and move 20
// to the right: their right edges stay put, and the 20 units freed on the left go to the labels
// and the controls that shift with them.
constexpr Step ColorCorrectionEntry[] = {
    Switch(TableOf(ColorCorrection)),
};

}  // namespace

// Steps are relative amounts that add up, so the table counts on controls that still stand where
// the template put them; applying a row to an already adjusted dialog would shift everything a
// second time. A language without a row, such as English (9) or Danish (6), has no adjustment
// here. Spanish, French and Italian also depend on OsFlag, so a change to one of those rows has to
// be checked with the flag both set and clear.
void ReLayOutDlg_CorrectionSettings164(CLocalizationManager& context) {
    // Several rows touch the same control more than once, and only the sum shows the result.
    // German widens the dialog by 10 and then by 100, and moves 1 and 2 by the same 110 in total,
    // which keeps their distance from the right edge. In French with OsFlag clear, 1006 grows by
    // 17 and shrinks by 10 while moving by -9 and then 2: it ends 7 wider and 7 further left, with
    // its right edge unchanged. Altering one of these steps alone breaks that balance.
    RunRoutine(context, TableOf(CorrectionSettingsEntry));
}

// Two independent conditions can apply to one row, so a language may have several final layouts.
// In English, CapabilityFlag with OsFlag calls W with 20 and 2, CapabilityFlag alone only widens
// 1519 by 5, and without CapabilityFlag just the 2 units of extra height on 1521 remain. Hebrew,
// Romanian, Russian, Thai and Lithuanian do not test CapabilityFlag at all and get the same layout
// either way.
void ReLayOutDlg_ColorReproductionSettings211(CLocalizationManager& context) {
    // Danish shows how a row and W combine. The row moves 1037 right by 10 and narrows it by 10,
    // which leaves its right edge in place and makes room for 1038 to grow by 10. With
    // CapabilityFlag set, W then widens 1037 by 20, so it ends 10 further right and 10 wider; its
    // right edge has moved by 20, exactly as far as the dialog's.
    RunRoutine(context, TableOf(ColorReproductionSettingsEntry));
}

// Inside ForEach, K stands for the current control id, so each listed control gets the whole group
// of steps. Controls that need a different vertical shift are kept out of the loop: in Finnish and
// Russian, 1066 also moves up, by 5 and by 3, while its neighbours stay on their line. Adding 1066
// to those loops as well would narrow and shift it twice.
void ReLayOutDlg_ColorCorrection438(CLocalizationManager& context) {
    // In Portuguese the OsFlag block adds to the steps before it and does not replace them. With
    // the flag clear, 1602, 1603, 1607, 1608, 1610 and 1611 move right by 7; with it set they move
    // by 17 in all, and 1062 to 1067 give up 10 units on their left side to make way. Dutch works
    // likewise: 11 grows by 20, or by 30 with the flag.
    RunRoutine(context, TableOf(ColorCorrectionEntry));
}
