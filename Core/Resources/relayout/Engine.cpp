// Runs the re-layout tables written with Steps.h, in their packed form.
#include <windows.h>

#include "LocalizationManager.h"
#include "Steps.h"

namespace relayout {
namespace {

// Interprets one table for one call. Execute walks the steps and handles control flow, Apply
// carries out the layout steps, and SwitchOn jumps to a language row and hands back to Execute.
// Nested tables run on the same object, so they share its arguments, fetched records and stop
// flag; routines called through a function pointer get only the context.
class TableRun {
public:
    TableRun(CLocalizationManager& context, int arg1, int arg2) : c_(context), args_{arg1, arg2} {}

    // Runs steps [begin, end) of `table`. `each` is the control of the
    // enclosing ForEach.
    void Execute(const Table& table, std::size_t begin, std::size_t end, std::uint16_t each = 0);

    // Runs the row of the context's language code in `table`.
    void SwitchOn(const Table& table);

    bool stopped() const { return stopped_; }

private:
    bool Holds(const Table& table, const PackedCond& cond) const;
    bool HoldsAll(const Table& table, const PackedStep& step) const;
    // With `argument` set, `amount` is a 1-based index into args_, so it must be 1 or 2; otherwise
    // it is the literal amount.
    int Value(std::int16_t amount, bool argument) const { return argument ? args_[amount - 1] : amount; }
    void Apply(const Table& table, const PackedStep& step, std::uint16_t each);

    // The step after the ElseIf / Otherwise / Then that ends the branch at `p`
    // (an If or ElseIf, or an Otherwise when `toThen`), or `end`.
    static std::size_t SkipBranch(const Table& table, std::size_t p, std::size_t end, bool toThen);
    static std::size_t MatchingNext(const Table& table, std::size_t p, std::size_t end);

