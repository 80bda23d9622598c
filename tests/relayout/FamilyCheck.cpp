#include "FamilyCheck.h"

#include <gtest/gtest.h>

#include "FakeHost.h"

namespace familycheck {

int CheckEveryRow(const Family& family) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(family.rows);
    layout.ids.insert(family.extraIds.begin(), family.extraIds.end());
    layout.combos = family.combos;
    layout.comboWidth = 40;  // narrower than every drop width the rows set
    tablecheck::Page page(layout);
    std::vector<unsigned> codes = tablecheck::CodesOf(family.rows);
    codes.insert(codes.end(), family.extraCodes.begin(), family.extraCodes.end());

    for (const Dialog& d : family.dialogs) {
        std::vector<unsigned> ownCodes;
        for (const tablecheck::RowText& r : family.rows) {
            if (d.table == r.table && r.code != tablecheck::kOtherCodes) ownCodes.push_back(static_cast<unsigned>(r.code));
        }
        for (const char* flag : {"", "A", "B"}) {
            const std::string f = flag;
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
                model.predicate = [&env](const std::string& p) -> bool {
                    if (p == "the OS flag is set") return env.osFlag;
                    ADD_FAILURE() << "unknown condition: " << p;
                    return false;
                };
                const char* row = tablecheck::RowFor(family.rows, table, code);
                const std::string what = "dialog " + std::to_string(d.templateId) +
                                         (f.empty() ? "" : " variant " + f + " flag") + " code " + std::to_string(code);
                if (!page.Check(d.templateId, host, model, row != nullptr ? row : "", what)) return page.cases();
            }
        }
    }
    return page.cases();
}

}  // namespace familycheck
