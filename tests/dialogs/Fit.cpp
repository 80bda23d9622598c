/*
 * Creates real dialogs from templates and measures them in pixels, to find cut-off text, controls
 * outside the dialog, unwanted overlaps and misplaced OK and Cancel buttons. Dialog creates the
 * window and records its controls; CheckLayout and CheckButtons judge that first state. Relayout
 * keeps the starting rectangles, lets a caller's function rearrange the live window, reports what
 * the change broke and puts everything back, so one Relayout can serve many runs. Rectangles and
 * controls are matched by index throughout, so the control list must keep its order.
 */
#include "Fit.h"

#include "DialogTemplate.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>

namespace fit {
namespace {

// FALSE leaves each message to the dialog manager's default handling.
INT_PTR CALLBACK Proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

bool Is(const std::wstring& cls, const wchar_t* name) { return _wcsicmp(cls.c_str(), name) == 0; }

// Left and top, then width by height, not right and bottom: {10, 20, 60, 34} prints as {10, 20,
// 50x14}.
std::string Rect(const RECT& r) {
    char b[96];
    std::snprintf(b, sizeof b, "{%ld, %ld, %ldx%ld}", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return b;
}

std::string Name(const Control& c) {
    std::string s = std::to_string(c.id);
    if (!c.text.empty()) s += " \"" + qzdlg::Narrow(c.text) + "\"";
    return s;
}

// The style word of a template, plain or extended.
DWORD TemplateStyle(const void* data) {
    const WORD* w = static_cast<const WORD*>(data);
    // The extended form has 0xFFFF in its second word, and its style follows version, signature,
    // help id and extended style: 2 + 2 + 4 + 4 = 12 bytes in.
    if (w[1] == 0xFFFF) return *reinterpret_cast<const DWORD*>(reinterpret_cast<const BYTE*>(data) + 12);
    return *static_cast<const DWORD*>(data);
}

}  // namespace

// Returns the family of the font that GDI really chose, which can differ from the face name asked
// for.
std::wstring RealizedFamily(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    std::wstring family;
    // The first call only asks for the size, because the names are stored behind the structure.
    // The family name member then holds an offset from the buffer's start, not a usable pointer.
    UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (size > 0) {
        std::vector<BYTE> buf(size);
        auto* otm = reinterpret_cast<OUTLINETEXTMETRICW*>(buf.data());
        if (GetOutlineTextMetricsW(dc, size, otm))
            family = reinterpret_cast<const wchar_t*>(buf.data() + reinterpret_cast<UINT_PTR>(otm->otmpFamilyName));
    } else {  // a bitmap font: its face name is its own
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        family = face;
    }
    // The old font goes back before the release, so the caller's font is not left selected in the
    // screen's device context.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return family;
}

// Looks up the face name the dialog's font was created with, ignoring case, and returns the family
// it should be realized as. An empty result means that the face is not in the table.
std::wstring ExpectedFamily(HWND dialog) {
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    struct Map {
        const wchar_t* asked;
        const wchar_t* got;
    };
    static const Map maps[] = {
        {L"MS Sans Serif", L"MS Sans Serif"},
        {L"Microsoft Sans Serif", L"Microsoft Sans Serif"},  // a name of the same Wine font
        {L"Segoe UI", L"Tahoma"},
        {L"MS Shell Dlg", L"Tahoma"},
        {L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF", L"IPAGothic"},
        {L"\xAD74\xB9BC", L"Baekmuk Gulim"},
        {L"\x5B8B\x4F53", L"AR PL UMing CN"},
        {L"\x65B0\x7D30\x660E\x9AD4", L"AR PL UMing TW"},
    };
    for (const Map& m : maps)
        if (_wcsicmp(lf.lfFaceName, m.asked) == 0) return m.got;
    return L"";
}

Dialog::Dialog(HMODULE module, int id, LANGID language) : id_(id) {
    // With language 0 the system picks the language. The two functions take type and name in
    // opposite order.
    HRSRC res = language ? FindResourceExW(module, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(id), language)
                         : FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
    if (res == nullptr) return;
    Create(module, LockResource(LoadResource(module, res)));
}

Dialog::Dialog(HINSTANCE instance, const void* data, int id) : id_(id) { Create(instance, data); }

void Dialog::Create(HINSTANCE module, const void* data) {
    // Must be known before the dialog is created, since it decides the parent: a WS_CHILD window
    // cannot be created without one.
    child_ = (TemplateStyle(data) & WS_CHILD) != 0;
    // The property sheet a page lives in, at the screen's origin so that the
    // page's screen and parent coordinates agree.
    sheet_ = CreateWindowExW(0, L"STATIC", L"sheet", WS_POPUP, 0, 0, 1200, 1000, nullptr, nullptr, nullptr, nullptr);
    hwnd_ = CreateDialogIndirectParamW(module, static_cast<LPCDLGTEMPLATEW>(data), child_ ? sheet_ : nullptr, Proc, 0);
    if (hwnd_ == nullptr) return;
    // Visits direct children only, so the edit box inside a combo box is not listed as a control
    // of its own.
    for (HWND c = GetWindow(hwnd_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        Control k;
        k.hwnd = c;
        // Keeps the low 16 bits, so a control with the id -1 is listed as 65535.
        k.id = static_cast<WORD>(GetDlgCtrlID(c));
        wchar_t cls[64] = {};
        GetClassNameW(c, cls, 64);
        k.cls = cls;
        k.style = static_cast<DWORD>(GetWindowLongW(c, GWL_STYLE));
        // The control's own style bit, not IsWindowVisible, which would also depend on whether the
        // dialog itself is shown.
        k.visible = (k.style & WS_VISIBLE) != 0;
        const int n = GetWindowTextLengthW(c);
        // One more character for the terminating zero that GetWindowTextW writes, cut off again
        // below.
        std::wstring text(static_cast<size_t>(n) + 1, L'\0');
        GetWindowTextW(c, &text[0], n + 1);
        text.resize(static_cast<size_t>(n));
        k.text = text;
        controls_.push_back(k);
    }
    std::vector<RECT> rects;
    // ReadRects sizes its result by controls_, so the list must be complete first.
    ReadRects(rects);
    for (size_t i = 0; i < rects.size(); ++i) controls_[i].r = rects[i];
}

Dialog::~Dialog() {
    // The dialog goes before its sheet: destroying the sheet first would take a child dialog with
    // it and leave hwnd_ stale.
    if (hwnd_) DestroyWindow(hwnd_);
    if (sheet_) DestroyWindow(sheet_);
}

RECT Dialog::Client() const {
    RECT r{};
    GetClientRect(hwnd_, &r);
    return r;
}

// Fills out so that out[i] belongs to controls_[i], in the dialog's client coordinates. Those do
// not change when the dialog itself moves, so readings before and after a re-layout can be
// compared.
void Dialog::ReadRects(std::vector<RECT>& out) const {
    out.resize(controls_.size());
    for (size_t i = 0; i < controls_.size(); ++i) {
        GetWindowRect(controls_[i].hwnd, &out[i]);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&out[i]), 2);
    }
}

// The pixel size of a dialog unit depends on the dialog's font, so the conversion asks this
// window.
int Dialog::PixelsX(int units) const {
    RECT r{0, 0, units, 0};
    MapDialogRect(hwnd_, &r);
    return r.right;
}
int Dialog::PixelsY(int units) const {
    RECT r{0, 0, 0, units};
    MapDialogRect(hwnd_, &r);
    return r.bottom;
}
// Returns the fewest units that cover the pixels, by trying each count because the conversion
// rounds. With a base width of 6 pixels, 6 units give 9 pixels, so 10 pixels need 7 units. Zero or
// less gives 0.
int Dialog::UnitsX(int pixels) const {
    int u = 0;
    while (PixelsX(u) < pixels) ++u;
    return u;
}
int Dialog::UnitsY(int pixels) const {
    int u = 0;
    while (PixelsY(u) < pixels) ++u;
    return u;
}

std::wstring Dialog::Face() const {
    return RealizedFamily(reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)));
}

