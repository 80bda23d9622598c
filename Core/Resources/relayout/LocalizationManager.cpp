#include "LocalizationManager.h"

CLocalizationManager::~CLocalizationManager() = default;

void CLocalizationManager::ReLayOut(HWND, UINT, CHostUi* host) {
    AttachHost(host);
}
