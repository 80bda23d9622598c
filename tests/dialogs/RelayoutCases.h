// The cases a re-laid-out template meets: every low byte of the language
// code and the regional codes, with no variant, variant A and variant B, and
// two hosts: one whose records are all clear and one whose records are all
// set (so that every row condition on the host is seen both ways). The
// Windows side of the conditions (OS version, small screen, system language)
// is the prefix's: a run in each configuration covers those.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "Fit.h"

namespace fit {

struct HostPreset {
    const char* name;
    void (*apply)(fake::FakeHost& host);
};
const std::vector<HostPreset>& HostPresets();

// 0 to 255, then 1046, 2070, 3082, 3084 and 2058; or the codes listed in the
// environment variable QZ_FIT_CODES ("17,18,30": the rows that ask the
// system language are those of these codes).
std::vector<unsigned> Codes();

// The Windows side of this run, for labels: "OS flag set, normal screen, system language 0x0409".
std::string Environment();

struct Case {
    unsigned code;
    char variant;  // '-', 'A' or 'B'
    const char* host;
    std::string Label() const;  // "25 Russian A all-set"
};

struct Totals {
    int cases = 0;    // export calls
    int changed = 0;  // calls that moved something
    int failing = 0;  // calls with a fault other than Collapsed
    int collapsed = 0;
};

// Runs every case on template `id` of `module`; `sink` gets each case with faults.
// False when the template does not create.
bool RunCases(HMODULE module, int id, Totals& totals,
              const std::function<void(const Case&, const std::vector<Fault>&)>& sink);

}  // namespace fit
