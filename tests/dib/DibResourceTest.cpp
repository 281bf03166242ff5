// The program's own pictures: every "DIB" resource loads with its catalogued size and the
// common colour table, and an image drawn on a window shows exactly its pixels.
#include "BitmapBytes.h"
#include "Dib.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <map>

using namespace dib_test;

namespace {

// Width and height of each "DIB" resource, keyed by resource id; the first test walks the whole
// map, so every id listed here must name a real 8-bit resource that carries the common table.
const std::map<int, std::pair<int, int>>& CataloguedSizes() {
    static const std::map<int, std::pair<int, int>> sizes = {
        {144, {250, 496}}, {145, {129, 217}}, {146, {304, 432}}, {147, {432, 348}}, {148, {273, 432}},
        {149, {228, 432}}, {150, {338, 432}}, {151, {321, 432}}, {152, {261, 432}}, {153, {432, 830}},
        {154, {432, 491}}, {155, {270, 220}}, {156, {293, 432}}, {157, {140, 214}}, {158, {282, 432}},
        {159, {432, 377}}, {160, {122, 197}}, {163, {139, 129}}, {164, {200, 81}},  {165, {116, 153}},
        {166, {225, 59}},  {167, {121, 134}}, {168, {120, 135}}, {169, {158, 112}}, {170, {189, 147}},
        {171, {225, 122}}, {172, {103, 143}}, {173, {112, 144}}, {174, {197, 87}},  {175, {122, 143}},
        {176, {144, 119}}, {177, {183, 117}}, {178, {212, 82}},  {179, {189, 81}},  {180, {136, 135}},
        {181, {163, 114}}, {182, {135, 104}}, {183, {120, 121}}, {184, {175, 153}}, {185, {161, 119}},
        {186, {168, 153}}, {187, {194, 99}},  {188, {133, 140}}, {189, {104, 136}}, {190, {122, 124}},
        {193, {456, 132}}};
    return sizes;
}

// The colour table every picture carries: a 6 x 6 x 6 cube, seven greys, then white.
COLORREF CommonColour(int i) {
    // Indices 0 to 215 form the cube, each channel a base-6 digit of the index scaled by 51: index
    // 215 gives digits 5, 5, 5 and so white, and index 43 gives 1, 1, 1 and so (51, 51, 51).
    if (i < 216) {
        return RGB(i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51);
    }
    // Indices 216 to 222 step by 40 from black up to (240, 240, 240); 223 and every index above it
    // are white.
    if (i < 223) {
        const int grey = (i - 216) * 40;
        return RGB(grey, grey, grey);
    }
    return RGB(255, 255, 255);
}

// The rows start 1078 bytes into the resource: 14 for the file header, 40 for the info header and
// 1024 for 256 four-byte colour entries. This holds only for an 8-bit picture with a full table,
// which the first test checks before it compares rows.
const BYTE* ResourceRows(int nId) {
    HRSRC hInfo = ::FindResourceA(nullptr, MAKEINTRESOURCEA(nId), "DIB");
    return static_cast<const BYTE*>(::LockResource(::LoadResource(nullptr, hInfo))) + 1078;
}

// A visible pop-up window on the headless screen, filled with a marker colour.
class PictureWindowTest : public ::testing::Test {
protected:
    // (1, 2, 3) matches no entry of the common table, whose channels are multiples of 51 or 40, so
    // a pixel that still holds it was not drawn.
    static constexpr COLORREF kMarker = RGB(1, 2, 3);

    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.lpszClassName = "VarnoDibTestWindow";
        ::RegisterClassA(&wc);
        // The registration result above is not checked, so a class left registered by an earlier
        // test does not fail the setup; creation is what is asserted.
        m_hWnd = ::CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 200, nullptr,
                                   nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        m_hDC = ::GetDC(m_hWnd);
        HBRUSH hMarker = ::CreateSolidBrush(kMarker);
        RECT all{0, 0, 600, 200};
        ::FillRect(m_hDC, &all, hMarker);
        ::DeleteObject(hMarker);
    }
    void TearDown() override {
        ::ReleaseDC(m_hWnd, m_hDC);
        ::DestroyWindow(m_hWnd);
    }

