// The watermark editor (61353): every row of its three tables, checked
// against the row model on a child page holding every control the rows and
// their step groups name, with the host calls the rows make.
//
// IsVistaOrLater comes from the Wine prefix of the run (default: true;
// winxp64: false).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include <regex>

#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "WatermarkEditorRows.inc"
};

// The three step groups, as the editor's tables define them.
const std::map<std::string, std::string> kGroups{
    {"the browse group", "grow 1062 by (15, 0); move 1062 by (-15, 0); grow 1094 by (-14, 0)"},
    {"the Vista group", "move 1087 by (0, 15); grow 1040 by (0, 13)"},
    {"the opacity group",
     "grow 1124 by (8, 0); move 1127, 1128 by (5, 0); grow 1138 by (8, 0); grow 1019 by (18, 0); move 1020, 5422, 1394, "
     "1395, 1130, 1103 by (15, 0); drop width 1102 to 220"},
};

// The drop widths a row sends, in order, and how: 180 (own table) and 230
// (variant B) of the "Print onto:*" box through SendMessageA to its handle,
// every other one through SendDlgItemMessageW.
struct DropWidthCall {
    windowscalls::Fn fn;
    int control;
    int width;
    bool operator==(const DropWidthCall& o) const { return fn == o.fn && control == o.control && width == o.width; }
};

std::ostream& operator<<(std::ostream& out, const DropWidthCall& c) {
    return out << (c.fn == windowscalls::Fn::SendMessageA ? "SendMessageA " : "SendDlgItemMessageW ") << c.control << " to "
               << c.width;
}

std::vector<DropWidthCall> DropWidthsOf(const std::string& table, const std::string& row);

// The row a table runs; "as in the own table" and "as the rows of the same
// codes in the own table" take the own table's row.
std::string RowOf(const std::string& table, unsigned code) {
    const char* row = tablecheck::RowFor(kRows, table, code);
    if (row == nullptr) return std::string();
    const std::string words = row;
    if (words == "as in the own table" || words == "as the rows of the same codes in the own table") {
        return RowOf("default", code);
    }
    return words;
}

std::vector<DropWidthCall> DropWidthsOf(const std::string& table, const std::string& row) {
    static const std::regex step(R"(drop width (\d+) to (\d+)|the opacity group)");
    std::vector<DropWidthCall> calls;
    for (std::sregex_iterator it(row.begin(), row.end(), step), end; it != end; ++it) {
        const int id = (*it)[1].matched ? std::stoi((*it)[1]) : 1102;
        const int width = (*it)[1].matched ? std::stoi((*it)[2]) : 220;
        const bool byHandle = id == 1102 && ((table == "default" && width == 180) || (table == "B" && width == 230));
        calls.push_back({byHandle ? windowscalls::Fn::SendMessageA : windowscalls::Fn::SendDlgItemMessageW, id, width});
    }
    return calls;
}

std::vector<DropWidthCall> DropWidthsSent() {
    std::vector<DropWidthCall> calls;
    for (const windowscalls::Call& c : windowscalls::Calls()) {
        if (c.message != CB_SETDROPPEDWIDTH) continue;
        EXPECT_EQ(c.lParam, 0);
        calls.push_back({c.fn, c.control, static_cast<int>(c.wParam)});
    }
    return calls;
}

enum class Override { Off, SameLanguage, OtherLanguage };

// The combo boxes whose drop-down width the rows set. Wine's combo box
// drops a minimum that is narrower than the one it has (260 then 230 would
// read back as no minimum), so the page holds them as plain controls and
// the widths sent to them are recorded as they arrive.
constexpr int kDropWidthIds[] = {1102, 61352, 1103};
std::map<int, std::vector<int>> g_sent;
std::map<HWND, WNDPROC> g_previous;

LRESULT CALLBACK RecordDropWidth(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == CB_SETDROPPEDWIDTH) {
        EXPECT_EQ(lp, 0);
        g_sent[GetDlgCtrlID(w)].push_back(static_cast<int>(wp));
    }
    return CallWindowProcW(g_previous.at(w), w, msg, wp, lp);
}

void RecordDropWidths(const tablecheck::Page& page) {
    for (int id : kDropWidthIds) {
        HWND w = GetDlgItem(page.hwnd(), id);
        const auto proc = reinterpret_cast<LONG_PTR>(&RecordDropWidth);
        g_previous[w] = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(w, GWLP_WNDPROC, proc));
    }
    g_sent.clear();
}

// The drop widths a case should leave: the last width sent to each box.
std::map<int, int> LastSent() {
    std::map<int, int> last;
    for (const auto& [id, widths] : g_sent) {
        if (!widths.empty()) last[id] = widths.back();
    }
    return last;
}

tablecheck::Layout EditorLayout() {
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    for (const auto& [name, words] : kGroups) {
        for (int id : rowmodel::ControlIds(words)) layout.ids.insert(id);
    }
    layout.child = true;
    return layout;
}

