// Font dialogs: Font Settings (template 1159), where TrueType fonts are sent
// as outlines, Type 42 fonts, bitmaps or device fonts, and Font Substitution
// (template 374), where system fonts are mapped to device fonts.
#include "../LocalizationManager.h"
#include "../Routines.h"
#include "../Steps.h"

// Fits the Font Settings and Font Substitution dialogs to a language by running constant tables of
// steps that resize and shift controls. Each main routine runs an entry table: a Variants step
// naming two variant routines, then a Switch step that picks a row of the dialog's own table by
// language code. A variant routine runs an entry table with a Switch over its own rows and no
// Variants step, so the chain ends there. Amounts are relative, so steps on the same control add
// up, and the tables themselves never change.
void ReLayOutDlg_FontSettings1159_VariantA(CLocalizationManager& context);
void ReLayOutDlg_FontSettings1159_VariantB(CLocalizationManager& context);
// Like the pair above, these two must be declared before the tables, because FontSubstitutionEntry
// names both functions in a constant expression long before their bodies at the end. The bodies
// have to stay outside the unnamed namespace, or they would be different functions from the ones
// declared here.
void ReLayOutDlg_FontSubstitution374_VariantA(CLocalizationManager& context);
void ReLayOutDlg_FontSubstitution374_VariantB(CLocalizationManager& context);

