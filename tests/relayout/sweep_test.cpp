// Every template id through ReLayOutDlg_Controls, as a careless host might
// call it: nothing faults, every call returns 0, an id without a routine
// makes only the context's host calls and changes nothing. The dispatched
// ids are taken from the module's own dispatch table, so the sweep grows
// with it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Dialog.h"
#include "FakeHost.h"
#include "Module.h"
#include "relayout/Dispatch.h"

namespace {

// QZ_SWEEP_SHARD=k/n: this run sweeps the k-th of n slices of the ids
// (ctest runs the slices side by side).
struct Shard {
    unsigned index = 0, count = 1;
    bool Takes(unsigned id) const { return id % count == index; }
};
Shard ShardOfRun() {
    Shard s;
    if (const char* v = std::getenv("QZ_SWEEP_SHARD")) {
        std::sscanf(v, "%u/%u", &s.index, &s.count);
        if (s.count == 0 || s.index >= s.count) s = Shard{};
    }
    return s;
}

std::vector<unsigned> DispatchedIds() {
    std::vector<unsigned> ids;
    for (unsigned id = 1; id <= 0xFFFF; ++id) {
        if (FindRelayoutRoutine(id) != nullptr) ids.push_back(id);
    }
    return ids;
}

// The host calls of the context's fill (no variant asked true).
fake::Calls FillCalls() {
    fake::Calls calls = fake::AttachHostCalls(false);
    calls.insert(calls.end(), {fake::Ui(8), fake::Driver(76), fake::Ui(8), fake::Driver(67), fake::Ui(8),
                               fake::Driver(134), fake::Ui(8), fake::Driver(211), fake::Ui(8), fake::Driver(212),
                               fake::Ui(6), fake::UiState(26)});
    return calls;
}

// A page with no controls inside a parent with a sibling: the sweep checks
// that neither of those moves.
struct Scene {
    qz::TestWindow parent{20, 20, 900, 700};
    qz::TestDialog page{[this] {
        qz::DialogSpec spec;
        spec.child = true;
        spec.parent = parent.hwnd();
        return spec;
    }()};
    HWND sibling = CreateWindowExW(0, L"STATIC", L"sibling", WS_CHILD | WS_VISIBLE, 500, 400, 80, 20, parent.hwnd(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(1071)), GetModuleHandleW(nullptr),
                                   nullptr);
    RECT Rect(HWND w) const {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }
};

TEST(Sweep, IdsWithoutARoutineMakeOnlyTheFillCalls) {
    const qz::Exports& e = qz::ExportsByOrdinal();
    Scene scene;
    const RECT page = scene.Rect(scene.page.hwnd()), sibling = scene.Rect(scene.sibling);
    const fake::Calls fill = FillCalls();
    fake::FakeHost host;
    int swept = 0;
    const Shard shard = ShardOfRun();
    for (unsigned id = 1; id <= 0xFFFF; ++id) {
        if (FindRelayoutRoutine(id) != nullptr || !shard.Takes(id)) continue;
        host.ClearCalls();
        ASSERT_EQ(e.ReLayOutDlg_Controls(scene.page.hwnd(), id, host.ui()), 0) << id;
        ASSERT_EQ(host.calls(), fill) << "template " << id << ": " << fake::ToString(host.calls());
        ++swept;
    }
    EXPECT_EQ(scene.Rect(scene.page.hwnd()), page);
    EXPECT_EQ(scene.Rect(scene.sibling), sibling);
    std::printf("%d template ids without a routine\n", swept);
}

// Hosts a careless caller might pass: an ordinary one, one with every
// capability, settings and option bit set, and one whose records are null.
enum class HostKind { Ordinary, AllBits, NullRecords };

void Configure(fake::FakeHost& host, HostKind kind) {
    if (kind == HostKind::AllBits) {
        for (auto* rec : {&host.capabilityRecord, &host.settingsRecord, &host.optionRecord}) {
            std::fill(rec->begin(), rec->end(), 0xFF);
        }
        host.icmLayoutFlag = true;
        host.layoutFlag = 0xFF;
        host.screenWidth = 1920;
        host.screenHeight = 1200;
    } else if (kind == HostKind::NullRecords) {
        host.capabilityRecordNull = true;
        host.settingsRecordNull = true;
        host.optionRecordNull = true;
    }
}

TEST(Sweep, EveryDispatchedIdEveryCodeAndVariantOnAPageWithoutItsControls) {
    const qz::Exports& e = qz::ExportsByOrdinal();
    Scene scene;
    const RECT sibling = scene.Rect(scene.sibling), parent = scene.Rect(scene.parent.hwnd());
    const std::vector<unsigned> all = DispatchedIds();
    ASSERT_FALSE(all.empty());
    const Shard shard = ShardOfRun();
    std::vector<unsigned> ids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (shard.Takes(static_cast<unsigned>(i))) ids.push_back(all[i]);
    }
    long calls = 0;
    for (HostKind kind : {HostKind::Ordinary, HostKind::AllBits, HostKind::NullRecords}) {
        for (unsigned id : ids) {
            for (int variant = 0; variant < 3; ++variant) {
                for (unsigned code = 0; code < 256; ++code) {
                    fake::FakeHost host;
                    Configure(host, kind);
                    host.layoutLanguageCode = code;
                    host.languageCode = static_cast<std::uint16_t>(code + 1);  // the override condition differs
                    host.variantA = variant == 1;
                    host.variantB = variant == 2;
                    ASSERT_EQ(e.ReLayOutDlg_Controls(scene.page.hwnd(), id, host.ui()), 0)
                        << "template " << id << " code " << code << " variant " << variant;
                    ++calls;
                }
            }
            ASSERT_EQ(scene.Rect(scene.sibling), sibling) << "template " << id;
            ASSERT_EQ(scene.Rect(scene.parent.hwnd()), parent) << "template " << id;
        }
    }
    std::printf("%zu dispatched template ids, %ld calls\n", ids.size(), calls);
}

