// Frames as PNG files: what is written reads back pixel for pixel, and a write that fails
// (a full disk) is reported as such, having freed all it held (run under the sanitizers)
// and removed what it wrote.
#include "PngWriter.h"
#include "ScopedFileSizeLimit.h"

#include <png.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Noise, so that the compressed frame is larger than any buffer on the way to the disk.
std::vector<uint32_t> Noise(int width, int height, int strideWords) {
    std::vector<uint32_t> pixels(static_cast<size_t>(strideWords) * height, 0xFFFFFFFFu);
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            pixels[size_t(y) * strideWords + x] = 0xFF000000u | (state >> 8);
        }
    return pixels;
}

std::string TempPath(const char* name) {
    return ::testing::TempDir() + "/png-writer-" + std::to_string(getpid()) + "-" + name;
}

TEST(PngWriter, AFrameReadsBackPixelForPixel) {
    const int width = 37, height = 11, strideWords = 40;
    const std::vector<uint32_t> pixels = Noise(width, height, strideWords);
    const std::string path = TempPath("round-trip.png");
    ASSERT_TRUE(WritePng(path, pixels.data(), width, height, strideWords * 4));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    ASSERT_EQ(image.width, unsigned(width));
    ASSERT_EQ(image.height, unsigned(height));
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    std::remove(path.c_str());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y) * strideWords + x];
            const png_byte* got = &rgb[(size_t(y) * width + x) * 3];
            ASSERT_EQ((uint32_t(got[0]) << 16) | (uint32_t(got[1]) << 8) | got[2], p & 0xFFFFFF)
                << x << "," << y;
        }
}

// A frame that cannot be written whole is reported and leaves nothing behind: no file under
// its name, no file under any other.
TEST(PngWriter, AFailedWriteIsReportedAndLeavesNoPartialFrame) {
    const int width = 512, height = 512;
    const std::vector<uint32_t> pixels = Noise(width, height, width);
    const fs::path folder = TempPath("failures");
    struct Case {
        const char* what;
        fs::path frame;
        bool diskFull;
    } cases[] = {
        {"the disk fills up", folder / "frame.png", true},
        {"the name is a folder's", folder / "taken", false},
        {"the folder is missing", folder / "missing" / "frame.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder / "taken");
        {
            std::optional<ScopedFileSizeLimit> limit;
            if (c.diskFull)
                limit.emplace(64 * 1024);
            EXPECT_FALSE(WritePng(c.frame.string(), pixels.data(), width, height, width * 4));
        }
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"taken"});
        EXPECT_TRUE(fs::is_empty(folder / "taken"));
    }
    fs::remove_all(folder);
}

}  // namespace
