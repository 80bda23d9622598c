// A stand-in for the driver's main UI module, as the DLL sees it.
//
// The host's three objects (UI, UI state, driver context) are plain structs
// whose first member points at a table of function pointers filled by
// position. Every slot the module may call answers from the configuration
// below; every other slot fails the running test. Every call is recorded in
// order, so tests can compare the exact sequence the module made.
//
//   fake::FakeHost host;
//   host.layoutLanguageCode = 7;
//   host.SetCapabilityBit16(198, 9);
//   ReLayOutDlg_Controls(dialog, 1071, host.ui());
//   EXPECT_EQ(host.calls(), (fake::Calls{fake::Ui(8), fake::Driver(134), ...}));
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fake {

enum class Obj { Ui, UiState, Driver };

struct Call {
    Obj object;
    int slot;
    bool operator==(const Call& o) const { return object == o.object && slot == o.slot; }
    bool operator!=(const Call& o) const { return !(*this == o); }
};
using Calls = std::vector<Call>;

inline Call Ui(int slot) { return {Obj::Ui, slot}; }
inline Call UiState(int slot) { return {Obj::UiState, slot}; }
inline Call Driver(int slot) { return {Obj::Driver, slot}; }

std::string ToString(const Call& call);
std::string ToString(const Calls& calls);

// The calls CBaseClass::AttachHost makes: driver context and option record,
// the language code (unless the option record overrides it), then the
// settings record.
Calls AttachHostCalls(bool languageOverride);

// One call of LoadStringById as the module made it.
struct LoadStringRequest {
    std::uint32_t id;
    std::int32_t capacity;
    std::uintptr_t reserved;
    std::uint8_t flag1;
    std::uint8_t flag2;
};

class FakeHost {
public:
    static constexpr int kSlots = 256;
    static constexpr std::size_t kRecordSize = 1024;

    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // The pointer to hand to the exports as the host interface.
    void* ui() { return &objects_[0]; }
    void* uiState() { return &objects_[1]; }
    void* driver() { return &objects_[2]; }

    // ---- configuration (change freely before a call) ----
    std::vector<std::uint8_t> optionRecord;      // kRecordSize zero bytes
    std::vector<std::uint8_t> capabilityRecord;  // kRecordSize zero bytes
    std::vector<std::uint8_t> settingsRecord;    // kRecordSize zero bytes
    bool capabilityRecordNull = false;           // GetCapabilityRecord returns null
    bool optionRecordNull = false;               // GetOptionRecord returns null
    bool settingsRecordNull = false;             // GetSettingsRecord returns null

    std::uint16_t languageCode = 9;          // GetLanguageCode (upper 16 bits are garbage)
    std::uint32_t layoutLanguageCode = 9;    // GetLayoutLanguageCode
    std::wstring helpDirectory;              // GetHelpDirectory
    bool helpDirectoryNull = false;          // GetHelpDirectory returns null
    std::uint32_t currentTabStringId = 0;    // CHostUiState::GetCurrentTabStringId
    std::uint8_t layoutFlag = 0;             // CHostUiState::GetLayoutFlag
    bool icmLayoutFlag = false;              // GetIcmLayoutFlag
    bool variantA = false;                   // UseLayoutVariantA
    bool variantB = false;                   // UseLayoutVariantB
    std::int32_t screenWidth = 1024;         // GetScreenWidth
    std::int32_t screenHeight = 768;         // GetScreenHeight
    std::map<std::uint32_t, std::wstring> strings;  // LoadStringById; unknown ids give ""
    bool loadStringFillsWholeBuffer = false;  // write `capacity` characters, no terminator

    // Record helpers (offsets in bytes, values little-endian, unaligned is fine).
    static void Put8(std::vector<std::uint8_t>& rec, std::size_t offset, std::uint8_t v);
    static void Put16(std::vector<std::uint8_t>& rec, std::size_t offset, std::uint16_t v);
    static void Put32(std::vector<std::uint8_t>& rec, std::size_t offset, std::uint32_t v);
    // Option record: byte 252 set, 16-bit value at 256.
    void SetLanguageOverride(std::uint16_t code);
    void SetCapabilityBit16(std::size_t offset, unsigned bit);
    void SetCapabilityBit32(std::size_t offset, unsigned bit);

    // ---- observation ----
    const Calls& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); loadStringRequests.clear(); }
    std::vector<LoadStringRequest> loadStringRequests;

    // Replaces one slot with a function of your own. It receives the object
    // first; FakeHost::From(object) gets back to this fake. A replaced slot is
    // not recorded unless the function calls Record itself.
    void Override(Obj object, int slot, void* function);
    void Record(Obj object, int slot) { calls_.push_back({object, slot}); }
    static FakeHost* From(const void* object);

private:
    struct Object {
        void* const* table;
        FakeHost* owner;
        Obj kind;
    };
    void* tables_[3][kSlots];
    Object objects_[3];
    Calls calls_;
};

}  // namespace fake
