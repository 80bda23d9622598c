// What the row checks of the Layout, Finishing and Advanced pages share: the
// row a table runs (with the rows a variant table takes over from the
// default table), the page conditions that come from the host, the phrases
// for them and for the Windows side, and the host calls a table made.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RowModel.h"
#include "TableCheck.h"

namespace pagecases {

// The words a table ("default", "A", "B") runs for a code: "first" (every
// table), "entry" (the default table only), then the table's row. A row
// written "the row of the default table" is the default table's row.
std::string WordsFor(tablecheck::Rows rows, const std::string& table, unsigned code);

// The host's side of one case.
struct HostConditions {
    std::uint8_t uiState = 0;           // CHostUiState::GetLayoutFlag
    bool overrideByte = false;          // option record byte 252
    std::uint16_t stringsLanguage = 9;  // CHostDriverContext::GetLanguageCode
};

// Every host condition worth a case for a table and code: the UI-state flag
// both ways (variant B only), the override byte clear, and set with the
// strings language equal to the whole code and to its low byte alone.
std::vector<HostConditions> HostCasesFor(const std::string& table, unsigned code);

// A fake host answering `code`, `table`'s variant flag and the conditions.
void Configure(fake::FakeHost& host, const std::string& table, unsigned code, const HostConditions& h);

// The model's answers: the Windows conditions from the prefix, the host's
// from `h`. Each time the model needs the strings language (the override
// byte set) `asks` goes up by one: the module must ask the host as often.
void SetPredicate(rowmodel::Model& model, const tablecheck::Environment& env, unsigned code, const HostConditions& h,
                  int& asks);

// The host calls made after the context was filled (the fill ends with
// CHostUiState::GetLayoutFlag): the table's own.
fake::Calls TableCalls(const fake::FakeHost& host);

std::string Describe(const std::string& table, unsigned code, const HostConditions& h);

// The codes to run: every code with a row, codes without one, regional and
// garbage codes, and whole codes whose low byte has an override row.
std::vector<unsigned> Codes(tablecheck::Rows rows);

// ---- worked examples of a page, checked control by control ----

// How a control's client rectangle (id 0: the page's own window rectangle)
// changes in one call: edges left, top, right, bottom. With `fit` set the
// width becomes three quarters of the text's width plus `fit` instead.
struct Change {
    int id;
    int left, top, right, bottom;
    int fit = -1;
};

// A case runs only where the prefix gives its Windows conditions (-1, 0:
// either way; small screen and OS flag 0 or 1; a system language).
struct Example {
    const char* table;
    unsigned code;
    int small;
    int os;
    unsigned systemLanguage;  // 0: any
    std::uint8_t uiState;
    std::vector<Change> changes;
    bool nothingElse;  // every other control and the page stay as they were
};

// Runs each example that applies here through the export on `page` (a page
// of its own: the row check's page must not be moved behind its back).
void CheckExamples(tablecheck::Page& page, const std::set<int>& ids, unsigned templateId,
                   const std::vector<Example>& examples);

}  // namespace pagecases
