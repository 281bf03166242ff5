// Faces are shared while fonts use them, and a program that asks for size after size keeps
// only the last few of the rest open.
#include "gdi/FontLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using port::gdi::FontFace;
using port::gdi::FontLibrary;

LOGFONTA ArialOfHeight(LONG height) {
    LOGFONTA font{};
    std::strcpy(font.lfFaceName, "Arial");
    font.lfHeight = height;
    return font;
}

TEST(FontLibrary, KeepsTheFacesInUseAndTheLastFewOnly) {
    FontLibrary& library = FontLibrary::Instance();
    // Heights nothing else in this program asks for.
    const LONG first = -401, count = LONG(FontLibrary::kRecentFaces) * 2;
    std::shared_ptr<FontFace> held = library.Realize(ArialOfHeight(-400));
    ASSERT_NE(held, nullptr);
    std::weak_ptr<FontFace> oldest, latest;
    for (LONG height = first; height > first - count; --height) {
        std::shared_ptr<FontFace> face = library.Realize(ArialOfHeight(height));
        ASSERT_NE(face, nullptr) << height;
        (height == first ? oldest : latest) = face;
    }
    EXPECT_TRUE(oldest.expired()) << "a face nobody uses stays open after many newer ones";
    EXPECT_FALSE(latest.expired()) << "the face asked for last was closed";
    EXPECT_EQ(library.Realize(ArialOfHeight(-400)), held) << "a face in use is not shared";
    EXPECT_EQ(library.Realize(ArialOfHeight(first - count + 1)), latest.lock());
}

}  // namespace