// Works out the pixels a control needs to show its text whole, using its own font and, where the
// text wraps, its present width. Controls without text, or whose text is content or is not drawn,
// return the default Need, which CheckLayout skips.
Need Measure(const Control& c) {
    Need need;
    if (c.text.empty()) return need;
    UINT flags = DT_CALCRECT | DT_EXPANDTABS;
    int padX = 0, padY = 0;
    bool wraps = false;
    const int width = c.r.right - c.r.left;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(c.hwnd, WM_GETFONT, 0, 0));
    HDC dc = GetDC(c.hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    if (Is(c.cls, L"Button")) {
        if (c.style & (BS_BITMAP | BS_ICON)) goto none;
        wraps = (c.style & BS_MULTILINE) != 0;
        switch (c.style & BS_TYPEMASK) {
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                padX = 8;  // the 3-D edge and the focus rectangle, both sides
                padY = 4;
                break;
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON: {
                // The box or circle (12 pixels and one at 96 dots per inch),
                // the gap of half a digit's width before the text, and the
                // focus rectangle around the text.
                INT digit = 0;
                GetCharWidth32W(dc, L'0', L'0', &digit);
                const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
                // At 96 dots per inch with digits 6 pixels wide this is 12 + 1 + 3 + 2 = 18; at
                // 120 dots per inch the box part grows to 15.
                padX = 12 * dpi / 96 + 1 + digit / 2 + 2;
                break;
            }
            case BS_GROUPBOX:
                padX = 16;  // the frame's indent on both sides of the caption
                break;
            default:
                goto none;
        }
        if (!wraps) flags |= DT_SINGLELINE;
    } else if (Is(c.cls, L"Static")) {
        switch (c.style & SS_TYPEMASK) {
            case SS_LEFT:
            case SS_CENTER:
            case SS_RIGHT:
                // Text centred vertically with SS_CENTERIMAGE is measured as a single line.
                wraps = (c.style & SS_CENTERIMAGE) == 0;
                break;
            case SS_SIMPLE:
            case SS_LEFTNOWORDWRAP:
                break;
            default:
                goto none;  // pictures, frames, rules
        }
        // Without this flag an ampersand counts as an accelerator mark and adds no width, though
        // such a control shows it.
        if (c.style & SS_NOPREFIX) flags |= DT_NOPREFIX;
        if (!wraps) flags |= DT_SINGLELINE;
    } else {
        goto none;  // edits, lists, combo boxes, trackbars...: their text is content
    }
    {
        // Wrapping text is laid out in the width left after padding, so a shortage shows mainly as
        // height. A single line gets practically endless room, so it shows as width. The braces
        // end the life of r before the label, since C++ forbids a goto past its initialization
        // into its scope.
        RECT r{0, 0, wraps ? std::max(1, width - padX) : 0x7FFF, 0};
        if (wraps) flags |= DT_WORDBREAK;
        DrawTextW(dc, c.text.c_str(), static_cast<int>(c.text.size()), &r, flags);
        need.cx = r.right + padX;
        // At least one line of the font, whatever height DrawTextW reports.
        need.cy = std::max<int>(r.bottom, tm.tmHeight) + padY;
    }
none:
    // Each path after GetDC leaves through here, so the font is restored and the device context
    // released even when nothing was measured.
    SelectObject(dc, old);
    ReleaseDC(c.hwnd, dc);
    return need;
}

