// The templates hold what each dialog shows (the claims in claims/*.inc):
// controls of their kinds with their texts, hidden where they start hidden,
// absent where a dialog lacks them, and standing where they stand.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Claims.h"
#include "DialogTemplate.h"
#include "Fit.h"
#include "Module.h"

namespace {

using claims::K;
using claims::Rel;
using qzdlg::Narrow;

// Indexed by the enumerator's value, so the names must stay in the order of K; a kind inserted in
// the middle needs its name at the same position.
const char* KindName(K k) {
    static const char* const names[] = {"push button", "check box", "radio button", "group box", "label",
                                        "rule",        "picture",   "edit box",     "password field",
                                        "multi-line edit", "combo box", "list box", "list view", "tree view",
                                        "slider",      "up-down",   "tab control",  "toolbar", "control"};
    return names[static_cast<int>(k)];
}

// Window class names are case-insensitive in Windows, so a template may spell "BUTTON" or "Button"
// for the same class.
bool Is(const std::wstring& cls, const wchar_t* name) { return _wcsicmp(cls.c_str(), name) == 0; }

bool OfKind(const qzdlg::Item& i, K k) {
    const std::wstring& c = i.windowClass;
    // The low bits of a button or static style hold one type number, not separate flags, so they
    // are masked out and compared whole. BS_AUTORADIOBUTTON is 9 and BS_DEFPUSHBUTTON is 1:
    // testing the bit would take the radio button for a push button. Both values are computed for
    // any class, but mean something only after the class check in the cases below.
    const DWORD bs = i.style & BS_TYPEMASK, ss = i.style & SS_TYPEMASK;
    switch (k) {
        case K::Push:
            return Is(c, L"Button") && (bs == BS_PUSHBUTTON || bs == BS_DEFPUSHBUTTON);
        case K::Check:
            return Is(c, L"Button") && (bs == BS_CHECKBOX || bs == BS_AUTOCHECKBOX || bs == BS_3STATE || bs == BS_AUTO3STATE);
        case K::Radio:
            return Is(c, L"Button") && (bs == BS_RADIOBUTTON || bs == BS_AUTORADIOBUTTON);
        case K::Group:
            return Is(c, L"Button") && bs == BS_GROUPBOX;
        case K::Label:
            return Is(c, L"Static") &&
                   (ss == SS_LEFT || ss == SS_CENTER || ss == SS_RIGHT || ss == SS_SIMPLE || ss == SS_LEFTNOWORDWRAP);
        case K::Rule:
            return Is(c, L"Static") && (ss == SS_ETCHEDHORZ || ss == SS_ETCHEDVERT);
        case K::Picture:
            // An etched frame counts as a picture, while the etched horizontal and vertical lines
            // are rules, so a claim must choose between the two kinds by the static's type.
            return Is(c, L"Static") && (ss == SS_BITMAP || ss == SS_ICON || ss == SS_ENHMETAFILE || ss == SS_ETCHEDFRAME ||
                                        ss == SS_BLACKFRAME || ss == SS_GRAYFRAME || ss == SS_WHITEFRAME ||
                                        ss == SS_BLACKRECT || ss == SS_GRAYRECT || ss == SS_WHITERECT);
        case K::Edit:
            // The three edit kinds exclude one another: ES_MULTILINE decides first, so a
            // multi-line edit that also has ES_PASSWORD is Multiline and neither of the others.
            return Is(c, L"Edit") && !(i.style & (ES_MULTILINE | ES_PASSWORD));
        case K::Password:
            return Is(c, L"Edit") && (i.style & ES_PASSWORD) && !(i.style & ES_MULTILINE);
        case K::Multiline:
            return Is(c, L"Edit") && (i.style & ES_MULTILINE);
        case K::Combo:
            return Is(c, L"ComboBox") || Is(c, L"ComboBoxEx32");
        case K::List:
            return Is(c, L"ListBox");
        case K::ListView:
            return Is(c, L"SysListView32");
        case K::Tree:
            return Is(c, L"SysTreeView32");
        case K::Slider:
            return Is(c, L"msctls_trackbar32");
        case K::UpDown:
            return Is(c, L"msctls_updown32");
        case K::Tab:
            return Is(c, L"SysTabControl32");
        case K::Toolbar:
            return Is(c, L"ToolbarWindow32");
        case K::Any:
            return true;
    }
    return false;
}

// Shares the parsed templates and the dialogs created from them among the tests of the suite.
// Claims about kind, text and presence are checked on the parsed items; claims about position need
// real windows, whose rectangles are in pixels, and go through Created and RectOf.
class Claims : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The common control classes must be registered before a dialog is created, since a
        // template that names an unregistered class normally fails to create.
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
        all_ = new std::vector<qzdlg::Template>(qzdlg::AllTemplates(qz::Module()));
        // Starts empty; Created fills it on demand, so templates without a position claim cost no
        // window.
        created_ = new std::map<std::pair<int, int>, std::unique_ptr<fit::Dialog>>();
    }
    static void TearDownTestSuite() {
        delete created_;
        delete all_;
    }
    // One id can stand for several templates, one per language, and a claim about the id is
    // checked on all of them. The pointers lead into all_, which is not changed after the suite's
    // set-up, so they stay valid until tear-down.
    static std::vector<const qzdlg::Template*> ById(int id) {
        std::vector<const qzdlg::Template*> out;
        for (const qzdlg::Template& t : *all_)
            if (t.id == id) out.push_back(&t);
        return out;
    }
    static const qzdlg::Item* ItemOf(const qzdlg::Template& t, int control) {
        // Ids are compared as 16-bit values: an item whose id is -1 is found as 65535, not as -1.
        // Where several items share an id, as unnamed labels often do, the first one in the
        // template is returned.
        for (const qzdlg::Item& i : t.items)
            if (static_cast<int>(static_cast<WORD>(i.id)) == control) return &i;
        return nullptr;
    }
    // The templates under `id`, or a failure for an id the module lacks.
    static std::vector<const qzdlg::Template*> Templates(int id) {
        std::vector<const qzdlg::Template*> ts = ById(id);
        // The failure is not fatal and the empty list is still returned, so the caller's loop runs
        // zero times and the remaining claims are checked.
        if (ts.empty()) ADD_FAILURE() << "a claim names template " << id << ", which the module does not have";
        return ts;
    }
    static const fit::Dialog& Created(const qzdlg::Template& t) {
        // The lookup inserts an empty pointer for a new key, which the next line fills. The
        // language is part of the key because two templates with the same id may be laid out
        // differently. The returned reference lasts until tear-down, as entries are never removed
        // before that.
        auto& d = (*created_)[{t.id, t.language}];
        if (!d) d.reset(new fit::Dialog(qz::Module(), t.id, t.language));
        return *d;
    }
    static const RECT* RectOf(const fit::Dialog& d, int control) {
        // The rectangle is the one recorded at creation, in the dialog's client coordinates, so
        // two results from the same dialog can be compared directly.
        for (const fit::Control& c : d.controls())
            if (c.id == control) return &c.r;
        return nullptr;
    }
    static std::string Where(const qzdlg::Template& t) {
        return "template " + std::to_string(t.id) + "/" + std::to_string(t.language);
    }

