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
// - MoveEither / GrowEither / GrowDialogEither / DropWidthEither: one step
//   whose amounts depend on a condition.
//   GrowSum({ids}, dx, dy, Plus(P, m), Plus(Q, n)): one step whose width is
//   dx, plus m if P holds, plus n if Q holds (P tested before Q).
// - ForEach({K1, K2}), steps on K, Next: the steps for K1, then for K2.
// - Call(routine, a, b) runs a shared step routine with two amounts; inside a
//   shared step list the amounts are Arg1 and Arg2.
// - Variants(A, B) is the standard variant choice: run routine A if the
//   variant-A flag is set, else B if the variant-B flag is set, and in either
//   case end the entry routine there. A null routine is not tested for.
// - FetchCapabilityRecord asks the host for the capability record once; the
//   RecordBit conditions read that copy. CapabilityBit conditions ask the host
//   for the record at the point where they stand. FetchOptionRecord likewise
//   asks for the option record once, for the OptionField16 conditions.
// - Steps(list) runs a named step list (a group that several rows share) in
//   place, as if its steps stood there.
//
// A table is written as a constexpr array of Step and used through
// TableOf(array). Step is a roomy record that exists only while compiling:
// TableOf packs the array at compile time into compact constant data (ids
// and conditions in pools of the table, a few bytes a step) and only that
// packed form is in the module. Nothing runs at start-up and nothing is
// allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

class CLocalizationManager;

