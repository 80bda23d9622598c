// The dialog templates as the host finds and creates them: the inventory of
// ids, languages, forms, kinds and sizes; the controls that the layout rows and
// help rows name; and the layout of every created dialog.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Claims.h"
#include "DialogTemplate.h"
#include "Fit.h"
#include "Module.h"

namespace {

using qzdlg::Narrow;
using qzdlg::Template;

// The kind decides which style bits the inventory test asks for: a page is a bare child window
// with no caption, a pop-up has a caption, system menu and modal frame.
enum Kind { kPage, kPopup };

// One inventory row. The id and tag (a language id) together find the template, form is looked up
// by name in kForms, and caption is compared for pop-ups alone, since a page must have none.
struct Expected {
    int id;
    const char* form;
    int tag;
    Kind kind;
    const char* caption;
};

const Expected kInventory[] = {
#include "Inventory.inc"
};

// Width and height as the template itself stores them, in dialog units and not pixels, so the
// fonts of the machine do not affect the comparison.
struct Size {
    int id, cx, cy;
};
const Size kSizes[] = {
#include "Sizes.inc"
};

// The font that templates of one form must name. Several rows of the inventory share a form
// through its name.
struct Form {
    const char* name;
    const wchar_t* face;
    WORD points;
};
// Faces are compared exactly with the string in the template, before any font mapping. The escapes
// are UTF-16 code units, which keeps the comparison independent of the encoding of this source;
// the space in the J row is part of the name.
const Form kForms[] = {
    {"E1", L"MS Sans Serif", 8},
    {"E2", L"Microsoft Sans Serif", 8},
    {"E3", L"Segoe UI", 8},
    {"E0", L"MS Shell Dlg", 8},
    {"J", L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF", 9},
    {"K", L"\xAD74\xB9BC", 9},
    {"S", L"\x5B8B\x4F53", 9},
    {"T", L"\x65B0\x7D30\x660E\x9AD4", 9},
};

// Templates whose context help leads to a topic chooser or dispatcher entry.
const int kHelpTemplates[] = {1071, 1072, 1073, 11152, 11200, 1074, 1075, 1076, 1077, 11138, 199, 312,
                              1080, 4287, 203, 311, 947, 601, 4400, 4503, 393, 1143, 11212, 11080};

using Key = std::pair<int, int>;  // template id, language tag

// Parses the module's templates once for the whole suite. The tests, and the threads of the last
// one, only read the shared data, so no lock is needed.
class Templates : public ::testing::Test {
protected:
    // The map holds pointers to elements of the vector, so the vector must be complete before this
    // loop and must not grow or be reordered afterwards.
    static void SetUpTestSuite() {
        all_ = new std::vector<Template>(qzdlg::AllTemplates(qz::Module()));
        byKey_ = new std::map<Key, const Template*>();
        for (const Template& t : *all_) (*byKey_)[{t.id, t.language}] = &t;
    }
    // The map goes first because it points into the vector; it does not own the templates.
    static void TearDownTestSuite() {
        delete byKey_;
        delete all_;
        byKey_ = nullptr;
        all_ = nullptr;
    }
    static const std::vector<Template>& All() { return *all_; }
    // Matches the language exactly, with none of the fallback that Windows applies when it looks
    // up a resource. Returns null when the pair is absent, so callers check before using it.
    static const Template* Find(int id, int tag) {
        auto it = byKey_->find({id, tag});
        return it == byKey_->end() ? nullptr : it->second;
    }
    // Every template under this id (11181 has two).
    static std::vector<const Template*> ById(int id) {
        std::vector<const Template*> out;
        for (const Template& t : *all_)
            if (t.id == id) out.push_back(&t);
        return out;
    }
    // Returns the first item with this id in template order, or null. The pointer lives inside t
    // and is good as long as the fixture's vector is.
    static const qzdlg::Item* ItemOf(const Template& t, int control) {
        for (const qzdlg::Item& i : t.items)
            if (static_cast<int>(i.id) == control) return &i;
        return nullptr;
    }

private:
    static std::vector<Template>* all_;
    static std::map<Key, const Template*>* byKey_;
};
std::vector<Template>* Templates::all_ = nullptr;
std::map<Key, const Template*>* Templates::byKey_ = nullptr;

// Compares two sets of (id, language) keys in both directions. A set drops duplicates, so a
// repeated inventory row shows up as a count below 554.
TEST_F(Templates, InventoryHasEveryIdUnderItsLanguageAndNothingElse) {
    std::set<Key> expected, found;
    for (const Expected& e : kInventory) expected.insert({e.id, e.tag});
    for (const Template& t : All()) {
        EXPECT_TRUE(t.valid) << "template " << t.id << " does not parse";
        found.insert({t.id, t.language});
    }
    EXPECT_EQ(expected.size(), 554u);
    std::set<int> ids;
    for (const Key& k : found) ids.insert(k.first);
    EXPECT_EQ(found.size(), 554u);
    // One fewer than the number of keys: a single id, 11181, occurs under two languages.
    EXPECT_EQ(ids.size(), 553u);
    EXPECT_EQ(*ids.begin(), 101);
    EXPECT_EQ(*ids.rbegin(), 61380);
    for (const Key& k : expected)
        EXPECT_TRUE(found.count(k)) << "missing template " << k.first << " under " << k.second;
    for (const Key& k : found)
        EXPECT_TRUE(expected.count(k)) << "unexpected template " << k.first << " under " << k.second;
}

TEST_F(Templates, EachTemplateHasTheFontKindAndCaptionOfItsForm) {
    std::map<std::string, int> forms;
    int pages = 0, popups = 0;
    for (const Expected& e : kInventory) {
        const Template* t = Find(e.id, e.tag);
        if (t == nullptr) continue;  // reported above
        const std::string where = "template " + std::to_string(e.id) + " (" + e.form + ")";
        const Form* form = nullptr;
        for (const Form& f : kForms)
            if (std::string(f.name) == e.form) form = &f;
        // Fatal, unlike the checks around it, because the next lines dereference form. A form name
        // that kForms lacks ends the test here.
        ASSERT_NE(form, nullptr) << where;
        ++forms[e.form];
        EXPECT_TRUE(t->style & DS_SETFONT) << where;
        EXPECT_EQ(t->face, form->face) << where << ": " << Narrow(t->face);
        EXPECT_EQ(t->points, form->points) << where;
        // Template 272 is the one in the older plain DLGTEMPLATE layout; the others use the
        // extended one.
        EXPECT_EQ(t->extended, e.id != 272) << where;
        if (e.kind == kPage) {
            ++pages;
            // WS_CAPTION is two bits, border and dialog frame, so this mask also rejects a page
            // that has just one of them.
            EXPECT_EQ(t->style & (WS_CHILD | WS_POPUP | WS_CAPTION), static_cast<DWORD>(WS_CHILD)) << where;
            EXPECT_TRUE(t->caption.empty()) << where;
        } else {
            ++popups;
            const DWORD popup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
            // WS_CHILD is in the mask but not in the expected value: the listed bits must all be
            // set and the child bit must be clear.
            EXPECT_EQ(t->style & (popup | WS_CHILD), popup) << where;
            EXPECT_EQ(Narrow(t->caption), e.caption) << where;
        }
    }
    // The two kinds add up to the whole inventory, 346 + 208 = 554, and so do the form counts
    // below. A template that was skipped as missing makes these totals fall short too.
    EXPECT_EQ(pages, 346);
    EXPECT_EQ(popups, 208);
    const std::map<std::string, int> counts = {{"E1", 256}, {"E2", 68}, {"E3", 50}, {"E0", 3},
                                               {"J", 45},   {"K", 44},  {"S", 44},  {"T", 44}};
    EXPECT_EQ(forms, counts);
}

TEST_F(Templates, PagesAndDialogsHaveTheirStatedSizes) {
    for (const Size& s : kSizes) {
        // A size row names no language, so it applies to each template under the id.
        std::vector<const Template*> ts = ById(s.id);
        ASSERT_FALSE(ts.empty()) << s.id;
        for (const Template* t : ts) {
            if (s.id == 11181 && t->language != 1033) continue;  // the icon panel has no stated size
            EXPECT_EQ(t->cx, s.cx) << "template " << s.id;
            EXPECT_EQ(t->cy, s.cy) << "template " << s.id;
        }
    }
}

TEST_F(Templates, ContextHelpOnTheStatedNumberAndOnEveryTemplateWithHelpTopics) {
    int help = 0;
    for (const Template& t : All())
        if (t.style & DS_CONTEXTHELP) ++help;
    // Counts templates, not ids, so the two under 11181 would each add one if they have the style.
    EXPECT_EQ(help, 477);
    for (int id : kHelpTemplates)
        for (const Template* t : ById(id)) EXPECT_TRUE(t->style & DS_CONTEXTHELP) << "template " << id;
}

TEST_F(Templates, ControlsAreOfTheStandardClassesInTheStatedNumbers) {
    std::map<std::string, int> classes;
    int controls = 0, starred = 0;
    for (const Template& t : All()) {
        for (const qzdlg::Item& i : t.items) {
            ++controls;
            ++classes[Narrow(i.windowClass)];
            // Printable ASCII only, 32 to 126, whatever the form: templates with an East Asian
            // font are held to it as well.
            for (wchar_t c : i.text) EXPECT_TRUE(c >= 32 && c < 127) << "template " << t.id << " control " << i.id;
            if (!i.text.empty() && i.text.back() == L'*') ++starred;
            if (i.id == 1 || i.id == 2) {
                EXPECT_EQ(i.windowClass, L"Button") << "template " << t.id;
                // BS_PUSHBUTTON is type 0, so a button stored as BS_DEFPUSHBUTTON (type 1) fails
                // here.
                EXPECT_EQ(i.style & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON)) << "template " << t.id;
                const std::wstring word = i.id == 1 ? L"OK" : L"Cancel";
                // Compares only the start of the text, so "OK*" passes for id 1 while an empty
                // text or "O" does not.
                EXPECT_EQ(i.text.compare(0, word.size(), word), 0) << "template " << t.id << ": " << Narrow(i.text);
            }
        }
        for (wchar_t c : t.caption) EXPECT_TRUE(c >= 32 && c < 127) << "template " << t.id;
    }
    // The class counts below sum to this total, so adding or removing a control means changing
    // both, and the starred count as well if its text ends in an asterisk.
    EXPECT_EQ(controls, 14024);
    EXPECT_EQ(starred, 2113);
    const std::map<std::string, int> expected = {
        {"Static", 6332},          {"Button", 5144},          {"ComboBox", 1126},     {"Edit", 774},
        {"msctls_updown32", 374},  {"SysListView32", 102},    {"ListBox", 52},        {"msctls_trackbar32", 50},
        {"ComboBoxEx32", 24},      {"SysTreeView32", 19},     {"ToolbarWindow32", 16}, {"SysTabControl32", 10},
        {"ScrollBar", 1}};
    EXPECT_EQ(classes, expected);
}

TEST_F(Templates, QuickPrintTemplate11181IsTwoTemplates) {
    const Template* frame = Find(11181, 1033);
    const Template* icons = Find(11181, 1042);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(frame->face, L"Segoe UI");
    EXPECT_EQ(icons->face, L"Microsoft Sans Serif");
    EXPECT_NE(frame->items.size(), icons->items.size());
    // By id alone, with the default language, the host gets the English one.
    HRSRC res = FindResourceW(qz::Module(), MAKEINTRESOURCEW(11181), MAKEINTRESOURCEW(5));
    ASSERT_NE(res, nullptr);
    // Compares addresses, not contents: both pointers lead into the loaded module, so equality
    // means the very same resource was found.
    EXPECT_EQ(LockResource(LoadResource(qz::Module(), res)), frame->data);
}

TEST_F(Templates, LegalNoticesIsThePlainFormWithTheNoticeEdit) {
    const Template* t = Find(272, 1033);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->extended);
    EXPECT_EQ(Narrow(t->caption), "Legal Notices*");
    const qzdlg::Item* edit = ItemOf(*t, 1508);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowClass, L"Edit");
    EXPECT_TRUE(edit->style & ES_MULTILINE);
}

