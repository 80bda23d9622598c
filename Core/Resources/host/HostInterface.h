// The host's objects, as this module sees them.
//
// The host hands us a pointer to its UI object and reaches its driver context
// and UI-state objects through it. We know each object only by the first
// pointer-sized field, which points at the host's table of operations, and by
// the fixed positions of the operations in that table. The positions and the
// argument lists are the host's binary contract; they do not depend on how our
// compiler lays out classes, so every call below fetches slot N of the table
// and calls it with the object as the first argument.
//
// The three structs have no data and no virtual functions of their own: they
// only give the call sites readable names (host->GetDriverContext()).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace hostabi {

// Calls operation `slot` of `object`'s table with the object first.
template <typename R, typename... Args>
inline R CallSlot(const void* object, std::size_t slot, Args... args) {
    using Fn = R (*)(const void*, Args...);
    void* table0;
    std::memcpy(&table0, object, sizeof table0);
    void* entry;
    std::memcpy(&entry, static_cast<const unsigned char*>(table0) + slot * sizeof(void*), sizeof entry);
    return reinterpret_cast<Fn>(entry)(object, args...);
}

// Record fields sit at fixed byte offsets and need not be aligned.
inline std::uint8_t ReadU8(const void* record, std::size_t offset) {
    return static_cast<const std::uint8_t*>(record)[offset];
}
inline std::uint16_t ReadU16(const void* record, std::size_t offset) {
    std::uint16_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(record) + offset, sizeof v);
    return v;
}
inline std::uint32_t ReadU32(const void* record, std::size_t offset) {
    std::uint32_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(record) + offset, sizeof v);
    return v;
}

// Host records are opaque byte blocks.
struct OptionRecord;
struct CapabilityRecord;
struct SettingsRecord;

}  // namespace hostabi

// Positions in the host's tables.
enum HostUiSlot : std::size_t {
    kHostUi_GetUiState = 6,
    kHostUi_GetDriverContext = 8,
};
enum HostUiStateSlot : std::size_t {
    kHostUiState_GetCurrentTabStringId = 16,
    kHostUiState_GetLayoutFlag = 26,
};
enum HostDriverContextSlot : std::size_t {
    kDriver_GetHelpDirectory = 4,
    kDriver_GetOptionRecord = 67,
    kDriver_GetSettingsRecord = 75,
    kDriver_GetCapabilityRecord = 76,
    kDriver_GetLanguageCode = 92,
    kDriver_LoadStringById = 93,
    kDriver_GetLayoutLanguageCode = 134,
    kDriver_GetIcmLayoutFlag = 210,
    kDriver_UseLayoutVariantA = 211,
    kDriver_UseLayoutVariantB = 212,
    kDriver_GetScreenWidth = 213,
    kDriver_GetScreenHeight = 214,
};

struct CHostUiState {
    std::uint32_t GetCurrentTabStringId() const {
        return hostabi::CallSlot<std::uint32_t>(this, kHostUiState_GetCurrentTabStringId);
    }
    std::uint8_t GetLayoutFlag() const {
        return hostabi::CallSlot<std::uint8_t>(this, kHostUiState_GetLayoutFlag);
    }
};

struct CHostDriverContext {
    const wchar_t* GetHelpDirectory() const {
        return hostabi::CallSlot<const wchar_t*>(this, kDriver_GetHelpDirectory);
    }
    const hostabi::OptionRecord* GetOptionRecord() const {
        return hostabi::CallSlot<const hostabi::OptionRecord*>(this, kDriver_GetOptionRecord);
    }
    const hostabi::SettingsRecord* GetSettingsRecord() const {
        return hostabi::CallSlot<const hostabi::SettingsRecord*>(this, kDriver_GetSettingsRecord);
    }
    const hostabi::CapabilityRecord* GetCapabilityRecord() const {
        return hostabi::CallSlot<const hostabi::CapabilityRecord*>(this, kDriver_GetCapabilityRecord);
    }
    // The language code is in the low 16 bits.
    std::uint16_t GetLanguageCode() const {
        return static_cast<std::uint16_t>(hostabi::CallSlot<std::uint32_t>(this, kDriver_GetLanguageCode));
    }
    // Fills `buffer` (capacity in wide characters) with the text of string `id`.
    void LoadStringById(std::uint32_t id, wchar_t* buffer, std::int32_t capacity) const {
        hostabi::CallSlot<void>(this, kDriver_LoadStringById, id, buffer, capacity,
                                static_cast<std::uintptr_t>(0), static_cast<std::uint8_t>(0),
                                static_cast<std::uint8_t>(0));
    }
    std::uint32_t GetLayoutLanguageCode() const {
        return hostabi::CallSlot<std::uint32_t>(this, kDriver_GetLayoutLanguageCode);
    }
    // Booleans come back in the low byte of the result register.
    bool GetIcmLayoutFlag() const {
        return hostabi::CallSlot<std::uint8_t>(this, kDriver_GetIcmLayoutFlag) != 0;
    }
    bool UseLayoutVariantA() const {
        return hostabi::CallSlot<std::uint8_t>(this, kDriver_UseLayoutVariantA) != 0;
    }
    bool UseLayoutVariantB() const {
        return hostabi::CallSlot<std::uint8_t>(this, kDriver_UseLayoutVariantB) != 0;
    }
    std::int32_t GetScreenWidth() const {
        return hostabi::CallSlot<std::int32_t>(this, kDriver_GetScreenWidth);
    }
    std::int32_t GetScreenHeight() const {
        return hostabi::CallSlot<std::int32_t>(this, kDriver_GetScreenHeight);
    }
};

struct CHostUi {
    CHostUiState* GetUiState() const {
        return hostabi::CallSlot<CHostUiState*>(this, kHostUi_GetUiState);
    }
    CHostDriverContext* GetDriverContext() const {
        return hostabi::CallSlot<CHostDriverContext*>(this, kHostUi_GetDriverContext);
    }
};

// Fields of the host records that more than one part of the module reads.
namespace hostrec {
// Option record: a non-zero byte at 252 makes the 16-bit value at 256 the language code.
// A null record reads as no override.
inline bool HasLanguageOverride(const hostabi::OptionRecord* r) { return r != nullptr && hostabi::ReadU8(r, 252) != 0; }
inline std::uint16_t LanguageOverride(const hostabi::OptionRecord* r) { return hostabi::ReadU16(r, 256); }

// Capability record bits (a null record reads as all bits clear).
inline bool Bit32(const void* r, std::size_t offset, unsigned bit) {
    return r != nullptr && ((hostabi::ReadU32(r, offset) >> bit) & 1u) != 0;
}
inline bool Bit16(const void* r, std::size_t offset, unsigned bit) {
    return r != nullptr && ((hostabi::ReadU16(r, offset) >> bit) & 1u) != 0;
}
}  // namespace hostrec
