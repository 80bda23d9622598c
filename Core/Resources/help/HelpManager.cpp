#include "HelpManager.h"

CHelpManager::~CHelpManager() = default;

void CHelpManager::ShowSmallHelp(HWND, UINT, CHostUi*) {}

void CHelpManager::ShowBigHelp(HWND, UINT, UINT, CHostUi* host) {
    AttachHost(host);
}
