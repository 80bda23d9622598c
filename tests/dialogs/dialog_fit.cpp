// Looks at the module's dialog templates as a person would, and says what is
// wrong with them (a tool for whoever lays out templates; the tests make the
// same checks).
//
//   dialog_fit.exe texts [ID[:LANGUAGE]...]
//       every template (or those named): texts cut off, with the size they
//       need in pixels and dialog units; controls outside the client area;
//       controls that overlap. The face each font really got is printed
//       where it is not the one the prefix maps the template's face onto.
//   dialog_fit.exe relayout [--cases] [ID...]
//       every re-laid-out template (or those named), created from the module
//       and re-laid out by its own tables in every case (see RelayoutCases.h):
//       for each control or pair, how many cases put it outside the dialog,
//       into another control, out of its group, or shrink it to nothing, with
//       the worst case; --cases lists every case with its faults.
//
// Run it under Wine from the repository root after a build:
//   tools/wine-run.sh --prefix-root build/wine build/bin/dialog_fit.exe relayout 312
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Claims.h"
#include "DialogTemplate.h"
#include "Fit.h"
#include "Module.h"
#include "RelayoutCases.h"
#include "relayout/Dispatch.h"

namespace {

struct Key {
    int id;
    LANGID language;
};

std::vector<Key> AllTemplates(HMODULE module) {
    std::vector<Key> keys;
    for (const qzdlg::Template& t : qzdlg::AllTemplates(module)) keys.push_back({t.id, t.language});
    return keys;
}

int Texts(const std::vector<Key>& keys) {
    const std::vector<fit::SharedPlace> shared = claims::SharedPlaces();
    int texts = 0, cut = 0, outside = 0, overlaps = 0, templates = 0;
    for (const Key& k : keys) {
        fit::Dialog d(qz::Module(), k.id, k.language);
        if (!d.ok()) {
            std::printf("%d/%d: does not create\n", k.id, k.language);
            continue;
        }
        ++templates;
        const std::wstring face = d.Face();
        const std::wstring expected = fit::ExpectedFamily(d.hwnd());
        if (face != expected)
            std::printf("%d/%d: the font got the face '%s', not '%s': measurements are not to be trusted\n", k.id,
                        k.language, qzdlg::Narrow(face).c_str(), qzdlg::Narrow(expected).c_str());
        for (const fit::Control& c : d.controls())
            if (fit::Measure(c).HasText()) ++texts;
        for (const fit::Fault& f : fit::CheckLayout(d, shared)) {
            std::printf("%d/%d: %s\n", k.id, k.language, f.what.c_str());
            cut += f.kind == fit::Kind::Text;
            outside += f.kind == fit::Kind::Outside;
            overlaps += f.kind == fit::Kind::Overlap;
        }
    }
    std::printf("%d templates, %d texts: %d cut off; %d controls outside; %d overlapping pairs\n", templates, texts, cut,
                outside, overlaps);
    return cut || outside || overlaps ? 1 : 0;
}

int Relayouts(const std::vector<int>& ids, bool everyCase) {
    std::printf("%s\n", fit::Environment().c_str());
    fit::Totals all;
    int templatesFailing = 0;
    for (int id : ids) {
        fit::Totals t;
        struct Worst {
            int count = 0;
            int amount = -1;
            std::string example;
        };
        std::map<std::tuple<int, int, int>, Worst> byPair;
        const bool ok = fit::RunCases(qz::Module(), id, t, [&](const fit::Case& c, const std::vector<fit::Fault>& faults) {
            if (everyCase) {
                std::printf("%d %s:\n", id, c.Label().c_str());
                for (const fit::Fault& f : faults) std::printf("    %s\n", f.what.c_str());
            }
            for (const fit::Fault& f : faults) {
                Worst& w = byPair[{static_cast<int>(f.kind), f.a, f.b}];
                ++w.count;
                if (f.amount > w.amount) {
                    w.amount = f.amount;
                    w.example = c.Label() + ": " + f.what;
                }
            }
        });
        if (!ok) {
            std::printf("%d: does not create\n", id);
            continue;
        }
        std::printf("%d: %d cases, %d change the dialog, %d with a control outside, overlapping or out of its group, %d "
                    "with a control shrunk to nothing\n",
                    id, t.cases, t.changed, t.failing, t.collapsed);
        for (const auto& [key, w] : byPair)
            std::printf("    %4d x  %s\n", w.count, w.example.c_str());
        all.cases += t.cases;
        all.changed += t.changed;
        all.failing += t.failing;
        all.collapsed += t.collapsed;
        templatesFailing += t.failing > 0;
    }
    std::printf("all: %zu templates, %d cases, %d change the dialog, %d failing (%d templates), %d with a control shrunk "
                "to nothing\n",
                ids.size(), all.cases, all.changed, all.failing, templatesFailing, all.collapsed);
    return all.failing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    if (argc < 2 || (std::strcmp(argv[1], "texts") != 0 && std::strcmp(argv[1], "relayout") != 0)) {
        std::fprintf(stderr, "usage: dialog_fit texts [ID[:LANGUAGE]...] | relayout [--cases] [ID...]\n");
        return 2;
    }
    const bool texts = std::strcmp(argv[1], "texts") == 0;
    bool everyCase = false;
    std::vector<Key> keys;
    for (int a = 2; a < argc; ++a) {
        if (std::strcmp(argv[a], "--cases") == 0) {
            everyCase = true;
            continue;
        }
        const char* colon = std::strchr(argv[a], ':');
        keys.push_back({std::atoi(argv[a]), static_cast<LANGID>(colon ? std::atoi(colon + 1) : 0)});
    }
    if (texts) {
        if (keys.empty()) keys = AllTemplates(qz::Module());
        else {  // an id alone: each of its languages
            std::vector<Key> all = AllTemplates(qz::Module()), chosen;
            for (const Key& k : keys)
                for (const Key& a : all)
                    if (a.id == k.id && (k.language == 0 || a.language == k.language)) chosen.push_back(a);
            keys = chosen;
        }
        return Texts(keys);
    }
    std::vector<int> ids;
    for (const Key& k : keys) ids.push_back(k.id);
    if (ids.empty())
        for (unsigned id = 1; id <= 0xFFFF; ++id)
            if (FindRelayoutRoutine(id) != nullptr) ids.push_back(static_cast<int>(id));
    return Relayouts(ids, everyCase);
}