namespace {
using namespace relayout;

// ---- Font Settings (1159) ----
// 1835 "TrueType Fonts" heading, 4124 the line beside it; radio buttons 1041
// outline, 1044 Type 42, 1042 bitmap, 1043 device fonts; 3015 "Font
// Substitution..."; 4125 the line above the bottom row; 1836 "Disable Device
// Fonts"; 1 OK, 2 Cancel. Japanese has no row of its own in any table.

constexpr Step FontSettings[] = {
    Row({1}),  // Arabic
        Move({1835}, 25, 0),
        Grow({1835}, 7, 0),
        Move({1835}, 45, 0),
    Row({2}),  // Bulgarian
        GrowDialog(80, 0),
        Grow({1043}, 40, 0),
        Grow({3015}, -20, 0),
        Move({3015}, 100, 0),
        Grow({1836}, 90, 0),
        Move({1, 2}, 80, 0),
        Grow({1043}, 50, 0),
        Grow({4124, 4125}, 80, 0),
        Grow({1835}, -3, 0),
    Row({3, 12}),  // Catalan, French
        GrowDialog(50, 0),
        Grow({4124, 4125}, 55, 0),
        ForEach({1041, 1044}),
            Grow(K, 30, 0),
            Move(K, 15, 0),
        Next,
        Grow({1043}, 55, 0),
        Move({1043}, 15, 0),
        Grow({1042}, 30, 0),
        Move({1042}, 15, 0),
        Move({3015}, 70, 0),
        Grow({3015}, -12, 0),
        Move({1}, 55, 0),
        Move({2}, 56, 0),
        Grow({1836}, 60, 0),
    Row({5}),  // Czech
        Move({4124}, -100, 0),
        Move({4124}, 100, 0),
        Grow({1835}, -110, 0),
        Grow({1043}, 10, 10),
        Move({3015}, 15, 0),
        Grow({3015}, -15, 0),
    Row({6}),  // Danish
        Grow({1835}, -110, 0),
        Move({4124}, -70, 0),
        Grow({4124}, 70, 0),
        Grow({1043}, 30, 0),
        If(OsFlag),
            Grow({3015}, -20, 0),
            Move({3015}, 20, 0),
    Row({7}),  // German
        Grow({1043}, 0, 8),
        Grow({1835}, -130, 0),
        If(OsFlag),
            Grow({1835, 1836}, 10, 0),
    Row({8}),  // Greek
        GrowDialog(70, 0),
        Grow({1835}, 20, 0),
        Grow({1043}, 80, 0),
        Grow({3015}, -30, 0),
        Move({3015}, 100, 0),
        Grow({1836}, 76, 0),
        Move({1, 2}, 70, 0),
        Grow({4125, 4124}, 70, 0),
        Grow({1835}, 5, 0),
        Grow({1043}, 30, 0),
    Row({10}),  // Spanish
        GrowDialog(45, -3),
        Grow({4124, 4125}, 47, 0),
        Grow({1043}, 40, 0),
        Move({3015}, 55, 0),
        Grow({3015}, -5, 0),
        Grow({1836}, 10, 0),
        Move({1, 2}, 48, 0),
        If(WholeCode(3082)),
            Grow({1836}, 40, 0),
        Then,
            If(OsFlag),
                Grow({1836}, 10, 0),
    Row({11}),  // Finnish
        Grow({4124}, 65, 0),
        Move({4124}, -65, 0),
        Grow({1835}, -155, 0),
    Row({13}),  // Hebrew
        Grow({1835}, 7, 0),
        Move({1835}, 65, 0),
    Row({14}),  // Hungarian
        Grow({4124}, 45, 0),
        Move({4124}, -45, 0),
        Grow({1835}, 15, 0),
    Row({16}),  // Italian
        Grow({1835}, 100, 0),
        Grow({4124}, -15, 0),
        Move({4124}, 15, 0),
        Grow({1835}, 25, 0),
        Grow({1043}, 10, 10),
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({4124, 4125, 3015, 1836}, 20, 0),
            Move({1, 2}, 20, 0),
        Then,
            Grow({1835}, -25, 0),
            Grow({1836}, 5, 0),
    Row({18}),  // Korean
        Grow({1835}, 30, 0),
        If(SystemLanguage(1042)),
            Grow({1835}, -30, 0),
    Row({19}),  // Dutch
        Grow({3015}, -20, 0),
        Move({3015}, 20, 0),
        Grow({1043}, 30, 0),
        Grow({1836}, 7, 0),
        Grow({4124}, -30, 0),
        Move({4124}, 30, 0),
        Grow({4124}, 10, 0),
        Move({4124}, -10, 0),
        Move({3015}, 30, 0),
        Grow({1043}, 20, 0),
        GrowDialog(30, 0),
        Grow({4124}, 40, 0),
        Move({4124}, -10, 0),
        Grow({1043, 4125}, 30, 0),
        Move({1, 2}, 30, 0),
        Grow({1836}, 30, 0),
        Grow({1043}, -20, 0),
        If(OsFlag),
            GrowDialog(20, 0),
            Move({1, 2}, 20, 0),
            Grow({4124, 4125}, 20, 0),
            Grow({1835}, 10, 0),
            Grow({3015}, -20, 0),
            Move({3015}, 40, 0),
            Grow({1836}, 10, 0),
    Row({20}),  // Norwegian
        Grow({4124}, 45, 0),
        Move({4124}, -45, 0),
        Grow({1835}, -10, 0),
    Row({22}),  // Portuguese
        GrowDialog(45, -3),
        Grow({4124}, 40, 0),
        Grow({4125}, 43, 0),
        Grow({1043}, 35, 0),
        Move({3015}, 47, 0),
        Grow({1836}, 10, 0),
        Move({1, 2}, 45, 0),
        If(OsFlag),
            Grow({3015}, -20, 0),
            Move({3015}, 20, 0),
            Grow({1043}, 20, 0),
    Row({24}),  // Romanian
        Move({4124}, 10, 0),
        Grow({4124}, -10, 0),
        Grow({1835}, 10, 0),
        Grow({1043}, 10, 10),
        Grow({1836}, 5, 0),
        Move({3015}, 5, 0),
        Grow({3015}, -5, 0),
        Grow({4124}, 5, 0),
        Move({4124}, -5, 0),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1043}, 50, 0),
        Grow({3015}, -20, 0),
        Move({3015}, 40, 0),
        Grow({1836}, 26, 0),
        Move({1, 2}, 20, 0),
        Grow({1043}, 50, 0),
        Grow({4124}, 20, 0),
        Move({4125}, 20, 0),
        Grow({1835}, -3, 0),
        Grow({1043}, -50, 0),
    Row({29}),  // Swedish
        Grow({4124}, -25, 0),
        Move({4124}, 25, 0),
        Grow({1835}, 12, 0),
        Grow({1835}, -20, 0),
        If(OsFlag),
            Grow({1043}, 25, 0),
            Grow({1836}, 15, 0),
        Otherwise,
            Grow({1043}, 10, 0),
            Grow({1836}, 5, 0),
        Then,
            Grow({3015}, -20, 0),
            Move({3015}, 20, 0),
    Row({30}),  // Thai
        Grow({1836}, 20, 0),
        Grow({1}, -10, 0),
        Move({1}, 15, 0),
        Grow({2}, -10, 0),
        Move({2}, 10, 0),
        Grow({1043}, 30, 0),
        Grow({1836}, 10, 0),
        Grow({3015}, -20, 0),
        Move({3015}, 20, 0),
        Move({1}, 5, 0),
        If(SystemLanguage(1054)),
            Grow({1835}, 10, 0),
    Row({31}),  // Turkish
        Grow({4124}, 5, 0),
        Move({4124}, -5, 0),
    Row({39}),  // Lithuanian
        Grow({1835}, -5, 0),
    Row({41}),  // Farsi
        Grow({1835}, 7, 0),
        Move({1835}, 45, 0),
    Row({192}),  // Simplified Chinese
        Move({4124}, -5, 0),
        Grow({4124}, 5, 0),
        Grow({1835}, 12, 0),
    Row({193}),  // Traditional Chinese
        Grow({1835}, -5, 0),
        Move({4124}, 0, -3),
};

