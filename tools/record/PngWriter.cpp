#include "PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

struct Frame {
    const uint32_t* pixels;
    int width;
    int height;
    int strideBytes;
};

// libpng reports a failure (a write error, a full disk) by a long jump back to the
// setjmp below. A jump may only leave frames without destructors to run, so this function
// and everything libpng calls back hold nothing but plain values; the row buffer belongs
// to the caller.
bool EncodeRows(png_structp png, png_infop info, FILE* file, const Frame& frame, png_bytep row) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    // Frames are many and mostly flat colour: favour speed over the last few bytes.
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < frame.height; ++y) {
        const uint32_t* source = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const uint8_t*>(frame.pixels) + y * frame.strideBytes);
        for (int x = 0; x < frame.width; ++x) {
            row[x * 3 + 0] = static_cast<png_byte>(source[x] >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(source[x]);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

bool WritePngFile(const std::string& path, const uint32_t* pixels, int width, int height, int strideBytes) {
    std::vector<png_byte> row(static_cast<size_t>(width > 0 ? width : 0) * 3);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written =
        png && info && EncodeRows(png, info, file, Frame{pixels, width, height, strideBytes}, row.data());
    png_destroy_write_struct(&png, &info);
    // Data still buffered may fail only now, at the close.
    return (std::fclose(file) == 0) && written;
}

}  // namespace

// Written under a name of its own and renamed once complete, so that a frame under its
// own name is always a whole one, whatever happens to the writing.
bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int strideBytes) {
    const std::string partial = path + ".part";
    if (WritePngFile(partial, pixels, width, height, strideBytes) &&
        std::rename(partial.c_str(), path.c_str()) == 0)
        return true;
    std::remove(partial.c_str());
    return false;
}
