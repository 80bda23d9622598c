// The module's pictures as the host finds them: "PNGS" images, bitmaps and icons.
#include <windows.h>
#include <initguid.h>
#include <wincodec.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Module.h"
#include "ResourceData.h"

namespace {

using qzimg::Data;
using qzimg::Names;

// Reads a big-endian number, as PNG stores them: 00 00 01 00 gives 256. The inner cast to unsigned
// char stops a byte such as 0x89 from being sign-extended into the upper bits. The caller must
// make sure that four bytes exist from at.
std::uint32_t Be32(const std::string& s, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// ---- the id groups of the PNG images --------------------------------------

struct Size {
    int w, h;
    // Orders by width, then by height, which std::set<Size> needs to keep sizes apart.
    bool operator<(const Size& o) const { return w != o.w ? w < o.w : h < o.h; }
    bool operator==(const Size& o) const { return w == o.w && h == o.h; }
};

// One row of the expectations: which ids belong together and which sizes they may have. The slack
// applies to width and height separately, and 0 demands an exact match.
struct PngGroup {
    const char* role;
    std::vector<std::pair<int, int>> ranges;  // inclusive id ranges
    std::vector<Size> sizes;                  // every size the group uses
    bool complete;                            // every id of the ranges is an image
    int slack = 0;                            // "about": sizes may differ by this much
};

// The table is built once and keeps its address, so a pointer to a row can serve as a map key in
// the tests. The ranges do not overlap, so the order of the rows does not change what GroupOf
// finds.
const std::vector<PngGroup>& Groups() {
    static const std::vector<PngGroup> groups = {
        {"page-layout icons", {{101, 101}, {993, 993}, {2596, 2597}, {2605, 2606}}, {{42, 42}}, true},
        {"large previews", {{401, 403}, {2583, 2583}, {2585, 2586}}, {{228, 256}}, true},
        {"large preview 2584", {{2584, 2584}}, {{252, 281}}, true},
        {"profile icons", {{2535, 2579}}, {{32, 32}}, true},
        {"sample photographs", {{2580, 2582}}, {{117, 151}}, true},
        {"About banner", {{2587, 2587}}, {{483, 310}}, true},
        {"previews", {{2588, 2594}}, {{160, 179}}, true, 8},
        {"icons of the settings", {{2610, 2686}}, {{48, 48}, {24, 24}, {48, 16}, {44, 24}}, false},
        {"page-description-language labels", {{5243, 5256}, {5272, 5273}}, {{50, 16}}, true},
        {"warning mark 6053", {{6053, 6053}}, {{44, 48}}, true},
        {"warning mark 6054", {{6054, 6054}}, {{39, 48}}, true},
        {"Quick Print buttons", {{6055, 6264}}, {{48, 48}}, false},
        {"side-panel previews and icons", {{50100, 50904}}, {{64, 64}, {48, 48}, {42, 42}, {32, 32}, {24, 24}}, false},
        {"tab icons", {{59999, 60006}}, {{24, 24}}, true},
        {"disabled tab icons", {{60999, 61006}}, {{24, 24}}, true},
        {"further setting icons", {{60007, 60066}}, {{48, 48}}, true},
        {"index-tab previews", {{61127, 61129}, {61221, 61221}, {61335, 61335}}, {{200, 200}}, true},
        {"index-tab preview 61230", {{61230, 61230}}, {{79, 171}}, true},
        {"user icons", {{61372, 61373}, {61388, 61389}}, {{48, 48}}, true},
    };
    return groups;
}

// Both ends of a range count. Id 2584 falls between the ranges 2583-2583 and 2585-2586 of the
// "large previews" and so reaches the row of its own. Null means that no row covers the id.
const PngGroup* GroupOf(int id) {
    for (const auto& g : Groups()) {
        for (const auto& r : g.ranges) {
            if (id >= r.first && id <= r.second) {
                return &g;
            }
        }
    }
    return nullptr;
}

// The defaults mark a header that was not read: no real picture has width 0, and the colour type
// starts at -1 because 0 is a valid PNG type.
struct PngHeader {
    int width = 0, height = 0, depth = 0, colourType = -1;
};

// The IHDR chunk, which must come first after the signature.
bool ReadHeader(const std::string& png, PngHeader& h) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 33 bytes cover the signature (8), the chunk's length and type (4 + 4), its 13 bytes of data
    // and the checksum (4). The size is tested first, so the fixed offsets below stay inside the
    // string.
    if (png.size() < 33 || png.compare(0, 8, kSignature, 8) != 0 || Be32(png, 8) != 13 ||
        png.compare(12, 4, "IHDR") != 0) {
        return false;
    }
    // The chunk's data starts at 16: width, height, then one byte each for depth and colour type.
    h.width = static_cast<int>(Be32(png, 16));
    h.height = static_cast<int>(Be32(png, 20));
    h.depth = static_cast<unsigned char>(png[24]);
    h.colourType = static_cast<unsigned char>(png[25]);
    return true;
}

// An id of -1 stands for a resource that has a string name; its data and header stay empty.
struct Png {
    int id;
    std::string data;
    PngHeader header;
};

// Loads every image on first use and shares the list between the tests. A header that cannot be
// read is not reported here: it keeps its defaults, and the tests on width and depth then fail
// with the id in the message.
const std::vector<Png>& Pngs() {
    static const std::vector<Png> pngs = [] {
        std::vector<Png> out;
        for (const auto& n : Names(L"PNGS")) {
            Png p;
            p.id = n.isId ? n.id : -1;
            if (n.isId) {
                p.data = Data(L"PNGS", MAKEINTRESOURCEW(n.id));
                ReadHeader(p.data, p.header);
            }
            out.push_back(p);
        }
        return out;
    }();
    return pngs;
}

TEST(Pngs, ThereAre1110UnderNumbersInUsEnglish) {
    // This stops the test on a wrong count, so the list is known to be filled when lo and hi are
    // dereferenced below.
    ASSERT_EQ(Pngs().size(), 1110u);
    for (const auto& p : Pngs()) {
        ASSERT_GE(p.id, 0) << "a PNGS resource under a name";
        EXPECT_FALSE(p.data.empty()) << "PNGS " << p.id << " has no US English (1033) version";
    }
    auto [lo, hi] = std::minmax_element(Pngs().begin(), Pngs().end(),
                                        [](const Png& a, const Png& b) { return a.id < b.id; });
    EXPECT_EQ(lo->id, 101);
    EXPECT_EQ(hi->id, 61389);
}

// Checks in two passes: first each picture against its group, then each group against the pictures
// counted for it. A wrong size is reported and the loop goes on, but an id outside the groups ends
// the test.
TEST(Pngs, EachLiesInItsGroupWithTheGroupsSize) {
    std::map<const PngGroup*, std::set<Size>> seen;
    std::map<const PngGroup*, int> count;
    for (const auto& p : Pngs()) {
        const PngGroup* g = GroupOf(p.id);
        ASSERT_NE(g, nullptr) << "PNGS " << p.id << " outside every group";
        ASSERT_GT(p.header.width, 0) << "PNGS " << p.id << " has no PNG header";
        Size s{p.header.width, p.header.height};
        bool fits = false;
        for (const Size& want : g->sizes) {
            // One matching size is enough. For the "previews", 160 x 179 with a slack of 8 accepts
            // widths from 152 to 168 and heights from 171 to 187.
            fits = fits || (std::abs(s.w - want.w) <= g->slack && std::abs(s.h - want.h) <= g->slack);
        }
        EXPECT_TRUE(fits) << "PNGS " << p.id << " (" << g->role << ") is " << s.w << " x " << s.h;
        seen[g].insert(s);
        ++count[g];
    }
    for (const auto& g : Groups()) {
        int ids = 0;
        for (const auto& r : g.ranges) {
            // Both ends belong to the range, hence the + 1: 5243-5256 gives 14 and 5272-5273 gives
            // 2, so that group needs 16 images.
            ids += r.second - r.first + 1;
        }
        if (g.complete) {
            EXPECT_EQ(count[&g], ids) << g.role;
        } else {
            EXPECT_GT(count[&g], 0) << g.role;
            // The same as at most ids, since both are whole numbers.
            EXPECT_LT(count[&g], ids + 1) << g.role;
            // A group of several sizes uses each of them.
            for (const Size& want : g.sizes) {
                // The lookup is for the exact size. That works because the groups that are not
                // complete have no slack.
                EXPECT_EQ(seen[&g].count(want), 1u) << g.role << " has no " << want.w << " x " << want.h;
            }
        }
    }
}

// The range spans 210 ids, which 4 does not divide, so a count that passes leaves some of them
// unused. A count of 0 would pass here too; the group test is the one that demands at least one
// button.
TEST(Pngs, QuickPrintButtonsComeInFourDrawings) {
    int n = 0;
    for (const auto& p : Pngs()) {
        n += (p.id >= 6055 && p.id <= 6264) ? 1 : 0;
    }
    EXPECT_EQ(n % 4, 0) << n;
}

TEST(Pngs, EightBitsPerChannel603Rgba501Rgb6Palette) {
    std::map<int, int> types;
    for (const auto& p : Pngs()) {
        EXPECT_EQ(p.header.depth, 8) << "PNGS " << p.id;
        // An image without a readable header lands under -1 and so is missing from the totals
        // below.
        ++types[p.header.colourType];
    }
    EXPECT_EQ(types[6], 603);  // RGBA
    EXPECT_EQ(types[2], 501);  // RGB
    EXPECT_EQ(types[3], 6);    // palette
    // The three counts add up to the full number of images, which leaves no room for another
    // colour type.
    EXPECT_EQ(types[6] + types[2] + types[3], 1110);
}

// ---- decoding with the system's codecs --------------------------------------

class Codecs {
public:
    // Does not report errors itself. If the factory cannot be made, the pointer stays null and
    // Ready returns false; callers must ask that before Decode, which uses the factory without a
    // test.
    Codecs() {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(&factory_));
    }
    ~Codecs() {
        // The factory must go before CoUninitialize, which may unload the library that holds its
        // code.
        if (factory_) {
            factory_->Release();
        }
        CoUninitialize();
    }
    // A copy would hold the same factory pointer and release it a second time.
    Codecs(const Codecs&) = delete;
    Codecs& operator=(const Codecs&) = delete;