// A matching row takes the place of OtherCodes and does not add to it, so a language with its own
// row has to carry the extra height itself: Polish repeats Grow({1836}, 0, 2), while Arabic leaves
// it out and 1836 keeps its height. Bulgarian, Lithuanian and Farsi have rows in the own table but
// none here, so they end at OtherCodes as Japanese does, with 1835 wider by 10 and taller by 2 and
// 1836 taller by 2. Steps add up within a row: Finnish narrows 1835 by 155 and then by 130, 285 in
// all.
constexpr Step FontSettingsA[] = {
    Row({1}),  // Arabic
        Move({1835}, 120, 0),
        Grow({1835}, 7, 0),
        Grow({4124}, 50, 0),
    Row({3}),  // Catalan
        GrowDialog(50, 0),
        Grow({4124, 4125}, 55, 0),
        ForEach({1041, 1044}),
            Grow(K, 30, 0),
            Move(K, 15, 0),
        Next,
        Grow({1043}, 55, 15),
        Move({1043}, 15, 0),
        Grow({1042}, 30, 0),
        Move({1042}, 15, 0),
        Move({3015}, 70, 0),
        Grow({3015}, -12, 0),
        Move({1}, 55, 0),
        Move({2}, 56, 0),
        Grow({1836}, 60, 2),
        Grow({1835}, 20, 2),
    Row({5}),  // Czech
        Move({4124}, -100, 0),
        Move({4124}, 100, 0),
        Grow({1835}, -240, 2),
        Grow({1043}, 10, 10),
        Move({3015}, 15, 0),
        Grow({3015}, -15, 0),
        Grow({1836}, 0, 2),
    Row({6}),  // Danish
        If(OsFlag),
            Grow({3015}, -20, 0),
            Move({3015}, 20, 0),
        Then,
            Move({4124}, -70, 0),
            Grow({4124}, 70, 0),
            Grow({1043}, 30, 0),
            Grow({1835}, -240, 2),
            Grow({1836}, 0, 2),
    Row({7}),  // German
        If(OsFlag),
            Grow({1835}, -250, 2),
            Grow({1836}, 10, 2),
        Otherwise,
            Grow({1835}, -260, 2),
            Grow({1836}, 0, 2),
        Then,
            Grow({1043}, 0, 23),
    Row({8}),  // Greek
        GrowDialog(70, 0),
        Grow({3015}, -30, 0),
        Move({3015}, 100, 0),
        Grow({1836}, 76, 2),
        Move({1, 2}, 70, 0),
        Grow({4125, 4124}, 70, 0),
        Grow({1835}, 37, 2),
        Grow({1043}, 110, 15),
    Row({10}),  // Spanish
        GrowDialog(45, -3),
        Grow({4124, 4125}, 47, 0),
        Grow({1043}, 40, 0),
        Move({3015}, 55, 0),
        Grow({3015}, -5, 0),
        Move({1, 2}, 48, 0),
        // w is 10 without and 20 with the OS flag, and 40 more for 3082
        GrowSum({1836}, 10, 3, Plus(OsFlag, 10), Plus(WholeCode(3082), 40)),
    Row({11}),  // Finnish
        Grow({4124}, 65, 0),
        Move({4124}, -65, 0),
        Grow({1835}, -155, 0),
        Grow({1835}, -130, 2),
        Grow({1836}, 0, 2),
    Row({12}),  // French
        GrowDialog(50, 0),
        Grow({4124, 4125}, 55, 0),
        ForEach({1041, 1044}),
            Grow(K, 30, 0),
            Move(K, 15, 0),
        Next,
        Grow({1043}, 55, 0),
        Move({1043}, 15, 0),
        Grow({1042}, 30, 0),
        Move({1042}, 15, 0),
        Move({3015}, 70, 0),
        Grow({3015}, -12, 0),
        Move({1}, 55, 0),
        Move({2}, 56, 0),
        Grow({1836}, 60, 0),
    Row({13}),  // Hebrew
        Grow({4124}, 50, 0),
        Grow({1835}, 7, 0),
        Move({1835}, 115, 0),
    Row({14}),  // Hungarian
        Grow({4124}, 45, 0),
        Move({4124}, -45, 0),
        Grow({1835}, 15, 0),
    Row({16}),  // Italian
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({4124, 4125, 3015}, 20, 0),
            Grow({1836}, 25, 2),
            Move({1, 2}, 20, 0),
        Otherwise,
            Grow({1836}, 5, 2),
        Then,
            Grow({1835}, 108, 2),
            Grow({4124}, -15, 0),
            Move({4124}, 15, 0),
            Grow({1043}, 10, 15),
    Row({18}),  // Korean
        Grow({1835}, 60, 2),
        If(SystemLanguage(1042)),
            Grow({1835}, -30, 0),
        Then,
            Grow({1836}, 0, 2),
    Row({19}),  // Dutch
        If(OsFlag),
            GrowDialog(50, 0),
            Move({1, 2}, 50, 0),
            Grow({4124}, 60, 0),
            Grow({4125}, 50, 0),
            Grow({1835}, 10, 0),
            Grow({3015}, -20, 0),
            Move({3015}, 40, 0),
            Grow({1836}, 10, 0),
        Otherwise,
            GrowDialog(30, 0),
            Grow({4124}, 20, 0),
            Move({4124}, 10, 0),
            Grow({1043}, 60, 0),
            Grow({4125}, 30, 0),
            Move({1, 2}, 30, 0),
        Then,
            Grow({3015}, -20, 0),
            Move({3015}, 50, 0),
            Grow({1836}, 7, 0),
            Grow({1836}, 30, 0),
            Grow({1835}, -130, 2),
            Grow({1836}, 0, 2),
    Row({20}),  // Norwegian
        Grow({1835}, -130, 2),
        Grow({1836}, 0, 2),
        Grow({4124}, 45, 0),
        Move({4124}, -45, 0),
        Grow({1835}, -10, 0),
    Row({21}),  // Polish
        Grow({1835}, -130, 2),
        Grow({1836}, 0, 2),
    Row({22}),  // Portuguese
        GrowEither({1835}, WholeCode(2070), 15, 2, /* any other Portuguese code */ 10, 2),
        If(OsFlag),
            Grow({3015}, -20, 0),
            Move({3015}, 67, 0),
            Grow({1043}, 55, 0),
        Otherwise,
            Move({3015}, 47, 0),
            Grow({1043}, 35, 0),
        Then,
            GrowDialog(45, -3),
            Grow({4124}, 40, 0),
            Grow({4125}, 43, 0),
            Move({1, 2}, 45, 0),
            Grow({1836}, 10, 2),
    Row({24}),  // Romanian
        Move({4124}, 5, 0),
        Grow({4124}, -5, 0),
        Grow({1043}, 10, 10),
        Grow({1836}, 5, 2),
        Move({3015}, 5, 0),
        Grow({3015}, -5, 0),
        Grow({1835}, -120, 2),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1043}, 50, 0),
        Grow({3015}, -20, 0),
        Move({3015}, 40, 0),
        Grow({1836}, 26, 2),
        Move({1, 2}, 20, 0),
        Grow({4124}, 20, 0),
        Move({4125}, 20, 0),
        Grow({1835}, -118, 2),
    Row({29}),  // Swedish
        If(OsFlag),
            Grow({1043}, 25, 0),
            Grow({1836}, 15, 2),
        Otherwise,
            Grow({1043}, 10, 0),
            Grow({1836}, 5, 2),
        Then,
            Grow({4124}, -25, 0),
            Move({4124}, 25, 0),
            Grow({1835}, 12, 0),
            Grow({1835, 3015}, -20, 0),
            Move({3015}, 20, 0),
            Grow({1835}, -130, 2),
    Row({30}),  // Thai
        Grow({1836}, 30, 0),
        Grow({1}, -10, 0),
        Move({1}, 15, 0),
        Grow({2}, -10, 0),
        Move({2}, 10, 0),
        Grow({1043}, 30, 0),
        Grow({3015}, -20, 0),
        Move({3015}, 20, 0),
        Move({1}, 5, 0),
        If(SystemLanguage(1054)),
            Grow({1835}, 10, 0),
    Row({31}),  // Turkish
        Grow({4124}, 5, 0),
        Move({4124}, -5, 0),
        Grow({1835}, -130, 2),
        Grow({1836}, 0, 2),
    Row({42}),  // Vietnamese
        Grow({1835}, 22, 2),
        Grow({1836}, 0, 2),
    Row({192}),  // Simplified Chinese
        Move({4124}, -5, 0),
        Grow({4124}, 5, 0),
        Grow({1835}, 42, 2),
        Grow({1836}, 0, 2),
    Row({193}),  // Traditional Chinese
        Grow({1835}, 25, 2),
        Grow({1836}, 0, 2),
        Move({4124}, 0, -3),
    OtherCodes,
        Grow({1835}, 10, 2),
        Grow({1836}, 0, 2),
};

