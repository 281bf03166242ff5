// The small pictures of the second parade: one keepsake of match day each, the ball, the
// hoop, shirts, tickets, pennants, the fans' foam finger and the rest, each on its own ground.
#pragma once

#include "Pictures.h"

class Vignettes {
public:
    static Canvas Paint(const PictureAsset& picture);
};
