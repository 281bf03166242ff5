// Bitmaps are untrusted input. Each spoiled bitmap below is loaded from a file and from a
// "DIB" resource; a refused one leaves the image held before untouched, and neither form
// may read or write outside what it has (run these under the sanitizers).
#include "BitmapBytes.h"
#include "Dib.h"
#include "ResourceBlock.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace dib_test;

namespace {

struct Spoiled {
    const char* name;
    std::function<Bytes()> make;
    bool resourceLoads;  // resources never read bfType or bfSize
};

// A 5 by 3 image at 8 bits whose pixels start 1078 bytes in, as ExpectLoadResult assumes when it
// slices the expected rows.
Bytes Base() {
    return MakeBitmapFile({.width = 5, .height = 3, .bitCount = 8});
}

Bytes With(Bytes bytes, size_t offset, uint32_t value) {
    PatchU32(bytes, offset, value);
    return bytes;
}

Bytes Cut(Bytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes WithDepth(int nBitCount) {
    Bytes bytes = Base();
    PatchU16(bytes, kAtBitCount, static_cast<uint16_t>(nBitCount));
    return bytes;
}

// A header that claims a huge image and a file header whose sizes agree with the claim.
Bytes Claiming(int32_t width, int32_t height, int nBitCount) {
    Bytes bytes = WithDepth(nBitCount);
    PatchU32(bytes, kAtWidth, static_cast<uint32_t>(width));
    PatchU32(bytes, kAtHeight, static_cast<uint32_t>(height));
    // The claim is clamped into bfSize's 32 bits. 40000 by 40000 at 8 bits claims 1.6e9 bytes,
    // which fits, while 0x10000 squared at 8 bits is 2^32 and clamps to 0xFFFFFFFF.
    const uint64_t claimed = StrideOf(width, nBitCount) * uint64_t(height);
    PatchU32(bytes, kAtFileSize, static_cast<uint32_t>(std::min<uint64_t>(1078 + claimed, 0xFFFFFFFFu)));
    return bytes;
}

// Each case spoils one thing: lengths cut below a header (13 of 14, 53 of 54, 25 of 26 bytes), a
// colour table or the last row; sizes and offsets in the file header, where bfSize 1000 is below
// the 1078-byte pixel offset; depths 0, 2, 7 and 64; compression 1 and 3; zero, negative and
// top-down sizes; and headers claiming more bytes than the file holds. Only the control and the
// cases that touch nothing but bfType or bfSize load as resources.
const std::vector<Spoiled>& Cases() {
    static const std::vector<Spoiled> cases = {
        {"sound bitmap (control)", [] { return Base(); }, true},
        {"empty", [] { return Bytes{}; }, false},
        {"file header cut short", [] { return Cut(Base(), 13); }, false},
        {"info header cut short", [] { return Cut(Base(), 53); }, false},
        {"core header cut short", [] { return Cut(MakeBitmapFile({.bitCount = 8, .core = true}), 25); },
         false},
        {"no BM signature", [] { return With(Base(), kAtType, 0x4142); }, true},
        {"108-byte header", [] { return With(Base(), kAtHeaderSize, 108); }, false},
        {"colour table cut short", [] { return Cut(Base(), kAtInfoTable + 100); }, false},
        {"core colour table cut short",
         [] { return Cut(MakeBitmapFile({.bitCount = 8, .core = true}), 26 + 100); }, false},
        {"last row cut short", [] { return Cut(Base(), Base().size() - 1); }, false},
        {"pixel area stated one byte short",
         [] { return With(Base(), kAtFileSize, uint32_t(Base().size() - 1)); }, true},
        {"pixel area stated negative", [] { return With(Base(), kAtFileSize, 1000); }, true},
        {"pixel area stated beyond the file",
         [] { return With(Base(), kAtFileSize, uint32_t(Base().size() + 100)); }, true},
        {"pixel offset beyond the file", [] { return With(Base(), kAtOffBits, uint32_t(Base().size() + 8)); },
         false},
        {"pixel offset and size wrapping around",
         [] { return With(With(Base(), kAtOffBits, 0xFFFFFFF0u), kAtFileSize, 0xFFFFFFFFu); }, false},
        {"300 colours at 24 bits",
         [] { return MakeBitmapFile({.bitCount = 24, .tableEntries = 300, .clrUsed = 300}); }, false},
        {"0 bits", [] { return WithDepth(0); }, false},
        {"2 bits", [] { return WithDepth(2); }, false},
        {"7 bits", [] { return WithDepth(7); }, false},
        {"64 bits", [] { return WithDepth(64); }, false},
        {"run-length compressed", [] { return With(Base(), kAtCompression, 1); }, false},
        {"bit fields", [] { return With(Base(), kAtCompression, 3); }, false},
        {"width 0", [] { return With(Base(), kAtWidth, 0); }, false},
        {"height 0", [] { return With(Base(), kAtHeight, 0); }, false},
        {"negative width", [] { return With(Base(), kAtWidth, uint32_t(-5)); }, false},
        {"top-down rows", [] { return With(Base(), kAtHeight, uint32_t(-3)); }, false},
        {"core width 0", [] { return MakeBitmapFile({.width = 0, .bitCount = 8, .core = true}); }, false},
        {"byte count overflowing", [] { return Claiming(0x7FFFFFFF, 0x7FFFFFFF, 32); }, false},
        {"byte count past an int", [] { return Claiming(0x10000, 0x10000, 8); }, false},
        {"1.6 GB claimed by a small file", [] { return Claiming(40000, 40000, 8); }, false},
    };
    return cases;
}

// Loading must either succeed with the bitmap's own image or leave `before` in place.
void ExpectLoadResult(CDIB& dib, BOOL bLoaded, bool bShouldLoad, const ImageSnapshot& before,
                      const char* name) {
    // Truth values are compared, because a successful BOOL may be any nonzero value.
    EXPECT_EQ(bLoaded != FALSE, bShouldLoad) << name;
    if (bShouldLoad) {
        EXPECT_EQ(dib.GetWidth(), 5) << name;
        const Bytes base = Base();
        // A load that succeeds must hold Base's own 5-wide rows, whichever header field was
        // spoiled.
        EXPECT_EQ(SnapshotOf(dib).bits, Bytes(base.begin() + 1078, base.end())) << name;
    } else {
        // A refusal must leave the image exactly as the snapshot taken before the load.
        EXPECT_EQ(SnapshotOf(dib), before) << name;
    }
}

// A 7 by 4 image filled with a pattern, different in size and content from Base, so a refused load
// that overwrote any part of it shows in the snapshot.
CDIB* PreviousImage() {
    auto* pDib = new CDIB;
    pDib->Create(7, 4);
    FillPattern(*pDib, 3);
    return pDib;
}

}  // namespace

TEST(MalformedBitmap, FilesAreRefusedAndTheImageKept) {
    ScopedTempDir dir;
    for (const Spoiled& spoiled : Cases()) {
        const std::string path = dir.File("spoiled.bmp");
        WriteBytes(path, spoiled.make());
        std::unique_ptr<CDIB> pDib(PreviousImage());
        const ImageSnapshot before = SnapshotOf(*pDib);
        // From a file only the control may load: the signature and bfSize are checked there.
        const bool bControl = std::string(spoiled.name).find("control") != std::string::npos;
        ExpectLoadResult(*pDib, pDib->Load(path.c_str()), bControl, before, spoiled.name);
    }
}

TEST(MalformedBitmap, ResourcesAreCheckedAgainstTheirRealSize) {
    for (const Spoiled& spoiled : Cases()) {
        // The bytes are registered as "DIB" resource 300 for this iteration only, so each case
        // loads from a block of exactly its own length.
        ScopedDibResources resources({{300, spoiled.make()}});
        ASSERT_TRUE(resources.Registered()) << spoiled.name;
        std::unique_ptr<CDIB> pDib(PreviousImage());
        const ImageSnapshot before = SnapshotOf(*pDib);
        ExpectLoadResult(*pDib, pDib->LoadFromResource(300), spoiled.resourceLoads, before, spoiled.name);
    }
}

// The image class and the drawing layer keep one set of limits: a bitmap that loads can be
// drawn, and one the drawing would refuse does not load (from a file or a resource).
TEST(MalformedBitmap, WhatLoadsCanBeDrawn) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool within;
    };
    // Offset 26 is biPlanes, after the 14-byte file header and the info header's biSize, biWidth
    // and biHeight; every other field stays as Base has it.
    const Bytes twoPlanes = [] {
        Bytes bytes = Base();
        PatchU16(bytes, 26, 2);
        return bytes;
    }();
    // 32768 pixels is the largest width and height that load; one more is refused from a file and
    // from a resource alike. An announced count above 256 at 8 bits still reads only 256 entries,
    // so 4097 loads.
    const Case cases[] = {
        {"the widest", MakeBitmapFile({.width = 32768, .height = 1, .bitCount = 1}), true},
        {"one pixel wider", MakeBitmapFile({.width = 32769, .height = 1, .bitCount = 1}), false},
        {"the tallest", MakeBitmapFile({.width = 1, .height = 32768, .bitCount = 1}), true},
        {"one pixel taller", MakeBitmapFile({.width = 1, .height = 32769, .bitCount = 1}), false},
        {"4096 colours announced", MakeBitmapFile({.bitCount = 8, .clrUsed = 4096}), true},
        {"4097 colours announced at 8 bits, 256 read", MakeBitmapFile({.bitCount = 8, .clrUsed = 4097}),
         true},
        {"two planes", twoPlanes, false},
    };
    // An 8 by 8, 32-bit bitmap selected into a memory DC gives Draw a target; Draw answers the
    // rows drawn, which must equal the image's height.
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HBITMAP hTarget = ::CreateBitmap(8, 8, 1, 32, nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hTarget);
    ScopedTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.File("limit.bmp"), c.bytes);
        CDIB fromFile;
        EXPECT_EQ(fromFile.Load(dir.File("limit.bmp").c_str()) != FALSE, c.within);
        ScopedDibResources resources({{301, c.bytes}});
        ASSERT_TRUE(resources.Registered());
        CDIB fromResource;
        EXPECT_EQ(fromResource.LoadFromResource(301) != FALSE, c.within);
        if (c.within) {
            EXPECT_EQ(fromFile.Draw(hDC, 0, 0), fromFile.GetHeight());
            EXPECT_EQ(fromResource.Draw(hDC, 0, 0), fromResource.GetHeight());
        }
    }
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hTarget);
    ::DeleteDC(hDC);
}