// Then closes an If, and the steps after it run whichever way the test went. In the German row
// 1836 ends 10 wider and 3 taller with the OS flag, but just 3 taller without it, while 1043 gains
// 8 in height in both cases. A step that must not depend on the flag therefore belongs after Then.
// Vietnamese has a row in FontSettingsA but not here, so it falls to OtherCodes, where 1835 grows
// 2 in height and 1836 is left as it is. Catalan and French share one row here, though
// FontSettingsA needs two because the Catalan heights differ there.
constexpr Step FontSettingsB[] = {
    Row({1}),  // Arabic
        Move({1835}, 60, 0),
    Row({3, 12}),  // Catalan, French
        GrowDialog(50, 0),
        Grow({4124, 4125}, 55, 0),
        ForEach({1041, 1044}),
            Grow(K, 30, 0),
            Move(K, 15, 0),
        Next,
        Grow({1043}, 55, 0),
        Move({1043}, 15, 0),
        Grow({1042}, 30, 0),
        Move({1042}, 15, 0),
        Move({3015}, 70, 0),
        Grow({3015}, -12, 0),
        Move({1}, 55, 0),
        Move({2}, 56, 0),
        Grow({1836}, 60, 0),
    Row({5}),  // Czech
        Move({4124}, -100, 0),
        Move({4124}, 100, 0),
        Grow({1835}, -110, 0),
        Grow({1043}, 10, 10),
        Move({3015}, 15, 0),
        Grow({3015}, -15, 0),
    Row({6}),  // Danish
        If(OsFlag),
            Grow({3015}, -20, 0),
            Move({3015}, 20, 0),
        Then,
            Grow({1835}, -200, 0),
            Move({4124}, -100, 0),
            Grow({4124}, 100, 0),
            Grow({1043}, 30, 0),
    Row({7}),  // German
        If(OsFlag),
            Grow({1835}, -200, 2),
            Grow({1836}, 10, 0),
        Otherwise,
            Grow({1835}, -210, 2),
        Then,
            Grow({1836}, 0, 3),
            Grow({1043}, 0, 8),
    Row({8}),  // Greek
        GrowDialog(70, 0),
        Grow({1835}, 35, 2),
        Grow({1043}, 110, 0),
        Grow({3015}, -30, 0),
        Move({3015}, 100, 0),
        Grow({1836}, 76, 0),
        Grow({4125, 4124}, 70, 0),
        Move({1, 2}, 70, 0),
    Row({10}),  // Spanish
        // w is 10 without and 20 with the OS flag, and 40 more for 3082
        GrowSum({1836}, 10, 3, Plus(OsFlag, 10), Plus(WholeCode(3082), 40)),
        GrowDialog(45, -3),
        Grow({1835}, 0, 2),
        Grow({4124, 4125}, 47, 0),
        Grow({1043}, 40, 5),
        Move({3015}, 55, 0),
        Grow({3015}, -5, 0),
        Move({1, 2}, 48, 0),
    Row({11}),  // Finnish
        Grow({4124}, 45, 0),
        Move({4124}, -45, 0),
        Grow({1835}, -240, 0),
    Row({13}),  // Hebrew
        Grow({1835}, 7, 0),
        Move({1835}, 65, 0),
    Row({14}),  // Hungarian
        Grow({4124}, 45, 0),
        Move({4124}, -45, 0),
        Grow({1835}, 15, 0),
    Row({16}),  // Italian
        If(OsFlag),
            GrowDialog(20, 0),
            Grow({4124}, 5, 0),
            Grow({4125, 3015}, 20, 0),
            Grow({1836}, 25, 2),
            Move({1, 2}, 20, 0),
        Otherwise,
            Grow({1836}, 5, 2),
            Grow({4124}, -15, 0),
        Then,
            Grow({1835}, 100, 0),
            Move({4124}, 15, 0),
            Grow({1043}, 10, 15),
    Row({18}),  // Korean
        Grow({1835}, 40, 2),
        If(SystemLanguage(1042)),
            Grow({1835}, -30, 0),
    Row({19}),  // Dutch
        If(OsFlag),
            GrowDialog(50, 0),
            Move({1, 2}, 50, 0),
            Grow({4124}, 140, 0),
            Grow({4125}, 50, 0),
            Grow({1835}, 80, 2),
            Grow({3015}, -40, 0),
            Move({3015}, 90, 0),
            Grow({1836}, 47, 0),
        Otherwise,
            GrowDialog(30, 0),
            Move({1, 2}, 30, 0),
            Grow({3015}, -20, 0),
            Move({3015}, 50, 0),
            Grow({1836}, 37, 0),
            Grow({1835}, -90, 2),
            Grow({4124}, 120, 0),
            Grow({4125}, 30, 0),
        Then,
            Grow({1043}, 60, 0),
            Move({4124}, -90, 0),
    Row({20}),  // Norwegian
        Grow({4124}, 75, 0),
        Move({4124}, -75, 0),
        Grow({1835}, -85, 0),
    Row({21}),  // Polish
        Move({4124}, -50, 0),
        Grow({4124}, 50, 0),
        Grow({1835}, -90, 0),
    Row({22}),  // Portuguese
        GrowDialog(45, -3),
        Grow({4124}, 40, 0),
        Grow({4125}, 43, 0),
        Grow({1836}, 10, 0),
        Move({1, 2}, 45, 0),
        If(OsFlag),
            Grow({3015}, -20, 0),
            Move({3015}, 67, 0),
            Grow({1043}, 55, 0),
        Otherwise,
            Grow({1043}, 35, 0),
            Move({3015}, 47, 0),
    Row({24}),  // Romanian
        Move({4124}, 5, 0),
        Grow({4124}, -5, 0),
        Grow({1835}, 10, 0),
        Grow({1043}, 10, 10),
        Grow({1836}, 5, 0),
        Move({3015}, 5, 0),
        Grow({3015}, -5, 0),
    Row({25}),  // Russian
        GrowDialog(20, 0),
        Grow({1043}, 50, 0),
        Grow({3015}, -20, 0),
        Move({3015}, 40, 0),
        Grow({1836}, 36, 2),
        Move({1, 2}, 20, 0),
        Grow({4124}, 20, 0),
        Move({4125}, 20, 0),
        Grow({1835}, -3, 0),
        Grow({1043}, 0, 10),
    Row({29}),  // Swedish
        If(OsFlag),
            Grow({1043}, 25, 0),
            Grow({1836}, 15, 0),
        Otherwise,
            Grow({1043}, 10, 0),
            Grow({1836}, 5, 0),
        Then,
            Grow({4124}, -25, 0),
            Move({4124}, 25, 0),
            Grow({1835}, -8, 0),
            Grow({3015}, -20, 0),
            Move({3015}, 20, 0),
    Row({30}),  // Thai
        If(SystemLanguage(1054)),
            Grow({1835}, 0, 2),
        Otherwise,
            Grow({1835}, -10, 2),
        Then,
            Grow({1836}, 20, 0),
            Grow({1}, -10, 0),
            Move({1}, 15, 0),
            Grow({2}, -10, 0),
            Move({2}, 10, 0),
            Grow({1043}, 30, 0),
            Grow({1836}, 10, 0),
            Grow({3015}, -20, 0),
            Move({3015}, 20, 0),
            Move({1}, 5, 0),
    Row({31}),  // Turkish
        Grow({1835}, -80, 2),
        Grow({4124}, 5, 0),
        Move({4124}, -5, 0),
    Row({192}),  // Simplified Chinese
        Move({4124}, -5, 0),
        Grow({4124}, 5, 0),
        Grow({1835}, 20, 0),
    Row({193}),  // Traditional Chinese
        Grow({1835}, 20, 2),
        Grow({1835}, -5, 0),
        Move({4124}, 0, -3),
    OtherCodes,
        Grow({1835}, 0, 2),
};

