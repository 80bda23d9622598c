// The words of the table language, each run by the engine on a small
// table: whether its condition holds, and which host calls it makes where.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dialog.h"
#include "FakeHost.h"
#include "relayout/LocalizationManager.h"
#include "relayout/Steps.h"

namespace {

using namespace relayout;

constexpr int kProbe = 100;  // the control a table moves by (1, 0) when its word holds

// Each table guards a single move with one condition, so the probe's shift of 0 or 1 shows whether
// the condition held. The cases set both variants at once to pin down that B counts only while A
// is clear.
constexpr Step VariantAWord[] = {If(VariantAFlag), Move({kProbe}, 1, 0)};
constexpr Step VariantBWord[] = {If(VariantBFlag), Move({kProbe}, 1, 0)};
// The code is matched by its low byte: 0x0413 gives 0x13, which is 19 and in the set, while 12 is
// not.
constexpr Step CodeInWord[] = {If(CodeIn({3, 11, 19})), Move({kProbe}, 1, 0)};
// The mask 0x3C000000 covers bits 26 to 29 and the value is compared in place, unshifted.
// 0x08000000 is 2 << 26 and holds; 0x0C000000 is 3 << 26 and does not. Bits outside the mask
// (0xC3FFFFFF) must not matter.
constexpr Step FieldWord[] = {FetchCapabilityRecord, If(RecordField32(194, 0x3C000000, 0x08000000)),
                              Move({kProbe}, 1, 0)};
// The same test without a fetch step before it. The expected host calls are the same two, so the
// condition has to obtain the record itself, and a null record makes it false.
constexpr Step FieldAskedWord[] = {If(CapabilityField32(194, 0x3C000000, 0x08000000)), Move({kProbe}, 1, 0)};
constexpr Step SettingsWord[] = {If(SettingsBit(64, 0)), Move({kProbe}, 1, 0)};
// The field is zero by default, so Not makes the word hold. A null record counts as zero too. The
// non-zero case uses 0x100, whose low byte is 0, so a read of just one byte would be caught.
constexpr Step OptionWord[] = {FetchOptionRecord, If(Not(OptionField16(234))), Move({kProbe}, 1, 0)};
constexpr Step IcmWord[] = {If(IcmLayoutFlag), Move({kProbe}, 1, 0)};
constexpr Step WidthWord[] = {If(ScreenWidthOver(1280)), Move({kProbe}, 1, 0)};
constexpr Step HeightWord[] = {If(ScreenHeightOver(1024)), Move({kProbe}, 1, 0)};
// The height is asked for only when the width has not already decided: 1281 gives the call
// Driver(213) alone, 1280 gives 213 and then 214. Both limits are exclusive.
constexpr Step WidthOrHeightWord[] = {If(ScreenWidthOrHeightOver(1280, 1024)), Move({kProbe}, 1, 0)};
constexpr Step OsNowWord[] = {If(OsVersionNow), Move({kProbe}, 1, 0)};
constexpr Step Group[] = {Move({kProbe}, 1, 0)};
constexpr Step GroupWord[] = {If(CodeIn({7})), Steps(TableOf(Group))};
// No step here moves the probe, so its case expects no shift although code 7 is in the set. What
// it checks is that the word makes no host call and leaves the control where it was.
constexpr Step EitherDialogWord[] = {GrowDialogEither(CodeIn({7}), 1, 0, 0, 0)};

// One row of the test. The setup runs on a fresh host before the context is filled, and `holds` is
// judged solely by whether the probe moved.
struct WordCase {
    const char* name;
    const Table* table;
    std::function<void(fake::FakeHost&)> setup;
    bool holds;
    fake::Calls calls;  // host calls the table makes (after the context's fill)
};

// Works out the expected answer on the machine that runs the test, so the case fits old and new
// systems alike. The size field must be set before the call, or GetVersionExA fails and the major
// version stays 0.
bool VistaOrLater() {
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    GetVersionExA(&v);
    return v.dwMajorVersion >= 6;
}

TEST(Words, EachHoldsWhenItShouldAndAsksTheHostWhereItStands) {
    using fake::Driver;
    using fake::Ui;
    // These helpers return lambdas that run later, in the loop below, so they capture their
    // arguments by value.
    auto code = [](unsigned c) { return [c](fake::FakeHost& h) { h.layoutLanguageCode = c; }; };
    auto field = [](std::uint32_t v) { return [v](fake::FakeHost& h) { fake::FakeHost::Put32(h.capabilityRecord, 194, v); }; };
    auto screen = [](int w, int h) {
        return [w, h](fake::FakeHost& host) {
            host.screenWidth = w;
            host.screenHeight = h;
        };
    };
    // The calls are compared as a sequence, so their order counts as well as their number. The
    // width of -1 shows that the comparison is signed: taken as unsigned it would be over 1280.
    const WordCase cases[] = {
        {"variant A set", TableOf(VariantAWord), [](fake::FakeHost& h) { h.variantA = true; }, true, {}},
        {"variant A clear", TableOf(VariantAWord), [](fake::FakeHost& h) { h.variantB = true; }, false, {}},
        {"variant B set", TableOf(VariantBWord), [](fake::FakeHost& h) { h.variantB = true; }, true, {}},
        {"variant B clear when A", TableOf(VariantBWord), [](fake::FakeHost& h) { h.variantA = h.variantB = true; }, false, {}},
        {"code 11 in set", TableOf(CodeInWord), code(11), true, {}},
        {"code 0x0413 in set by its low byte", TableOf(CodeInWord), code(0x0413), true, {}},
        {"code 12 not in set", TableOf(CodeInWord), code(12), false, {}},
        {"field equals 2", TableOf(FieldWord), field(0x08000000), true, {Ui(8), Driver(76)}},
        {"field 2 with other bits", TableOf(FieldWord), field(0xC3FFFFFFu | 0x08000000u), true, {Ui(8), Driver(76)}},
        {"field 3", TableOf(FieldWord), field(0x0C000000), false, {Ui(8), Driver(76)}},
        {"field 0", TableOf(FieldWord), field(0), false, {Ui(8), Driver(76)}},
        {"field asked in place", TableOf(FieldAskedWord), field(0x08000000), true, {Ui(8), Driver(76)}},
        {"field of a null record", TableOf(FieldAskedWord), [](fake::FakeHost& h) { h.capabilityRecordNull = true; }, false,
         {Ui(8), Driver(76)}},
        {"settings bit set", TableOf(SettingsWord), [](fake::FakeHost& h) { h.settingsRecord[64] = 1; }, true, {}},
        {"settings bit clear, others set", TableOf(SettingsWord), [](fake::FakeHost& h) { h.settingsRecord[64] = 0xFE; },
         false, {}},
        {"option value zero", TableOf(OptionWord), [](fake::FakeHost&) {}, true, {Ui(8), Driver(67)}},
        {"option value non-zero", TableOf(OptionWord), [](fake::FakeHost& h) { fake::FakeHost::Put16(h.optionRecord, 234, 0x100); },
         false, {Ui(8), Driver(67)}},
        {"option record null", TableOf(OptionWord), [](fake::FakeHost& h) { h.optionRecordNull = true; }, true,
         {Ui(8), Driver(67)}},
        {"ICM flag set", TableOf(IcmWord), [](fake::FakeHost& h) { h.icmLayoutFlag = true; }, true, {Ui(8), Driver(210)}},
        {"ICM flag clear", TableOf(IcmWord), [](fake::FakeHost&) {}, false, {Ui(8), Driver(210)}},
        {"width 1281", TableOf(WidthWord), screen(1281, 0), true, {Driver(213)}},
        {"width 1280", TableOf(WidthWord), screen(1280, 5000), false, {Driver(213)}},
        {"height 1025", TableOf(HeightWord), screen(0, 1025), true, {Driver(214)}},
        {"height 1024", TableOf(HeightWord), screen(5000, 1024), false, {Driver(214)}},
        {"wider: height not asked", TableOf(WidthOrHeightWord), screen(1281, 0), true, {Driver(213)}},
        {"taller", TableOf(WidthOrHeightWord), screen(1280, 1025), true, {Driver(213), Driver(214)}},
        {"neither", TableOf(WidthOrHeightWord), screen(1280, 1024), false, {Driver(213), Driver(214)}},
        {"negative width", TableOf(WidthOrHeightWord), screen(-1, 1024), false, {Driver(213), Driver(214)}},
        {"OS version asked in place", TableOf(OsNowWord), [](fake::FakeHost&) {}, VistaOrLater(), {}},
        {"named step list", TableOf(GroupWord), code(7), true, {}},
        {"named step list skipped", TableOf(GroupWord), code(8), false, {}},
        {"grow dialog either", TableOf(EitherDialogWord), code(7), false, {}},
    };
    qz::DialogSpec spec;
    spec.controls.push_back({kProbe, L"STATIC", 10, 10, 40, 10, WS_CHILD | WS_VISIBLE, L"probe"});
    qz::TestDialog dialog(spec);
    for (const WordCase& c : cases) {
        // A new host and manager for each case keep settings and recorded calls from passing on to
        // the next one.
        fake::FakeHost host;
        c.setup(host);
        CLocalizationManager m;
        m.ReLayOut(dialog.hwnd(), 101, static_cast<CHostUi*>(host.ui()));  // fills the context; 101 has no routine
        // Drops the calls made while the context was filled, so that the list compared below holds
        // just those of the table.
        host.ClearCalls();
        const RECT before = dialog.ClientRectOf(kProbe);
        RunRoutine(m, c.table);
        const RECT after = dialog.ClientRectOf(kProbe);
        EXPECT_EQ(after.left - before.left, c.holds ? 1 : 0) << c.name;
        EXPECT_EQ(host.calls(), c.calls) << c.name << ": " << fake::ToString(host.calls());
        // The dialog is shared by the cases, so the probe goes back to its place; otherwise the
        // moves would add up and push it steadily to the right.
        MoveWindow(dialog.item(kProbe), before.left, before.top, before.right - before.left, before.bottom - before.top,
                   FALSE);
    }
}

// The three ways of sending a drop width reach the combo box alike.
constexpr Step DropWidths[] = {
    Row({1}), DropWidth(200, 150),
    Row({2}), DropWidthA(200, 160),
    Row({3}), DropWidthW(200, 170),
};
constexpr Step DropWidthEntry[] = {Switch(TableOf(DropWidths))};

TEST(Words, DropWidthInEachForm) {
    qz::DialogSpec spec;
    spec.controls.push_back({200, L"COMBOBOX", 10, 10, 40, 80, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, L""});
    qz::TestDialog dialog(spec);
    // Each code selects one row of the switch: 1 gives 150, 2 gives 160, 3 gives 170, which is 140
    // + 10 * code. As the widths differ, a wrong row cannot pass unnoticed.
    for (unsigned code : {1u, 2u, 3u}) {
        fake::FakeHost host;
        host.layoutLanguageCode = code;
        CLocalizationManager m;
        m.ReLayOut(dialog.hwnd(), 101, static_cast<CHostUi*>(host.ui()));
        RunRoutine(m, TableOf(DropWidthEntry));
        EXPECT_EQ(SendDlgItemMessageW(dialog.hwnd(), 200, CB_GETDROPPEDWIDTH, 0, 0), 140 + 10 * static_cast<int>(code));
        // Takes the width back down, so that a later form that had no effect would not pass on a
        // leftover value.
        SendDlgItemMessageW(dialog.hwnd(), 200, CB_SETDROPPEDWIDTH, 1, 0);
    }
}

// drop width K to w if P, else to elseW.
constexpr Step DropWidthEitherWord[] = {DropWidthEither(200, OsFlag, 140, 130)};

TEST(Words, DropWidthEitherSetsTheWidthOfItsCondition) {
    qz::DialogSpec spec;
    spec.controls.push_back({200, L"COMBOBOX", 10, 10, 20, 80, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, L""});
    qz::TestDialog dialog(spec);
    // True comes first, so the second pass has to end at a smaller width than the first, 130 after
    // 140.
    for (const auto& [osFlag, width] : {std::pair<bool, int>{true, 140}, {false, 130}}) {
        CLocalizationManager m;
        // The two members are set by hand in place of a ReLayOut call, so this test needs no host.
        m.m_dialog = dialog.hwnd();
        m.m_osFlag = osFlag;
        RunRoutine(m, TableOf(DropWidthEitherWord));
        EXPECT_EQ(SendDlgItemMessageW(dialog.hwnd(), 200, CB_GETDROPPEDWIDTH, 0, 0), width) << osFlag;
        SendDlgItemMessageW(dialog.hwnd(), 200, CB_SETDROPPEDWIDTH, 1, 0);  // no minimum (Wine keeps a wider one)
    }
}

}  // namespace
