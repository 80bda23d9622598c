// The language of the re-layout tables.
//
// A table routine is a constant list of steps that reads like its table:
//
//   Row({6}),  // Danish
//       If(DuplexBit),
//           Call(ReLayOutDlg_ShiftDuplexGroupDown, -50, 15),
//           Move({1085}, 0, -15),
//           Move({1986, 1084}, 0, -10),
//       Otherwise,
//           Grow({1340}, 0, 5),
//       Then,
//           Move({2021}, 0, -15),
//
// and one small engine (Engine.cpp) runs such lists:
//
// - Row({codes}) starts the row of those language codes (the low byte of the
//   context's language code); OtherCodes starts the row of every code that
//   has no row of its own. A row runs up to the next row. Switch(table) runs
//   the row of the current code; SameRowAs(table) inside a row runs the row of
//   the same code in another table.
// - Grow / Move / GrowDialog / Fit / DropWidth are the steps, applied to each
//   listed control in turn. Amounts are pixels.
// - If(P, Q, ...) holds when all its conditions hold (tested left to right,
//   each where it stands, stopping at the first that fails). The steps up to
//   the matching ElseIf / Otherwise / Then run only when it holds; Otherwise
//   starts the steps that run when it does not; Then ends the choice, and what
//   follows runs in every case. A choice still open at the end of a row ends
//   there.
// - MoveEither / GrowEither: one step whose amounts depend on a condition.
// - ForEach({K1, K2}), steps on K, Next: the steps for K1, then for K2.
// - Call(routine, a, b) runs a shared step routine with two amounts; inside a
//   shared step list the amounts are Arg1 and Arg2.
// - Variants(A, B) is the standard variant choice: run routine A if the
//   variant-A flag is set, else B if the variant-B flag is set, and in either
//   case end the entry routine there. A null routine is not tested for.
// - FetchCapabilityRecord asks the host for the capability record once; the
//   RecordBit conditions read that copy. CapabilityBit conditions ask the host
//   for the record at the point where they stand.
//
// Everything here is constexpr: the tables are constant data, built at
// compile time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

class CLocalizationManager;