// Variants stands before Switch so that the choice of a variant comes before any step of the own
// table. The variant tables are complete layouts and not additions to this one: Greek widens the
// dialog by 70 in all three, so running a variant and the own table together would widen it by
// 140. The own table has no OtherCodes row, which means that a language without a row, such as
// Japanese or Polish, keeps the template's layout when this Switch is reached.
constexpr Step FontSettingsEntry[] = {
    Variants(ReLayOutDlg_FontSettings1159_VariantA, ReLayOutDlg_FontSettings1159_VariantB),
    Switch(TableOf(FontSettings)),
};
// Rows such as 10 and 22 match the primary language, the low ten bits of a Windows language
// identifier, while WholeCode tests the full identifier. 3082 is 3 * 1024 + 10, so the Spanish row
// is entered first and the test then singles out one form of Spanish. GrowSum adds up what
// applies: with the OS flag and 3082 together, 1836 grows by 10 + 10 + 40 = 60 in width and 3 in
// height. GrowEither chooses one pair instead: 1835 grows by 15 for 2070, which is 2 * 1024 + 22,
// and by 10 for other Portuguese codes.
constexpr Step FontSettingsAEntry[] = {Switch(TableOf(FontSettingsA))};
// There is no Variants step here on purpose of order: this table is what the second variant
// routine runs, and naming the variants again could lead back into that same routine. The rows 192
// and 193 behind this Switch keep the two forms of Chinese apart, which Windows puts under the
// single primary language 4, so a new Chinese adjustment has to go into one or both of those rows.
constexpr Step FontSettingsBEntry[] = {Switch(TableOf(FontSettingsB))};

