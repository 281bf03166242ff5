// Compares the two BMP files of the drawing script; on a difference writes actual (port),
// expected (Windows) and diff PNGs and reports how many pixels differ and where.
#include "../PixelCanvas.h"
#include "ByteOrder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads a 32-bit-per-pixel bottom-up BMP into top-down rows: the pixel offset, width and height
// are little-endian words at bytes 10, 18 and 22 of the 54 header bytes, and no other header field
// is read.
bool ReadBmp(const char* path, int* width, int* height, std::vector<uint32_t>* pixels) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 54)
        return false;
    auto read32 = [&](size_t at) { return byte_order::LoadU32(bytes.data() + at); };
    uint32_t offset = read32(10);
    *width = int(read32(18));
    *height = int(read32(22));
    // A non-positive height, which a top-down file would have, or pixel data running past the end
    // of the file rejects it.
    if (*width <= 0 || *height <= 0 || offset + size_t(*width) * size_t(*height) * 4 > bytes.size())
        return false;
    pixels->assign(size_t(*width) * size_t(*height), 0);
    // Row y comes from file row height - 1 - y; with a height of 360, output row 0 is the file's
    // last stored row, and the alpha byte is forced opaque.
    for (int y = 0; y < *height; ++y)  // bottom-up rows
        for (int x = 0; x < *width; ++x)
            (*pixels)[size_t(y) * size_t(*width) + size_t(x)] =
                0xFF000000u | read32(offset + (size_t(*height - 1 - y) * size_t(*width) + size_t(x)) * 4);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s port.bmp windows.bmp\n", argv[0]);
        return 2;
    }
    int w1, h1, w2, h2;
    std::vector<uint32_t> port, windows;
    // An unreadable file or differing sizes end with exit code 1, as does any pixel difference; 2
    // is kept for bad usage.
    if (!ReadBmp(argv[1], &w1, &h1, &port) || !ReadBmp(argv[2], &w2, &h2, &windows) || w1 != w2 || h1 != h2) {
        std::fprintf(stderr, "cannot read both images at one size\n");
        return 1;
    }
    conformance::Image expected(w2, h2, 0);
    expected.pixels = windows;
    // An empty string from CompareImages means no difference; otherwise the string is the report
    // printed.
    std::string difference = conformance::CompareImages("differential", port, expected);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        return 1;
    }
    std::printf("identical: %d x %d pixels\n", w1, h1);
    return 0;
}
