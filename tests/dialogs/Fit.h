// How a created dialog looks to a person: whether every text fits its
// control in the font the control really uses, whether controls stay inside
// the dialog and apart, and what the module's own re-layout does to that.
//
//   fit::Dialog d(module, 312);               // created from the module's template
//   for (const fit::Fault& f : fit::CheckLayout(d, shared)) ...
//
//   fit::Relayout r(module, 312);             // the same, kept for many calls
//   r.Run(host, "Russian A plain", faults);  // one export call, checked and undone
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fit {

struct Control {
    HWND hwnd = nullptr;
    int id = 0;
    std::wstring cls;  // "Button", "Static", "Edit", "ComboBox", ... (case as registered)
    DWORD style = 0;
    bool visible = true;  // created visible (WS_VISIBLE in the template)
    RECT r{};             // in the dialog's client coordinates, pixels
    std::wstring text;
};

// What a control's text needs, in pixels, in the font the control uses; 0 x 0
// for a control that shows no text of its own (edit, list, combo, picture...).
struct Need {
    int cx = 0, cy = 0;
    bool HasText() const { return cx > 0; }
};

enum class Kind { Text, Outside, Overlap, Collapsed, Buttons };

struct Fault {
    Kind kind;
    int a = 0, b = 0;  // control ids (b: the other control of an overlap)
    std::string what;  // one line for a person
    int amount = 0;    // pixels: how far out, how much overlap, how much too small
};

// Which face Windows realized for a font, as the font file names it.
std::wstring RealizedFamily(HFONT font);
// The face the test prefixes give a dialog's font (tools/wine-run.sh maps
// the faces that Wine lacks onto near ones); empty for a face not known.
std::wstring ExpectedFamily(HWND dialog);

class Dialog {
public:
    // The template `id` of `module` under `language` (0: as FindResource finds it).
    Dialog(HMODULE module, int id, LANGID language = 0);
    // A template in memory (`id` only names it in reports).
    Dialog(HINSTANCE instance, const void* data, int id);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    bool ok() const { return hwnd_ != nullptr; }
    HWND hwnd() const { return hwnd_; }
    int id() const { return id_; }
    bool child() const { return child_; }
    // The controls as created (children in creation order).
    const std::vector<Control>& controls() const { return controls_; }
    // The client rectangle now.
    RECT Client() const;
    // Re-reads every control's rectangle.
    void ReadRects(std::vector<RECT>& out) const;
    // Pixels a number of horizontal / vertical dialog units takes in this dialog.
    int PixelsX(int units) const;
    int PixelsY(int units) const;
    // Dialog units that a number of pixels needs, rounded up.
    int UnitsX(int pixels) const;
    int UnitsY(int pixels) const;
    // The family of the face the dialog's font got.
    std::wstring Face() const;

private:
    void Create(HINSTANCE instance, const void* data);

    HWND sheet_ = nullptr;
    HWND hwnd_ = nullptr;
    int id_ = 0;
    bool child_ = false;
    std::vector<Control> controls_;
};

// What `c`'s text needs in its own font (see Need).
Need Measure(const Control& c);

// A group box, etched or plain frame, or picture: a control that may hold others.
bool Holds(const Control& c);

bool Contains(const RECT& outer, const RECT& inner, int slack = 0);
// The overlap of two rectangles (0 x 0 when apart).
SIZE Intersection(const RECT& a, const RECT& b);

// Pairs of controls that a template lays in one place on purpose: {template, a, b}.
struct SharedPlace {
    int templateId, a, b;
};
bool SharePlace(const std::vector<SharedPlace>& shared, int templateId, int a, int b);

// Every text that does not fit, every control outside the client area, every
// two controls that overlap (but a holder holding the other, and pairs that
// share a place).
std::vector<Fault> CheckLayout(const Dialog& d, const std::vector<SharedPlace>& shared);

// OK (1) and Cancel (2), where a dialog has them: side by side at the bottom
// right, with nothing between them and nothing below them.
std::vector<Fault> CheckButtons(const Dialog& d);

// ---- re-layout ----

// One template, created once, re-laid out by the module again and again: each
// run calls the export, checks the result against the created layout, and
// puts every control and the dialog back.
class Relayout {
public:
    Relayout(HMODULE module, int templateId);
    Relayout(HINSTANCE instance, const void* data, int templateId);
    bool ok() const { return dialog_.ok(); }
    const Dialog& dialog() const { return dialog_; }

    // Calls `export_(dialog, templateId)`, then reports controls that end
    // outside the dialog (by more than 2 pixels), pairs that newly overlap by
    // more than 2 pixels both ways, controls that leave the holder that held
    // them, and controls shrunk to nothing (Collapsed). Returns whether any
    // control or the dialog changed.
    bool Run(const std::function<void(HWND, int)>& export_, std::vector<Fault>& faults);

private:
    void Init();
    void PutBack();

    Dialog dialog_;
    int templateId_;
    RECT window_{};  // the dialog's window rectangle as created (screen)
    std::vector<RECT> initial_;
    std::vector<std::pair<size_t, size_t>> held_;        // (holder, held) as created
    std::set<std::pair<size_t, size_t>> overlapping_;   // pairs that overlap as created
    std::vector<RECT> now_;
};

// "25 Russian" for a language code's low byte (the whole code when regional).
std::string LanguageName(unsigned code);

}  // namespace fit
