// Common base of the per-call managers: binds a manager to the host interface
// of the current export call and works out the UI language code.
#pragma once

#include <cstdint>

#include "HostInterface.h"

class CBaseClass {
public:
    CBaseClass() = default;
    virtual ~CBaseClass() = 0;

    CBaseClass(const CBaseClass&) = delete;
    CBaseClass& operator=(const CBaseClass&) = delete;

    // Stores the host, its option record, the language code and the settings
    // record. Returns false (and stores nothing) for a null host.
    bool AttachHost(CHostUi* host);

    // The option record's override when its flag byte is set, otherwise the
    // driver context's language code; 16 bits, zero-extended.
    std::uint32_t QueryLanguageCode() const;

protected:
    // Set by AttachHost only; read only after it succeeded.
    CHostUi* m_host;
    const hostabi::OptionRecord* m_optionRecord;
    std::uint32_t m_languageCode;
    const hostabi::SettingsRecord* m_settingsRecord;
};
