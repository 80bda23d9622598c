/*
 * Drives one dialog template through the combinations of host preset, variant and language code,
 * and counts what the module's re-layout does to it. RunCases creates the dialog once in a
 * Relayout, then builds a fresh fake host per case, so cases share nothing but that dialog and the
 * running totals. A case that moves nothing is counted and dropped; the others are sorted by fault
 * kind, and those with faults go to the caller's sink.
 */
#include "RelayoutCases.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Module.h"

namespace fit {

const std::vector<HostPreset>& HostPresets() {
    static const std::vector<HostPreset> presets = {
        {"all-clear", [](fake::FakeHost&) {}},
        {"all-set",
         [](fake::FakeHost& h) {
             // The fills have to come first, because the word at 194 is then overwritten. All ones
             // would make its four-bit field read 15; the value written, 0xCBFFFFFF, makes it read
             // 2 and leaves the other bits set.
             std::fill(h.capabilityRecord.begin(), h.capabilityRecord.end(), 0xFF);
             std::fill(h.settingsRecord.begin(), h.settingsRecord.end(), 0xFF);
             std::fill(h.optionRecord.begin(), h.optionRecord.end(), 0xFF);
             // The one multi-bit field a row compares: bits 26-29 of the word at 194 equal to 2.
             fake::FakeHost::Put32(h.capabilityRecord, 194, (0xFFFFFFFFu & ~0x3C000000u) | 0x08000000u);
             h.languageCode = 0x7F;  // differs from every layout code: the override condition holds
             h.layoutFlag = 1;
             h.icmLayoutFlag = true;
             h.screenWidth = 1920;
             h.screenHeight = 1200;
         }},
    };
    return presets;
}

std::vector<unsigned> Codes() {
    std::vector<unsigned> codes;
    if (const char* list = std::getenv("QZ_FIT_CODES")) {
        for (const char* p = list; *p;) {
            char* end = nullptr;
            const unsigned long c = std::strtoul(p, &end, 10);
            // Without a number at p, strtoul leaves end at p and the loop would never advance.
            // "17,x" therefore yields just 17, and a list with no leading number falls through to
            // the full set.
            if (end == p) break;
            codes.push_back(static_cast<unsigned>(c));
            p = *end == ',' ? end + 1 : end;
        }
        if (!codes.empty()) return codes;
    }
    for (unsigned c = 0; c < 256; ++c) codes.push_back(c);
    for (unsigned c : {1046u, 2070u, 3082u, 3084u, 2058u}) codes.push_back(c);
    return codes;
}

std::string Environment() {
    OSVERSIONINFOA v{};
    // GetVersionEx rejects a structure whose size is not filled in; v would then stay zero and the
    // label would say "clear".
    v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GetVersionExA(&v);
#pragma GCC diagnostic pop
    RECT desk{};
    GetWindowRect(GetDesktopWindow(), &desk);
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    // The height is scaled to 96 dpi before the comparison: 1200 pixels at 192 dpi count as 600, a
    // small screen, while at 96 dpi they are a normal one.
    const bool small = MulDiv(desk.bottom - desk.top, 96, dpi) < 700;
    char b[128];
    std::snprintf(b, sizeof b, "OS flag %s, %s screen, system language 0x%04X", v.dwMajorVersion >= 6 ? "set" : "clear",
                  small ? "small" : "normal", GetSystemDefaultLangID());
    return b;
}

std::string Case::Label() const {
    std::string s = LanguageName(code);
    s += variant == '-' ? " no variant " : std::string(" variant ") + variant + " ";
    return s + host;
}

bool RunCases(HMODULE module, int id, Totals& totals,
              const std::function<void(const Case&, const std::vector<Fault>&)>& sink) {
    Relayout r(module, id);
    if (!r.ok()) return false;
    const auto relayout = qz::ExportsByOrdinal().ReLayOutDlg_Controls;
    std::vector<Fault> faults;
    for (const HostPreset& preset : HostPresets())
        for (char variant : {'-', 'A', 'B'})
            for (unsigned code : Codes()) {
                fake::FakeHost host;
                preset.apply(host);
                host.layoutLanguageCode = code;
                host.variantA = variant == 'A';
                host.variantB = variant == 'B';
                faults.clear();
                ++totals.cases;
                const bool changed = r.Run([&](HWND dlg, int tid) { relayout(dlg, static_cast<unsigned>(tid), host.ui()); },
                                           faults);
                // Faults of an unchanged layout are not counted or passed on.
                if (!changed) continue;
                ++totals.changed;
                bool failing = false, collapsed = false;
                // The conditional picks which flag to set, so a case with three overlaps and one
                // collapsed control adds one to failing and one to collapsed.
                for (const Fault& f : faults) (f.kind == Kind::Collapsed ? collapsed : failing) = true;
                totals.failing += failing;
                totals.collapsed += collapsed;
                if (!faults.empty()) sink(Case{code, variant, preset.name}, faults);
            }
    return true;
}

}  // namespace fit
