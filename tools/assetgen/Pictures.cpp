#include "Pictures.h"

#include <stdexcept>
#include <string>

#include "PixelFont.h"
#include "Quantizer.h"

namespace {
constexpr int32_t kScreenResolution = 2834;  // 72 dots per inch
constexpr int32_t kScannerResolution = 2952;  // 75 dots per inch
constexpr int32_t kPrintResolution = 7834;   // 199 dots per inch

Canvas PaintPlaceholder(const PictureAsset& picture) {
    const float hue = static_cast<float>(picture.id % 7) / 7.0f;
    const Rgb top{255 * hue, 80, 255 * (1 - hue)};
    const Rgb bottom{40, 40 + 150 * hue, 90};
    Canvas canvas(picture.width, picture.height);
    canvas.Fill(Paint::Linear(0, 0, top, 0, static_cast<float>(picture.height), bottom));
    const std::string label = std::to_string(picture.id);
    const float cell = PixelFont::CellToFit(label, picture.width * 0.8f, 12);
    const float top_ = picture.height / 2.0f - PixelFont::Height(cell) / 2;
    canvas.Fill(PixelFont::TextCentred(label, picture.width / 2.0f, top_, cell).Grown(cell / 2), Rgb{0, 0, 0});
    canvas.Fill(PixelFont::TextCentred(label, picture.width / 2.0f, top_, cell), Rgb::Hex(0xFFFFFF));
    return canvas;
}

PictureAsset Dib(int id, int width, int height, int32_t resolution) {
    return {id, width, height, resolution, PictureAsset::Kind::Dib, PaintPlaceholder};
}
}  // namespace

const std::vector<PictureAsset>& Pictures::All() {
    static const std::vector<PictureAsset> pictures = {
        Dib(144, 250, 496, kScannerResolution),
        Dib(145, 129, 217, kScreenResolution),
        Dib(146, 304, 432, kScannerResolution),
        Dib(147, 432, 348, kScreenResolution),
        Dib(148, 273, 432, kScannerResolution),
        Dib(149, 228, 432, kScannerResolution),
        Dib(150, 338, 432, kScannerResolution),
        Dib(151, 321, 432, kScannerResolution),
        Dib(152, 261, 432, kScannerResolution),
        Dib(153, 432, 830, kPrintResolution),
        Dib(154, 432, 491, kScreenResolution),
        Dib(155, 270, 220, kScreenResolution),
        Dib(156, 293, 432, kScannerResolution),
        Dib(157, 140, 214, kScreenResolution),
        Dib(158, 282, 432, kScannerResolution),
        Dib(159, 432, 377, kScreenResolution),
        Dib(160, 122, 197, kScreenResolution),
        Dib(163, 139, 129, kScreenResolution),
        Dib(164, 200, 81, kScreenResolution),
        Dib(165, 116, 153, kScreenResolution),
        Dib(166, 225, 59, kScreenResolution),
        Dib(167, 121, 134, kScreenResolution),
        Dib(168, 120, 135, kScreenResolution),
        Dib(169, 158, 112, kScreenResolution),
        Dib(170, 189, 147, kScreenResolution),
        Dib(171, 225, 122, kScreenResolution),
        Dib(172, 103, 143, kScreenResolution),
        Dib(173, 112, 144, kScreenResolution),
        Dib(174, 197, 87, kScreenResolution),
        Dib(175, 122, 143, kScreenResolution),
        Dib(176, 144, 119, kScreenResolution),
        Dib(177, 183, 117, kScreenResolution),
        Dib(178, 212, 82, kScreenResolution),
        Dib(179, 189, 81, kScreenResolution),
        Dib(180, 136, 135, kScreenResolution),
        Dib(181, 163, 114, kScreenResolution),
        Dib(182, 135, 104, kScreenResolution),
        Dib(183, 120, 121, kScreenResolution),
        Dib(184, 175, 153, kScreenResolution),
        Dib(185, 161, 119, kScreenResolution),
        Dib(186, 168, 153, kScreenResolution),
        Dib(187, 194, 99, kScreenResolution),
        Dib(188, 133, 140, kScreenResolution),
        Dib(189, 104, 136, kScreenResolution),
        Dib(190, 122, 124, kScreenResolution),
        Dib(193, 456, 132, kScreenResolution),
        {143, 408, 412, kScreenResolution, PictureAsset::Kind::Bitmap, PaintPlaceholder},
        {133, 118, 96, kScreenResolution, PictureAsset::Kind::Bitmap, PaintPlaceholder},
    };
    return pictures;
}

IndexedImage Pictures::Render(const PictureAsset& picture) {
    const Canvas canvas = picture.paint(picture);
    if (canvas.Width() != picture.width || canvas.Height() != picture.height) {
        throw std::logic_error("picture " + std::to_string(picture.id) + " was painted at the wrong size");
    }
    return Quantizer::Reduce(canvas);
}