// Tells whether a control may enclose others without counting as an overlap: group boxes, frames,
// filled rectangles and pictures. Push buttons and check boxes share the Button class, hence the
// look at the type bits.
bool Holds(const Control& c) {
    if (Is(c.cls, L"Button")) return (c.style & BS_TYPEMASK) == BS_GROUPBOX;
    if (Is(c.cls, L"Static")) {
        switch (c.style & SS_TYPEMASK) {
            case SS_BLACKFRAME:
            case SS_GRAYFRAME:
            case SS_WHITEFRAME:
            case SS_ETCHEDFRAME:
            case SS_BLACKRECT:
            case SS_GRAYRECT:
            case SS_WHITERECT:
            case SS_BITMAP:
            case SS_ICON:
            case SS_ENHMETAFILE:
                return true;
            default:
                return false;
        }
    }
    return false;
}

// The slack widens outer on all four sides: with slack 2 and an outer right edge of 100, an inner
// right edge of 102 passes and 103 does not.
bool Contains(const RECT& outer, const RECT& inner, int slack) {
    return inner.left >= outer.left - slack && inner.top >= outer.top - slack && inner.right <= outer.right + slack &&
           inner.bottom <= outer.bottom + slack;
}

SIZE Intersection(const RECT& a, const RECT& b) {
    const LONG w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const LONG h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Edges that only touch do not overlap: a right edge at 50 and a left edge at 50 give width 0.
    // Both members become zero together, so callers need to test only cx.
    if (w <= 0 || h <= 0) return SIZE{0, 0};
    return SIZE{w, h};
}

// The order of the two ids does not matter, but the template id must match.
bool SharePlace(const std::vector<SharedPlace>& shared, int templateId, int a, int b) {
    for (const SharedPlace& s : shared)
        if (s.templateId == templateId && ((s.a == a && s.b == b) || (s.a == b && s.b == a))) return true;
    return false;
}

