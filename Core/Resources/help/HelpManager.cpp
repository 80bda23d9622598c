/*
 * Turns a control id and a dialog's topic table into one help topic and launches it. ShowBigHelp
 * binds the host and dispatches; table-based choosers then come back through ShowTableTopic, which
 * consults the host, the settings record or the window's text only when the matched row carries a
 * condition.
 */
#include "HelpManager.h"

#include <cwchar>
#include <iterator>

#include "HelpTopics.h"

using namespace helptopics;

CHelpManager::~CHelpManager() = default;

bool CHelpManager::ShowSmallHelp(HWND, UINT, CHostUi*) {
    return false;
}

bool CHelpManager::ShowBigHelp(HWND window, UINT dialogId, UINT controlId, CHostUi* host) {
    // Must precede the dispatch: the choosers and the launcher use m_host without a null test.
    AttachHost(host);
    return ShowHelpTopic(window, dialogId, controlId);
}

const hostabi::CapabilityRecord* CHelpManager::CapabilityRecord() {
    return m_host->GetDriverContext()->GetCapabilityRecord();
}

// Both buffers start zeroed and get a forced terminator, so the comparison stays within them; it
// is case-sensitive and covers at most 399 characters.
bool CHelpManager::TonerTextIsTonerTrim(HWND window) {
    wchar_t text[400] = {};
    wchar_t tonerTrim[400] = {};
    GetDlgItemTextW(window, 1085, text, static_cast<int>(std::size(text)));
    text[std::size(text) - 1] = L'\0';
    m_host->GetDriverContext()->LoadStringById(6487, tonerTrim, static_cast<std::int32_t>(std::size(tonerTrim)));
    tonerTrim[std::size(tonerTrim) - 1] = L'\0';
    return std::wcscmp(text, tonerTrim) == 0;
}

bool CHelpManager::ShowTableTopic(HWND window, std::uint32_t controlId, const HelpTopicTable& table) {
    const char* topic = table.defaultTopic;
    for (std::size_t i = 0; i < table.count; ++i) {
        const HelpTopicRow& row = table.rows[i];
        // The first row listing the control wins, even if its condition fails; later rows are not
        // tried.
        if (!row.Lists(controlId)) {
            continue;
        }
        const HelpTopic& t = row.topic;
        switch (t.test) {
            case HelpTest::None:
                topic = t.topic;
                break;
            case HelpTest::DuplexBit:
                topic = hostrec::Bit16(CapabilityRecord(), 198, 9) ? t.topic : t.otherwise;
                break;
            case HelpTest::TonerTextIsTonerTrim:
                topic = TonerTextIsTonerTrim(window) ? t.topic : t.otherwise;
                break;
            case HelpTest::MonoAndColourMode2: {
                const hostabi::CapabilityRecord* capabilities = CapabilityRecord();
                const bool colour = capabilities != nullptr && (hostabi::ReadU8(capabilities, 190) & 1u) != 0;
                // Without a settings record the mode is 0, so the row gives its otherwise topic.
                const unsigned mode = m_settingsRecord != nullptr ? (hostabi::ReadU8(m_settingsRecord, 408) & 7u) : 0u;
                topic = !colour && mode == 2 ? t.topic : t.otherwise;
                break;
            }
            case HelpTest::JobStorageMode: {
                // Only the low 20 bits count: 0x100002 is compared as 2.
                const std::uint32_t mode =
                    m_settingsRecord != nullptr ? (hostabi::ReadU32(m_settingsRecord, 240) & 0xFFFFFu) : 0u;
                if (mode == t.value) {
                    topic = t.topic;
                } else if (t.hasSecond && mode == t.secondValue) {
                    topic = t.secondTopic;
                } else {
                    topic = t.otherwise;
                }
                break;
            }
            case HelpTest::CapabilityLevel: {
                const hostabi::CapabilityRecord* capabilities = CapabilityRecord();
                // A null record counts as level 0, which passes only a threshold of 0.
                const std::uint32_t level = capabilities != nullptr ? hostabi::ReadU16(capabilities, 282) : 0u;
                topic = level >= t.value ? t.topic : t.otherwise;
                break;
            }
        }
        break;
    }
    // Tested after the loop, so it covers the table's default as well as a row's result.
    if (topic == kNoHelp) {
        return false;
    }
    return LaunchHelp(window, topic);
}