    bool Ready() const { return factory_ != nullptr; }

    // The picture's pixels as 32-bit BGRA, top row first.
    bool Decode(const std::string& bytes, int& w, int& h, std::vector<BYTE>& bgra) {
        // All start as null, so the clean-up at the end can tell which objects were made,
        // whichever step failed.
        IWICStream* stream = nullptr;
        IWICBitmapDecoder* decoder = nullptr;
        IWICBitmapFrameDecode* frame = nullptr;
        IWICFormatConverter* converter = nullptr;
        bool ok = false;
        // The chain stops at the first failing step, so no step uses an object that was not
        // created. The stream reads the caller's bytes in place, without a copy, so they must stay
        // alive until the pixels are copied. The converter gives palette, RGB and RGBA pictures
        // the same four-byte layout.
        if (SUCCEEDED(factory_->CreateStream(&stream)) &&
            SUCCEEDED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                                   static_cast<DWORD>(bytes.size()))) &&
            SUCCEEDED(factory_->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
            SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory_->CreateFormatConverter(&converter)) &&
            SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                            0.0, WICBitmapPaletteTypeCustom))) {
            UINT uw = 0, uh = 0;
            converter->GetSize(&uw, &uh);
            w = static_cast<int>(uw);
            h = static_cast<int>(uh);
            // Four bytes a pixel and no padding between rows: 48 x 48 takes rows of 192 bytes and
            // 9216 in all.
            bgra.assign(static_cast<std::size_t>(w) * h * 4, 0);
            // The null rectangle asks for the whole picture. If this call fails, the sizes and a
            // zeroed buffer have already been handed out, so the caller must go by the return
            // value.
            ok = SUCCEEDED(converter->CopyPixels(nullptr, static_cast<UINT>(w * 4), static_cast<UINT>(bgra.size()),
                                                 bgra.data()));
        }
        // There is no earlier return, so success and failure both pass through these releases.
        if (converter) converter->Release();
        if (frame) frame->Release();
        if (decoder) decoder->Release();
        if (stream) stream->Release();
        return ok;
    }

