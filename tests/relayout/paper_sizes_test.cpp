// The Paper Sizes dialog (templates 1078 and 11766, one routine): every row
// of its three tables, through both template ids, checked against the row
// model on a dialog holding every control the rows name.
//
// The OS flag comes from the Wine prefix the run uses (winxp64 clears it).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "TableCheck.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "PaperSizesRows.inc"
};

TEST(PaperSizes, EveryRowOfEveryTableThroughBothTemplates) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    tablecheck::Page page(layout);

    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    for (unsigned c : {9u, 29u, 31u, 200u, 0x0C0Au, 0x080Au, 0x0816u | 0x10000u}) codes.push_back(c);

    for (const char* table : {"default", "A", "B"}) {
        for (unsigned code : codes) {
            for (unsigned templateId : {1078u, 11766u}) {
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = std::string(table) == "A";
                host.variantB = std::string(table) == "B";
                rowmodel::Model model;
                model.wholeCode = code;
                model.predicate = [&](const std::string& p) -> bool {
                    if (p == "the OS flag is set") return env.osFlag;
                    ADD_FAILURE() << "unknown condition: " << p;
                    return false;
                };
                const char* row = tablecheck::RowFor(kRows, table, code);
                const std::string what =
                    std::string(table) + " code " + std::to_string(code) + " template " + std::to_string(templateId);
                if (!page.Check(templateId, host, model, row != nullptr ? row : "", what)) return;
                ASSERT_EQ(tablecheck::RoutineCalls(host), fake::Calls{}) << what << ": " << fake::ToString(host.calls());
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

}  // namespace
