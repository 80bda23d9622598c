// CBaseClass binds a manager to the host and works out the language code.
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "host/BaseClass.h"

namespace {

class Manager : public CBaseClass {
public:
    ~Manager() override = default;
    CHostUi* host() const { return m_host; }
    const void* optionRecord() const { return m_optionRecord; }
    std::uint32_t languageCode() const { return m_languageCode; }
    const void* settingsRecord() const { return m_settingsRecord; }
};

CHostUi* AsHost(fake::FakeHost& h) { return static_cast<CHostUi*>(h.ui()); }

TEST(AttachHost, NullHostStoresNothingAndFails) {
    Manager m;
    EXPECT_FALSE(m.AttachHost(nullptr));
}

TEST(AttachHost, StoresHostRecordsAndLanguageInOrder) {
    fake::FakeHost host;
    host.languageCode = 0x0411;
    Manager m;
    EXPECT_TRUE(m.AttachHost(AsHost(host)));
    EXPECT_EQ(host.calls(), fake::AttachHostCalls(false)) << fake::ToString(host.calls());
    EXPECT_EQ(m.host(), AsHost(host));
    EXPECT_EQ(m.optionRecord(), host.optionRecord.data());
    EXPECT_EQ(m.settingsRecord(), host.settingsRecord.data());
    // Only the low 16 bits of the host's answer count (the fake sets garbage above).
    EXPECT_EQ(m.languageCode(), 0x0411u);
}

TEST(AttachHost, LanguageOverrideDoesNotAskTheDriverContext) {
    fake::FakeHost host;
    host.languageCode = 9;
    host.SetLanguageOverride(0xC0);
    Manager m;
    m.AttachHost(AsHost(host));
    EXPECT_EQ(host.calls(), fake::AttachHostCalls(true)) << fake::ToString(host.calls());
    EXPECT_EQ(m.languageCode(), 0xC0u);
}

struct LanguageCase {
    std::uint8_t flag;
    std::uint16_t overrideValue;
    std::uint16_t hostCode;
    std::uint32_t expected;
};
const LanguageCase kLanguageCases[] = {
    {0, 0x0407, 0x0409, 0x0409},  // flag clear: the host's code, whatever is at 256
    {1, 0x0407, 0x0409, 0x0407},
    {0x80, 0xFFFF, 0x0409, 0xFFFF},  // any non-zero flag; the value is unsigned
    {1, 0, 0x0409, 0},               // an override of 0 is still an override
};

TEST(QueryLanguageCode, FollowsTheOptionRecordFlagByte) {
    for (const LanguageCase& c : kLanguageCases) {
        fake::FakeHost host;
        fake::FakeHost::Put8(host.optionRecord, 252, c.flag);
        fake::FakeHost::Put16(host.optionRecord, 256, c.overrideValue);
        // Bytes around the fields must not matter.
        fake::FakeHost::Put8(host.optionRecord, 253, 0xFF);
        fake::FakeHost::Put8(host.optionRecord, 258, 0xFF);
        host.languageCode = c.hostCode;
        Manager m;
        m.AttachHost(AsHost(host));
        host.ClearCalls();
        EXPECT_EQ(m.QueryLanguageCode(), c.expected) << int(c.flag);
        EXPECT_EQ(host.calls(), c.flag ? fake::Calls{} : (fake::Calls{fake::Ui(8), fake::Driver(92)}));
    }
}

}  // namespace
