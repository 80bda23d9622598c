// The Poster Settings (template 1079) and Gutter (template 989) dialogs:
// the prefix of each entry routine and every row of their tables, checked
// against the row model on a dialog holding every control the rows name.
//
// The OS flag comes from the Wine prefix the run uses (winxp64 clears it).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kPosterRows[] = {
#include "PosterRows.inc"
};
const tablecheck::RowText kGutterRows[] = {
#include "GutterRows.inc"
};

struct Dialog {
    unsigned templateId;
    tablecheck::Rows rows;
    bool hasVariantB;  // the poster dialog never reads the variant-B flag
};

// The row a table runs: the poster's variant A takes over every row of its
// default table but its own.
std::string RowOf(const Dialog& d, const std::string& table, unsigned code) {
    const char* row = tablecheck::RowFor(d.rows, table, code);
    if (row == nullptr && d.templateId == 1079 && table == "A") row = tablecheck::RowFor(d.rows, "default", code);
    return row != nullptr ? row : "";
}

TEST(PosterAndGutter, PrefixAndEveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    const Dialog dialogs[] = {{1079, kPosterRows, false}, {989, kGutterRows, true}};
    // One dialog holds the controls of both (their ids overlap; that is fine
    // on the grid).
    tablecheck::Layout layout;
    for (const Dialog& d : dialogs) {
        for (int id : tablecheck::ControlIdsOf(d.rows)) layout.ids.insert(id);
    }
    tablecheck::Page page(layout);
    windowscalls::Record();

    for (const Dialog& d : dialogs) {
        std::vector<unsigned> codes = tablecheck::CodesOf(d.rows);
        for (unsigned c : {3u, 5u, 7u, 9u, 16u, 41u, 0x040Du, 0x0429u, 0x0C0Au, 0x080Au, 0x0C0Cu, 0x040Cu}) {
            codes.push_back(c);
        }
        const std::string prefix = tablecheck::RowFor(d.rows, "prefix", 0);
        for (const char* flags : {"none", "A", "B"}) {
            const std::string table =
                std::string(flags) == "none" || (std::string(flags) == "B" && !d.hasVariantB) ? "default" : flags;
            for (unsigned code : codes) {
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                host.variantA = std::string(flags) == "A";
                host.variantB = std::string(flags) == "B";
                rowmodel::Model model;
                model.wholeCode = code;
                model.predicate = [&](const std::string& p) -> bool {
                    if (p == "the OS flag is set" || p == "IsVistaOrLater returns true") return env.osFlag;
                    if (p == "IsRightToLeftLanguage returns false for the context") {
                        const unsigned low = code & 0xFFu;
                        return low != 1 && low != 13 && low != 41;
                    }
                    ADD_FAILURE() << "unknown condition: " << p;
                    return false;
                };
                const std::string what = std::to_string(d.templateId) + " variant flag " + flags + " code " +
                                         std::to_string(code);
                const std::string words = prefix + ". " + RowOf(d, table, code);
                windowscalls::Clear();
                if (!page.Check(d.templateId, host, model, words, what)) return;
                // The context's fill asks for the OS version once; the poster
                // prefix asks again itself rather than reading the OS flag.
                ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetVersionExA),
                          1 + windowscalls::Occurrences(words, "IsVistaOrLater"))
                    << what;
                ASSERT_EQ(tablecheck::RoutineCalls(host), fake::Calls{}) << what << ": " << fake::ToString(host.calls());
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

}  // namespace
