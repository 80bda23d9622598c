/*
 * Binds a manager to its host and caches the host's records and language code.
 */
#include "BaseClass.h"

CBaseClass::~CBaseClass() = default;

bool CBaseClass::AttachHost(CHostUi* host) {
    if (host == nullptr) {
        return false;
    }
    m_host = host;
    m_optionRecord = m_host->GetDriverContext()->GetOptionRecord();
    // QueryLanguageCode reads m_host and m_optionRecord, so both must be set before this line.
    m_languageCode = QueryLanguageCode();
    m_settingsRecord = m_host->GetDriverContext()->GetSettingsRecord();
    return true;
}

std::uint32_t CBaseClass::QueryLanguageCode() const {
    if (hostrec::HasLanguageOverride(m_optionRecord)) {
        return hostrec::LanguageOverride(m_optionRecord);
    }
    return m_host->GetDriverContext()->GetLanguageCode();
}
