#include "BasicPage.h"

namespace basicpage {

const RowText kRows[] = {
#include "BasicPageRows.inc"
};
const std::size_t kRowCount = sizeof kRows / sizeof kRows[0];

// Rows that a variant table takes over from the default table.
const std::set<int> kVariantAFromDefault{6, 7, 9, 10, 11, 12, 14, 16, 19, 20, 21, 25, 29};
const std::set<int> kVariantBFromDefault{6, 7, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 24, 25, 30};

// Variant A's Portuguese row: the default row without a step of its own for 2070.
const char* const kVariantAPortuguese =
    "grow 1928 by (10, 0); grow 1339, 11693 by (30, 0); grow 5126 by (-20, 0); if the duplex capability bit is set: "
    "shift duplex group by (-50, 15); move 2021 by (0, -15); grow 2021 by (40, 5); move 1085 by (0, -15); move 1986, "
    "1084 by (0, -10). Otherwise: grow 1340 by (0, 5). Then, if the whole code is 1046: grow 11694 by (20, 0); drop "
    "width 1925 to 190";

// What the entry routine does before its language table (not in the variants).
const char* const kEntrySteps =
    "if small screen: move 5124 by (0, -35); grow 61361 by (0, -35). If the duplex capability bit is clear: move "
    "1094, 1085, 1086, 5422, 5164, 5165, 1525, 1524, 1084, 5166, 5167, 1699, 1700, 5433, 5434 by (0, -21)";

std::string ShiftDuplexGroup(int dx, int dy) {
    const std::string x = std::to_string(dx), y = std::to_string(dy);
    return "move 1939, 1940, 2021, 1085, 1986, 1828, 1083, 1084 by (0, " + y + "); grow 1340 by (" + x + ", " + y + ")";
}

std::string RowFor(Table table, int code) {
    const int low = code & 0xFF;
    if (table == Table::VariantA && low == 22) return kVariantAPortuguese;
    if ((table == Table::VariantA && kVariantAFromDefault.count(low)) ||
        (table == Table::VariantB && kVariantBFromDefault.count(low))) {
        table = Table::Default;
    }
    const char* other = nullptr;
    for (const RowText& r : kRows) {
        if (r.table != table) continue;
        if (r.code == low) return r.steps;
        if (r.code == kOtherCodes) other = r.steps;
    }
    return other;
}

std::set<int> AllControlIds() {
    std::set<int> ids;
    for (const RowText& r : kRows) {
        for (int id : rowmodel::ControlIds(r.steps)) ids.insert(id);
    }
    for (const std::string& text : {std::string(kEntrySteps), ShiftDuplexGroup(1, 1)}) {
        for (int id : rowmodel::ControlIds(text)) ids.insert(id);
    }
    ids.insert(5204);
    return ids;
}

const std::set<int> kCombos{1925, 4124};

qz::DialogSpec PageSpec() {
    qz::DialogSpec spec;
    spec.cx = 700;
    spec.cy = 420;
    int i = 0;
    for (int id : AllControlIds()) {
        const short x = static_cast<short>(4 + (i % 10) * 68);
        const short y = static_cast<short>(4 + (i / 10) * 30);
        if (kCombos.count(id)) {
            spec.controls.push_back({id, L"COMBOBOX", x, y, 40, 80, WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, L""});
        } else {
            spec.controls.push_back({id, L"STATIC", x, y, 60, 28, WS_CHILD | WS_VISIBLE, L"text"});
        }
        ++i;
    }
    return spec;
}

// The drop widths read back are what the combo boxes report: the minimum
// width set, or the box's own width when that is larger.
rowmodel::Geometry Read(const qz::TestDialog& d, bool initial) {
    rowmodel::Geometry g;
    for (int id : AllControlIds()) g.controls[id] = d.ClientRectOf(id);
    g.dialog = d.WindowRect();
    for (int id : kCombos) {
        g.dropWidth[id] = initial ? 0 : static_cast<int>(SendMessageW(d.item(id), CB_GETDROPPEDWIDTH, 0, 0));
    }
    return g;
}

void Restore(const qz::TestDialog& d, const rowmodel::Geometry& g, const rowmodel::Geometry& now) {
    for (const auto& [id, r] : g.controls) {
        if (now.controls.at(id) != r) {
            MoveWindow(d.item(id), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
        }
    }
    if (now.dialog != g.dialog) {
        MoveWindow(d.hwnd(), g.dialog.left, g.dialog.top, g.dialog.right - g.dialog.left,
                   g.dialog.bottom - g.dialog.top, FALSE);
    }
    // A combo box keeps its drop-down minimum: one that was given one is made anew.
    for (int id : kCombos) {
        const RECT& r = g.controls.at(id);
        if (now.dropWidth.at(id) == r.right - r.left) continue;
        DestroyWindow(d.item(id));
        CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, r.left, r.top,
                        r.right - r.left, 150, d.hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
    }
}

}  // namespace basicpage
