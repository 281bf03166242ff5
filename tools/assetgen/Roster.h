// The twelve players of the show's roster, as the pictures present them.
#pragma once

#include <array>

#include "Backdrops.h"
#include "Figure.h"

struct Player {
    const char* firstName;
    const char* surname;
    const char* number;
    const char* position;
    Pose pose;
    bool mirrored;
    Kit kit;
    Rgb skin;
    Hair hair;
    Rgb hairColour;
};

class Roster {
public:
    static const std::array<Player, 12>& Players();
    static const Kit& HomeKit();
    static const Kit& AwayKit();
};
