// What the templates must be, written down dialog by dialog in the words of
// what each dialog shows: which controls a template has, of which kind and
// text, hidden or not, which it lacks, and where controls stand against each
// other. The files in claims/ each hold one subject's list:
//
//   CLAIMS(BasicPage) {
//       const Ids g1 = {1071, 4209, 11082, 11101, 4205, 4206, 4207, 4208};
//       c.Has(g1, 1340, K::Check, "Print on Both Sides (Duplex):*");
//       c.Has({312}, 1770, K::Radio, "Prompt for Code and Validate*", kHidden);
//       c.Lacks({4400}, {5430, 5431});
//       c.Place({312}, 1904, Rel::RightOf, 1903);
//   }
//
// A template id stands for every template under that id (11181 has two).
#pragma once

#include <string>
#include <vector>

#include "Fit.h"

namespace claims {

using Ids = std::vector<int>;

// The kinds of control a person tells apart.
enum class K {
    Push,       // push button (a bitmap button too)
    Check,      // check box
    Radio,      // radio button
    Group,      // group box
    Label,      // static text
    Rule,       // etched line, horizontal or vertical
    Picture,    // picture, icon, preview frame or plain frame
    Edit,       // one-line edit box or number field
    Password,   // password field
    Multiline,  // multi-line edit
    Combo,      // combo box (the extended one too)
    List,       // list box
    ListView,   // list view
    Tree,       // tree view
    Slider,     // trackbar
    UpDown,     // up-down (spin) control
    Tab,        // tab control
    Toolbar,    // toolbar
    Any,        // any kind: only that the control is there
};

enum Flags : unsigned {
    kNone = 0,
    kHidden = 1,  // created hidden
};

// Where a control stands against another (in the created dialog).
enum class Rel {
    RightOf,    // a wholly right of b, on the same line (their heights overlap)
    LeftOf,     // a wholly left of b, on the same line
    Beside,     // right of or left of b, on the same line
    Under,      // a wholly below b, their widths overlapping ("under", "below")
    Over,       // a wholly above b, their widths overlapping ("over", "above")
    Inside,     // a within b (a group box, frame or picture)
    OnFrame,    // a across the top edge of the group box b, as its title
    SamePlace,  // a in the place of b (same left and top); they may overlap
    SameLeft,   // a and b start at one left edge (a column)
    SameTop,    // a and b start at one top edge (a row)
};

// A re-layout case that no layout can keep in the dialog and apart; the
// reason says which row and why.
struct Unfit {
    int templateId;
    int code;      // the language code's low byte, or -1 for any
    char variant;  // '-', 'A', 'B', or '*' for any
    int a, b;      // the control (and the other one of an overlap; 0 for any)
    std::string why;
};

class List {
public:
    struct HasClaim {
        Ids templates;
        int id;
        K kind;
        const char* text;
        unsigned flags;
    };
    struct IdsClaim {
        Ids templates;
        Ids ids;
        bool some;  // in at least one of the templates (else in each)
    };
    struct PlaceClaim {
        Ids templates;
        int a;
        Rel rel;
        int b;
    };
    struct SeriesClaim {
        Ids templates;
        Ids ids;
        bool row;  // left to right on one line (else top to bottom in one column)
    };
    struct BetweenClaim {
        Ids templates;
        int a, b, c;
    };

    // Each template holds control `id` of kind `kind`, with exactly this
    // text when one is given, created hidden when `flags` says so.
    void Has(const Ids& templates, int id, K kind, const char* text = nullptr, unsigned flags = kNone) {
        has.push_back({templates, id, kind, text, flags});
    }
    // Each template holds each of the controls.
    void InEach(const Ids& templates, const Ids& ids) { present.push_back({templates, ids, false}); }
    // Each of the controls is in at least one of the templates (the host
    // looks for a page's controls in the templates of its tab).
    void InSome(const Ids& templates, const Ids& ids) { present.push_back({templates, ids, true}); }
    // No template holds any of the controls.
    void Lacks(const Ids& templates, const Ids& ids) { absent.push_back({templates, ids, false}); }
    // The templates hold these controls and no others.
    void Only(const Ids& templates, const Ids& ids) { only.push_back({templates, ids, false}); }
    // Control a stands so against control b.
    void Place(const Ids& templates, int a, Rel rel, int b) { places.push_back({templates, a, rel, b}); }
    // The controls stand left to right on one line / top to bottom in one column.
    void Row(const Ids& templates, const Ids& ids) { series.push_back({templates, ids, true}); }
    void Column(const Ids& templates, const Ids& ids) { series.push_back({templates, ids, false}); }
    // Control a stands between b and c (across or down).
    void Between(const Ids& templates, int a, int b, int c) { between.push_back({templates, a, b, c}); }
    // A re-layout case that no layout of the template can keep in the dialog
    // and apart (see Unfit).
    void Unfittable(int templateId, int code, char variant, int a, int b, const std::string& why) {
        unfit.push_back({templateId, code, variant, a, b, why});
    }

    std::vector<HasClaim> has;
    std::vector<IdsClaim> present, absent, only;
    std::vector<PlaceClaim> places;
    std::vector<SeriesClaim> series;
    std::vector<BetweenClaim> between;
    std::vector<Unfit> unfit;
};

// Every subject's claims (claims/*.inc, listed in Claims.cpp).
const List& All();

// The pairs that a template lays in one place or across one another on
// purpose (SamePlace and OnFrame claims), for the overlap checks.
std::vector<fit::SharedPlace> SharedPlaces();


}  // namespace claims

#define CLAIMS(name) void name(::claims::List& c)
