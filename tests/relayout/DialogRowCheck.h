// The row check of secondary dialogs whose rows ask only for the context:
// the OS flag, the system language, the whole code and the variant flags.
//
//   const tablecheck::RowText kRows[] = {
//   #include "StorageDialogsRows.inc"
//   };
//   dialogrows::CheckEveryRow(kRows, {{1034, false}, {11091, true}}, layout);
//
// A dialog with variant tables runs its table "ID", "ID A" or "ID B" as the
// host answers; one without runs "ID" whatever the host answers. Every code
// of the rows, codes without a row and the regional codes go through the
// export under the three answers (none, variant A with B too, variant B).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "HostCalls.h"
#include "TableCheck.h"

namespace dialogrows {

struct Dialog {
    unsigned templateId;
    bool variants;  // has variant tables "ID A" and "ID B"
};

// What the host answers to the two variant questions.
enum class Answer { None, AAndB, B };
constexpr Answer kAnswers[] = {Answer::None, Answer::AAndB, Answer::B};

inline const char* ToString(Answer a) { return a == Answer::None ? "no variant" : a == Answer::AAndB ? "variant A" : "variant B"; }

inline void SetAnswer(fake::FakeHost& host, Answer a) {
    host.variantA = a == Answer::AAndB;
    host.variantB = a != Answer::None;
}

// The table a dialog runs under an answer.
inline std::string TableOf(const Dialog& d, Answer a) {
    const std::string own = std::to_string(d.templateId);
    if (!d.variants || a == Answer::None) return own;
    return own + (a == Answer::AAndB ? " A" : " B");
}

inline rowmodel::Model ModelFor(unsigned code, Answer a, const tablecheck::Environment& env,
                                const std::function<int(int)>& textWidth) {
    rowmodel::Model model;
    model.wholeCode = code;
    model.textWidth = textWidth;
    model.predicate = [env, a](const std::string& p) -> bool {
        if (p == "the OS flag is set") return env.osFlag;
        if (p.rfind("the system language is ", 0) == 0) return env.systemLanguage == std::stoul(p.substr(23));
        // The context never has both flags: variant A wins.
        if (p == "the variant-A flag is set") return a == Answer::AAndB;
        if (p == "the variant-B flag is set") return a == Answer::B;
        ADD_FAILURE() << "unknown condition: " << p;
        return false;
    };
    return model;
}

inline void CheckEveryRow(tablecheck::Rows rows, std::initializer_list<Dialog> dialogs, const tablecheck::Layout& layout,
                          std::initializer_list<unsigned> extraCodes = {}) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    tablecheck::Page page(layout);
    std::vector<unsigned> codes = tablecheck::CodesOf(rows);
    codes.insert(codes.end(), extraCodes.begin(), extraCodes.end());
    const auto textWidth = [&page](int id) { return page.TextWidth(id); };
    for (const Dialog& d : dialogs) {
        for (Answer a : kAnswers) {
            const std::string table = TableOf(d, a);
            for (unsigned code : codes) {
                fake::FakeHost host;
                host.layoutLanguageCode = code;
                SetAnswer(host, a);
                const char* row = tablecheck::RowFor(rows, table, code);
                const std::string what = std::to_string(d.templateId) + " " + ToString(a) + " code " + std::to_string(code);
                if (!page.Check(d.templateId, host, ModelFor(code, a, env, textWidth), row != nullptr ? row : "", what)) {
                    return;
                }
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

// The routines read the context only: whatever the code and the answer,
// they ask the host nothing beyond the fill.
inline void CheckNoHostCallsBeyondTheFill(std::initializer_list<Dialog> dialogs, std::initializer_list<unsigned> codes) {
    for (const Dialog& d : dialogs) {
        for (Answer a : kAnswers) {
            for (unsigned code : codes) {
                fake::FakeHost host, fillOnly;
                for (fake::FakeHost* h : {&host, &fillOnly}) {
                    h->layoutLanguageCode = code;
                    SetAnswer(*h, a);
                }
                EXPECT_EQ(hostcalls::Of(d.templateId, host), hostcalls::Of(hostcalls::kNoRoutine, fillOnly))
                    << d.templateId << " " << ToString(a) << " code " << code;
            }
        }
    }
}

}  // namespace dialogrows
