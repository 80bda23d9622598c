// The row check of a dialog whose three tables (own, variant A, variant B)
// switch on the language code alone: every code with a row and the codes
// without one, in each table, on one dialog holding every control the rows
// name. The routines ask the host nothing, and the system language only
// where a row tests it. Conditions: the OS flag and the system language of
// the Wine run.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace tablecheck {

inline void CheckOwnAndVariantTables(unsigned templateId, Rows rows, const std::set<int>& combos) {
    const Environment env = ReadEnvironment();
    Layout layout;
    layout.ids = ControlIdsOf(rows);
    layout.combos = combos;
    Page page(layout);
    rowmodel::Model model;
    model.thenEndsTheChoice = true;  // these tables' reading of a lowercase "then"
    model.predicate = [env](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p.rfind("the system language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(23));
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    windowscalls::Record();
    for (unsigned code : CodesOf(rows)) {
        for (const char* table : {"default", "A", "B"}) {
            fake::FakeHost host;
            host.layoutLanguageCode = code;
            host.variantA = std::string(table) == "A";
            host.variantB = std::string(table) == "B";
            model.wholeCode = code;
            const char* row = RowFor(rows, table, code);
            const std::string what = std::string(table) + " code " + std::to_string(code);
            windowscalls::Clear();
            if (!page.Check(templateId, host, model, row ? row : "", what)) return;
            // The system language is asked where a row tests it, and only there.
            ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetSystemDefaultLangID),
                      windowscalls::Occurrences(row ? row : "", "the system language"))
                << what;
            ASSERT_EQ(RoutineCalls(host), fake::Calls{}) << what;
        }
    }
    std::printf("%d cases\n", page.cases());
}

}  // namespace tablecheck