// Judges the dialog as created, with no pixel tolerance. Hidden controls are checked like visible
// ones, so controls that take turns in one place need an entry in shared.
std::vector<Fault> CheckLayout(const Dialog& d, const std::vector<SharedPlace>& shared) {
    std::vector<Fault> faults;
    const RECT client = d.Client();
    const std::vector<Control>& cs = d.controls();
    for (const Control& c : cs) {
        const Need need = Measure(c);
        const int w = c.r.right - c.r.left, h = c.r.bottom - c.r.top;
        // The size of the fault is the larger shortfall: needing 120x13 with 100x14 at hand gives
        // max(20, -1) = 20.
        if (need.HasText() && (need.cx > w || need.cy > h)) {
            char b[160];
            std::snprintf(b, sizeof b, ": needs %dx%d pixels (%dx%d units), has %dx%d (%dx%d units)", need.cx, need.cy,
                          d.UnitsX(need.cx), d.UnitsY(need.cy), w, h, d.UnitsX(w), d.UnitsY(h));
            faults.push_back({Kind::Text, c.id, 0, "text of " + Name(c) + " cut off" + b,
                              std::max(need.cx - w, need.cy - h)});
        }
        if (!Contains(client, c.r))
            faults.push_back({Kind::Outside, c.id, 0, "control " + Name(c) + " " + Rect(c.r) + " outside the client area " + Rect(client)});
    }
    for (size_t i = 0; i < cs.size(); ++i)
        for (size_t j = i + 1; j < cs.size(); ++j) {
            const Control &a = cs[i], &b = cs[j];
            const SIZE o = Intersection(a.r, b.r);
            if (o.cx == 0) continue;
            // Only full containment excuses a pair; a control that crosses the edge of its group
            // box is still reported unless the pair is shared.
            if ((Holds(a) && Contains(a.r, b.r)) || (Holds(b) && Contains(b.r, a.r))) continue;
            if (SharePlace(shared, d.id(), a.id, b.id)) continue;
            faults.push_back({Kind::Overlap, a.id, b.id,
                              "controls " + Name(a) + " " + Rect(a.r) + " and " + Name(b) + " " + Rect(b.r) + " overlap"});
        }
    return faults;
}

// Checks the place of the standard buttons, id 1 for OK and id 2 for Cancel, counting visible ones
// only. A dialog with neither has no faults here; with one of them, only the checks on the pair
// are left out.
std::vector<Fault> CheckButtons(const Dialog& d) {
    std::vector<Fault> faults;
    const Control *ok = nullptr, *cancel = nullptr;
    for (const Control& c : d.controls()) {
        if (c.id == 1 && c.visible) ok = &c;
        if (c.id == 2 && c.visible) cancel = &c;
    }
    if (!ok && !cancel) return faults;
    const RECT client = d.Client();
    // Within 20 units of the right edge (a re-layout row may move the buttons
    // right into that room) and 14 of the bottom.
    const int margin = d.PixelsX(20), marginY = d.PixelsY(14), gap = d.PixelsX(10);
    // Files each fault under OK when there is one, else under Cancel, even if the text is about
    // another control.
    auto fault = [&](const std::string& what) { faults.push_back({Kind::Buttons, ok ? 1 : 2, 0, what}); };
    const Control& last = cancel ? *cancel : *ok;  // the rightmost of the pair
    // Only the distance inward is limited. A button beyond the edge gives a negative distance and
    // passes here; CheckLayout reports it as outside.
    if (client.right - last.r.right > margin || client.bottom - last.r.bottom > marginY)
        fault("button " + Name(last) + " " + Rect(last.r) + " is not at the bottom right of " + Rect(client));
    if (ok && cancel) {
        // Allows one pixel of difference in height. The buttons may touch but not overlap, and at
        // most 10 units may lie between them.
        if (std::abs(ok->r.top - cancel->r.top) > 1 || ok->r.right > cancel->r.left || cancel->r.left - ok->r.right > gap)
            fault("OK " + Rect(ok->r) + " and Cancel " + Rect(cancel->r) + " are not side by side, OK first");
        for (const Control& c : d.controls())
            if (c.visible && c.id != 1 && c.id != 2 && c.r.left >= ok->r.right && c.r.right <= cancel->r.left &&
                c.r.top < ok->r.bottom && ok->r.top < c.r.bottom)
                fault("control " + Name(c) + " stands between OK and Cancel");
    }
    // Anything starting at or below the bottom edge of the last button counts, except controls
    // without width, which show nothing.
    for (const Control& c : d.controls())
        if (c.visible && c.r.top >= last.r.bottom && c.r.right > c.r.left)
            fault("control " + Name(c) + " " + Rect(c.r) + " stands below OK and Cancel");
    return faults;
}

