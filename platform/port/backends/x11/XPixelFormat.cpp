/*
 * Decides whether a TrueColor visual's pixel layout is one the saver can write, and packs
 * 0x00RRGGBB values into it. Of checks the masks through ChannelOf and records each channel's
 * shift and width plus the bits no channel owns. OfDefaultVisual feeds Of the display's default
 * visual, and Pack runs Scale once per channel.
 */
#include "XPixelFormat.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace port::x11 {
namespace {

const char* ClassName(int visualClass) {
    switch (visualClass) {
        case StaticGray:
            return "StaticGray";
        case GrayScale:
            return "GrayScale";
        case StaticColor:
            return "StaticColor";
        case PseudoColor:
            return "PseudoColor";
        case TrueColor:
            return "TrueColor";
        default:
            return "DirectColor";
    }
}

int BitsPerPixelOfDepth(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = 0;
    for (int i = 0; formats && i < count; ++i)
        if (formats[i].depth == depth)
            bits = formats[i].bits_per_pixel;
    if (formats)
        XFree(formats);
    return bits;
}

}  // namespace

// A channel is one run of 1 to 16 bits.
std::optional<XPixelFormat::Channel> XPixelFormat::ChannelOf(unsigned long mask) {
    // Masks wider than 32 bits, which a 64-bit unsigned long can hold, are refused before the
    // narrowing below.
    if (mask == 0 || mask > 0xFFFFFFFFul)
        return std::nullopt;
    const auto value = static_cast<uint32_t>(mask);
    Channel channel;
    channel.shift = std::countr_zero(value);
    channel.bits = std::popcount(value);
    // Shifted down, a contiguous mask equals 2^bits - 1: 0xF800 gives shift 11 and bits 5, and
    // 0xF800 >> 11 = 0x1F. A mask with a gap, such as 0xF0F, gives 0xF0F, not 0xFF, and fails.
    if (channel.bits > 16 || (value >> channel.shift) != (uint32_t(1) << channel.bits) - 1)
        return std::nullopt;
    return channel;
}

std::optional<XPixelFormat> XPixelFormat::Of(int bitsPerPixel, unsigned long redMask, unsigned long greenMask,
                                             unsigned long blueMask, bool hostByteOrder) {
    // Only 16- and 32-bit pixels in this machine's byte order pass, because the packed value is
    // written as a native uint16_t or uint32_t.
    if ((bitsPerPixel != 16 && bitsPerPixel != 32) || !hostByteOrder)
        return std::nullopt;
    const auto red = ChannelOf(redMask), green = ChannelOf(greenMask), blue = ChannelOf(blueMask);
    const uint32_t all = bitsPerPixel == 32 ? 0xFFFFFFFFu : 0xFFFFu;
    const unsigned long used = redMask | greenMask | blueMask;
    if (!red || !green || !blue || (used & ~static_cast<unsigned long>(all)) != 0 ||
        (redMask & greenMask) != 0 || (redMask & blueMask) != 0 || (greenMask & blueMask) != 0)
        return std::nullopt;
    XPixelFormat format;
    format.m_bitsPerPixel = bitsPerPixel;
    format.m_red = *red;
    format.m_green = *green;
    format.m_blue = *blue;
    // For x8r8g8b8 this is 0xFF000000; for r5g6b5 the masks fill all 16 bits, so it is 0.
    format.m_spare = all & ~static_cast<uint32_t>(used);
    return format;
}

std::optional<XPixelFormat> XPixelFormat::OfDefaultVisual(Display* display, std::string* whyNot) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(visual);
    int count = 0;
    XVisualInfo* info = XGetVisualInfo(display, VisualIDMask, &wanted, &count);
    // When the visual's info cannot be read, the class is taken as TrueColor and the masks alone
    // decide.
    const int visualClass = info && count > 0 ? info[0].c_class : TrueColor;
    if (info)
        XFree(info);
    const bool hostByteOrder =
        (ImageByteOrder(display) == LSBFirst) == (std::endian::native == std::endian::little);
    std::optional<XPixelFormat> format;
    if (visualClass == TrueColor)
        format = Of(BitsPerPixelOfDepth(display, depth), visual->red_mask, visual->green_mask,
                    visual->blue_mask, hostByteOrder);
    if (!format)
        *whyNot = "the X display's " + std::to_string(depth) + "-bit " + ClassName(visualClass) +
                  " visual is not one the saver can draw on";
    return format;
}

bool XPixelFormat::IsXrgb32() const {
    return m_bitsPerPixel == 32 && m_red.shift == 16 && m_red.bits == 8 && m_green.shift == 8 &&
           m_green.bits == 8 && m_blue.shift == 0 && m_blue.bits == 8;
}

// Fewer bits keep the most significant ones; more repeat the value's top bits below it, so
// that full intensity stays full (0xFF becomes 0x3FF, not 0x3FC).
uint32_t XPixelFormat::Scale(uint32_t value8, const Channel& channel) {
    // For a 5-bit channel, 0xC8 becomes 0xC8 >> 3 = 0x19, and the channel's shift then moves it
    // into place.
    const uint32_t value = channel.bits <= 8 ? value8 >> (8 - channel.bits)
                                             : value8 << (channel.bits - 8) | value8 >> (16 - channel.bits);
    return value << channel.shift;
}

uint32_t XPixelFormat::Pack(uint32_t xrgb) const {
    return Scale((xrgb >> 16) & 0xFF, m_red) | Scale((xrgb >> 8) & 0xFF, m_green) |
           Scale(xrgb & 0xFF, m_blue) | m_spare;
}

}  // namespace port::x11
