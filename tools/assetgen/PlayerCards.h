// Player cards for the first parade: one roster player per card, in a pose, on a backdrop of
// the card's own, with the name on a plate below.
#pragma once

#include "Pictures.h"

class PlayerCards {
public:
    static Canvas Paint(const PictureAsset& picture);
};