// ---- Font Substitution (374) ----
// 1585 "System fonts:" over the lists 1555 and 1117; 1554 "Available device
// fonts:" over the list 1192; 3 Reset; 4125 the line above the bottom row;
// 1 OK, 2 Cancel.

constexpr Step FontSubstitution[] = {
    Row({18}),  // Korean
        GrowDialog(20, 0),
        Grow({1555, 1192}, 20, 0),
        Move({1, 2, 3}, 20, 0),
        Grow({4125}, 20, 0),
    // any other code: nothing
};

// With OtherCodes as its sole row, this table treats all languages alike: the headings 1585 and
// 1554 become 2 taller and nothing moves. Korean is no exception, so the 20 of extra width that
// the own table gives it does not apply here. A language that needs more has to get a Row of its
// own, and that row must repeat the two heights, since OtherCodes no longer runs for it.
constexpr Step FontSubstitutionA[] = {
    OtherCodes,  // every code
        Grow({1585, 1554}, 0, 2),
};

constexpr Step FontSubstitutionB[] = {
    Row({18}),  // Korean: the own table's Korean steps, then the two heights
        SameRowAs(TableOf(FontSubstitution)),
        Grow({1585, 1554}, 0, 2),
    OtherCodes,
        Grow({1585, 1554}, 0, 2),
};

