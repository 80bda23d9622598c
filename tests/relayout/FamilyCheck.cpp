/*
 * Runs a family's dialogs through one shared page and compares what the module did with what the
 * row text predicts. CheckEveryRow walks dialogs, variant flags and codes, gives each case a new
 * fake host and row model, and then also compares the recorded Windows calls with the drop widths
 * parsed out of the row. CheckHandCases uses the same setup for chosen cases, but lays hand-worked
 * edges over the model's result. The page outlives the cases in both, so a case that fails in
 * page.Check ends the run.
 */
#include "FamilyCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "WindowsCalls.h"

namespace familycheck {

namespace {

// The drop widths a row's words set, in order: (control, width) for every
// control of every "drop width ... to w" step.
std::vector<std::pair<int, int>> DropWidthsOf(const std::string& row) {
    // For "drop width 12, 13 to 150" the result is (12, 150), (13, 150). Order and repeats are
    // kept, because the caller compares the list with the calls in the order they were sent.
    std::vector<std::pair<int, int>> out;
    const std::string word = "drop width ";
    for (auto at = row.find(word); at != std::string::npos; at = row.find(word, at + 1)) {
        const auto to = row.find(" to ", at);
        if (to == std::string::npos) break;
        // The 4 skips " to " itself, and atoi stops at the first character after the digits.
        const int width = std::atoi(row.c_str() + to + 4);
        const char* p = row.c_str() + at + word.size();
        const char* end = row.c_str() + to;
        while (p < end) {
            char* next = nullptr;
            const long id = std::strtol(p, &next, 10);
            // strtol leaves next at p when it finds no number; without this break the loop would
            // not advance.
            if (next == p) break;
            out.emplace_back(static_cast<int>(id), width);
            p = next;
            while (p < end && (*p == ',' || *p == ' ')) ++p;
        }
    }
    return out;
}

}  // namespace

// A failed comparison returns the count reached so far instead of going on, so a low count
// together with a test failure means the run was cut short.
int CheckEveryRow(const Family& family) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(family.rows);
    layout.ids.insert(family.extraIds.begin(), family.extraIds.end());
    layout.combos = family.combos;
    layout.comboWidth = 40;  // narrower than every drop width the rows set
    tablecheck::Page page(layout);
    // Recording is switched on once for the whole run; the Clear before each case is what
    // separates one case's calls from the next.
    windowscalls::Record();
    std::vector<unsigned> codes = tablecheck::CodesOf(family.rows);
    codes.insert(codes.end(), family.extraCodes.begin(), family.extraCodes.end());

    for (const Dialog& d : family.dialogs) {
        std::vector<unsigned> ownCodes;
        for (const tablecheck::RowText& r : family.rows) {
            // A kOtherCodes row stands for no single code, so it cannot supply one to run.
            if (d.table == r.table && r.code != tablecheck::kOtherCodes) ownCodes.push_back(static_cast<unsigned>(r.code));
        }
        for (const char* flag : {"", "A", "B"}) {
            const std::string f = flag;
            // With table "200" and flag "A", a dialog that has variantA reads "200A" over all
            // codes. Without variantA it reads "200" over ownCodes, while the host still answers
            // that the flag is set.
            const bool hasTable = f.empty() || (f == "A" ? d.variantA : d.variantB);
            const std::string table = hasTable ? d.table + f : d.table;
            for (unsigned code : hasTable ? codes : ownCodes) {
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = f == "A";
                host.variantB = f == "B";
                rowmodel::Model model;
                model.wholeCode = code;
                model.sharedSteps = family.sharedSteps;
                // An unknown phrase fails the test but still answers false, so the model can
                // finish the row. The capture by reference holds because env outlives each model.
                model.predicate = [&env](const std::string& p) -> bool {
                    if (p == "the OS flag is set") return env.osFlag;
                    ADD_FAILURE() << "unknown condition: " << p;
                    return false;
                };
                // A null row means the table has nothing for this code. It is passed on as an
                // empty string, which the model compiles to no steps, so the case expects no
                // change.
                const char* row = tablecheck::RowFor(family.rows, table, code);
                const std::string what = "dialog " + std::to_string(d.templateId) +
                                         (f.empty() ? "" : " variant " + f + " flag") + " code " + std::to_string(code);
                // This has to come before page.Check, or calls from the previous case would count
                // as this one's.
                windowscalls::Clear();
                if (!page.Check(d.templateId, host, model, row != nullptr ? row : "", what)) return page.cases();

                // These tables ask the host nothing and Windows only for the
                // drop widths: one SendMessageA to the control's own handle
                // for each control, width first, 0 second.
                EXPECT_TRUE(tablecheck::RoutineCalls(host).empty()) << what;
                std::vector<std::pair<int, int>> sent;
                for (const windowscalls::Call& call : windowscalls::Calls()) {
                    // GetVersionExA may appear in any number and at any place; it is left out
                    // before the drop widths are compared.
                    if (call.fn == windowscalls::Fn::GetVersionExA) continue;
                    if (call.fn != windowscalls::Fn::SendMessageA || call.message != CB_SETDROPPEDWIDTH ||
                        call.lParam != 0) {
                        ADD_FAILURE() << what << ": unexpected Windows call " << static_cast<int>(call.fn)
                                      << " message " << call.message << " to " << call.control;
                        return page.cases();
                    }
                    sent.emplace_back(call.control, static_cast<int>(call.wParam));
                }
                // The vectors must match in order, count and values, so a width sent twice or to
                // the controls in another order fails too.
                if (sent != DropWidthsOf(row != nullptr ? row : "")) {
                    ADD_FAILURE() << what << ": drop widths sent differ from the row's";
                    return page.cases();
                }
            }
        }
    }
    return page.cases();
}

