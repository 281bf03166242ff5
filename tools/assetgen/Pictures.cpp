/*
 * Lists the picture assets, each with its id, pixel size, resolution, resource kind and painting
 * function, and renders one on request. Render runs the asset's painter, checks that the canvas
 * has the listed size, and reduces it to the common colour table with Quantizer. Most entries go
 * through Dib, which sets the kind; the last two are written out in full as Kind::Bitmap.
 */
#include "Pictures.h"

#include <stdexcept>
#include <string>

#include "PlayerCards.h"
#include "Showpieces.h"
#include "Vignettes.h"
#include "Quantizer.h"

namespace {
// These values are per metre: 72 dots per inch times 39.37 inches per metre is about 2834, and
// likewise 75 gives 2952 and 199 gives 7834.
constexpr int32_t kScreenResolution = 2834;   // 72 dots per inch
constexpr int32_t kScannerResolution = 2952;  // 75 dots per inch
constexpr int32_t kPrintResolution = 7834;    // 199 dots per inch

using Painter = Canvas (*)(const PictureAsset&);

// A painter is a plain function pointer that receives the whole asset, so one painter can serve
// many entries and tell them apart by id and size.
PictureAsset Dib(int id, int width, int height, int32_t resolution, Painter painter) {
    return {id, width, height, resolution, PictureAsset::Kind::Dib, painter};
}
}  // namespace

// The list is built on the first call as a function-local static, so the returned reference stays
// valid for the rest of the run.
const std::vector<PictureAsset>& Pictures::All() {
    static const std::vector<PictureAsset> pictures = {
        Dib(144, 250, 496, kScannerResolution, PlayerCards::Paint),
        Dib(145, 129, 217, kScreenResolution, PlayerCards::Paint),
        Dib(146, 304, 432, kScannerResolution, PlayerCards::Paint),
        Dib(147, 432, 348, kScreenResolution, Showpieces::Arena),
        Dib(148, 273, 432, kScannerResolution, PlayerCards::Paint),
        Dib(149, 228, 432, kScannerResolution, PlayerCards::Paint),
        Dib(150, 338, 432, kScannerResolution, PlayerCards::Paint),
        Dib(151, 321, 432, kScannerResolution, PlayerCards::Paint),
        Dib(152, 261, 432, kScannerResolution, PlayerCards::Paint),
        Dib(153, 432, 830, kPrintResolution, Showpieces::ChampionsBanner),
        Dib(154, 432, 491, kScreenResolution, Showpieces::TeamPhoto),
        Dib(155, 270, 220, kScreenResolution, Showpieces::Scoreboard),
        Dib(156, 293, 432, kScannerResolution, PlayerCards::Paint),
        Dib(157, 140, 214, kScreenResolution, PlayerCards::Paint),
        Dib(158, 282, 432, kScannerResolution, PlayerCards::Paint),
        Dib(159, 432, 377, kScreenResolution, Showpieces::TrophyNight),
        Dib(160, 122, 197, kScreenResolution, PlayerCards::Paint),
        Dib(163, 139, 129, kScreenResolution, Vignettes::Paint),
        Dib(164, 200, 81, kScreenResolution, Vignettes::Paint),
        Dib(165, 116, 153, kScreenResolution, Vignettes::Paint),
        Dib(166, 225, 59, kScreenResolution, Vignettes::Paint),
        Dib(167, 121, 134, kScreenResolution, Vignettes::Paint),
        Dib(168, 120, 135, kScreenResolution, Vignettes::Paint),
        Dib(169, 158, 112, kScreenResolution, Vignettes::Paint),
        Dib(170, 189, 147, kScreenResolution, Vignettes::Paint),
        Dib(171, 225, 122, kScreenResolution, Vignettes::Paint),
        Dib(172, 103, 143, kScreenResolution, Vignettes::Paint),
        Dib(173, 112, 144, kScreenResolution, Vignettes::Paint),
        Dib(174, 197, 87, kScreenResolution, Vignettes::Paint),
        Dib(175, 122, 143, kScreenResolution, Vignettes::Paint),
        Dib(176, 144, 119, kScreenResolution, Vignettes::Paint),
        Dib(177, 183, 117, kScreenResolution, Vignettes::Paint),
        Dib(178, 212, 82, kScreenResolution, Vignettes::Paint),
        Dib(179, 189, 81, kScreenResolution, Vignettes::Paint),
        Dib(180, 136, 135, kScreenResolution, Vignettes::Paint),
        Dib(181, 163, 114, kScreenResolution, Vignettes::Paint),
        Dib(182, 135, 104, kScreenResolution, Vignettes::Paint),
        Dib(183, 120, 121, kScreenResolution, Vignettes::Paint),
        Dib(184, 175, 153, kScreenResolution, Vignettes::Paint),
        Dib(185, 161, 119, kScreenResolution, Vignettes::Paint),
        Dib(186, 168, 153, kScreenResolution, Vignettes::Paint),
        Dib(187, 194, 99, kScreenResolution, Vignettes::Paint),
        Dib(188, 133, 140, kScreenResolution, Vignettes::Paint),
        Dib(189, 104, 136, kScreenResolution, Vignettes::Paint),
        Dib(190, 122, 124, kScreenResolution, Vignettes::Paint),
        Dib(193, 456, 132, kScreenResolution, Showpieces::Farewell),
        {143, 408, 412, kScreenResolution, PictureAsset::Kind::Bitmap, Showpieces::Welcome},
        {133, 118, 96, kScreenResolution, PictureAsset::Kind::Bitmap, Showpieces::DialogBadge},
    };
    return pictures;
}

IndexedImage Pictures::Render(const PictureAsset& picture) {
    // The asset is handed back to its own painter, which gives a painter shared by many entries
    // the id and size of the one being drawn.
    const Canvas canvas = picture.paint(picture);
    // A canvas of any other size is reported as std::logic_error naming the id and is never passed
    // on to the quantizer.
    if (canvas.Width() != picture.width || canvas.Height() != picture.height) {
        throw std::logic_error("picture " + std::to_string(picture.id) + " was painted at the wrong size");
    }
    // The painted canvas becomes an IndexedImage of one index into the common colour table per
    // pixel.
    return Quantizer::Reduce(canvas);
}
