// The row check of a re-layout table: one dialog kept for thousands of
// cases, each case run through the export and compared with what the row
// model works out from the rows' words.
//
//   tablecheck::Page page({ids, combos});              // once
//   for (...each case...) {
//       fake::FakeHost host;  ...conditions...
//       rowmodel::Model model; ...predicates...
//       if (!page.Check(1072, host, model, words, "Korean variant A")) return;
//   }
//
// A case costs the export's own window calls plus the reading and putting
// back of the controls that moved: every control is watched for
// WM_WINDOWPOSCHANGED, so that one a wrong step moved is caught without
// reading the rest.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FakeHost.h"
#include "RowModel.h"

namespace tablecheck {

// A table's rows in their written words:
//   {"default", 1, "grow 1508 by (-20, 0); ..."},  // 1 Arabic
// The table is "default" (the entry routine's own), "A" or "B" (the variant
// tables) or another short name; the code is the low byte, or kOtherCodes
// for the row of every code without one.
struct RowText {
    const char* table;
    int code;
    const char* steps;
};
constexpr int kOtherCodes = -1;

// A table's rows: an array of RowText, or a pointer and a count.
struct Rows {
    const RowText* rows;
    std::size_t count;
    template <std::size_t N>
    Rows(const RowText (&array)[N]) : rows(array), count(N) {}  // NOLINT: arrays read as rows
    Rows(const RowText* r, std::size_t n) : rows(r), count(n) {}
    const RowText* begin() const { return rows; }
    const RowText* end() const { return rows + count; }
};

// The row that `table` runs for `code` (its low byte): its own, else its
// row for other codes, else null.
const char* RowFor(Rows rows, const std::string& table, unsigned code);

// Every code with a row in any table, then codes without one, regional
// codes and upper bits that must not matter.
std::vector<unsigned> CodesOf(Rows rows);

// Every control id the rows name.
std::set<int> ControlIdsOf(Rows rows);

// The Windows side of the conditions, read the way the module reads them.
struct Environment {
    bool osFlag;
    bool smallScreen;
    unsigned systemLanguage;
};
Environment ReadEnvironment();

// The controls of a page or dialog for the check, laid out on a grid.
struct Layout {
    std::set<int> ids;                 // every control the rows name
    std::set<int> combos;              // combo boxes among them
    std::map<int, std::wstring> texts; // texts of controls that are fitted ("text" otherwise)
    bool child = false;                // a child window (property page) of a top-level window
    short comboWidth = 100;            // dialog units; a drop width below the box's own cannot be seen
};

class Page {
public:
    explicit Page(const Layout& layout);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    HWND hwnd() const;
    // The geometry the next case starts from: what the last case left (a
    // control is put back only when it drifts too far, and the whole page
    // after a failure). Controls overlap on the grid; that is fine here.
    const rowmodel::Geometry& current() const { return current_; }
    // The width GetTextExtentPoint32A gives a control's text in the page's
    // device context, as the module measures it.
    int TextWidth(int id) const;

    // Runs ReLayOutDlg_Controls(page, templateId, host) and compares the
    // result with what `expect` makes of the current geometry. False after
    // a failure.
    bool Check(unsigned templateId, fake::FakeHost& host, const std::function<void(rowmodel::Geometry&)>& expect,
               const std::string& what);
    // The same with the model applied to `words`.
    bool Check(unsigned templateId, fake::FakeHost& host, const rowmodel::Model& model, const std::string& words,
               const std::string& what);

    // How many cases Check has run.
    int cases() const { return cases_; }

private:
    rowmodel::Geometry ReadDialogAndCombos() const;
    void PutBackDrifted();
    void PutBack();

    Layout layout_;
    std::unique_ptr<qz::TestWindow> parent_;
    std::unique_ptr<qz::TestDialog> dialog_;
    rowmodel::Geometry initial_;
    rowmodel::Geometry current_;
    int cases_ = 0;
};

}  // namespace tablecheck