private:
    static std::vector<qzdlg::Template>* all_;
    static std::map<std::pair<int, int>, std::unique_ptr<fit::Dialog>>* created_;
};
std::vector<qzdlg::Template>* Claims::all_ = nullptr;
std::map<std::pair<int, int>, std::unique_ptr<fit::Dialog>>* Claims::created_ = nullptr;

TEST_F(Claims, ControlsAreOfTheirKindWithTheirTexts) {
    for (const claims::List::HasClaim& h : claims::All().has)
        for (int tid : h.templates)
            for (const qzdlg::Template* t : Templates(tid)) {
                const std::string where = Where(*t) + " control " + std::to_string(h.id);
                const qzdlg::Item* i = ItemOf(*t, h.id);
                // The checks below dereference the item, so a missing control is reported once and
                // the next template is tried.
                if (i == nullptr) {
                    ADD_FAILURE() << where << ": missing (a " << KindName(h.kind) << ")";
                    continue;
                }
                EXPECT_TRUE(OfKind(*i, h.kind)) << where << " is not a " << KindName(h.kind) << ": "
                                                << Narrow(i->windowClass) << " style 0x" << std::hex << i->style;
                // A claim without a text leaves the control's text unchecked.
                if (h.text) {
                    EXPECT_EQ(Narrow(i->text), h.text) << where;
                }
                // This works one way: a hidden control without the flag in its claim is not
                // reported.
                if (h.flags & claims::kHidden) {
                    EXPECT_FALSE(i->style & WS_VISIBLE) << where << " is not created hidden";
                }
            }
}