constexpr Step FontSubstitutionEntry[] = {
    Variants(ReLayOutDlg_FontSubstitution374_VariantA, ReLayOutDlg_FontSubstitution374_VariantB),
    Switch(TableOf(FontSubstitution)),
};
// The variant has its own small entry table because RunRoutine is given a list of steps, and the
// Switch that chooses a row is itself one of those steps.
constexpr Step FontSubstitutionAEntry[] = {Switch(TableOf(FontSubstitutionA))};
// FontSubstitutionB leans on FontSubstitution for its Korean row, so the own table has to be
// defined above both, as it is here. This Switch still looks up the language in FontSubstitutionB
// first.
constexpr Step FontSubstitutionBEntry[] = {Switch(TableOf(FontSubstitutionB))};

}  // namespace

// Lays out Font Settings through the entry table. A row of the own table is best checked by adding
// its steps up: for Bulgarian the dialog widens by 80, 1043 by 40 + 50 = 90, and 3015 shrinks by
// 20 but moves 100, so its right edge advances by 80, in step with the dialog and with the buttons
// 1 and 2. Since the amounts are relative, a second run over the same controls would add them
// again.
void ReLayOutDlg_FontSettings1159(CLocalizationManager& context) {
    RunRoutine(context, TableOf(FontSettingsEntry));
}

