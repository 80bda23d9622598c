/*
 * Emulates three host objects as tables of function pointers, so that a module calling by slot
 * number gets configured answers. The constructor first fills the tables with functions that fail
 * the test, then puts answering functions into the supported slots. A call brings the object
 * pointer, From turns it into the owning FakeHost, Rec logs object and slot, and the handler
 * answers from the public fields. Several narrow results carry garbage in their upper bits, which
 * exposes a caller that reads too much.
 */
#include "FakeHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace fake {
namespace {

const char* ObjName(Obj o) {
    switch (o) {
        case Obj::Ui: return "Ui";
        case Obj::UiState: return "UiState";
        case Obj::Driver: return "Driver";
    }
    return "?";
}

// A slot the module has no business calling.
template <Obj O, int N>
std::uintptr_t Unexpected(const void* self) {
    // A call through the table passes only the object, so the slot number has to come from the
    // template arguments; each slot gets its own instantiation.
    FakeHost* host = FakeHost::From(self);
    host->Record(O, N);
    ADD_FAILURE() << "unexpected call of " << ObjName(O) << " slot " << N;
    return 0;
}

template <Obj O, int... N>
void FillUnexpected(void** table, std::integer_sequence<int, N...>) {
    ((table[N] = reinterpret_cast<void*>(&Unexpected<O, N>)), ...);
}

// Booleans and bytes are answered with garbage above the low byte: the module
// must read the low byte only.
std::uintptr_t Bool(bool b) { return static_cast<std::uintptr_t>(0xA5A5A500u) | (b ? 1u : 0u); }

// Logs before the handler computes its answer, so the call is recorded even when the answer is
// null.
FakeHost* Rec(const void* self, Obj o, int slot) {
    FakeHost* host = FakeHost::From(self);
    host->Record(o, slot);
    return host;
}

// ---- CHostUi ----
void* UiGetUiState(const void* self) { return Rec(self, Obj::Ui, 6)->uiState(); }
void* UiGetDriverContext(const void* self) { return Rec(self, Obj::Ui, 8)->driver(); }

// ---- CHostUiState ----
std::uintptr_t StateGetCurrentTabStringId(const void* self) {
    return Rec(self, Obj::UiState, 16)->currentTabStringId;
}
std::uintptr_t StateGetLayoutFlag(const void* self) {
    // The flag is a single byte, so it cannot disturb the garbage above it: 3 is returned as
    // 0xA5A5A503.
    return static_cast<std::uintptr_t>(0xA5A5A500u) | Rec(self, Obj::UiState, 26)->layoutFlag;
}

// ---- CHostDriverContext ----
const wchar_t* DrvGetHelpDirectory(const void* self) {
    FakeHost* h = Rec(self, Obj::Driver, 4);
    return h->helpDirectoryNull ? nullptr : h->helpDirectory.c_str();
}
const void* DrvGetOptionRecord(const void* self) {
    FakeHost* h = Rec(self, Obj::Driver, 67);
    // The caller gets the live buffer, not a copy, so later Put8, Put16 or Put32 changes show
    // through a pointer it kept. Resizing the vector may invalidate that pointer.
    return h->optionRecordNull ? nullptr : h->optionRecord.data();
}
const void* DrvGetSettingsRecord(const void* self) {
    FakeHost* h = Rec(self, Obj::Driver, 75);
    return h->settingsRecordNull ? nullptr : h->settingsRecord.data();
}
const void* DrvGetCapabilityRecord(const void* self) {
    FakeHost* h = Rec(self, Obj::Driver, 76);
    return h->capabilityRecordNull ? nullptr : h->capabilityRecord.data();
}
std::uintptr_t DrvGetLanguageCode(const void* self) {
    // The default code 9 comes back as 0xBEEF0009.
    return 0xBEEF0000u | Rec(self, Obj::Driver, 92)->languageCode;
}
std::uintptr_t DrvLoadStringById(const void* self, std::uint32_t id, wchar_t* buffer, std::int32_t capacity,
                                 std::uintptr_t reserved, std::uint8_t flag1, std::uint8_t flag2) {
    FakeHost* h = Rec(self, Obj::Driver, 93);
    // Logged ahead of the argument check, so requests with a null buffer or no capacity are
    // visible to tests too.
    h->loadStringRequests.push_back({id, capacity, reserved, flag1, flag2});
    // Must come before the subtraction below: with capacity 0, capacity - 1 would turn into a huge
    // size_t.
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    auto it = h->strings.find(id);
    std::wstring text = it == h->strings.end() ? std::wstring() : it->second;
    // Repeats the text up to the full capacity: "abc" with capacity 5 gives "abcab" without a
    // terminator, and 0 is returned. An empty or unknown string is written as X characters.
    if (h->loadStringFillsWholeBuffer) {
        for (std::int32_t i = 0; i < capacity; ++i) {
            buffer[i] = text.empty() ? L'X' : text[static_cast<std::size_t>(i) % text.size()];
        }
        return 0;
    }
    // Keeps one place for the terminator: "Hello" with capacity 4 becomes "Hel" plus the null. An
    // unknown id gives an empty string and still returns 1.
    std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), buffer);
    buffer[n] = L'\0';
    return 1;
}
std::uintptr_t DrvGetLayoutLanguageCode(const void* self) {
    // Garbage above bit 31 checks that the module reads a 32-bit result.
    return (static_cast<std::uintptr_t>(0x5A5A5A5Au) << 32) | Rec(self, Obj::Driver, 134)->layoutLanguageCode;
}
std::uintptr_t DrvGetIcmLayoutFlag(const void* self) { return Bool(Rec(self, Obj::Driver, 210)->icmLayoutFlag); }
std::uintptr_t DrvUseLayoutVariantA(const void* self) { return Bool(Rec(self, Obj::Driver, 211)->variantA); }
std::uintptr_t DrvUseLayoutVariantB(const void* self) { return Bool(Rec(self, Obj::Driver, 212)->variantB); }
std::uintptr_t DrvGetScreenWidth(const void* self) {
    // Going through uint32_t stops a negative width from sign-extending over the garbage: -1 gives
    // 0x5A5A5A5AFFFFFFFF. The shift by 32 needs a 64-bit uintptr_t.
    return (static_cast<std::uintptr_t>(0x5A5A5A5Au) << 32) |
           static_cast<std::uint32_t>(Rec(self, Obj::Driver, 213)->screenWidth);
}
std::uintptr_t DrvGetScreenHeight(const void* self) {
    return (static_cast<std::uintptr_t>(0x5A5A5A5Au) << 32) |
           static_cast<std::uint32_t>(Rec(self, Obj::Driver, 214)->screenHeight);
}