TEST(WatermarkEditor, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(EditorLayout());
    RecordDropWidths(page);
    windowscalls::Record();
    rowmodel::Model model;
    model.thenEndsTheChoice = true;  // these tables' reading of a lowercase "then"
    for (const auto& [name, words] : kGroups) {
        const std::string steps = words;
        model.sharedSteps[name] = [&model, steps](int, int, rowmodel::Geometry& g) { model.Apply(steps, g); };
    }
    int checked = 0;
    for (unsigned code : tablecheck::CodesOf(kRows)) {
        for (const char* table : {"default", "A", "B"}) {
            for (Override o : {Override::Off, Override::SameLanguage, Override::OtherLanguage}) {
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = std::string(table) == "A";
                host.variantB = std::string(table) == "B";
                if (o != Override::Off) fake::FakeHost::Put8(host.optionRecord, 252, 1);
                host.languageCode = static_cast<std::uint16_t>(o == Override::SameLanguage ? code : code ^ 0x0400u);
                // A layout code above 16 bits never equals the host's 16-bit code.
                const bool overrideHolds = o != Override::Off && host.languageCode != code;
                model.wholeCode = code;
                model.predicate = [env, overrideHolds](const std::string& p) -> bool {
                    if (p == "IsVistaOrLater") return env.osFlag;
                    if (p == "the language-override condition holds") return overrideHolds;
                    ADD_FAILURE() << "unknown condition: " << p;
                    return false;
                };
                const std::string row = RowOf(table, code);
                const std::string what = std::string(table) + " code " + std::to_string(code) +
                                         (o == Override::Off ? "" : o == Override::SameLanguage ? " override, same language"
                                                                                                  : " override, other language");
                std::map<int, int> drops;
                g_sent.clear();
                windowscalls::Clear();
                if (!page.Check(61353, host, [&](rowmodel::Geometry& g) {
                        g.dropWidth.clear();  // the widths of this case only
                        model.Apply(row, g);
                        drops = g.dropWidth;
                    }, what)) {
                    return;
                }
                ASSERT_EQ(LastSent(), drops) << what;
                // The drop widths in order and in their forms; the rows call
                // IsVistaOrLater where they test it (the context's fill calls
                // it once before them).
                const char* own = tablecheck::RowFor(kRows, table, code);
                const bool taken = own != nullptr && std::string(own).rfind("as ", 0) == 0;
                ASSERT_EQ(DropWidthsSent(), DropWidthsOf(taken ? "default" : table, row)) << what;
                ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetVersionExA), 1 + windowscalls::Occurrences(row, "IsVistaOrLater"))
                    << what;
                // The strings language is asked of the context's driver
                // context, once, and only when byte 252 is set.
                const bool asks = o != Override::Off && row.find("language-override") != std::string::npos;
                ASSERT_EQ(tablecheck::RoutineCalls(host), asks ? fake::Calls{fake::Driver(92)} : fake::Calls{}) << what;
                ++checked;
            }
        }
    }
    std::printf("%d cases\n", checked);
}

// A few rows worked out by hand from the editor's prose.
TEST(WatermarkEditor, RowsWorkedOutByHand) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(EditorLayout());
    RecordDropWidths(page);
    auto shift = [](rowmodel::Geometry& g, int id, int dx, int dy) {
        RECT& r = g.controls.at(id);
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    };
    // Variant B, Spanish with the override holding: the hint grows 5 taller
    // (18 in all on Vista or later), and 1102 ends at 230 after 260.
    {
        fake::FakeHost host;
        host.layoutLanguageCode = 3082;
        host.variantB = true;
        fake::FakeHost::Put8(host.optionRecord, 252, 1);
        host.languageCode = 10;
        g_sent.clear();
        ASSERT_TRUE(page.Check(61353, host, [&](rowmodel::Geometry& g) {
            g.controls.at(1040).bottom += env.osFlag ? 18 : 5;
            g.controls.at(1138).right += 35;
            if (env.osFlag) shift(g, 1087, 0, 15);
            g.controls.at(1062).left -= 15;
            g.controls.at(1094).right -= 14;
        }, "variant B Spanish 3082 / 10"));
        EXPECT_EQ(g_sent, (std::map<int, std::vector<int>>{{61352, {110}}, {1102, {260, 230}}}));
    }
    // Hebrew, every table: the count and spacing controls move 25 left and
    // the two colour combo boxes gain 25 on their left.
    for (int variant = 0; variant < 3; ++variant) {
        fake::FakeHost host;
        host.layoutLanguageCode = 13;
        host.variantA = variant == 1;
        host.variantB = variant == 2;
        g_sent.clear();
        ASSERT_TRUE(page.Check(61353, host, [&](rowmodel::Geometry& g) {
            for (int id : {1124, 1125, 1126, 1127, 1128, 1129, 1138}) shift(g, id, -25, 0);
            for (int id : {61352, 1103}) g.controls.at(id).left -= 25;
        }, "Hebrew variant " + std::to_string(variant)));
        EXPECT_TRUE(g_sent.empty());
    }
    // Own table, Catalan: 1102 ends with a drop-down width of 220.
    {
        fake::FakeHost host;
        host.layoutLanguageCode = 3;
        g_sent.clear();
        ASSERT_TRUE(page.Check(61353, host, [&](rowmodel::Geometry& g) {
            g.controls.at(1124).right += 8;
            for (int id : {1127, 1128}) shift(g, id, 5, 0);
            g.controls.at(1138).right += 8;
            g.controls.at(1019).right += 18;
            for (int id : {1020, 5422, 1394, 1395, 1130, 1103}) shift(g, id, 15, 0);
        }, "own Catalan"));
        EXPECT_EQ(g_sent, (std::map<int, std::vector<int>>{{1102, {180, 220}}}));
    }
}

}  // namespace