namespace relayout {

// Limits of one source step (compile time only).
constexpr int kMaxIds = 48;
constexpr int kMaxConditions = 3;
constexpr int kMaxCodesInSet = 16;

// What the packed tables may take: bytes a step on average, plus a little
// for each table. The module's tables are checked against it as they are
// compiled.
constexpr std::size_t kBytesPerStepBudget = 50;
constexpr std::size_t kBytesPerTableOverhead = 64;

// Never defined: reached only when a list is too long or an amount does not
// fit, which stops the compiler from evaluating the table.
void ListTooLongForOneStep();
void AmountOutOfRange();

enum class Op : std::uint8_t {
    Row,
    OtherCodes,
    SameRowAs,
    Switch,
    Variants,
    FetchCapabilityRecord,
    FetchOptionRecord,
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
    DropWidth,   // GetDlgItem, then SendMessageA
    DropWidthA,  // SendDlgItemMessageA
    DropWidthW,  // SendDlgItemMessageW
    Call,
    Include,
};

enum class Test : std::uint8_t {
    None,
    SmallScreen,      // the context's small-screen flag
    OsFlag,           // the context's OS flag
    OsVersionNow,     // IsVistaOrLater, called here
    CapabilityFlag,   // the context's capability flag
    UiStateFlag,      // non-zero UI-state flag
    VariantAFlag,     // the context's variant flags
    VariantBFlag,
    WholeCode,        // the whole 32-bit language code equals value
    CodeIn,           // the low byte of the code is one of the set
    SystemLanguage,   // GetSystemDefaultLangID(), asked here, equals value
    LanguageOverride, // option record byte 252 set and the host's strings language differs
    RightToLeft,      // IsRightToLeftLanguage
    RecordBit16,      // bit of the 16-bit word at offset, in the fetched capability record
    RecordBit32,      // bit of the 32-bit word at offset, in the fetched capability record
    RecordField32,    // (32-bit word at offset & mask) == value2, in the fetched record
    CapabilityBit16,  // the same three, with the record asked from the host here
    CapabilityBit32,
    CapabilityField32,
    SettingsBit,      // bit of the byte at offset of the context's settings record
    OptionField16,    // the 16-bit value at offset of the fetched option record is non-zero
    IcmLayoutFlag,    // CHostDriverContext::GetIcmLayoutFlag, asked here
    ScreenWidthOver,  // CHostDriverContext::GetScreenWidth, asked here, > value
    ScreenHeightOver, // CHostDriverContext::GetScreenHeight, asked here, > value
    ScreenWidthOrHeightOver,  // width > value, or (asked only then) height > value2
    ArgumentNonZero,  // amount argument `value` (1 or 2) of a shared step is not 0
};

// A condition as written in a table.
struct Cond {
    Test test = Test::None;
    bool negate = false;
    std::uint32_t value = 0;   // code, language id, offset, pixels or argument number
    std::uint32_t bit = 0;     // bit number; mask of a field
    std::uint32_t value2 = 0;  // field value; second pixel limit
    std::uint8_t ncodes = 0;   // CodeIn
    std::uint16_t codes[kMaxCodesInSet] = {};
};

constexpr Cond Not(Cond c) {
    c.negate = !c.negate;
    return c;
}

inline constexpr Cond SmallScreen{Test::SmallScreen};
inline constexpr Cond OsFlag{Test::OsFlag};
inline constexpr Cond OsVersionNow{Test::OsVersionNow};
inline constexpr Cond CapabilityFlag{Test::CapabilityFlag};
inline constexpr Cond UiStateFlag{Test::UiStateFlag};
inline constexpr Cond VariantAFlag{Test::VariantAFlag};
inline constexpr Cond VariantBFlag{Test::VariantBFlag};
inline constexpr Cond LanguageOverride{Test::LanguageOverride};
inline constexpr Cond RightToLeft{Test::RightToLeft};
inline constexpr Cond IcmLayoutFlag{Test::IcmLayoutFlag};
constexpr Cond WholeCode(std::uint32_t code) { return {Test::WholeCode, false, code}; }
constexpr Cond CodeIn(std::initializer_list<int> codes) {
    Cond c{Test::CodeIn};
    if (codes.size() > static_cast<std::size_t>(kMaxCodesInSet)) {
        ListTooLongForOneStep();
    }
    for (int code : codes) {
        c.codes[c.ncodes++] = static_cast<std::uint16_t>(code);
    }
    return c;
}
constexpr Cond SystemLanguage(std::uint32_t langId) { return {Test::SystemLanguage, false, langId}; }
constexpr Cond RecordBit16(std::uint32_t offset, std::uint32_t bit) { return {Test::RecordBit16, false, offset, bit}; }
constexpr Cond RecordBit32(std::uint32_t offset, std::uint32_t bit) { return {Test::RecordBit32, false, offset, bit}; }
constexpr Cond RecordField32(std::uint32_t offset, std::uint32_t mask, std::uint32_t value) {
    return {Test::RecordField32, false, offset, mask, value};
}
constexpr Cond CapabilityBit16(std::uint32_t offset, std::uint32_t bit) {
    return {Test::CapabilityBit16, false, offset, bit};
}
constexpr Cond CapabilityBit32(std::uint32_t offset, std::uint32_t bit) {
    return {Test::CapabilityBit32, false, offset, bit};
}
constexpr Cond CapabilityField32(std::uint32_t offset, std::uint32_t mask, std::uint32_t value) {
    return {Test::CapabilityField32, false, offset, mask, value};
}
constexpr Cond SettingsBit(std::uint32_t offset, std::uint32_t bit) { return {Test::SettingsBit, false, offset, bit}; }
constexpr Cond OptionField16(std::uint32_t offset) { return {Test::OptionField16, false, offset}; }
constexpr Cond ScreenWidthOver(std::int32_t pixels) {
    return {Test::ScreenWidthOver, false, static_cast<std::uint32_t>(pixels)};
}
constexpr Cond ScreenHeightOver(std::int32_t pixels) {
    return {Test::ScreenHeightOver, false, static_cast<std::uint32_t>(pixels)};
}
constexpr Cond ScreenWidthOrHeightOver(std::int32_t width, std::int32_t height) {
    return {Test::ScreenWidthOrHeightOver, false, static_cast<std::uint32_t>(width), 0,
            static_cast<std::uint32_t>(height)};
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
inline constexpr Cond Arg1NonZero{Test::ArgumentNonZero, false, 1};
inline constexpr Cond Arg2NonZero{Test::ArgumentNonZero, false, 2};

using SharedStep = void (*)(CLocalizationManager&, int, int);
using Routine = void (*)(CLocalizationManager&);

// ---- the packed form, which the engine runs ----

// A condition in a table's pool. CodeIn keeps its codes in the id pool.
struct PackedCond {
    Test test;
    std::uint8_t negate;
    std::uint8_t ncodes;
    std::uint8_t unused;
    std::uint16_t codes;  // index of the first code in the id pool
    std::uint16_t unused2;
    std::uint32_t value;
    std::uint32_t bit;
    std::uint32_t value2;
};

struct Table;

// What few steps need beyond a packed step.
struct PackedExtra {
    const Table* table;  // Switch, SameRowAs, Include
    SharedStep shared;   // Call
    Routine variantA;    // Variants
    Routine variantB;
};

// Flags of a packed step.
enum : std::uint8_t {
    kEach = 1,    // acts on the current K of a ForEach
    kArgA = 2,    // a is argument 1 or 2 (its value) rather than pixels
    kArgB = 4,
    kArgC = 8,
    kArgD = 16,
    kChoice = 32, // (a, b) when the condition at `conds` holds, else (c, d)
    kSum = 64,    // (a + c if the condition at `conds` holds + d if the next one holds, b)
};

struct PackedStep {
    Op op;
    std::uint8_t count;   // ids (or codes of a row), or conditions of an If
    std::uint8_t flags;
    std::uint8_t unused;
    std::uint16_t ids;    // index of the first id in the id pool
    std::uint16_t conds;  // index of the first condition in the condition pool
    std::int16_t a, b, c, d;
    std::uint16_t extra;  // index in the extras, for the steps that have one
};

struct Table {
    const PackedStep* steps;
    std::size_t size;
    const std::uint16_t* ids;
    const PackedCond* conds;
    const PackedExtra* extras;
};

// ---- the source form ----

struct Step {
    Op op = Op::Then;
    bool each = false;  // the step acts on the current K of a ForEach
    std::uint8_t count = 0;
    std::uint16_t ids[kMaxIds] = {};  // control ids, or the codes of a row
    Cond conditions[kMaxConditions] = {};
    Amount a, b;         // (dx, dy); margin; width; the amounts of a Call
    Cond choice;         // MoveEither / GrowEither: (a, b) if it holds, else (c, d)
    Amount c, d;
    bool sum = false;    // GrowSum: a + (choice ? c : 0) + (choice2 ? d : 0)
    Cond choice2;
    const Table* table = nullptr;  // Switch, SameRowAs, Include
    SharedStep shared = nullptr;
    Routine variantA = nullptr;
    Routine variantB = nullptr;
};

namespace pack {

struct Sizes {
    std::size_t steps = 0, ids = 0, conds = 0, extras = 0;
};

constexpr bool HasExtra(const Step& s) {
    return s.table != nullptr || s.shared != nullptr || s.variantA != nullptr || s.variantB != nullptr;
}
constexpr bool IsConditionStep(Op op) { return op == Op::If || op == Op::ElseIf; }

constexpr std::size_t CondIds(const Cond& c) { return c.test == Test::CodeIn ? c.ncodes : 0; }

template <std::size_t N>
constexpr Sizes SizesOf(const Step (&src)[N]) {
    Sizes n;
    n.steps = N;
    for (const Step& s : src) {
        if (IsConditionStep(s.op)) {
            n.conds += s.count;
            for (std::uint8_t i = 0; i < s.count; ++i) n.ids += CondIds(s.conditions[i]);
        } else {
            n.ids += s.count;
        }
        if (s.choice.test != Test::None || s.sum) {
            n.conds += 1;
            n.ids += CondIds(s.choice);
        }
        if (s.sum) {
            n.conds += 1;
            n.ids += CondIds(s.choice2);
        }
        if (HasExtra(s)) n.extras += 1;
    }
    return n;
}

constexpr std::size_t AtLeastOne(std::size_t n) { return n == 0 ? 1 : n; }

template <std::size_t NSteps, std::size_t NIds, std::size_t NConds, std::size_t NExtras>
struct Data {
    PackedStep steps[NSteps] = {};
    std::uint16_t ids[NIds] = {};
    PackedCond conds[NConds] = {};
    PackedExtra extras[NExtras] = {};
};

constexpr std::int16_t Small(std::int32_t v) {
    if (v < -32768 || v > 32767) {
        AmountOutOfRange();
    }
    return static_cast<std::int16_t>(v);
}

// An amount's packed value: pixels, or the argument number.
constexpr std::int16_t AmountValue(const Amount& amount) {
    return amount.argument != 0 ? static_cast<std::int16_t>(amount.argument) : Small(amount.value);
}

template <typename D>
constexpr std::uint16_t PutCond(D& d, std::size_t& nIds, std::size_t& nConds, const Cond& c) {
    PackedCond& p = d.conds[nConds];
    p.test = c.test;
    p.negate = c.negate ? 1 : 0;
    p.value = c.value;
    p.bit = c.bit;
    p.value2 = c.value2;
    if (c.test == Test::CodeIn) {
        p.ncodes = c.ncodes;
        p.codes = static_cast<std::uint16_t>(nIds);
        for (std::uint8_t i = 0; i < c.ncodes; ++i) d.ids[nIds++] = c.codes[i];
    }
    return static_cast<std::uint16_t>(nConds++);
}

template <std::size_t NSteps, std::size_t NIds, std::size_t NConds, std::size_t NExtras, std::size_t N>
constexpr Data<NSteps, NIds, NConds, NExtras> Pack(const Step (&src)[N]) {
    Data<NSteps, NIds, NConds, NExtras> d{};
    std::size_t nIds = 0, nConds = 0, nExtras = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Step& s = src[i];
        PackedStep& p = d.steps[i];
        p.op = s.op;
        p.count = s.count;
        p.flags = static_cast<std::uint8_t>((s.each ? kEach : 0) | (s.a.argument ? kArgA : 0) |
                                            (s.b.argument ? kArgB : 0) | (s.c.argument ? kArgC : 0) |
                                            (s.d.argument ? kArgD : 0) |
                                            (s.sum ? kSum : s.choice.test != Test::None ? kChoice : 0));
        p.a = AmountValue(s.a);
        p.b = AmountValue(s.b);
        p.c = AmountValue(s.c);
        p.d = AmountValue(s.d);
        if (IsConditionStep(s.op)) {
            p.conds = static_cast<std::uint16_t>(nConds);
            for (std::uint8_t k = 0; k < s.count; ++k) PutCond(d, nIds, nConds, s.conditions[k]);
        } else {
            p.ids = static_cast<std::uint16_t>(nIds);
            for (std::uint8_t k = 0; k < s.count; ++k) d.ids[nIds++] = s.ids[k];
        }
        if (s.choice.test != Test::None || s.sum) {
            p.conds = PutCond(d, nIds, nConds, s.choice);
        }
        if (s.sum) {
            PutCond(d, nIds, nConds, s.choice2);  // right after the first
        }
        if (HasExtra(s)) {
            p.extra = static_cast<std::uint16_t>(nExtras);
            d.extras[nExtras++] = PackedExtra{s.table, s.shared, s.variantA, s.variantB};
        }
    }
    return d;
}

template <const auto& Src>
struct Packed {
    static constexpr Sizes n = SizesOf(Src);
    static constexpr Data<n.steps, AtLeastOne(n.ids), AtLeastOne(n.conds), AtLeastOne(n.extras)> data =
        Pack<n.steps, AtLeastOne(n.ids), AtLeastOne(n.conds), AtLeastOne(n.extras)>(Src);
    static_assert(sizeof(data) <= kBytesPerStepBudget * n.steps + kBytesPerTableOverhead,
                  "a table takes more than the budget of bytes per step");
    static constexpr Table table{data.steps, n.steps, data.ids, data.conds, data.extras};
};

}  // namespace pack

// The packed table of a constexpr Step array (by reference: tables point at
// one another).
#define TableOf(steps) (&::relayout::pack::Packed<steps>::table)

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
constexpr Step WithTable(Op op, const Table* table) {
    Step s = Plain(op);
    s.table = table;
    return s;
}
constexpr Step Either(Step s, Cond p, Amount elseA, Amount elseB) {
    s.choice = p;
    s.c = elseA;
    s.d = elseB;
    return s;
}
}  // namespace detail