// ---- re-layout ----

Relayout::Relayout(HMODULE module, int templateId) : dialog_(module, templateId), templateId_(templateId) { Init(); }

Relayout::Relayout(HINSTANCE instance, const void* data, int templateId)
    : dialog_(instance, data, templateId), templateId_(templateId) {
    Init();
}

// Records the state that each run is compared with and returned to, so it must come before the
// first Run. held_ keeps ordered pairs, holder first; overlapping_ keeps each pair once, lower
// index first.
void Relayout::Init() {
    if (!dialog_.ok()) return;
    GetWindowRect(dialog_.hwnd(), &window_);
    dialog_.ReadRects(initial_);
    const std::vector<Control>& cs = dialog_.controls();
    for (size_t i = 0; i < cs.size(); ++i)
        for (size_t j = 0; j < cs.size(); ++j) {
            if (i == j) continue;
            // The area test leaves out empty controls, which Contains would accept although they
            // cover nothing.
            if (Holds(cs[i]) && Contains(initial_[i], initial_[j]) && Intersection(initial_[i], initial_[j]).cx > 0)
                held_.push_back({i, j});
            if (i < j && Intersection(initial_[i], initial_[j]).cx > 0) overlapping_.insert({i, j});
        }
}

// Applies one re-layout and appends its faults to those already in the vector. Returns false, with
// nothing checked, when neither the window nor a control changed; otherwise it returns true after
// restoring the dialog, whether or not faults were found.
bool Relayout::Run(const std::function<void(HWND, int)>& export_, std::vector<Fault>& faults) {
    export_(dialog_.hwnd(), templateId_);
    dialog_.ReadRects(now_);
    RECT window{};
    GetWindowRect(dialog_.hwnd(), &window);
    // A change of the window alone counts, since a smaller dialog can cut off controls that never
    // moved.
    bool changed = !EqualRect(&window, &window_);
    std::vector<bool> moved(now_.size());
    for (size_t i = 0; i < now_.size(); ++i) {
        moved[i] = !EqualRect(&now_[i], &initial_[i]);
        changed = changed || moved[i];
    }
    if (!changed) return false;
    // Taken after the re-layout, so a dialog that was enlarged gives its controls the new room.
    const RECT client = dialog_.Client();
    const std::vector<Control>& cs = dialog_.controls();
    for (size_t i = 0; i < now_.size(); ++i) {
        const RECT& r = now_[i];
        // A control that was empty from the start cannot collapse, so it is not reported as
        // shrunk.
        const bool hadSize = initial_[i].right > initial_[i].left && initial_[i].bottom > initial_[i].top;
        // A collapsed control gets only that fault. Others are checked even if unmoved, with 2
        // pixels of slack, and the fault carries the furthest overshoot: a right edge at 310 in a
        // client area 300 wide gives 10.
        if (moved[i] && hadSize && (r.right <= r.left || r.bottom <= r.top))
            faults.push_back({Kind::Collapsed, cs[i].id, 0,
                              "control " + Name(cs[i]) + " " + Rect(initial_[i]) + " shrunk to nothing " + Rect(r)});
        else if (!Contains(client, r, 2))
            faults.push_back({Kind::Outside, cs[i].id, 0,
                              "control " + Name(cs[i]) + " " + Rect(initial_[i]) + " -> " + Rect(r) +
                                  " ends outside the dialog's client area " + Rect(client),
                              std::max(std::max(client.left - r.left, client.top - r.top),
                                       std::max(r.right - client.right, r.bottom - client.bottom))});
    }
    auto isHeld = [this](size_t holder, size_t held) {
        return std::find(held_.begin(), held_.end(), std::make_pair(holder, held)) != held_.end();
    };
    for (size_t i = 0; i < now_.size(); ++i)
        for (size_t j = i + 1; j < now_.size(); ++j) {
            // A pair that stayed put is a matter of the original layout, which CheckLayout judges.
            if (!moved[i] && !moved[j]) continue;
            const bool iHoldsJ = isHeld(i, j), jHoldsI = isHeld(j, i);
            if (iHoldsJ || jHoldsI) {
                // Two holders with equal rectangles hold each other; the lower index is then taken
                // as the holder.
                const size_t holder = iHoldsJ ? i : j, held = iHoldsJ ? j : i;
                // Overlap is expected here, so the question is whether the held control is still
                // inside, give or take 2 pixels.
                if (!Contains(now_[holder], now_[held], 2))
                    faults.push_back({Kind::Overlap, cs[held].id, cs[holder].id,
                                      "control " + Name(cs[held]) + " " + Rect(initial_[held]) + " -> " +
                                          Rect(now_[held]) + " leaves " + Name(cs[holder]) + " " +
                                          Rect(initial_[holder]) + " -> " + Rect(now_[holder])});
                continue;
            }
            if (overlapping_.count({i, j})) continue;  // one place on purpose
            const SIZE o = Intersection(now_[i], now_[j]);
            // The overlap must exceed 2 pixels both ways. Its smaller side is the size of the
            // fault, the shortest shift that would part the two: 5x12 gives 5.
            if (o.cx > 2 && o.cy > 2)
                faults.push_back({Kind::Overlap, cs[i].id, cs[j].id,
                                  "controls " + Name(cs[i]) + " " + Rect(initial_[i]) + " -> " + Rect(now_[i]) +
                                      " and " + Name(cs[j]) + " " + Rect(initial_[j]) + " -> " + Rect(now_[j]) +
                                      " overlap by " + std::to_string(o.cx) + "x" + std::to_string(o.cy),
                                  static_cast<int>(std::min(o.cx, o.cy))});
        }
    // Comes after the messages, which still need now_, and before returning, so that the next run
    // starts from the same layout.
    PutBack();
    return true;
}