template <typename F>
void* Fn(F f) {
    // The cast drops the signature, so the compiler cannot check that a handler's parameters fit
    // its slot.
    return reinterpret_cast<void*>(f);
}

}  // namespace

std::string ToString(const Call& call) {
    return std::string(ObjName(call.object)) + "(" + std::to_string(call.slot) + ")";
}

std::string ToString(const Calls& calls) {
    std::string s = "{";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        s += (i ? ", " : "") + ToString(calls[i]);
    }
    return s + "}";
}

Calls AttachHostCalls(bool languageOverride) {
    // The driver context is fetched again through Ui(8) before each driver call. With an override
    // the list has four entries, otherwise six.
    Calls c{Ui(8), Driver(67)};
    if (!languageOverride) {
        c.insert(c.end(), {Ui(8), Driver(92)});
    }
    c.insert(c.end(), {Ui(8), Driver(75)});
    return c;
}

FakeHost::FakeHost()
    : optionRecord(kRecordSize), capabilityRecord(kRecordSize), settingsRecord(kRecordSize) {
    // The failing defaults must go in first; filling afterwards would overwrite the answering
    // slots below.
    FillUnexpected<Obj::Ui>(tables_[0], std::make_integer_sequence<int, kSlots>{});
    FillUnexpected<Obj::UiState>(tables_[1], std::make_integer_sequence<int, kSlots>{});
    FillUnexpected<Obj::Driver>(tables_[2], std::make_integer_sequence<int, kSlots>{});

    tables_[0][6] = Fn(&UiGetUiState);
    tables_[0][8] = Fn(&UiGetDriverContext);

    tables_[1][16] = Fn(&StateGetCurrentTabStringId);
    tables_[1][26] = Fn(&StateGetLayoutFlag);

    tables_[2][4] = Fn(&DrvGetHelpDirectory);
    tables_[2][67] = Fn(&DrvGetOptionRecord);
    tables_[2][75] = Fn(&DrvGetSettingsRecord);
    tables_[2][76] = Fn(&DrvGetCapabilityRecord);
    tables_[2][92] = Fn(&DrvGetLanguageCode);
    tables_[2][93] = Fn(&DrvLoadStringById);
    tables_[2][134] = Fn(&DrvGetLayoutLanguageCode);
    tables_[2][210] = Fn(&DrvGetIcmLayoutFlag);
    tables_[2][211] = Fn(&DrvUseLayoutVariantA);
    tables_[2][212] = Fn(&DrvUseLayoutVariantB);
    tables_[2][213] = Fn(&DrvGetScreenWidth);
    tables_[2][214] = Fn(&DrvGetScreenHeight);

    // The index doubles as the Obj value, so the enum order must match tables_ and the accessors
    // ui(), uiState() and driver(). Each object points into this instance, which is why a FakeHost
    // cannot be copied.
    for (int i = 0; i < 3; ++i) {
        objects_[i] = Object{tables_[i], this, static_cast<Obj>(i)};
    }
}