// ---- rows ----
constexpr Step Row(std::initializer_list<int> codes) { return detail::WithIds(Op::Row, codes); }
inline constexpr Step OtherCodes = detail::Plain(Op::OtherCodes);
constexpr Step SameRowAs(const Table* table) { return detail::WithTable(Op::SameRowAs, table); }

// ---- routine structure ----
constexpr Step Switch(const Table* table) { return detail::WithTable(Op::Switch, table); }
constexpr Step Steps(const Table* table) { return detail::WithTable(Op::Include, table); }
constexpr Step Variants(Routine variantA, Routine variantB) {
    Step s = detail::Plain(Op::Variants);
    s.variantA = variantA;
    s.variantB = variantB;
    return s;
}
inline constexpr Step FetchCapabilityRecord = detail::Plain(Op::FetchCapabilityRecord);
inline constexpr Step FetchOptionRecord = detail::Plain(Op::FetchOptionRecord);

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
// CB_SETDROPPEDWIDTH: through GetDlgItem and SendMessageA (DropWidth),
// SendDlgItemMessageA (DropWidthA) or SendDlgItemMessageW (DropWidthW).
constexpr Step DropWidth(int id, Amount width) { return detail::Amounts(detail::WithIds(Op::DropWidth, {id}), width, 0); }
constexpr Step DropWidthA(int id, Amount width) {
    return detail::Amounts(detail::WithIds(Op::DropWidthA, {id}), width, 0);
}
constexpr Step DropWidthW(int id, Amount width) {
    return detail::Amounts(detail::WithIds(Op::DropWidthW, {id}), width, 0);
}