    HWND m_hWnd = nullptr;
    HDC m_hDC = nullptr;
};

}  // namespace

TEST(DibResources, EveryPictureLoadsWithItsSizeTableAndRows) {
    CDIB dib;
    for (const auto& [nId, size] : CataloguedSizes()) {
        ASSERT_TRUE(dib.LoadFromResource(nId)) << nId;
        EXPECT_EQ(dib.GetWidth(), size.first) << nId;
        EXPECT_EQ(dib.GetHeight(), size.second) << nId;
        EXPECT_EQ(dib.m_pBMI->bmiHeader.biBitCount, 8) << nId;
        EXPECT_EQ(dib.GetNumColors(), 256) << nId;
        for (int i = 0; i < 256; ++i) {
            const RGBQUAD& entry = TableEntry(dib, i);
            ASSERT_EQ(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue), CommonColour(i))
                << nId << ", entry " << i;
        }
        const ImageSnapshot image = SnapshotOf(dib);
        // The pixel rows must match the resource byte for byte from where ResourceRows places
        // them, for as many bytes as the loaded image holds.
        EXPECT_EQ(image.bits, Bytes(ResourceRows(nId), ResourceRows(nId) + image.bits.size())) << nId;
    }
}

TEST(DibResources, AMissingPictureLeavesTheImage) {
    CDIB dib;
    ASSERT_TRUE(dib.LoadFromResource(IDP_CLOSING));
    const ImageSnapshot before = SnapshotOf(dib);
    // One id past the last parade picture and a bitmap-type resource must both fail, and the
    // snapshot taken before shows that neither call touched the image.
    EXPECT_FALSE(dib.LoadFromResource(IDP_PARADE1_LAST + 1));
    EXPECT_FALSE(dib.LoadFromResource(IDB_PICTURE));  // a bitmap resource, not a "DIB" one
    EXPECT_EQ(SnapshotOf(dib), before);
}

TEST_F(PictureWindowTest, TheClosingBannerDrawsPixelForPixel) {
    CDIB dib;
    ASSERT_TRUE(dib.LoadFromResource(IDP_CLOSING));
    EXPECT_EQ(dib.Draw(m_hDC, 7, 9), 132);
    for (int y = 0; y < 132; ++y) {
        for (int x = 0; x < 456; ++x) {
            ASSERT_EQ(::GetPixel(m_hDC, 7 + x, 9 + y), CommonColour(PixelAt(dib, x, y))) << x << ", " << y;
        }
    }
    // The image covers x 7 to 462 and y 9 to 140. So (6, 9) and (7, 8) lie one pixel left and
    // above it, and (463, 140) and (462, 141) one pixel right and below it.
    for (POINT outside : {POINT{6, 9}, POINT{7, 8}, POINT{463, 140}, POINT{462, 141}}) {
        EXPECT_EQ(::GetPixel(m_hDC, outside.x, outside.y), kMarker) << outside.x << ", " << outside.y;
    }
}

TEST_F(PictureWindowTest, DrawCoversExactlyTheImageRectangle) {
    CDIB dib;
    ASSERT_TRUE(dib.Create(100, 50));  // all pixels 0: black
    EXPECT_EQ(dib.Draw(CDC::FromHandle(m_hDC), 10, 20), 50);
    // These are the inside corners of the 100 by 50 image drawn at (10, 20): the last column is 10
    // + 99 = 109 and the last row is 20 + 49 = 69.
    for (POINT inside : {POINT{10, 20}, POINT{109, 20}, POINT{10, 69}, POINT{109, 69}}) {
        EXPECT_EQ(::GetPixel(m_hDC, inside.x, inside.y), RGB(0, 0, 0)) << inside.x << ", " << inside.y;
    }
    for (POINT outside : {POINT{9, 20}, POINT{110, 20}, POINT{10, 19}, POINT{10, 70}}) {
        EXPECT_EQ(::GetPixel(m_hDC, outside.x, outside.y), kMarker) << outside.x << ", " << outside.y;
    }
    EXPECT_EQ(dib.Draw(static_cast<CDC*>(nullptr), 0, 0), 0);
    // FromHandle above made a temporary CDC wrapper; AfxDeleteTempObjects frees it before the test
    // ends.
    AfxDeleteTempObjects();
}