private:
    IWICImagingFactory* factory_ = nullptr;
};

// Opaque RGB (0, 128, 128), compared in the buffer's order of blue, green, red, alpha. The
// position is not checked, so x and y must lie inside the picture. With w = 48, pixel (1, 2)
// starts at byte (2 * 48 + 1) * 4 = 388.
bool IsTeal(const std::vector<BYTE>& bgra, int w, int x, int y) {
    const BYTE* p = &bgra[(static_cast<std::size_t>(y) * w + x) * 4];
    return p[0] == 128 && p[1] == 128 && p[2] == 0 && p[3] == 255;
}

TEST(Pngs, TealCornersOnExactly1049) {
    Codecs codecs;
    ASSERT_TRUE(codecs.Ready()) << "no imaging codecs";
    int allTeal = 0, someTeal = 0;
    for (const auto& p : Pngs()) {
        int w = 0, h = 0;
        std::vector<BYTE> px;
        ASSERT_TRUE(codecs.Decode(p.data, w, h, px)) << "PNGS " << p.id << " does not decode";
        // The decoder's size must agree with the header that ReadHeader took apart by hand, which
        // the other tests rely on.
        ASSERT_EQ(w, p.header.width) << "PNGS " << p.id;
        ASSERT_EQ(h, p.header.height) << "PNGS " << p.id;
        // Each true counts as 1, so the sum runs from 0 to 4.
        int corners = IsTeal(px, w, 0, 0) + IsTeal(px, w, w - 1, 0) + IsTeal(px, w, 0, h - 1) +
                      IsTeal(px, w, w - 1, h - 1);
        allTeal += corners == 4;
        someTeal += corners > 0;
        if (corners == 4) {
            // A picture on the key colour has some artwork on it.
            std::size_t art = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    art += !IsTeal(px, w, x, y);
                }
            }
            // Multiplying by 20 asks for more than 5 percent of other pixels without using
            // fractions. A 48 x 48 picture has 2304 pixels, so it needs at least 116 of them.
            EXPECT_GT(art * 20, static_cast<std::size_t>(w) * h) << "PNGS " << p.id << " is nearly all teal";
        }
    }
    EXPECT_EQ(allTeal, 1049);
    // Pictures with four teal corners are counted here as well, so equal totals mean that none has
    // just one, two or three.
    EXPECT_EQ(someTeal, 1049) << "pictures with teal in some corners but not all";
}