TEST_F(Claims, ControlsArePresentWhereTheHostLooksAndAbsentWhereDialogsLackThem) {
    for (const claims::List::IdsClaim& p : claims::All().present)
        for (int id : p.ids) {
            // These count over all templates of the claim, language versions included. For an id
            // found in one of three templates, a claim with `some` passes, while one without it
            // reports the two that lack the control.
            int have = 0, of = 0;
            for (int tid : p.templates)
                for (const qzdlg::Template* t : Templates(tid)) {
                    ++of;
                    if (ItemOf(*t, id)) {
                        ++have;
                    } else if (!p.some) {
                        ADD_FAILURE() << Where(*t) << " lacks control " << id;
                    }
                }
            // A claim whose templates are all unknown ends with 0 of 0 and fails here too, besides
            // the failures from Templates.
            if (p.some) {
                EXPECT_GT(have, 0) << "control " << id << " is in none of its " << of << " templates";
            }
        }
    for (const claims::List::IdsClaim& a : claims::All().absent)
        for (int tid : a.templates)
            for (const qzdlg::Template* t : Templates(tid))
                for (int id : a.ids) EXPECT_EQ(ItemOf(*t, id), nullptr) << Where(*t) << " has control " << id;
    for (const claims::List::IdsClaim& o : claims::All().only)
        for (int tid : o.templates)
            for (const qzdlg::Template* t : Templates(tid)) {
                // Comparing sets ignores order and repetition: five labels with id 65535 count as
                // one entry, which the claim still has to list. Ids are cut to 16 bits as in
                // ItemOf, so both look-ups agree on what a control is called.
                std::set<int> want(o.ids.begin(), o.ids.end()), got;
                for (const qzdlg::Item& i : t->items) got.insert(static_cast<WORD>(i.id));
                EXPECT_EQ(got, want) << Where(*t) << " holds other controls than its own";
            }
}

// The comparisons are strict, so rectangles that merely touch do not overlap: heights 10 to 20 and
// 20 to 30 share no pixel row, because a RECT's bottom and right edges lie outside it.
bool Across(const RECT& a, const RECT& b) { return a.top < b.bottom && b.top < a.bottom; }  // heights overlap
bool Down(const RECT& a, const RECT& b) { return a.left < b.right && b.left < a.right; }    // widths overlap

// Reads as "a is rel b", so swapping the rectangles changes the meaning of the directional
// relations. Those also require an overlap on the other axis: a control to the right but on a
// lower line is not RightOf. Touching edges are accepted, since the right and bottom edges are
// exclusive.
bool Holds(const RECT& a, Rel rel, const RECT& b) {
    switch (rel) {
        case Rel::RightOf:
            return a.left >= b.right && Across(a, b);
        case Rel::LeftOf:
            return a.right <= b.left && Across(a, b);
        case Rel::Beside:
            return (a.left >= b.right || a.right <= b.left) && Across(a, b);
        case Rel::Under:
            return a.top >= b.bottom && Down(a, b);
        case Rel::Over:
            return a.bottom <= b.top && Down(a, b);
        case Rel::Inside:
            // The arguments swap here: Contains takes the outer rectangle first, and a is the
            // inner one.
            return fit::Contains(b, a);
        case Rel::OnFrame:
            // The control must cross the top edge of the frame, as a check box used as a group's
            // title does. With the frame's top at 20, a box from 14 to 26 passes and one from 22
            // to 34 does not; its sides must stay within the frame's.
            return a.top <= b.top && a.bottom > b.top && a.left >= b.left && a.right <= b.right;
        case Rel::SamePlace:
            // Only the top left corners are compared, so controls of different sizes can share a
            // place.
            return std::abs(a.left - b.left) <= 2 && std::abs(a.top - b.top) <= 2;
        case Rel::SameLeft:
            return std::abs(a.left - b.left) <= 1;
        case Rel::SameTop:
            return std::abs(a.top - b.top) <= 1;
    }
    return false;
}

// Like KindName, this depends on the order of the enumerators. The phrases are worded to complete
// "is not ... " in the failure message.
const char* RelName(Rel r) {
    static const char* const names[] = {"right of", "left of",    "beside",      "under",    "over",
                                        "inside",   "on the frame of", "in the place of", "in one column with",
                                        "on one line with"};
    return names[static_cast<int>(r)];
}

// Gives the corner and the size instead of the four edges: left 10, top 20, right 110, bottom 34
// prints as {10, 20, 100x14}.
std::string Text(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top) + "}";
}