    CLocalizationManager& c_;
    int args_[2];
    // Stays null until a FetchCapabilityRecord step runs, so that step has to come before the
    // Record tests that rely on it.
    const void* record_ = nullptr;  // capability record from FetchCapabilityRecord
    const hostabi::OptionRecord* option_ = nullptr;  // option record from FetchOptionRecord
    // Once set, it ends every nested Execute of this object, not just the innermost one.
    bool stopped_ = false;
};

bool IsRowStart(Op op) { return op == Op::Row || op == Op::OtherCodes; }

// Compares without shifting, so `value` must already sit at the mask's position: mask 0xF0 with
// value 0x20 matches the word 0x123. A null record counts as a zero word and therefore matches
// when `value` is 0.
bool Field32(const void* record, std::uint32_t offset, std::uint32_t mask, std::uint32_t value) {
    const std::uint32_t word = record != nullptr ? hostabi::ReadU32(record, offset) : 0u;
    return (word & mask) == value;
}

// The meaning of value, bit and value2 depends on the test: an offset, a language code, a screen
// size or an argument number.
bool TableRun::Holds(const Table& table, const PackedCond& cond) const {
    bool result = false;
    switch (cond.test) {
        case Test::None: result = true; break;
        case Test::SmallScreen: result = c_.m_smallScreen; break;
        case Test::OsFlag: result = c_.m_osFlag; break;
        case Test::OsVersionNow: result = IsVistaOrLater(); break;
        case Test::CapabilityFlag: result = c_.m_capabilityFlag; break;
        case Test::UiStateFlag: result = c_.m_uiStateFlag != 0; break;
        case Test::VariantAFlag: result = c_.m_variantA; break;
        case Test::VariantBFlag: result = c_.m_variantB; break;
        case Test::WholeCode: result = c_.languageCode() == cond.value; break;
        // Only the low byte is compared, so regional forms of one language match alike: 1046
        // (0x0416) and 2070 (0x0816) both give 22. WholeCode is the test that tells them apart.
        case Test::CodeIn: {
            const std::uint16_t code = static_cast<std::uint16_t>(c_.languageCode() & 0xFFu);
            for (std::uint8_t i = 0; i < cond.ncodes && !result; ++i) {
                result = table.ids[cond.codes + i] == code;
            }
            break;
        }
        case Test::SystemLanguage: result = GetSystemDefaultLangID() == cond.value; break;
        case Test::LanguageOverride:
            result = hostrec::HasLanguageOverride(c_.m_optionRecordCopy) &&
                     c_.m_driverContext->GetLanguageCode() != c_.languageCode();
            break;
        case Test::RightToLeft: result = IsRightToLeftLanguage(c_); break;
        case Test::RecordBit16: result = hostrec::Bit16(record_, cond.value, cond.bit); break;
        case Test::RecordBit32: result = hostrec::Bit32(record_, cond.value, cond.bit); break;
        // Here `bit` holds a whole mask and value2 the expected masked word, with `value` as the
        // offset.
        case Test::RecordField32: result = Field32(record_, cond.value, cond.bit, cond.value2); break;
        // The Capability tests ask the host for its record each time and do not depend on record_,
        // so they need no fetch step but do need a host with a driver context.
        case Test::CapabilityBit16:
            result = hostrec::Bit16(c_.host()->GetDriverContext()->GetCapabilityRecord(), cond.value, cond.bit);
            break;
        case Test::CapabilityBit32:
            result = hostrec::Bit32(c_.host()->GetDriverContext()->GetCapabilityRecord(), cond.value, cond.bit);
            break;
        case Test::CapabilityField32:
            result = Field32(c_.host()->GetDriverContext()->GetCapabilityRecord(), cond.value, cond.bit, cond.value2);
            break;
        // Reads a single byte at offset `value`, so `bit` is an index from 0 to 7. Without a
        // settings record the bit counts as clear.
        case Test::SettingsBit:
            result = c_.settingsRecord() != nullptr &&
                     ((hostabi::ReadU8(c_.settingsRecord(), cond.value) >> cond.bit) & 1u) != 0;
            break;
        case Test::OptionField16: result = option_ != nullptr && hostabi::ReadU16(option_, cond.value) != 0; break;
        case Test::IcmLayoutFlag: result = c_.host()->GetDriverContext()->GetIcmLayoutFlag(); break;
        // The screen tests are strict: a limit of 1280 fails at a width of 1280 and holds at 1281.
        case Test::ScreenWidthOver:
            result = c_.m_driverContext->GetScreenWidth() > static_cast<std::int32_t>(cond.value);
            break;
        case Test::ScreenHeightOver:
            result = c_.m_driverContext->GetScreenHeight() > static_cast<std::int32_t>(cond.value);
            break;
        case Test::ScreenWidthOrHeightOver:
            result = c_.m_driverContext->GetScreenWidth() > static_cast<std::int32_t>(cond.value) ||
                     c_.m_driverContext->GetScreenHeight() > static_cast<std::int32_t>(cond.value2);
            break;
        case Test::ArgumentNonZero: result = args_[cond.value - 1] != 0; break;
    }
    // Negation is applied last, so a negated test also holds where a null record made the plain
    // one false.
    return result != (cond.negate != 0);
}

// Conditions are joined by "and" and checked in order up to the first failure; a step with none
// always holds.
bool TableRun::HoldsAll(const Table& table, const PackedStep& step) const {
    for (std::uint8_t i = 0; i < step.count; ++i) {
        if (!Holds(table, table.conds[step.conds + i])) {
            return false;
        }
    }
    return true;
}

// Returns the index of the marker itself, and the caller's loop increment then steps past it.
// `depth` counts inner Ifs so that their markers are not taken for the outer choice's. With
// `toThen` set, ElseIf and Otherwise are passed over as well, because one branch has already run.
std::size_t TableRun::SkipBranch(const Table& table, std::size_t p, std::size_t end, bool toThen) {
    int depth = 0;
    for (++p; p < end; ++p) {
        switch (table.steps[p].op) {
            case Op::Row:
            case Op::OtherCodes: return p;  // a choice still open ends with its row
            case Op::If: ++depth; break;
            case Op::Then:
                if (depth == 0) return p;
                --depth;
                break;
            case Op::ElseIf:
            case Op::Otherwise:
                if (depth == 0 && !toThen) return p;
                break;
            default: break;
        }
    }
    return end;
}

// Keeps no depth count, so the first Next closes the loop and ForEach blocks cannot be nested.
std::size_t TableRun::MatchingNext(const Table& table, std::size_t p, std::size_t end) {
    for (++p; p < end; ++p) {
        const Op op = table.steps[p].op;
        if (op == Op::Next || IsRowStart(op)) return p;
    }
    return end;
}

// Amounts are settled once, before the loop over ids, so all controls of a step get the same ones.
void TableRun::Apply(const Table& table, const PackedStep& step, std::uint16_t each) {
    int a = 0, b = 0;
    // The sum form adds c and d to a, each under its own condition, and needs two conditions in a
    // row. With a=10, c=5 and d=3 the result is 10, 13, 15 or 18; b does not vary.
    if ((step.flags & kSum) != 0) {
        a = Value(step.a, step.flags & kArgA);
        if (Holds(table, table.conds[step.conds])) a += Value(step.c, step.flags & kArgC);
        if (Holds(table, table.conds[step.conds + 1])) a += Value(step.d, step.flags & kArgD);
        b = Value(step.b, step.flags & kArgB);
    } else {
        // In the choice form the condition picks a whole pair, (a, b) when it holds and (c, d)
        // when not. Without kChoice the first pair is used.
        const bool first = (step.flags & kChoice) == 0 || Holds(table, table.conds[step.conds]);
        a = first ? Value(step.a, step.flags & kArgA) : Value(step.c, step.flags & kArgC);
        b = first ? Value(step.b, step.flags & kArgB) : Value(step.d, step.flags & kArgD);
    }
    HWND dialog = c_.m_dialog;
    // Acts on the dialog itself and has no control ids, so it must be handled before the id loop.
    if (step.op == Op::GrowDialog) {
        c_.GrowDialog(dialog, a, b);
        return;
    }
    const bool onEach = (step.flags & kEach) != 0;
    const std::uint8_t n = onEach ? 1 : step.count;
    for (std::uint8_t i = 0; i < n; ++i) {
        const UINT id = onEach ? each : table.ids[step.ids + i];
        switch (step.op) {
            case Op::Grow: c_.GrowControl(dialog, id, a, b); break;
            case Op::Move: c_.MoveControl(dialog, id, a, b); break;
            case Op::Fit: c_.FitControlToText(dialog, id, a); break;
            // The dropped width is an absolute number of pixels, not a change to the present
            // width, so a later step replaces an earlier one. b is not used.
            case Op::DropWidth:
                SendMessageA(GetDlgItem(dialog, static_cast<int>(id)), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(a), 0);
                break;
            case Op::DropWidthA:
                SendDlgItemMessageA(dialog, static_cast<int>(id), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(a), 0);
                break;
            case Op::DropWidthW:
                SendDlgItemMessageW(dialog, static_cast<int>(id), CB_SETDROPPEDWIDTH, static_cast<WPARAM>(a), 0);
                break;
            default: break;
        }
    }
}

// `p` is moved by the control steps as well as by the loop, whose increment always skips the
// marker `p` was left on.
void TableRun::Execute(const Table& table, std::size_t begin, std::size_t end, std::uint16_t each) {
    for (std::size_t p = begin; p < end && !stopped_; ++p) {
        const PackedStep* s = &table.steps[p];
        switch (s->op) {
            case Op::Row:
            case Op::OtherCodes:
                return;  // the next row starts: this one is done
            case Op::If:
                // Find the branch that runs: the first whose conditions hold,
                // or the Otherwise, or none.
                while (p < end && (table.steps[p].op == Op::If || table.steps[p].op == Op::ElseIf) &&
                       !HoldsAll(table, table.steps[p])) {
                    p = SkipBranch(table, p, end, false);
                }
                // Landing on a row start means the choice was closed by the end of its row.
                // Without this return the increment would skip the Row marker and run the next
                // language's steps.
                if (p == end || IsRowStart(table.steps[p].op)) return;
                break;  // at the chosen If / ElseIf / Otherwise, or at Then
            // Reached only by running off the end of a chosen branch, since the If case steps past
            // the marker it selects.
            case Op::ElseIf:
            case Op::Otherwise:
                // The branch that ran ends here.
                p = SkipBranch(table, p, end, true);
                if (p == end || IsRowStart(table.steps[p].op)) return;
                break;
            case Op::Then: break;
            case Op::ForEach: {
                // The body runs once per id through a recursive call bounded by the Next, which
                // passes the id down for steps flagged kEach.
                const std::size_t next = MatchingNext(table, p, end);
                for (std::uint8_t i = 0; i < s->count; ++i) {
                    Execute(table, p + 1, next, table.ids[s->ids + i]);
                }
                p = next;
                if (p == end || IsRowStart(table.steps[p].op)) return;
                break;
            }
            case Op::Next: break;
            case Op::Grow:
            case Op::Move:
            case Op::GrowDialog:
            case Op::Fit:
            case Op::DropWidth:
            case Op::DropWidthA:
            case Op::DropWidthW: Apply(table, *s, each); break;
            case Op::Call: {
                table.extras[s->extra].shared(c_, Value(s->a, s->flags & kArgA), Value(s->b, s->flags & kArgB));
                break;
            }
            // The other table's row runs in full and then this table goes on with its next step.
            case Op::SameRowAs:
            case Op::Switch: SwitchOn(*table.extras[s->extra].table); break;
            // Runs from the group's first step, so a group holding rows would end at its first Row
            // marker.
            case Op::Include: {
                const Table& group = *table.extras[s->extra].table;
                Execute(group, 0, group.size, each);
                break;
            }
            // Variant A is tried first and wins if both flags are set. The routine replaces the
            // rest of this run, but steps placed before this one have already taken effect.
            case Op::Variants: {
                const PackedExtra& x = table.extras[s->extra];
                if (x.variantA != nullptr && c_.m_variantA) {
                    x.variantA(c_);
                    stopped_ = true;
                } else if (x.variantB != nullptr && c_.m_variantB) {
                    x.variantB(c_);
                    stopped_ = true;
                }
                break;
            }
            case Op::FetchCapabilityRecord:
                record_ = c_.host()->GetDriverContext()->GetCapabilityRecord();
                break;
            case Op::FetchOptionRecord: {
                // Asked only when there is a host and it gives a driver context.
                CHostDriverContext* driver = c_.host() != nullptr ? c_.host()->GetDriverContext() : nullptr;
                option_ = driver != nullptr ? driver->GetOptionRecord() : nullptr;
                break;
            }
        }
    }
}

// Finds the first row listing the low byte of the code; an OtherCodes row is only remembered, so
// it may stand anywhere. Steps ahead of the first row are never run from here, and with neither a
// match nor OtherCodes nothing happens. table.size serves as the "none" mark.
void TableRun::SwitchOn(const Table& table) {
    const std::uint16_t code = static_cast<std::uint16_t>(c_.languageCode() & 0xFFu);
    std::size_t other = table.size;
    for (std::size_t p = 0; p < table.size; ++p) {
        const PackedStep& s = table.steps[p];
        if (s.op == Op::OtherCodes) {
            other = p;
        } else if (s.op == Op::Row) {
            for (std::uint8_t i = 0; i < s.count; ++i) {
                if (table.ids[s.ids + i] == code) {
                    Execute(table, p + 1, table.size);
                    return;
                }
            }
        }
    }
    if (other != table.size) {
        Execute(table, other + 1, table.size);
    }
}

}  // namespace

// Both arguments are 0, so ArgumentNonZero tests fail in such a table unless negated.
void RunRoutine(CLocalizationManager& context, const Table* steps) {
    TableRun run(context, 0, 0);
    run.Execute(*steps, 0, steps->size);
}

// Starts a fresh run: records fetched by the calling table are not carried over, and a stop inside
// does not stop the caller.
void RunShared(CLocalizationManager& context, const Table* steps, int arg1, int arg2) {
    TableRun run(context, arg1, arg2);
    run.Execute(*steps, 0, steps->size);
}

}  // namespace relayout