TEST_F(Templates, PagesHaveNoOkOrCancelOfTheirOwnAndNoTemplateHasControl11080) {
    for (const Template& t : All()) {
        for (const qzdlg::Item& i : t.items)
            EXPECT_NE(static_cast<WORD>(i.id), 11080) << "template " << t.id << " has control 11080";
        // OK and Cancel of a page are the property sheet's own.
        if (t.style & WS_CHILD) {
            for (const qzdlg::Item& i : t.items)
                EXPECT_TRUE(i.id != 1 && i.id != 2) << "page " << t.id << " has control " << i.id;
        }
    }
}

// ---- created dialogs ----

// Creates each template of `work` on the calling thread, as the host does (a
// page inside a parent window), and checks what a person sees; returns what
// is wrong.
struct Work {
    // Pointers into the fixture's vector, not owned. Each thread has a Work of its own and writes
    // to no other, and the test reads the results after the threads have ended.
    std::vector<const Template*> templates;
    std::vector<std::string> faults;
    std::vector<std::string> faces;  // fonts that got another face than the prefix gives them
    int created = 0, texts = 0, cut = 0;
};

// Thread entry point. It records what it finds as strings in its Work and leaves the reporting to
// the test's own thread; the return value carries nothing.
DWORD WINAPI CreateAndCheck(void* param) {
    Work& w = *static_cast<Work*>(param);
    // Shared by the threads and built once: C++ makes the others wait while the first to arrive
    // initializes it. After that it is only read.
    static const std::vector<fit::SharedPlace> shared = claims::SharedPlaces();
    for (const Template* tp : w.templates) {
        const Template& t = *tp;
        const std::string where = "template " + std::to_string(t.id) + "/" + std::to_string(t.language);
        fit::Dialog d(qz::Module(), t.id, t.language);
        if (!d.ok()) {
            w.faults.push_back(where + " does not create: " + std::to_string(GetLastError()));
            continue;
        }
        ++w.created;
        // A wrong face does not stop the checks that follow, so faults of such a template may come
        // from the font and not from the layout.
        if (d.Face() != fit::ExpectedFamily(d.hwnd()))
            w.faces.push_back(where + " got the face " + Narrow(d.Face()) + ", not " + Narrow(fit::ExpectedFamily(d.hwnd())));
        const std::vector<fit::Control>& placed = d.controls();
        if (placed.size() != t.items.size())
            w.faults.push_back(where + ": " + std::to_string(placed.size()) + " controls for " +
                               std::to_string(t.items.size()) + " items");
        // Pairs controls with items by position, relying on creation in template order. The loop
        // stops at the shorter list; one control lost in the middle shifts the later ones and can
        // give a fault for each.
        for (size_t k = 0; k < placed.size() && k < t.items.size(); ++k) {
            const qzdlg::Item& i = t.items[k];
            // Ids are compared in their low 16 bits. Class names are compared without case because
            // Windows matches them so, and a window may report another spelling than the template
            // uses.
            if (static_cast<WORD>(placed[k].id) != static_cast<WORD>(i.id) ||
                _wcsicmp(placed[k].cls.c_str(), i.windowClass.c_str()) != 0)
                w.faults.push_back(where + ": item " + std::to_string(k) + " created as " + std::to_string(placed[k].id) +
                                   " " + Narrow(placed[k].cls));
        }
        for (const fit::Control& c : placed) w.texts += fit::Measure(c).HasText();
        for (const fit::Fault& f : fit::CheckLayout(d, shared)) {
            // Cut texts are counted for the summary line, but like the other kinds they also
            // become faults, and those fail the test.
            w.cut += f.kind == fit::Kind::Text;
            w.faults.push_back(where + ": " + f.what);
        }
        for (const fit::Fault& f : fit::CheckButtons(d)) w.faults.push_back(where + ": " + f.what);
        // An up-down control stands beside an edit box, or a little after one
        // on its line with nothing between them: a gap that the dialog's own
        // re-layout closes by widening the box (the Finishing page's sheet count).
        auto between = [&](const fit::Control& q, const fit::Control& p) {
            // Looks for a control that lies wholly within the gap and shares some height with p.
            // With a gap from 100 to 112, one spanning 102 to 110 counts; one spanning 98 to 110
            // starts under the box and does not.
            for (const fit::Control& c : placed)
                if (&c != &q && &c != &p && c.r.left >= q.r.right && c.r.right <= p.r.left && c.r.top < p.r.bottom &&
                    p.r.top < c.r.bottom)
                    return true;
            return false;
        };
        for (const fit::Control& p : placed) {
            if (_wcsicmp(p.cls.c_str(), L"msctls_updown32") != 0) continue;
            bool beside = false;
            // The box must share some height with the up-down. Then edges within 3 pixels either
            // way will do, so a box ending at 100 matches an up-down starting at 98, a slight
            // overlap. A wider gap passes up to PixelsX(12), and only if between finds nothing in
            // it.
            for (const fit::Control& q : placed)
                if (_wcsicmp(q.cls.c_str(), L"Edit") == 0 && q.r.top < p.r.bottom && p.r.top < q.r.bottom &&
                    (std::abs(q.r.right - p.r.left) <= 3 ||
                     (q.r.right < p.r.left && p.r.left - q.r.right <= d.PixelsX(12) && !between(q, p))))
                    beside = true;
            if (!beside) w.faults.push_back(where + ": up-down " + std::to_string(p.id) + " has no edit box beside it");
        }
    }
    return 0;
}