// Relies on now_ from the run just made and touches only what differs from the start.
void Relayout::PutBack() {
    const std::vector<Control>& cs = dialog_.controls();
    for (size_t i = 0; i < now_.size(); ++i) {
        const RECT& b = initial_[i];
        if (EqualRect(&now_[i], &b)) continue;
        // initial_ holds client coordinates of the dialog, which is what SetWindowPos expects for
        // its children.
        SetWindowPos(cs[i].hwnd, nullptr, b.left, b.top, b.right - b.left, b.bottom - b.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    RECT window{};
    GetWindowRect(dialog_.hwnd(), &window);
    if (!EqualRect(&window, &window_)) {
        RECT w = window_;
        // window_ was read in screen coordinates, but a child dialog is placed relative to its
        // parent.
        if (dialog_.child()) MapWindowPoints(nullptr, GetParent(dialog_.hwnd()), reinterpret_cast<POINT*>(&w), 2);
        SetWindowPos(dialog_.hwnd(), nullptr, w.left, w.top, w.right - w.left, w.bottom - w.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
}

// Gives the code followed by its name for messages, such as "7 German", or the bare number for a
// code not in the table.
std::string LanguageName(unsigned code) {
    struct Name {
        unsigned code;
        const char* name;
    };
    static const Name names[] = {
        {1, "Arabic"},      {2, "Bulgarian"},  {3, "Catalan"},     {5, "Czech"},        {6, "Danish"},
        {7, "German"},      {8, "Greek"},      {9, "English"},     {10, "Spanish"},     {11, "Finnish"},
        {12, "French"},     {13, "Hebrew"},    {14, "Hungarian"},  {16, "Italian"},     {17, "Japanese"},
        {18, "Korean"},     {19, "Dutch"},     {20, "Norwegian"},  {21, "Polish"},      {22, "Portuguese"},
        {24, "Romanian"},   {25, "Russian"},   {27, "Slovak"},     {29, "Swedish"},     {30, "Thai"},
        {31, "Turkish"},    {39, "Lithuanian"}, {41, "Farsi"},     {42, "Vietnamese"},  {192, "Simplified Chinese"},
        {193, "Traditional Chinese"}, {1046, "Portuguese (Brazil)"}, {2070, "Portuguese (Portugal)"},
        {3082, "Spanish (Spain)"}, {3084, "French (Canada)"}, {2058, "Spanish (Mexico)"},
    };
    // The whole code must match: 2070 has its own entry and does not fall back to 22, its low
    // byte.
    for (const Name& n : names)
        if (n.code == code) return std::to_string(code) + " " + n.name;
    return std::to_string(code);
}

}  // namespace fit
