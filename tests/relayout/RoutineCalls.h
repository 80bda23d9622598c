// Small helpers of the row checks that look at the calls a table routine
// makes.
#pragma once

#include <string>

#include "FakeHost.h"

namespace routinecalls {

// The host calls after the dispatcher's own (the last of which asks for the
// UI-state flag): those of the table routine.
inline fake::Calls OfTheRoutine(const fake::FakeHost& host) {
    const fake::Calls& all = host.calls();
    auto last = all.end();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (*it == fake::UiState(26)) last = it;
    }
    return last == all.end() ? fake::Calls() : fake::Calls(last + 1, all.end());
}

// How many times a phrase stands in a row.
inline int Occurrences(const std::string& row, const std::string& phrase) {
    int n = 0;
    for (auto at = row.find(phrase); at != std::string::npos; at = row.find(phrase, at + 1)) ++n;
    return n;
}

}  // namespace routinecalls