// ---- bitmaps --------------------------------------------------------------------

const char* const kPosterNames[] = {
    "IDB_POSTER_NONE", "IDB_POSTER_OE", "IDB_POSTER_PAM", "IDB_POSTER_PCM",
    "IDB_POSTER_OE_PAM", "IDB_POSTER_OE_PCM", "IDB_POSTER_PAM_PCM", "IDB_POSTER_OE_PAM_PCM",
};

// Cuts each wide character down to a char, which keeps ASCII names intact.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

TEST(Bitmaps, Are167NumberedAndTheEightPosterNames) {
    std::vector<int> ids;
    std::set<std::string> names;
    // Type 2 is RT_BITMAP.
    for (const auto& n : Names(MAKEINTRESOURCEW(2))) {
        if (n.isId) {
            ids.push_back(n.id);
        } else {
            names.insert(Narrow(n.text));
        }
        // For a string name, Pointer refers to text inside n, so it is used while n is still
        // alive.
        EXPECT_FALSE(Data(MAKEINTRESOURCEW(2), n.Pointer()).empty()) << "bitmap without US English";
    }
    EXPECT_EQ(ids.size(), 167u);
    // An empty list would make the two dereferences below invalid.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(*std::min_element(ids.begin(), ids.end()), 168);
    EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), 61350);
    EXPECT_EQ(names, std::set<std::string>(std::begin(kPosterNames), std::end(kPosterNames)));
}

TEST(Bitmaps, AreDibsOfFourEightAndTwentyFourBitsThatLoad) {
    std::map<int, int> depths;
    for (const auto& n : Names(MAKEINTRESOURCEW(2))) {
        std::string dib = Data(MAKEINTRESOURCEW(2), n.Pointer());
        std::string what = n.isId ? std::to_string(n.id) : Narrow(n.text);
        ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER)) << what;
        BITMAPINFOHEADER bi;
        // The header is copied out, so the string's bytes need not be aligned for the structure.
        // The size test above must come first.
        std::copy(dib.begin(), dib.begin() + sizeof bi, reinterpret_cast<char*>(&bi));
        EXPECT_EQ(bi.biSize, sizeof(BITMAPINFOHEADER)) << what;
        EXPECT_EQ(bi.biPlanes, 1) << what;
        EXPECT_EQ(bi.biCompression, static_cast<DWORD>(BI_RGB)) << what;
        EXPECT_GT(bi.biWidth, 0) << what;
        EXPECT_GT(bi.biHeight, 0) << what;
        ++depths[bi.biBitCount];
        // A biClrUsed of 0 means a full palette up to 8 bits: 16 colours at 4 bits, 256 at 8, and
        // none at 24.
        std::size_t colours = bi.biClrUsed ? bi.biClrUsed : (bi.biBitCount <= 8 ? (1u << bi.biBitCount) : 0);
        // Rows are padded to a multiple of 4 bytes. At 24 bits, 33 pixels take 792 bits, (792 +
        // 31) / 32 is 25, and the row is 100 bytes long.
        std::size_t stride = ((static_cast<std::size_t>(bi.biWidth) * bi.biBitCount + 31) / 32) * 4;
        // At least, not exactly, so bytes after the pixels are allowed.
        EXPECT_GE(dib.size(), sizeof bi + colours * 4 + stride * static_cast<std::size_t>(bi.biHeight)) << what;
        // Width and height 0 without LR_DEFAULTSIZE ask for the bitmap's own size. The handle
        // belongs to the test, which must delete it.
        HANDLE img = LoadImageW(qz::Module(), n.Pointer(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        EXPECT_NE(img, nullptr) << what;
        if (img) {
            DeleteObject(img);
        }
    }
    // Must come before the lines below, because indexing the map adds a missing depth and would
    // change its size.
    EXPECT_EQ(depths.size(), 3u);
    EXPECT_GT(depths[4], 0);
    EXPECT_GT(depths[8], 0);
    EXPECT_GT(depths[24], 0);
}

