// Every picture of the show: the "DIB" pictures of the two parades and the closing banner,
// and the two bitmaps (the spotlight picture and the settings dialog's picture).
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "IndexedImage.h"

struct PictureAsset {
    enum class Kind { Dib, Bitmap };

    int id;
    int width;
    int height;
    int32_t pelsPerMeter;
    Kind kind;
    Canvas (*paint)(const PictureAsset& picture);
};

class Pictures {
public:
    static const std::vector<PictureAsset>& All();
    static IndexedImage Render(const PictureAsset& picture);
};
