// The Media tab dialogs (templates 61100, 61200 and 61300): the steps each
// entry routine takes before its variant choice and every row of the nine
// tables, checked against the row model on a dialog holding every control
// the rows name, with the settings bit, the option value and the language
// override both ways where a row reads them, and the host calls made.
//
// The OS flag comes from the Wine prefix the run uses (winxp64 clears it).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RoutineCalls.h"
#include "TableCheck.h"
#include "WindowsCalls.h"

namespace {

using tablecheck::kOtherCodes;

const tablecheck::RowText kRows[] = {
#include "MediaTabRows.inc"
};

const char* const kOverride = "the language override is set and the strings language differs";

struct Dialog {
    unsigned templateId;
    const char* name;  // the tables' prefix in the rows file
};

// What a table runs for a code: the steps before the variant choice, the
// common first steps of its table and its row.
std::string WordsFor(const Dialog& d, const std::string& table, unsigned code) {
    std::vector<std::string> parts;
    const std::string name = d.name;
    auto add = [&parts](const char* words) {
        if (words != nullptr) parts.push_back(words);
    };
    add(tablecheck::RowFor(kRows, name + " before", 0));
    add(tablecheck::RowFor(kRows, name + (table == "default" ? "" : table) + " first", 0));
    add(tablecheck::RowFor(kRows, name + (table == "default" ? "" : table), code));
    std::string words;
    for (const std::string& p : parts) words += (words.empty() ? "" : ". ") + p;
    return words;
}

bool Mentions(const std::string& words, const char* phrase) { return words.find(phrase) != std::string::npos; }

// The host's side of the record conditions for one case.
struct Records {
    bool settingsBit = false;
    int optionValue = 0;  // -1: the host gives no option record
    int override = 0;     // 0 off; 1 set, same strings language; 2 set, another
};

std::string Describe(const Dialog& d, const std::string& table, unsigned code, const Records& r) {
    return std::to_string(d.templateId) + " " + table + " code " + std::to_string(code) +
           (r.settingsBit ? " settings bit" : "") + " option value " + std::to_string(r.optionValue) + " override " +
           std::to_string(r.override);
}

TEST(MediaTab, EveryRowOfEveryTable) {
    const tablecheck::Environment env = tablecheck::ReadEnvironment();
    const Dialog dialogs[] = {{61100, "61100"}, {61200, "61200"}, {61300, "61300"}};
    tablecheck::Layout layout;
    layout.ids = tablecheck::ControlIdsOf(kRows);
    layout.combos = {61117, 61124};
    tablecheck::Page page(layout);
    windowscalls::Record();

    std::vector<unsigned> codes = tablecheck::CodesOf(kRows);
    for (unsigned c : {9u, 13u, 41u, 0x040Du, 0x0429u, 0x0C0Au, 0x080Au, 0x040Bu, 0x0406u}) codes.push_back(c);

    for (const Dialog& d : dialogs) {
        for (const char* table : {"default", "A", "B"}) {
            for (unsigned code : codes) {
                const std::string words = WordsFor(d, table, code);
                // Each record condition both ways, where the row reads it.
                std::vector<Records> variants{Records{}};
                if (Mentions(words, "the settings bit")) {
                    Records r;
                    r.settingsBit = true;
                    variants.push_back(r);
                }
                if (Mentions(words, "the option value")) {
                    for (int value : {0x0001, 0x0100, -1}) {
                        Records r;
                        r.optionValue = value;
                        variants.push_back(r);
                    }
                }
                if (Mentions(words, kOverride)) {
                    for (int ov : {1, 2}) {
                        Records r;
                        r.override = ov;
                        variants.push_back(r);
                    }
                }
                for (const Records& rec : variants) {
                    fake::FakeHost host;
                    host.layoutLanguageCode = code;
                    host.variantA = std::string(table) == "A";
                    host.variantB = std::string(table) == "B";
                    // Bits around the ones read, which must not matter.
                    fake::FakeHost::Put8(host.settingsRecord, 65, 0xFF);
                    fake::FakeHost::Put8(host.settingsRecord, 64, rec.settingsBit ? 0xFF : 0xFE);
                    if (rec.optionValue >= 0) {
                        fake::FakeHost::Put16(host.optionRecord, 234, static_cast<std::uint16_t>(rec.optionValue));
                    }
                    fake::FakeHost::Put8(host.optionRecord, 233, 0xFF);
                    fake::FakeHost::Put8(host.optionRecord, 236, 0xFF);
                    host.optionRecordNull = rec.optionValue < 0;
                    if (rec.override != 0) host.SetLanguageOverride(9);
                    host.languageCode = static_cast<std::uint16_t>(rec.override == 2 ? code + 1 : code);

                    int overrideAsked = 0;
                    rowmodel::Model model;
                    model.wholeCode = code;
                    model.predicate = [&](const std::string& p) -> bool {
                        if (p == "the OS flag is set" || p == "IsVistaOrLater is true") return env.osFlag;
                        if (p == "the language is right-to-left") {
                            const unsigned low = code & 0xFFu;
                            return low == 1 || low == 13 || low == 41;
                        }
                        if (p == "the settings bit is set") return rec.settingsBit;
                        if (p == "the option value is zero") return rec.optionValue <= 0;
                        if (p == "the option value is non-zero") return rec.optionValue > 0;
                        if (p == kOverride) {
                            ++overrideAsked;
                            return rec.override != 0 && host.languageCode != code;
                        }
                        ADD_FAILURE() << "unknown condition: " << p;
                        return false;
                    };
                    const std::string what = Describe(d, table, code, rec);
                    windowscalls::Clear();
                    if (!page.Check(d.templateId, host, model, words, what)) return;
                    // The context's fill asks for the OS version once; the
                    // 61100 Spanish rows ask again where they test it.
                    ASSERT_EQ(windowscalls::Count(windowscalls::Fn::GetVersionExA),
                              1 + windowscalls::Occurrences(words, "IsVistaOrLater"))
                        << what;

                    // The 61200 routines ask for the option record at their
                    // start, whatever the code; the strings language is asked
                    // only where the override is tested and its byte is set.
                    fake::Calls expected;
                    if (d.templateId == 61200) expected = {fake::Ui(8), fake::Driver(67)};
                    if (overrideAsked > 0 && rec.override != 0) expected.push_back(fake::Driver(92));
                    ASSERT_EQ(tablecheck::RoutineCalls(host), expected) << what << ": " << fake::ToString(host.calls());
                }
            }
        }
    }
    std::printf("%d cases\n", page.cases());
}

}  // namespace
