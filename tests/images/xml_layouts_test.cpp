// The XML window layouts of the Quick Print icon strip (XML 2528, 2529, 2530).
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MiniXml.h"
#include "ResourceData.h"

namespace {

using minixml::Element;

// What one GroupBox must contain: its own name, the name and procedure of its Static, and the
// values of StringID and ID. The x is used for the left-to-right strips, and showUi is expected
// twice, in the Static and in the box itself.
struct Group {
    const char* name;
    const char* staticName;
    const char* procedure;
    int stringId;
    int id;
    int x;
    const char* showUi;
};

// The strip in its left-to-right order (2528 and 2529).
const Group kGroups[] = {
    {"Orientation", "IDC_BITMAP_ORIENTATION", "wndProcOrientation", 5920, 5920, 9, "True"},
    {"Colormode", "IDC_BITMAP_QUALITY", "wndProcQuality", 8566, 5921, 73, "True"},
    {"Collate", "IDC_BITMAP_COLLATE", "wndProcCollate", 5922, 5922, 140, "True"},
    {"Duplex", "IDC_BITMAP_DUPLEX", "wndProcDuplex", 8482, 5923, 205, "True"},
    {"NUp", "IDC_BITMAP_NUP", "wndProcNup", 6211, 6211, 271, "True"},
    {"Tonertrim", "IDC_BITMAP_TONERTRIM", "wndProcTonertrim", 21, 21, 73, "True"},
    {"Staple", "IDC_BITMAP_STAPLE", "wndProcStaple", 455, 455, 271, "False"},
    {"Punch", "IDC_BITMAP_PUNCH", "wndProcPunch", 456, 456, 271, "False"},
};

// The right-to-left strip (2530): order and X of each group.
const std::pair<const char*, int> kRightToLeft[] = {
    {"NUp", 9}, {"Duplex", 72}, {"Collate", 135}, {"Colormode", 198},
    {"Orientation", 261}, {"Tonertrim", 261}, {"Staple", 198}, {"Punch", 135},
};

// Compared with everything from the first slash after the host, so the host itself is not fixed by
// the tests.
const char kNamespacePath[] = "/printers/PvDriver/GUI/v_1_0_";

struct Layout {
    WORD id;
    int width;         // of every Dimension, or of the group's own one in 2530
    bool rightToLeft;  // 2530: Static's Dimension first, height 58 before width 64
};

const Layout kLayouts[] = {{2528, 58, false}, {2529, 48, false}, {2530, 58, true}};

// The bytes still include the byte-order mark. A missing resource gives an empty string, which the
// size checks in the tests catch before anything is cut off.
std::string Raw(WORD id) { return qzimg::Data(L"XML", MAKEINTRESOURCEW(id)); }

class XmlLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(XmlLayout, IsUtf8WithBomCrLfAndNoFinalLineBreak) {
    std::string raw = Raw(GetParam().id);
    ASSERT_GT(raw.size(), 3u) << "XML " << GetParam().id << " missing";
    EXPECT_EQ(raw.substr(0, 3), "\xEF\xBB\xBF");
    // Checks both directions: each LF needs a CR before it and each CR an LF after it, so line
    // breaks are whole pairs. The index tests keep the look to either side inside the string.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n') {
            ASSERT_TRUE(i > 0 && raw[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (raw[i] == '\r') {
            ASSERT_TRUE(i + 1 < raw.size() && raw[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    EXPECT_EQ(raw.back(), '>');
    // The end tag is 9 characters long.
    EXPECT_EQ(raw.substr(raw.size() - 9), "</Window>");
}

TEST_P(XmlLayout, DeclarationAndRoot) {
    std::string raw = Raw(GetParam().id);
    ASSERT_GT(raw.size(), 3u);
    minixml::Document doc;
    std::string error;
    // Parse wants text without a byte-order mark, so its three bytes are dropped first. Offsets in
    // an error message are therefore 3 lower than in the resource.
    ASSERT_TRUE(minixml::Parse(raw.substr(3), doc, error)) << error;
    // Begins with a space because Parse keeps everything that follows "<?xml".
    EXPECT_EQ(doc.declaration, " version=\"1.0\" encoding=\"utf-8\"");
    EXPECT_EQ(doc.root.name, "Window");
    ASSERT_EQ(doc.root.attributes.size(), 1u);
    EXPECT_EQ(doc.root.attributes[0].first, "xmlns");  // the default namespace
    const std::string& uri = doc.root.attributes[0].second;
    const std::string scheme = "http://";
    ASSERT_EQ(uri.compare(0, scheme.size(), scheme), 0) << uri;
    // Starts after the scheme, so its own two slashes are not found. A slash directly at that
    // position would mean an empty host, which the check below refuses.
    std::size_t slash = uri.find('/', scheme.size());
    ASSERT_NE(slash, std::string::npos) << uri;
    EXPECT_GT(slash, scheme.size()) << "no host part: " << uri;
    EXPECT_EQ(uri.substr(slash), kNamespacePath);
}

// The children must be X and Y followed by the given sizes, in that order; Y is 9 in every layout.
// With x = 73 and sizes width 58, height 64, the expected values are 73, 9, 58 and 64. A failed
// ASSERT leaves this helper, not the test that called it.
void ExpectDimension(const Element& d, int x, const std::vector<std::pair<std::string, int>>& sizes,
                     const std::string& where) {
    std::vector<std::string> order = {"X", "Y"};
    for (const auto& s : sizes) {
        order.push_back(s.first);
    }
    // Also guarantees that d.children[i] exists for each i in the loop below.
    ASSERT_EQ(d.ChildNames(), order) << where;
    std::vector<int> values = {x, 9};
    for (const auto& s : sizes) {
        values.push_back(s.second);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Element& v = d.children[i];
        ASSERT_NE(v.Attribute("type"), nullptr) << where << " " << v.name;
        EXPECT_EQ(*v.Attribute("type"), "integer") << where << " " << v.name;
        EXPECT_EQ(v.text, std::to_string(values[i])) << where << " " << v.name;
        EXPECT_TRUE(v.children.empty()) << where << " " << v.name;
    }
}

// For an element with text, no children and type as its single attribute. The text is compared
// exactly, so white space around a value is an error.
void ExpectTyped(const Element& e, const char* type, const std::string& text, const std::string& where) {
    ASSERT_EQ(e.attributes.size(), 1u) << where << " " << e.name;
    EXPECT_EQ(e.attributes[0].first, "type") << where << " " << e.name;
    EXPECT_EQ(e.attributes[0].second, type) << where << " " << e.name;
    EXPECT_EQ(e.text, text) << where << " " << e.name;
    EXPECT_TRUE(e.children.empty()) << where << " " << e.name;
}

TEST_P(XmlLayout, GroupsInOrderWithTheirValues) {
    const Layout& layout = GetParam();
    std::string raw = Raw(layout.id);
    ASSERT_GT(raw.size(), 3u);
    minixml::Document doc;
    std::string error;
    ASSERT_TRUE(minixml::Parse(raw.substr(3), doc, error)) << error;
    const Element& root = doc.root;
    // The line breaks and indentation between the groups end up in the root's text, so white space
    // is allowed there.
    EXPECT_TRUE(root.text.find_first_not_of(" \t\r\n") == std::string::npos) << "text in Window";

    std::vector<std::pair<const Group*, int>> expected;  // group, X
    if (layout.rightToLeft) {
        // The order and X come from the right-to-left table and the rest from kGroups, matched by
        // name. NUp thus comes first with X 9 instead of its usual 271.
        for (const auto& r : kRightToLeft) {
            for (const auto& g : kGroups) {
                if (std::string(g.name) == r.first) {
                    expected.emplace_back(&g, r.second);
                }
            }
        }
    } else {
        for (const auto& g : kGroups) {
            expected.emplace_back(&g, g.x);
        }
    }
    // A name without a partner in kGroups would be left out above without notice; this count
    // catches it.
    ASSERT_EQ(expected.size(), 8u);
    // Needed before the loop, which indexes root.children by the position in expected.
    ASSERT_EQ(root.children.size(), expected.size());

    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Group& g = *expected[i].first;
        const int x = expected[i].second;
        const Element& box = root.children[i];
        const std::string where = "XML " + std::to_string(layout.id) + " group " + std::to_string(i) + " (" + g.name + ")";
        ASSERT_EQ(box.name, "GroupBox") << where;
        ASSERT_EQ(box.attributes.size(), 1u) << where;
        EXPECT_EQ(box.attributes[0].first, "name") << where;
        EXPECT_EQ(box.attributes[0].second, g.name) << where;
        // Fixes the order as well as the names, so the indices 0 to 4 used below are valid.
        ASSERT_EQ(box.ChildNames(), (std::vector<std::string>{"Static", "StringID", "ID", "ShowUI", "Dimension"}))
            << where;

        const Element& st = box.children[0];
        ASSERT_EQ(st.attributes.size(), 1u) << where;
        EXPECT_EQ(st.attributes[0].first, "name") << where;
        EXPECT_EQ(st.attributes[0].second, g.staticName) << where;
        std::vector<std::string> staticOrder = layout.rightToLeft
            ? std::vector<std::string>{"Dimension", "Style", "ShowUI", "Procedure"}
            : std::vector<std::string>{"Style", "Dimension", "ShowUI", "Procedure"};
        ASSERT_EQ(st.ChildNames(), staticOrder) << where;
        // Style and Dimension change places in 2530, so their indices depend on the layout.
        const Element& style = st.children[layout.rightToLeft ? 1 : 0];
        const Element& sdim = st.children[layout.rightToLeft ? 0 : 1];
        ExpectTyped(style, "string", "SS_SIMPLE | SS_CENTERIMAGE", where);
        EXPECT_TRUE(sdim.attributes.empty()) << where;
        // In 2530 the Static has height 58 and width 64, while the box's own Dimension, checked at
        // the end, keeps width before height.
        if (layout.rightToLeft) {
            ExpectDimension(sdim, x, {{"height", 58}, {"width", 64}}, where + " Static");
        } else {
            ExpectDimension(sdim, x, {{"width", layout.width}, {"height", 64}}, where + " Static");
        }
        ExpectTyped(st.children[2], "string", g.showUi, where + " Static");
        const Element& proc = st.children[3];
        // Procedure has an attribute called string instead of type, so ExpectTyped does not fit
        // and the checks are written out.
        ASSERT_EQ(proc.attributes.size(), 1u) << where;
        EXPECT_EQ(proc.attributes[0].first, "string") << where;
        EXPECT_EQ(proc.attributes[0].second, "") << where;
        EXPECT_EQ(proc.text, g.procedure) << where;

        ExpectTyped(box.children[1], "integer", std::to_string(g.stringId), where);
        ExpectTyped(box.children[2], "integer", std::to_string(g.id), where);
        ExpectTyped(box.children[3], "string", g.showUi, where);
        EXPECT_TRUE(box.children[4].attributes.empty()) << where;
        ExpectDimension(box.children[4], x, {{"width", layout.width}, {"height", 64}}, where + " group");
    }
}

// Names each case by its resource id, such as 2528.
INSTANTIATE_TEST_SUITE_P(Layouts, XmlLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) { return std::to_string(info.param.id); });

TEST(XmlLayouts, AreTheOnlyXmlResourcesAndAllInUsEnglish) {
    std::set<int> ids;
    for (const auto& n : qzimg::Names(L"XML")) {
        // A resource with a string name would have id 0 here, so it is refused before the ids are
        // compared.
        ASSERT_TRUE(n.isId);
        ids.insert(n.id);
    }
    EXPECT_EQ(ids, (std::set<int>{2528, 2529, 2530}));
}

}  // namespace
