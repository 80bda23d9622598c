// Which table routine re-lays out which dialog template.
#pragma once

#include <cstdint>

class CLocalizationManager;

using RelayoutRoutine = void (*)(CLocalizationManager&);

// The entry routine registered for a dialog template id, or null.
RelayoutRoutine FindRelayoutRoutine(std::uint32_t templateId);
