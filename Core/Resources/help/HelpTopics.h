// The shape of the per-dialog topic tables.
//
// A chooser's table is a list of rows; each row lists control ids (single ids
// and inclusive ranges) and the topic they open. A topic is fixed, or "no
// help", or decided by one test of the host's records or of a control's text.
// Everything here is constant data: no table needs code to build it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace helptopics {

// No help: the chooser shows nothing and returns false.
constexpr const char* kNoHelp = nullptr;

// One control id or an inclusive range of them.
struct HelpIdRange {
    std::uint32_t first;
    std::uint32_t last;
    // An unused place in a row: matches no id.
    constexpr HelpIdRange() : first(1), last(0) {}
    constexpr HelpIdRange(std::uint32_t id) : first(id), last(id) {}
    constexpr HelpIdRange(std::uint32_t from, std::uint32_t to) : first(from), last(to) {}
    constexpr bool Contains(std::uint32_t id) const { return first <= id && id <= last; }
};

constexpr HelpIdRange Range(std::uint32_t from, std::uint32_t to) { return HelpIdRange(from, to); }

enum class HelpTest : std::uint8_t {
    None,                 // the topic is fixed
    DuplexBit,            // capability record: bit 9 of the 16-bit word at 198
    TonerTextIsTonerTrim, // control 1085 shows exactly host string 6487
    MonoAndColourMode2,   // capability byte 190 bit 0 clear and colour mode (settings byte 408, low 3 bits) 2
    JobStorageMode,       // settings record: low 20 bits of the 32-bit word at 240
    CapabilityLevel,      // capability record: 16-bit word at 282, at least `value`
};

struct HelpTopic {
    HelpTest test;
    const char* topic;      // the fixed topic, or the topic when the test holds
    const char* otherwise;  // the topic when it does not
    std::uint32_t value;    // the job-storage mode or capability level tested
    bool hasSecond;         // JobStorageMode: a second mode with its own topic
    std::uint32_t secondValue;
    const char* secondTopic;

    // Rows name a plain topic directly.
    constexpr HelpTopic(const char* fixed)
        : HelpTopic(HelpTest::None, fixed, nullptr, 0) {}
    constexpr HelpTopic(HelpTest t, const char* holds, const char* notHolds, std::uint32_t v,
                        bool second = false, std::uint32_t v2 = 0, const char* holds2 = nullptr)
        : test(t), topic(holds), otherwise(notHolds), value(v), hasSecond(second), secondValue(v2), secondTopic(holds2) {}
};

// Conditional topics, named after what they test.
constexpr HelpTopic IfDuplexBit(const char* set, const char* clear) {
    return HelpTopic(HelpTest::DuplexBit, set, clear, 0);
}
constexpr HelpTopic IfTonerTextIsTonerTrim(const char* equal, const char* different) {
    return HelpTopic(HelpTest::TonerTextIsTonerTrim, equal, different, 0);
}
constexpr HelpTopic IfMonoAndColourMode2(const char* holds, const char* otherwise) {
    return HelpTopic(HelpTest::MonoAndColourMode2, holds, otherwise, 0);
}
constexpr HelpTopic IfJobStorageMode(std::uint32_t mode, const char* holds, const char* otherMode) {
    return HelpTopic(HelpTest::JobStorageMode, holds, otherMode, mode);
}
constexpr HelpTopic IfJobStorageMode(std::uint32_t mode, const char* holds, std::uint32_t mode2, const char* holds2,
                                     const char* otherMode) {
    return HelpTopic(HelpTest::JobStorageMode, holds, otherMode, mode, true, mode2, holds2);
}
constexpr HelpTopic IfCapabilityLevelAtLeast(std::uint32_t level, const char* atLeast, const char* below) {
    return HelpTopic(HelpTest::CapabilityLevel, atLeast, below, level);
}

// The widest row lists 17 ids and ranges.
constexpr std::size_t kMaxIdsPerRow = 20;

struct HelpTopicRow {
    HelpIdRange ids[kMaxIdsPerRow];
    HelpTopic topic;

    constexpr bool Lists(std::uint32_t id) const {
        for (const HelpIdRange& r : ids) {
            if (r.Contains(id)) {
                return true;
            }
        }
        return false;
    }
};

struct HelpTopicTable {
    const HelpTopicRow* rows;
    std::size_t count;
    const char* defaultTopic;  // for a control id in no row; kNoHelp for none
};

template <std::size_t N>
constexpr HelpTopicTable MakeTopicTable(const HelpTopicRow (&rows)[N], const char* defaultTopic) {
    return HelpTopicTable{rows, N, defaultTopic};
}

// The chooser tables (PageTopics.cpp, DialogTopics.cpp).
extern const HelpTopicTable kBasicPage;
extern const HelpTopicTable kLayoutPage;
extern const HelpTopicTable kFinishingPage;
extern const HelpTopicTable kImagingPage;
extern const HelpTopicTable kPublishingPage;
extern const HelpTopicTable kJobPage;
extern const HelpTopicTable kAdvancedPage;
extern const HelpTopicTable kQuickPrintPage;
extern const HelpTopicTable kDeviceSettingsPage;

extern const HelpTopicTable kAdministratorSettings;
extern const HelpTopicTable kDialog2500;
extern const HelpTopicTable kGraphicsSettings;
extern const HelpTopicTable kProfile;
extern const HelpTopicTable kUserSettings;
extern const HelpTopicTable kIcmSettings;
extern const HelpTopicTable kCompatibilitySettings;
extern const HelpTopicTable kPlugInPage;
extern const HelpTopicTable kWatermarkPage;
extern const HelpTopicTable kApplicationProfiles;
extern const HelpTopicTable kAbout;
extern const HelpTopicTable kAdministratorSettings11212;
extern const HelpTopicTable kDeviceList;
}  // namespace helptopics