// The poster previews draw their marks in colours of their own.
const COLORREF kOverlap = RGB(150, 196, 240);
const COLORREF kAssembly = RGB(206, 46, 40);
const COLORREF kCrop = RGB(28, 28, 30);

// The flags work both ways: a mark's colour must occur when its flag is true and must be absent
// when it is false.
struct PosterCase {
    const char* name;
    bool overlap, assembly, crop;
};

class PosterPreview : public ::testing::TestWithParam<PosterCase> {};

TEST_P(PosterPreview, DrawsItsCombinationOfMarks) {
    const PosterCase& c = GetParam();
    // Widens the name character by character, which is enough for ASCII.
    std::wstring name(c.name, c.name + std::string(c.name).size());
    std::string dib = Data(MAKEINTRESOURCEW(2), name.c_str());
    ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER bi;
    std::copy(dib.begin(), dib.begin() + sizeof bi, reinterpret_cast<char*>(&bi));
    // These have to stop the test, because the loops below use fixed sizes: 32 rows of 32 pixels
    // at 3 bytes each. That makes 96 bytes a row, already a multiple of 4, so there is no padding.
    ASSERT_EQ(bi.biWidth, 32);
    ASSERT_EQ(bi.biHeight, 32);
    ASSERT_EQ(bi.biBitCount, 24);
    ASSERT_GE(dib.size(), sizeof bi + 32u * 96u);
    std::map<COLORREF, int> counts;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(dib.data()) + sizeof bi + y * 96 + x * 3;
            // The file stores blue, green, red, while RGB takes red first. Rows are stored
            // bottom-up, which makes no difference to a count of colours.
            ++counts[RGB(p[2], p[1], p[0])];
        }
    }
    // The match is exact, so a blended shade does not count as the mark. Looking up a colour that
    // never occurred gives 0.
    EXPECT_EQ(counts[kOverlap] > 0, c.overlap) << c.name;
    EXPECT_EQ(counts[kAssembly] > 0, c.assembly) << c.name;
    EXPECT_EQ(counts[kCrop] > 0, c.crop) << c.name;
}

// All eight combinations of the three flags, one for each poster name.
const PosterCase kPosterCases[] = {
    {"IDB_POSTER_NONE", false, false, false},  {"IDB_POSTER_OE", true, false, false},
    {"IDB_POSTER_PAM", false, true, false},    {"IDB_POSTER_PCM", false, false, true},
    {"IDB_POSTER_OE_PAM", true, true, false},  {"IDB_POSTER_OE_PCM", true, false, true},
    {"IDB_POSTER_PAM_PCM", false, true, true}, {"IDB_POSTER_OE_PAM_PCM", true, true, true},
};

// Names each case after its bitmap, so a failure shows which one is wrong.
INSTANTIATE_TEST_SUITE_P(All, PosterPreview, ::testing::ValuesIn(kPosterCases),
                         [](const ::testing::TestParamInfo<PosterCase>& info) { return std::string(info.param.name); });

// ---- icons -----------------------------------------------------------------------

#pragma pack(push, 2)
struct GroupIconHeader {
    WORD reserved, type, count;
};
// The packing to 2 bytes is needed to match the resource. The fields take 14 bytes; with the usual
// alignment of a DWORD the structure would grow to 16, and every entry after the first would be
// read from the wrong place.
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

const WORD kIconGroups[] = {372, 373, 408, 530, 531, 897, 898, 899, 900, 901, 902, 903, 904, 905, 906, 907};

