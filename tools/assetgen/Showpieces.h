// The large pictures: the arena, the champions' banner, the team photo, the scoreboard and
// the trophy of the first parade; the spotlight picture, the settings dialog's picture and
// the closing banner.
#pragma once

#include "Pictures.h"

class Showpieces {
public:
    static Canvas Arena(const PictureAsset& picture);
    static Canvas ChampionsBanner(const PictureAsset& picture);
    static Canvas TeamPhoto(const PictureAsset& picture);
    static Canvas Scoreboard(const PictureAsset& picture);
    static Canvas TrophyNight(const PictureAsset& picture);
    static Canvas Welcome(const PictureAsset& picture);
    static Canvas DialogBadge(const PictureAsset& picture);
    static Canvas Farewell(const PictureAsset& picture);
};