TEST_F(Claims, ControlsStandWhereTheyStand) {
    for (const claims::List::PlaceClaim& p : claims::All().places)
        for (int tid : p.templates)
            for (const qzdlg::Template* t : Templates(tid)) {
                const fit::Dialog& d = Created(*t);
                const RECT *a = RectOf(d, p.a), *b = RectOf(d, p.b);
                if (!a || !b) {
                    // If a was found, b must be the missing one; when both are missing, a alone is
                    // named.
                    ADD_FAILURE() << Where(*t) << " lacks control " << (a ? p.b : p.a);
                    continue;
                }
                EXPECT_TRUE(Holds(*a, p.rel, *b)) << Where(*t) << ": " << p.a << " " << Text(*a) << " is not "
                                                  << RelName(p.rel) << " " << p.b << " " << Text(*b);
            }
    for (const claims::List::SeriesClaim& s : claims::All().series)
        for (int tid : s.templates)
            for (const qzdlg::Template* t : Templates(tid)) {
                const fit::Dialog& d = Created(*t);
                // Neighbours are compared in the order the claim lists them, so that order
                // matters. The tolerance applies per pair, not to the whole series: left edges at
                // 10, 11 and 12 pass as a column. A series of fewer than two ids checks nothing.
                for (size_t k = 1; k < s.ids.size(); ++k) {
                    const RECT *a = RectOf(d, s.ids[k - 1]), *b = RectOf(d, s.ids[k]);
                    // A missing control in the middle of a series is reported twice, once as the
                    // second of a pair and once as the first of the next.
                    if (!a || !b) {
                        ADD_FAILURE() << Where(*t) << " lacks control " << (a ? s.ids[k] : s.ids[k - 1]);
                        continue;
                    }
                    // A row needs both relations: RightOf alone accepts a control whose height
                    // overlaps its neighbour's at all, and SameTop adds that the tops lie within a
                    // pixel. A column asks for the same of the left edges, with the next control
                    // starting at or below the previous one's bottom.
                    if (s.row)
                        EXPECT_TRUE(Holds(*b, Rel::RightOf, *a) && Holds(*b, Rel::SameTop, *a))
                            << Where(*t) << ": " << s.ids[k] << " " << Text(*b) << " does not follow " << s.ids[k - 1]
                            << " " << Text(*a) << " on its line";
                    else
                        EXPECT_TRUE(b->top >= a->bottom && Holds(*b, Rel::SameLeft, *a))
                            << Where(*t) << ": " << s.ids[k] << " " << Text(*b) << " does not follow " << s.ids[k - 1]
                            << " " << Text(*a) << " in its column";
                }
            }
    for (const claims::List::BetweenClaim& w : claims::All().between)
        for (int tid : w.templates)
            for (const qzdlg::Template* t : Templates(tid)) {
                const fit::Dialog& d = Created(*t);
                const RECT *a = RectOf(d, w.a), *b = RectOf(d, w.b), *c = RectOf(d, w.c);
                if (!a || !b || !c) {
                    ADD_FAILURE() << Where(*t) << " lacks one of " << w.a << ", " << w.b << ", " << w.c;
                    continue;
                }
                // b and c may stand in either order, and one axis is enough. With b ending at 40
                // and c starting at 90, an a from 50 to 80 is between them across; whether the
                // three share a line is not checked.
                const bool across = (a->left >= b->right && a->right <= c->left) || (a->left >= c->right && a->right <= b->left);
                const bool down = (a->top >= b->bottom && a->bottom <= c->top) || (a->top >= c->bottom && a->bottom <= b->top);
                EXPECT_TRUE(across || down) << Where(*t) << ": " << w.a << " " << Text(*a) << " is not between " << w.b
                                            << " " << Text(*b) << " and " << w.c << " " << Text(*c);
            }
}

TEST_F(Claims, NameTemplatesAndControlsThatExist) {
    // Unfittable cases name a re-laid-out template and controls it has.
    for (const claims::Unfit& u : claims::All().unfit) {
        const std::vector<const qzdlg::Template*> ts = Templates(u.templateId);
        for (const qzdlg::Template* t : ts) {
            EXPECT_NE(ItemOf(*t, u.a), nullptr) << "an unfittable case names control " << u.a << ", which "
                                                << Where(*t) << " lacks";
            // A zero b means the case concerns a single control, so there is no second id to look
            // up.
            if (u.b) {
                EXPECT_NE(ItemOf(*t, u.b), nullptr) << "an unfittable case names control " << u.b << ", which "
                                                    << Where(*t) << " lacks";
            }
        }
        // Outside the template loop, so the reason is checked once per case, even when the
        // template id is unknown.
        EXPECT_FALSE(u.why.empty()) << "template " << u.templateId << ": an unfittable case says why";
    }
}

}  // namespace