// Cases need a templateId listed in family.dialogs. The edges may name only 0 or a control the
// page holds, because Overlay looks ids up with at(), which throws for an unknown one; a control
// that no row names belongs in extraIds.
void CheckHandCases(const Family& family, const std::vector<HandCase>& cases) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(family.rows);
    layout.ids.insert(family.extraIds.begin(), family.extraIds.end());
    layout.combos = family.combos;
    layout.comboWidth = 40;
    tablecheck::Page page(layout);
    for (const HandCase& h : cases) {
        // -1 runs under either setting; 0 or 1 must equal the flag read from this system,
        // otherwise the case is skipped without a failure.
        if (h.osFlag != -1 && h.osFlag != static_cast<int>(env.osFlag)) continue;
        const Dialog* dialog = nullptr;
        for (const Dialog& d : family.dialogs) {
            if (d.templateId == h.templateId) dialog = &d;
        }
        // ASSERT_NE returns from the function, so the cases after an unknown template id do not
        // run.
        ASSERT_NE(dialog, nullptr) << h.templateId;
        const std::string f = h.flag;
        const bool hasTable = f.empty() || (f == "A" ? dialog->variantA : dialog->variantB);
        // The table is chosen as in CheckEveryRow: a flag without a variant table falls back to
        // the dialog's own row.
        const char* row = tablecheck::RowFor(family.rows, hasTable ? dialog->table + f : dialog->table, h.code);
        fake::FakeHost host;
        host.layoutLanguageCode = h.code;
        host.variantA = f == "A";
        host.variantB = f == "B";
        rowmodel::Model model;
        model.wholeCode = h.code;
        model.sharedSteps = family.sharedSteps;
        model.predicate = [&env](const std::string& p) -> bool {
            if (p == "the OS flag is set") return env.osFlag;
            ADD_FAILURE() << "unknown condition: " << p;
            return false;
        };
        const std::string what = "dialog " + std::to_string(h.templateId) + (f.empty() ? "" : " variant " + f + " flag") +
                                 " code " + std::to_string(h.code) + " (by hand)";
        // Instead of a row, the page gets a callback that turns the starting geometry into the
        // expected one.
        if (!page.Check(h.templateId, host,
                        [&](rowmodel::Geometry& g) {
                            // The copy must be taken before Apply, which changes g in place. If a
                            // control's right edge starts at 60, the model moves it to 72 and the
                            // hand edge is 15, Overlay sets 75, not 87.
                            const rowmodel::Geometry start = g;
                            // With `only` the model is left out, so controls without hand edges
                            // are expected to stay where they started.
                            if (!h.only) model.Apply(row != nullptr ? row : "", g);
                            handcases::Overlay(start, h.edges, g);
                        },
                        what)) {
            return;
        }
    }
}

}  // namespace familycheck
