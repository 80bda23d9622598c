/*
 * Builds the parts of a page case and also runs worked examples against the real export. For a row
 * check, WordsFor yields the text for the model, HostCasesFor the host conditions, and Configure
 * and SetPredicate give those same conditions to the fake host and the model, so both sides answer
 * alike. TableCalls then cuts the context's fill off the host's call list, so that the table's own
 * questions can be compared with the count in `asks`. CheckExamples needs no row model: it
 * measures the windows before and after the call and applies the listed changes itself.
 */
#include "PageCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Module.h"

namespace pagecases {

// Gives an empty string when no table has a row for the code.
std::string WordsFor(tablecheck::Rows rows, const std::string& table, unsigned code) {
    std::string words;
    // Parts are joined with ". " because the row model splits sentences there, and a plain
    // sentence ends a choice left open by the part before it. Null parts add no separator.
    auto add = [&words](const char* part) {
        if (part == nullptr) return;
        if (!words.empty()) words += ". ";
        words += part;
    };
    add(tablecheck::RowFor(rows, "first", code));
    if (table == "default") add(tablecheck::RowFor(rows, "entry", code));
    const char* row = tablecheck::RowFor(rows, table, code);
    // Only the default table's own row is taken over; its "entry" words are not, since they were
    // added above for "default" alone.
    if (row != nullptr && std::string(row) == "the row of the default table") {
        row = tablecheck::RowFor(rows, "default", code);
    }
    add(row);
    return words;
}

// Code 3082 (0x0C0A, low byte 10) gives three cases for "A" and six for "B". Code 9 equals its own
// low byte, so the third case would repeat the second and is left out: two and four.
std::vector<HostConditions> HostCasesFor(const std::string& table, unsigned code) {
    std::vector<HostConditions> cases;
    for (std::uint8_t ui : {0, 0x20}) {
        if (ui != 0 && table != "B") continue;
        HostConditions h;
        h.uiState = ui;
        cases.push_back(h);
        // h is changed step by step, so the cases pushed from here on keep the UI state and the
        // override byte.
        h.overrideByte = true;
        h.stringsLanguage = static_cast<std::uint16_t>(code);
        cases.push_back(h);
        if ((code & 0xFFFFu) != (code & 0xFFu)) {
            h.stringsLanguage = static_cast<std::uint16_t>(code & 0xFFu);
            cases.push_back(h);
        }
    }
    return cases;
}

// Expects a new host: the override byte is set when needed but not cleared otherwise, so a reused
// host would keep it from an earlier case.
void Configure(fake::FakeHost& host, const std::string& table, unsigned code, const HostConditions& h) {
    host.layoutLanguageCode = code;
    host.variantA = table == "A";
    host.variantB = table == "B";
    host.layoutFlag = h.uiState;
    host.languageCode = h.stringsLanguage;
    if (h.overrideByte) fake::FakeHost::Put8(host.optionRecord, 252, 1);
}

void SetPredicate(rowmodel::Model& model, const tablecheck::Environment& env, unsigned code, const HostConditions& h,
                  int& asks) {
    model.wholeCode = code;
    // Everything but `asks` is copied. The caller's counter must therefore live as long as the
    // model can call this predicate.
    model.predicate = [env, code, h, &asks](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p == "small screen") return env.smallScreen;
        if (p == "the UI-state flag is set") return h.uiState != 0;
        if (p == "the language is right-to-left") {
            // Only the low byte counts, so regional codes follow their base: 1025 is 0x0401, low
            // byte 1, and holds; 1033 is 0x0409, low byte 9, and does not.
            const unsigned low = code & 0xFFu;
            return low == 1 || low == 13 || low == 41;
        }
        // 31 is the length of the prefix, so substr leaves just the number.
        if (p.rfind("the system default language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(31));
        // The override condition: the host is asked for the strings language
        // only when the override byte is set.
        if (p == "the language override is set and the strings language differs") {
            // Returning before the count keeps `asks` at the number of times the strings language
            // is really needed.
            if (!h.overrideByte) return false;
            ++asks;
            // The strings language has 16 bits and is compared with the whole code, so a code
            // above 0xFFFF differs from any of them.
            return h.stringsLanguage != code;
        }
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
}

fake::Calls TableCalls(const fake::FakeHost& host) {
    const fake::Calls& all = host.calls();
    // The search takes the first such call. If the table asks for the UI-state flag again, that
    // later call stays in the result.
    auto fill = std::find(all.begin(), all.end(), fake::UiState(26));
    if (fill == all.end()) {
        ADD_FAILURE() << "the context was not filled: " << fake::ToString(all);
        return {};
    }
    return fake::Calls(fill + 1, all.end());
}

std::string Describe(const std::string& table, unsigned code, const HostConditions& h) {
    std::string s = table + " code " + std::to_string(code);
    if (h.uiState) s += " ui-state";
    if (h.overrideByte) s += " override, strings language " + std::to_string(h.stringsLanguage);
    return s;
}

std::vector<unsigned> Codes(tablecheck::Rows rows) {
    std::vector<unsigned> codes = tablecheck::CodesOf(rows);
    // German, Danish, Norwegian, Polish and Swedish with their regional ids.
    for (unsigned c : {1031u, 1030u, 1044u, 1045u, 1053u, 41u, 0x0429u}) {
        // Codes the rows already supplied are not added twice. 41 and 0x0429 share the low byte
        // 41, so both meet the right-to-left condition.
        if (std::find(codes.begin(), codes.end(), c) == codes.end()) codes.push_back(c);
    }
    return codes;
}

namespace {

// Controls are measured in the page's client coordinates, so moving the page alone does not change
// them; the page itself is measured on the screen.
RECT RectOf(HWND page, int id) {
    RECT r{};
    if (id == 0) {
        GetWindowRect(page, &r);
    } else {
        GetWindowRect(GetDlgItem(page, id), &r);
        // The RECT is passed as two points, its top left and bottom right corners.
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
    }
    return r;
}

}  // namespace

void CheckExamples(tablecheck::Page& page, const std::set<int>& ids, unsigned templateId,
                   const std::vector<Example>& examples) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    std::set<int> all(ids);
    all.insert(0);
    std::map<int, RECT> initial;
    for (int id : all) initial[id] = RectOf(page.hwnd(), id);
    // Each example starts from the page as it was made (a control shrunk
    // below nothing would be clamped by Windows).
    auto putBack = [&page, &initial]() {
        // The map is ordered by id, so the page (0) is put back before its controls.
        for (const auto& [id, r] : initial) {
            if (RectOf(page.hwnd(), id) == r) continue;
            RECT place = r;
            HWND w = id == 0 ? page.hwnd() : GetDlgItem(page.hwnd(), id);
            // MoveWindow places a child window in its parent's client coordinates, but the page
            // was measured on the screen. A page that is not a child, and the controls, already
            // have the coordinates it needs.
            if (id == 0 && (GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) != 0) {
                MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&place), 2);
            }
            MoveWindow(w, place.left, place.top, r.right - r.left, r.bottom - r.top, FALSE);
        }
    };
    for (const Example& e : examples) {
        putBack();
        // A condition of -1, or 0 for the system language, lets the example through; small 0 on a
        // small screen skips it.
        if ((e.small >= 0 && env.smallScreen != (e.small == 1)) || (e.os >= 0 && env.osFlag != (e.os == 1)) ||
            (e.systemLanguage != 0 && env.systemLanguage != e.systemLanguage)) {
            continue;
        }
        std::map<int, RECT> before;
        for (int id : all) before[id] = RectOf(page.hwnd(), id);
        fake::FakeHost host;
        HostConditions h;
        h.uiState = e.uiState;
        Configure(host, e.table, e.code, h);
        const std::string what = Describe(e.table, e.code, h);
        ASSERT_EQ(qz::ExportsByOrdinal().ReLayOutDlg_Controls(page.hwnd(), templateId, host.ui()), 0) << what;
        std::map<int, RECT> expected = before;
        for (const Change& c : e.changes) {
            RECT& r = expected[c.id];
            // Edges change independently: a move by 5 to the right needs left 5 and right 5, while
            // right 5 alone widens.
            r.left += c.left;
            r.top += c.top;
            r.right += c.right;
            r.bottom += c.bottom;
            // The width counts from the left edge as already changed and overrides c.right. A text
            // width of 101 with fit 12 gives 303 / 4 = 75, plus 12: 87.
            if (c.fit >= 0) r.right = r.left + (page.TextWidth(c.id) * 3) / 4 + c.fit;
        }
        for (int id : all) {
            const bool named = std::any_of(e.changes.begin(), e.changes.end(), [id](const Change& c) { return c.id == id; });
            // Without nothingElse, only the named controls are compared, so an example can leave
            // other movements open.
            if (!named && !e.nothingElse) continue;
            const RECT got = RectOf(page.hwnd(), id);
            EXPECT_TRUE(got == expected[id]) << what << ": control " << id << " is " << qz::ToString(got)
                                             << ", expected " << qz::ToString(expected[id]);
        }
    }
}

}  // namespace pagecases