FakeHost::~FakeHost() = default;

void FakeHost::Put8(std::vector<std::uint8_t>& rec, std::size_t offset, std::uint8_t v) { rec.at(offset) = v; }
void FakeHost::Put16(std::vector<std::uint8_t>& rec, std::size_t offset, std::uint16_t v) {
    // Only a bounds check on the last byte written; at() throws std::out_of_range. In a 1024-byte
    // record offset 1022 passes and 1023 throws.
    rec.at(offset + 1);
    std::memcpy(rec.data() + offset, &v, sizeof v);
}
void FakeHost::Put32(std::vector<std::uint8_t>& rec, std::size_t offset, std::uint32_t v) {
    rec.at(offset + 3);
    std::memcpy(rec.data() + offset, &v, sizeof v);
}

void FakeHost::SetLanguageOverride(std::uint16_t code) {
    Put8(optionRecord, 252, 1);
    Put16(optionRecord, 256, code);
}

void FakeHost::SetCapabilityBit16(std::size_t offset, unsigned bit) {
    std::uint16_t v;
    std::memcpy(&v, capabilityRecord.data() + offset, sizeof v);
    // Bits set earlier are kept: bit 9 ORs in 0x0200. The bit must be 0 to 15, as the cast drops
    // anything higher.
    Put16(capabilityRecord, offset, static_cast<std::uint16_t>(v | (1u << bit)));
}

void FakeHost::SetCapabilityBit32(std::size_t offset, unsigned bit) {
    std::uint32_t v;
    std::memcpy(&v, capabilityRecord.data() + offset, sizeof v);
    // The bit must be 0 to 31, since a shift by 32 or more is undefined.
    Put32(capabilityRecord, offset, v | (1u << bit));
}

void FakeHost::Override(Obj object, int slot, void* function) {
    // Takes effect on the next call, because the objects point at these tables. The slot must be
    // below kSlots.
    tables_[static_cast<int>(object)][slot] = function;
}

FakeHost* FakeHost::From(const void* object) {
    // Valid only for pointers obtained from ui(), uiState() or driver(), because the argument is
    // cast without a check.
    return static_cast<const Object*>(object)->owner;
}

}  // namespace fake
