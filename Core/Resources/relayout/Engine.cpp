// Runs the re-layout tables written with Steps.h.
#include <windows.h>

#include "LocalizationManager.h"
#include "Steps.h"

namespace relayout {
namespace {

class TableRun {
public:
    TableRun(CLocalizationManager& context, int arg1, int arg2) : c_(context), args_{arg1, arg2} {}

    // Runs [begin, end). `each` is the control of the enclosing ForEach.
    void Execute(const Step* begin, const Step* end, std::uint16_t each = 0);

    // Runs the row of the context's language code in `table`.
    void SwitchOn(Table table);

    bool stopped() const { return stopped_; }

private:
    bool Holds(const Cond& cond) const;
    bool HoldsAll(const Step& step) const;
    int Value(Amount amount) const { return amount.argument == 0 ? amount.value : args_[amount.argument - 1]; }
    void Apply(const Step& step, std::uint16_t each);

    // The step after the ElseIf / Otherwise / Then that ends the branch at `p`
    // (an If or ElseIf, or an Otherwise when `toThen`), or `end`.
    static const Step* SkipBranch(const Step* p, const Step* end, bool toThen);
    static const Step* MatchingNext(const Step* p, const Step* end);

    CLocalizationManager& c_;
    int args_[2];
    const void* record_ = nullptr;  // capability record from FetchCapabilityRecord
    bool stopped_ = false;
};

bool IsRowStart(Op op) { return op == Op::Row || op == Op::OtherCodes; }

bool TableRun::Holds(const Cond& cond) const {
    bool result = false;
    switch (cond.test) {
        case Test::None: result = true; break;
        case Test::SmallScreen: result = c_.m_smallScreen; break;
        case Test::OsFlag: result = c_.m_osFlag; break;
        case Test::CapabilityFlag: result = c_.m_capabilityFlag; break;
        case Test::UiStateFlag: result = c_.m_uiStateFlag != 0; break;
        case Test::WholeCode: result = c_.languageCode() == cond.value; break;
        case Test::SystemLanguage: result = GetSystemDefaultLangID() == cond.value; break;
        case Test::LanguageOverride:
            result = hostrec::HasLanguageOverride(c_.m_optionRecordCopy) &&
                     c_.m_driverContext->GetLanguageCode() != c_.languageCode();
            break;
        case Test::RightToLeft: result = IsRightToLeftLanguage(c_); break;
        case Test::RecordBit16: result = hostrec::Bit16(record_, cond.value, cond.bit); break;
        case Test::RecordBit32: result = hostrec::Bit32(record_, cond.value, cond.bit); break;
        case Test::CapabilityBit16:
            result = hostrec::Bit16(c_.host()->GetDriverContext()->GetCapabilityRecord(), cond.value, cond.bit);
            break;
        case Test::CapabilityBit32:
            result = hostrec::Bit32(c_.host()->GetDriverContext()->GetCapabilityRecord(), cond.value, cond.bit);
            break;
        case Test::ArgumentNonZero: result = args_[cond.value - 1] != 0; break;
    }
    return result != cond.negate;
}

bool TableRun::HoldsAll(const Step& step) const {
    for (std::uint8_t i = 0; i < step.count; ++i) {
        if (!Holds(step.conditions[i])) {
            return false;
        }
    }
    return true;
}

const Step* TableRun::SkipBranch(const Step* p, const Step* end, bool toThen) {
    int depth = 0;
    for (++p; p < end; ++p) {
        switch (p->op) {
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

const Step* TableRun::MatchingNext(const Step* p, const Step* end) {
    for (++p; p < end; ++p) {
        if (p->op == Op::Next || IsRowStart(p->op)) return p;
    }
    return end;
}

void TableRun::Apply(const Step& step, std::uint16_t each) {
    const bool first = step.choice.test == Test::None || Holds(step.choice);
    const int a = Value(first ? step.a : step.c);
    const int b = Value(first ? step.b : step.d);
    HWND dialog = c_.m_dialog;
    const std::uint8_t n = step.each ? 1 : step.count;
    for (std::uint8_t i = 0; i < n; ++i) {
        const UINT id = step.each ? each : step.ids[i];
        switch (step.op) {
            case Op::Grow: c_.GrowControl(dialog, id, a, b); break;
            case Op::Move: c_.MoveControl(dialog, id, a, b); break;
            case Op::Fit: c_.FitControlToText(dialog, id, a); break;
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

void TableRun::Execute(const Step* begin, const Step* end, std::uint16_t each) {
    for (const Step* p = begin; p < end && !stopped_; ++p) {
        switch (p->op) {
            case Op::Row:
            case Op::OtherCodes:
                return;  // the next row starts: this one is done
            case Op::If:
                // Find the branch that runs: the first whose conditions hold,
                // or the Otherwise, or none.
                while (p < end && (p->op == Op::If || p->op == Op::ElseIf) && !HoldsAll(*p)) {
                    p = SkipBranch(p, end, false);
                }
                if (p == end || IsRowStart(p->op)) return;
                break;  // at the chosen If / ElseIf / Otherwise, or at Then
            case Op::ElseIf:
            case Op::Otherwise:
                // The branch that ran ends here.
                p = SkipBranch(p, end, true);
                if (p == end || IsRowStart(p->op)) return;
                break;
            case Op::Then: break;
            case Op::ForEach: {
                const Step* next = MatchingNext(p, end);
                for (std::uint8_t i = 0; i < p->count; ++i) {
                    Execute(p + 1, next, p->ids[i]);
                }
                p = next;
                if (p == end || IsRowStart(p->op)) return;
                break;
            }
            case Op::Next: break;
            case Op::Grow:
            case Op::Move:
            case Op::Fit:
            case Op::DropWidthA:
            case Op::DropWidthW: Apply(*p, each); break;
            case Op::GrowDialog: {
                const bool first = p->choice.test == Test::None || Holds(p->choice);
                c_.GrowDialog(c_.m_dialog, Value(first ? p->a : p->c), Value(first ? p->b : p->d));
                break;
            }
            case Op::Call: p->shared(c_, Value(p->a), Value(p->b)); break;
            case Op::SameRowAs: SwitchOn(p->table); break;
            case Op::Switch: SwitchOn(p->table); break;
            case Op::Variants:
                if (p->variantA != nullptr && c_.m_variantA) {
                    p->variantA(c_);
                    stopped_ = true;
                } else if (p->variantB != nullptr && c_.m_variantB) {
                    p->variantB(c_);
                    stopped_ = true;
                }
                break;
            case Op::FetchCapabilityRecord:
                record_ = c_.host()->GetDriverContext()->GetCapabilityRecord();
                break;
        }
    }
}

void TableRun::SwitchOn(Table table) {
    const std::uint16_t code = static_cast<std::uint16_t>(c_.languageCode() & 0xFFu);
    const Step* const end = table.steps + table.size;
    const Step* other = nullptr;
    for (const Step* p = table.steps; p < end; ++p) {
        if (p->op == Op::OtherCodes) {
            other = p;
        } else if (p->op == Op::Row) {
            for (std::uint8_t i = 0; i < p->count; ++i) {
                if (p->ids[i] == code) {
                    Execute(p + 1, end);
                    return;
                }
            }
        }
    }
    if (other != nullptr) {
        Execute(other + 1, end);
    }
}

}  // namespace

void RunRoutine(CLocalizationManager& context, Table steps) {
    TableRun run(context, 0, 0);
    run.Execute(steps.steps, steps.steps + steps.size);
}

void RunShared(CLocalizationManager& context, Table steps, int arg1, int arg2) {
    TableRun run(context, arg1, arg2);
    run.Execute(steps.steps, steps.steps + steps.size);
}

}  // namespace relayout