constexpr Step MoveEither(std::initializer_list<int> ids, Cond p, Amount dx, Amount dy, Amount elseDx, Amount elseDy) {
    return detail::Either(Move(ids, dx, dy), p, elseDx, elseDy);
}
constexpr Step GrowEither(std::initializer_list<int> ids, Cond p, Amount dx, Amount dy, Amount elseDx, Amount elseDy) {
    return detail::Either(Grow(ids, dx, dy), p, elseDx, elseDy);
}
constexpr Step GrowDialogEither(Cond p, Amount dx, Amount dy, Amount elseDx, Amount elseDy) {
    return detail::Either(GrowDialog(dx, dy), p, elseDx, elseDy);
}
// drop width K to w if P, else to elseW (through GetDlgItem and SendMessageA).
constexpr Step DropWidthEither(int id, Cond p, Amount width, Amount elseWidth) {
    return detail::Either(DropWidth(id, width), p, elseWidth, 0);
}

// A term of a computed width: `more` pixels when `p` holds.
struct Term {
    Cond p;
    Amount more;
};
constexpr Term Plus(Cond p, Amount more) { return Term{p, more}; }
// Grows the controls by (dx + the terms that hold, dy). A second term that is
// left out adds nothing.
constexpr Step GrowSum(std::initializer_list<int> ids, Amount dx, Amount dy, Term first, Term second = Term{{}, 0}) {
    Step s = Grow(ids, dx, dy);
    s.sum = true;
    s.choice = first.p;
    s.c = first.more;
    s.choice2 = second.p;
    s.d = second.more;
    return s;
}

constexpr Step Call(SharedStep routine, Amount a, Amount b) {
    Step s = detail::Amounts(detail::Plain(Op::Call), a, b);
    s.shared = routine;
    return s;
}

// Runs an entry routine's steps on the context.
void RunRoutine(CLocalizationManager& context, const Table* steps);
// Runs a shared step list with its two amounts.
void RunShared(CLocalizationManager& context, const Table* steps, int arg1, int arg2);

}  // namespace relayout