TEST_F(Templates, EveryTemplateCreatesWithItsTextsShownAndItsControlsInsideAndApart) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    // Windows belong to the thread that creates them: eight threads share the
    // work, which under Wine is mostly waiting for its server.
    const int kThreads = 8;
    std::vector<Work> work(kThreads);
    // Deals the templates out in turn, so neighbours in the list go to different threads. With 554
    // templates the first two threads get 70 and the other six 69.
    for (size_t i = 0; i < All().size(); ++i) work[i % kThreads].templates.push_back(&All()[i]);
    // Under load, Wine now and then gives a face that several threads ask for
    // at once its fallback: one template of each face, created here first,
    // has every face found before the threads start.
    std::set<std::wstring> seen;
    for (const Template& t : All())
        if (seen.insert(t.face).second) fit::Dialog(qz::Module(), t.id, t.language);
    // Started after the warm-up above, so the bound at the end covers the threads alone.
    const auto start = std::chrono::steady_clock::now();
    std::vector<HANDLE> threads;
    // Each thread keeps the address of its element, so work has its full size from the start and
    // must not be resized while they run.
    for (Work& w : work) threads.push_back(CreateThread(nullptr, 0, CreateAndCheck, &w, 0, nullptr));
    // Waits for all the threads, which has to come before any Work is read below. One call can
    // wait for at most 64 handles, a limit on raising kThreads.
    WaitForMultipleObjects(static_cast<DWORD>(threads.size()), threads.data(), TRUE, INFINITE);
    for (HANDLE h : threads) CloseHandle(h);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int created = 0, texts = 0, cut = 0;
    size_t faces = 0;
    for (const Work& w : work) {
        created += w.created;
        texts += w.texts;
        cut += w.cut;
        for (const std::string& f : w.faults) ADD_FAILURE() << f;
        faces += w.faces.size();
        // Reports just the first wrong face of each thread, since missing fonts tend to affect
        // many templates at once; the total is checked below.
        if (!w.faces.empty()) ADD_FAILURE() << w.faces.front() << ": the fonts of the test prefix are missing";
    }
    EXPECT_EQ(faces, 0u) << "templates measured in a face not their own";
    EXPECT_EQ(created, 554);
    // A few seconds on an idle machine; the bound leaves room for a loaded one.
    EXPECT_LT(seconds, 50.0);
    std::printf("created %d templates in %.2f s; %d of %d texts do not fit their controls\n", created, seconds, cut, texts);
}

}  // namespace