// Returns an empty list when the resource is missing, too short, not of the icon type, or
// announces more entries than its data holds. The tests notice this through the number of entries.
std::vector<GroupIconEntry> GroupEntries(WORD group) {
    std::string data = Data(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(group));
    std::vector<GroupIconEntry> out;
    if (data.size() < sizeof(GroupIconHeader)) {
        return out;
    }
    GroupIconHeader h;
    std::copy(data.begin(), data.begin() + sizeof h, reinterpret_cast<char*>(&h));
    if (h.reserved != 0 || h.type != 1 || data.size() < sizeof h + h.count * sizeof(GroupIconEntry)) {
        return out;
    }
    for (WORD i = 0; i < h.count; ++i) {
        GroupIconEntry e;
        // Entries follow the 6-byte header directly, so the second one starts at 6 + 14 = 20.
        auto at = data.begin() + sizeof h + i * sizeof e;
        std::copy(at, at + sizeof e, reinterpret_cast<char*>(&e));
        out.push_back(e);
    }
    return out;
}

TEST(Icons, SixteenGroupsOverImagesOneToSeventeen) {
    std::set<int> groups, images;
    // Type 14 is RT_GROUP_ICON, the directories, and type 3 below is RT_ICON, the images they
    // point to.
    for (const auto& n : Names(MAKEINTRESOURCEW(14))) {
        ASSERT_TRUE(n.isId);
        groups.insert(n.id);
    }
    for (const auto& n : Names(MAKEINTRESOURCEW(3))) {
        ASSERT_TRUE(n.isId);
        images.insert(n.id);
    }
    EXPECT_EQ(groups, std::set<int>(std::begin(kIconGroups), std::end(kIconGroups)));
    std::set<int> oneToSeventeen;
    for (int i = 1; i <= 17; ++i) {
        oneToSeventeen.insert(i);
    }
    EXPECT_EQ(images, oneToSeventeen);

    // A multiset keeps repeats, so an image used by two groups would show up in the total.
    std::multiset<int> used;
    for (WORD g : kIconGroups) {
        std::vector<GroupIconEntry> entries = GroupEntries(g);
        // Fifteen groups with one image and group 897 with two make the 17 expected at the end.
        EXPECT_EQ(entries.size(), g == 897 ? 2u : 1u) << "group " << g;
        for (const auto& e : entries) {
            used.insert(e.id);
            std::string image = Data(MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(e.id));
            EXPECT_EQ(image.size(), e.bytes) << "group " << g << " image " << e.id;
            // TRUE asks for an icon rather than a cursor, and 0x00030000 is the format version
            // that the function expects.
            HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(&image[0]), static_cast<DWORD>(image.size()),
                                                  TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
            EXPECT_NE(icon, nullptr) << "group " << g << " image " << e.id;
            if (icon) {
                DestroyIcon(icon);
            }
        }
    }
    // Each image belongs to exactly one group.
    EXPECT_EQ(std::set<int>(used.begin(), used.end()), oneToSeventeen);
    // The set comparison shows that every image is used; with exactly 17 uses, none can be used
    // twice.
    EXPECT_EQ(used.size(), 17u);
}

TEST(Icons, EveryGroupLoadsAndGroup897OffersTwoSizes) {
    for (WORD g : kIconGroups) {
        // Loaded without LR_SHARED, so the test owns the icon and must destroy it.
        HANDLE icon = LoadImageW(qz::Module(), MAKEINTRESOURCEW(g), IMAGE_ICON, 32, 32, 0);
        EXPECT_NE(icon, nullptr) << "group " << g;
        if (icon) {
            DestroyIcon(static_cast<HICON>(icon));
        }
    }
    std::string dir = Data(MAKEINTRESOURCEW(14), MAKEINTRESOURCEW(897));
    ASSERT_FALSE(dir.empty());
    // Returns the id of the image in the directory that fits the wanted size best, or 0 on
    // failure. Different ids for 32 and 16 pixels show that the group really offers a choice.
    int big = LookupIconIdFromDirectoryEx(reinterpret_cast<BYTE*>(&dir[0]), TRUE, 32, 32, LR_DEFAULTCOLOR);
    int small = LookupIconIdFromDirectoryEx(reinterpret_cast<BYTE*>(&dir[0]), TRUE, 16, 16, LR_DEFAULTCOLOR);
    EXPECT_NE(big, 0);
    EXPECT_NE(small, 0);
    EXPECT_NE(big, small);
}

}  // namespace
