// How a TrueColor visual lays out a pixel, and the program's 0x00RRGGBB pixels in it.
//
// Most screens take our pixels as they are (x8r8g8b8). Others pack them into 16 bits
// (r5g6b5) or give each channel 10 bits (x2r10g10b10): presentation converts to those as it
// copies. A screen with a colour map (8-bit PseudoColor) is not one the saver can draw on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;

namespace port::x11 {

class XPixelFormat {
public:
    XPixelFormat() = default;  // x8r8g8b8

    // The format of pixels of `bitsPerPixel` bits with these channel masks, stored in this
    // machine's byte order; nothing when the saver cannot draw on it.
    static std::optional<XPixelFormat> Of(int bitsPerPixel, unsigned long redMask, unsigned long greenMask,
                                          unsigned long blueMask, bool hostByteOrder);
    // The format of the display's default visual, or nothing after putting the reason (the
    // visual's depth and class) into `whyNot`.
    static std::optional<XPixelFormat> OfDefaultVisual(_XDisplay* display, std::string* whyNot);

    int BitsPerPixel() const { return m_bitsPerPixel; }
    // x8r8g8b8: our own pixels, copied as they are.
    bool IsXrgb32() const;
    // `xrgb` in this format; bits that belong to no channel are set, so that a visual that
    // would read them as opacity shows the pixel opaque.
    uint32_t Pack(uint32_t xrgb) const;

private:
    struct Channel {
        int shift = 0;
        int bits = 0;
    };
    static std::optional<Channel> ChannelOf(unsigned long mask);
    static uint32_t Scale(uint32_t value8, const Channel& channel);

    int m_bitsPerPixel = 32;
    Channel m_red{16, 8}, m_green{8, 8}, m_blue{0, 8};
    uint32_t m_spare = 0xFF000000u;
};

}  // namespace port::x11