// A null option record reads as no language override, in both exports.
TEST(Sweep, NullOptionRecordReadsAsNoOverride) {
    const qz::Exports& e = qz::ExportsByOrdinal();
    Scene scene;
    fake::FakeHost host;
    host.optionRecordNull = true;
    EXPECT_EQ(e.ReLayOutDlg_Controls(scene.page.hwnd(), 101, host.ui()), 0);
    EXPECT_EQ(host.calls(), FillCalls()) << fake::ToString(host.calls());

    // Help for a dialog without help: the binding reads the record, then nothing launches.
    host.ClearCalls();
    EXPECT_EQ(e.CallBigHelp(scene.page.hwnd(), 1, 1, host.ui()), 0);
    EXPECT_EQ(host.calls(), fake::AttachHostCalls(false)) << fake::ToString(host.calls());
    host.ClearCalls();
    EXPECT_EQ(e.CallSmallHelp(scene.page.hwnd(), 1, host.ui()), 0);
}

}  // namespace

namespace {

// Every child window's rectangle, in the dialog's client coordinates.
std::vector<RECT> ChildRects(HWND dialog) {
    std::vector<RECT> rects;
    for (HWND w = GetWindow(dialog, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(w, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        rects.push_back(r);
    }
    return rects;
}

// The module's own Administrator Settings template 204 lacks the controls
// that its Traditional Chinese row names: on it, that row changes nothing.
TEST(Sweep, TraditionalChineseRowLeavesTheOwnTemplate204AsItIs) {
    qz::TestDialog dialog(qz::Module(), 204);
    ASSERT_NE(dialog.hwnd(), nullptr);
    const std::vector<RECT> before = ChildRects(dialog.hwnd());
    const RECT window = dialog.WindowRect();
    fake::FakeHost host;
    host.layoutLanguageCode = 193;
    EXPECT_EQ(qz::ExportsByOrdinal().ReLayOutDlg_Controls(dialog.hwnd(), 204, host.ui()), 0);
    EXPECT_EQ(ChildRects(dialog.hwnd()), before);
    EXPECT_EQ(dialog.WindowRect(), window);
}

}  // namespace