// Reached through the Variants step of FontSettingsEntry. Its layout covers the language
// completely, so steps shared with the own table are repeated in its rows, sometimes already added
// up: the own table widens 1043 for Greek by 80 and then 30, and the row used here has the single
// step of 110, with 15 more in height.
void ReLayOutDlg_FontSettings1159_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(FontSettingsAEntry));
}

void ReLayOutDlg_FontSettings1159_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(FontSettingsBEntry));
}

// Lays out Font Substitution. When the Switch over the own table is reached with a code other than
// 18, no row matches and no control is touched.
void ReLayOutDlg_FontSubstitution374(CLocalizationManager& context) {
    RunRoutine(context, TableOf(FontSubstitutionEntry));
}

// Gives both headings their 2 of extra height whatever the language is, and leaves the size of the
// dialog alone.
void ReLayOutDlg_FontSubstitution374_VariantA(CLocalizationManager& context) {
    RunRoutine(context, TableOf(FontSubstitutionAEntry));
}

// Differs from the first variant in its result for Korean alone, where the widening steps of the
// own table run before the headings grow; for other codes the two variants do the same.
void ReLayOutDlg_FontSubstitution374_VariantB(CLocalizationManager& context) {
    RunRoutine(context, TableOf(FontSubstitutionBEntry));
}