namespace relayout {

constexpr int kMaxIds = 16;
constexpr int kMaxConditions = 3;

// Never defined: reached only when a list is too long, which stops the
// compiler from evaluating the table.
void ListTooLongForOneStep();

enum class Op : std::uint8_t {
    Row,
    OtherCodes,
    SameRowAs,
    Switch,
    Variants,
    FetchCapabilityRecord,
    If,
    ElseIf,
    Otherwise,
    Then,
    ForEach,
    Next,
    Grow,
    Move,
    GrowDialog,
    Fit,
    DropWidthA,
    DropWidthW,
    Call,
};

enum class Test : std::uint8_t {
    None,
    SmallScreen,     // the context's small-screen flag
    OsFlag,          // IsVistaOrLater
    CapabilityFlag,  // the context's capability flag
    UiStateFlag,     // non-zero UI-state flag
    WholeCode,       // the whole 32-bit language code equals value
    SystemLanguage,  // GetSystemDefaultLangID(), asked here, equals value
    LanguageOverride,  // option record byte 252 set and the host's strings language differs
    RightToLeft,     // IsRightToLeftLanguage
    RecordBit16,     // bit of the 16-bit word at offset, in the fetched capability record
    RecordBit32,     // bit of the 32-bit word at offset, in the fetched capability record
    CapabilityBit16, // the same, with the record asked from the host here
    CapabilityBit32,
    ArgumentNonZero, // amount argument `value` (1 or 2) of a shared step is not 0
};

struct Cond {
    Test test = Test::None;
    bool negate = false;
    std::uint32_t value = 0;  // code, language id, record offset or argument number
    std::uint32_t bit = 0;
};

constexpr Cond Not(Cond c) {
    c.negate = !c.negate;
    return c;
}

inline constexpr Cond SmallScreen{Test::SmallScreen};
inline constexpr Cond OsFlag{Test::OsFlag};
inline constexpr Cond CapabilityFlag{Test::CapabilityFlag};
inline constexpr Cond UiStateFlag{Test::UiStateFlag};
inline constexpr Cond LanguageOverride{Test::LanguageOverride};
inline constexpr Cond RightToLeft{Test::RightToLeft};
constexpr Cond WholeCode(std::uint32_t code) { return {Test::WholeCode, false, code, 0}; }
constexpr Cond SystemLanguage(std::uint32_t langId) { return {Test::SystemLanguage, false, langId, 0}; }
constexpr Cond RecordBit16(std::uint32_t offset, std::uint32_t bit) { return {Test::RecordBit16, false, offset, bit}; }
constexpr Cond RecordBit32(std::uint32_t offset, std::uint32_t bit) { return {Test::RecordBit32, false, offset, bit}; }
constexpr Cond CapabilityBit16(std::uint32_t offset, std::uint32_t bit) {
    return {Test::CapabilityBit16, false, offset, bit};
}
constexpr Cond CapabilityBit32(std::uint32_t offset, std::uint32_t bit) {
    return {Test::CapabilityBit32, false, offset, bit};
}

// An amount: a number of pixels, or an argument of a shared step.
struct Amount {
    std::int32_t value = 0;
    std::uint8_t argument = 0;  // 0: the value itself; 1, 2: that argument
    constexpr Amount() = default;
    constexpr Amount(int v) : value(v) {}  // NOLINT: amounts read as plain numbers
    static constexpr Amount Argument(std::uint8_t n) {
        Amount a;
        a.argument = n;
        return a;
    }
};
inline constexpr Amount Arg1 = Amount::Argument(1);
inline constexpr Amount Arg2 = Amount::Argument(2);
inline constexpr Cond Arg1NonZero{Test::ArgumentNonZero, false, 1, 0};
inline constexpr Cond Arg2NonZero{Test::ArgumentNonZero, false, 2, 0};

using SharedStep = void (*)(CLocalizationManager&, int, int);
using Routine = void (*)(CLocalizationManager&);

struct Step;
struct Table {
    const Step* steps = nullptr;
    std::size_t size = 0;
};

struct Step {
    Op op = Op::Then;
    bool each = false;  // the step acts on the current K of a ForEach
    std::uint8_t count = 0;
    std::uint16_t ids[kMaxIds] = {};  // control ids, or the codes of a row
    Cond conditions[kMaxConditions] = {};
    Amount a, b;         // (dx, dy); margin; width; the amounts of a Call
    Cond choice;         // MoveEither / GrowEither: (a, b) if it holds, else (c, d)
    Amount c, d;
    Table table;         // Switch, SameRowAs
    SharedStep shared = nullptr;
    Routine variantA = nullptr;
    Routine variantB = nullptr;
};

template <std::size_t N>
constexpr Table TableOf(const Step (&steps)[N]) {
    return Table{steps, N};
}

// The control a ForEach is at.
struct EachControl {};
inline constexpr EachControl K{};

namespace detail {
constexpr Step WithIds(Op op, std::initializer_list<int> ids) {
    Step s;
    s.op = op;
    if (ids.size() > static_cast<std::size_t>(kMaxIds)) {
        ListTooLongForOneStep();
    }
    for (int id : ids) {
        s.ids[s.count++] = static_cast<std::uint16_t>(id);
    }
    return s;
}
constexpr Step Amounts(Step s, Amount a, Amount b) {
    s.a = a;
    s.b = b;
    return s;
}
constexpr Step Each(Op op, Amount a, Amount b) {
    Step s;
    s.op = op;
    s.each = true;
    return Amounts(s, a, b);
}
template <typename... C>
constexpr Step Conditions(Op op, C... conds) {
    static_assert(sizeof...(conds) >= 1 && sizeof...(conds) <= kMaxConditions, "one to three conditions");
    Step s;
    s.op = op;
    const Cond list[] = {conds...};
    for (const Cond& c : list) {
        s.conditions[s.count++] = c;
    }
    return s;
}
constexpr Step Plain(Op op) {
    Step s;
    s.op = op;
    return s;
}
}  // namespace detail

// ---- rows ----
constexpr Step Row(std::initializer_list<int> codes) { return detail::WithIds(Op::Row, codes); }
inline constexpr Step OtherCodes = detail::Plain(Op::OtherCodes);
constexpr Step SameRowAs(Table table) {
    Step s = detail::Plain(Op::SameRowAs);
    s.table = table;
    return s;
}

// ---- routine structure ----
constexpr Step Switch(Table table) {
    Step s = detail::Plain(Op::Switch);
    s.table = table;
    return s;
}
constexpr Step Variants(Routine variantA, Routine variantB) {
    Step s = detail::Plain(Op::Variants);
    s.variantA = variantA;
    s.variantB = variantB;
    return s;
}
inline constexpr Step FetchCapabilityRecord = detail::Plain(Op::FetchCapabilityRecord);

// ---- conditions ----
template <typename... C>
constexpr Step If(C... conds) {
    return detail::Conditions(Op::If, conds...);
}
template <typename... C>
constexpr Step ElseIf(C... conds) {
    return detail::Conditions(Op::ElseIf, conds...);
}
inline constexpr Step Otherwise = detail::Plain(Op::Otherwise);
inline constexpr Step Then = detail::Plain(Op::Then);

constexpr Step ForEach(std::initializer_list<int> ids) { return detail::WithIds(Op::ForEach, ids); }
inline constexpr Step Next = detail::Plain(Op::Next);

// ---- steps ----
constexpr Step Grow(std::initializer_list<int> ids, Amount dx, Amount dy) {
    return detail::Amounts(detail::WithIds(Op::Grow, ids), dx, dy);
}
constexpr Step Grow(EachControl, Amount dx, Amount dy) { return detail::Each(Op::Grow, dx, dy); }
constexpr Step Move(std::initializer_list<int> ids, Amount dx, Amount dy) {
    return detail::Amounts(detail::WithIds(Op::Move, ids), dx, dy);
}
constexpr Step Move(EachControl, Amount dx, Amount dy) { return detail::Each(Op::Move, dx, dy); }
constexpr Step GrowDialog(Amount dx, Amount dy) { return detail::Amounts(detail::Plain(Op::GrowDialog), dx, dy); }
constexpr Step Fit(std::initializer_list<int> ids, Amount margin) {
    return detail::Amounts(detail::WithIds(Op::Fit, ids), margin, 0);
}
constexpr Step Fit(EachControl, Amount margin) { return detail::Each(Op::Fit, margin, 0); }
// CB_SETDROPPEDWIDTH through SendDlgItemMessageA (DropWidth) or SendDlgItemMessageW.
constexpr Step DropWidth(int id, Amount width) { return detail::Amounts(detail::WithIds(Op::DropWidthA, {id}), width, 0); }
constexpr Step DropWidthW(int id, Amount width) {
    return detail::Amounts(detail::WithIds(Op::DropWidthW, {id}), width, 0);
}

constexpr Step MoveEither(std::initializer_list<int> ids, Cond p, Amount dx, Amount dy, Amount elseDx, Amount elseDy) {
    Step s = Move(ids, dx, dy);
    s.choice = p;
    s.c = elseDx;
    s.d = elseDy;
    return s;
}
constexpr Step GrowEither(std::initializer_list<int> ids, Cond p, Amount dx, Amount dy, Amount elseDx, Amount elseDy) {
    Step s = Grow(ids, dx, dy);
    s.choice = p;
    s.c = elseDx;
    s.d = elseDy;
    return s;
}

constexpr Step Call(SharedStep routine, Amount a, Amount b) {
    Step s = detail::Amounts(detail::Plain(Op::Call), a, b);
    s.shared = routine;
    return s;
}

// Runs an entry routine's steps on the context.
void RunRoutine(CLocalizationManager& context, Table steps);
// Runs a shared step list with its two amounts.
void RunShared(CLocalizationManager& context, Table steps, int arg1, int arg2);

}  // namespace relayout
