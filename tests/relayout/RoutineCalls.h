// The host calls that a re-layout routine made itself: every call after the
// context's fill, which ends by asking for the UI-state flag.
#pragma once

#include <algorithm>

#include "FakeHost.h"

namespace tablecheck {

inline fake::Calls RoutineCalls(const fake::FakeHost& host) {
    const fake::Calls& calls = host.calls();
    const auto fillEnd = std::find(calls.rbegin(), calls.rend(), fake::UiState(26));
    return fake::Calls(fillEnd.base(), calls.end());
}

}  // namespace tablecheck