// A header may announce more colours than its depth can index, up to 2^32 - 1: the table
// read is cut to the depth's full one, and the limits apply to that table, so the bitmap
// loads and draws like one that announces its real count.
TEST(MalformedBitmap, AnnouncedColoursBeyondTheDepthReadTheDepthsTable) {
    struct Case {
        int bitCount;
        DWORD clrUsed;
        int colors;  // entries in the loaded image's table
    };
    // Each depth is tried with a count of 0, which means the depth's full table, then its exact
    // count, one more, a larger count and the largest DWORD. Every one must load the full table of
    // 2, 16 or 256 entries.
    const Case cases[] = {
        {1, 0, 2},     {1, 2, 2},     {1, 3, 2},      {1, 0xFFFFFFFFu, 2},   {4, 0, 16},
        {4, 16, 16},   {4, 17, 16},   {4, 5000, 16},  {4, 0xFFFFFFFFu, 16},  {8, 0, 256},
        {8, 256, 256}, {8, 257, 256}, {8, 5000, 256}, {8, 0xFFFFFFFFu, 256},
    };
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HBITMAP hTarget = ::CreateBitmap(8, 8, 1, 32, nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hTarget);
    ScopedTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bitCount << " bits announcing " << c.clrUsed << " colours");
        // The file holds the depth's full table; the pixels follow it.
        const Bytes bytes = MakeBitmapFile({.bitCount = c.bitCount, .clrUsed = c.clrUsed});
        WriteBytes(dir.File("colours.bmp"), bytes);
        ScopedDibResources resources({{302, bytes}});
        ASSERT_TRUE(resources.Registered());
        CDIB fromFile;
        CDIB fromResource;
        ASSERT_TRUE(fromFile.Load(dir.File("colours.bmp").c_str()));
        ASSERT_TRUE(fromResource.LoadFromResource(302));
        for (CDIB* pDib : {&fromFile, &fromResource}) {
            EXPECT_EQ(pDib->GetNumColors(), c.colors);
            for (int i = 0; i < c.colors; ++i) {
                const RGBQUAD want = TableColor(i);
                const RGBQUAD got = TableEntry(*pDib, i);
                ASSERT_EQ(std::tie(got.rgbRed, got.rgbGreen, got.rgbBlue),
                          std::tie(want.rgbRed, want.rgbGreen, want.rgbBlue))
                    << "table entry " << i;
            }
            // BMP rows are padded to four bytes, so at 8 bits each 5-pixel row takes 8 bytes and
            // the file's last 24 bytes are the pixels.
            const Bytes rows(bytes.end() - static_cast<std::ptrdiff_t>(StrideOf(5, c.bitCount) * 3),
                             bytes.end());
            EXPECT_EQ(SnapshotOf(*pDib).bits, rows);
            EXPECT_EQ(pDib->Draw(hDC, 0, 0), 3) << "what loads can be drawn";
        }
    }
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hTarget);
    ::DeleteDC(hDC);
}
