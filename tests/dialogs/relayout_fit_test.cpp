// Each re-laid-out template, created from the module and re-laid out by its
// own tables in every case (every language code, no variant, variant A and
// variant B, a host with every record bit clear and one with every bit set;
// the prefix gives the Windows side), keeps its controls inside the dialog
// and apart: no control ends outside the dialog (a grown dialog included),
// no two controls newly overlap by more than 2 pixels both ways, and no
// control leaves the group box or frame that held it. The cases that no
// layout can fit are listed with their reasons in the claims.
//
// QZ_FIT_SHARD=i/n runs every n-th template from the i-th.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "Claims.h"
#include "Module.h"
#include "RelayoutCases.h"
#include "relayout/Dispatch.h"

namespace {

bool Exempt(int templateId, const fit::Case& c, const fit::Fault& f) {
    for (const claims::Unfit& u : claims::All().unfit) {
        if (u.templateId != templateId) continue;
        if (u.code >= 0 && static_cast<unsigned>(u.code) != (c.code & 0xFF)) continue;
        if (u.variant != '*' && u.variant != c.variant) continue;
        const bool pair = (f.a == u.a && (u.b == 0 || f.b == u.b)) || (f.b == u.a && (u.b == 0 || f.a == u.b));
        if (pair) return true;
    }
    return false;
}

TEST(RelayoutFit, EveryCaseKeepsTheControlsInTheDialogAndApart) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    unsigned index = 0, count = 1;
    if (const char* s = std::getenv("QZ_FIT_SHARD")) std::sscanf(s, "%u/%u", &index, &count);
    if (count == 0 || index >= count) index = 0, count = 1;
    std::printf("%s\n", fit::Environment().c_str());
    int templates = 0;
    fit::Totals all;
    int exempt = 0, failing = 0;
    unsigned n = 0;
    for (unsigned id = 1; id <= 0xFFFF; ++id) {
        if (FindRelayoutRoutine(id) == nullptr) continue;
        if (n++ % count != index) continue;
        ++templates;
        struct Worst {
            int count = 0;
            std::string example;
        };
        std::map<std::tuple<int, int, int>, Worst> faults;
        fit::Totals t;
        const bool created = fit::RunCases(qz::Module(), static_cast<int>(id), t,
                                           [&](const fit::Case& c, const std::vector<fit::Fault>& fs) {
                                               bool failed = false;
                                               for (const fit::Fault& f : fs) {
                                                   if (f.kind == fit::Kind::Collapsed) continue;
                                                   if (Exempt(static_cast<int>(id), c, f)) {
                                                       ++exempt;
                                                       continue;
                                                   }
                                                   failed = true;
                                                   Worst& w = faults[{static_cast<int>(f.kind), f.a, f.b}];
                                                   if (w.count++ == 0) w.example = c.Label() + ": " + f.what;
                                               }
                                               failing += failed;
                                           });
        EXPECT_TRUE(created) << "template " << id << " does not create";
        all.cases += t.cases;
        all.changed += t.changed;
        for (const auto& [key, w] : faults)
            ADD_FAILURE() << "template " << id << ", " << w.count << " cases, first " << w.example;
    }
    std::printf("%d re-laid-out templates: %d cases, %d change the dialog, %d fail, %d faults exempt as unfittable\n",
                templates, all.cases, all.changed, failing, exempt);
}

}  // namespace
