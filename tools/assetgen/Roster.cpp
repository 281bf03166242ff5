/*
 * Holds the fixed data for the twelve players. Each player is built from shared kit, skin and hair
 * constants declared in this file. Players keeps the table in a function-local static, which is
 * built on its first call. The references it returns stay valid for the rest of the program.
 * HomeKit and AwayKit return the same constants that the table uses.
 */
#include "Roster.h"

#include "TeamColours.h"

namespace {
constexpr Kit kHome{team::kRed, team::kGold, team::kRed, team::kWhite};
constexpr Kit kAway{team::kWhite, team::kRed, team::kWhite, team::kRed};
// kNight and kGoldKit are used only by the player table, while kHome and kAway are also handed out
// through HomeKit and AwayKit.
constexpr Kit kNight{Rgb::Hex(0x1A1A1A), team::kGold, Rgb::Hex(0x1A1A1A), team::kGold};
constexpr Kit kGoldKit{team::kGold, team::kRed, team::kRed, team::kRed};

constexpr Rgb kFair = Rgb::Hex(0xFFCC99);
constexpr Rgb kRosy = Rgb::Hex(0xFFBB99);
constexpr Rgb kTan = Rgb::Hex(0xCC9966);
constexpr Rgb kBrown = Rgb::Hex(0x996633);
constexpr Rgb kDeep = Rgb::Hex(0x663300);

constexpr Rgb kBlackHair = Rgb::Hex(0x1A1A1A);
constexpr Rgb kBrownHair = Rgb::Hex(0x663300);
constexpr Rgb kBlond = Rgb::Hex(0xFFCC33);
constexpr Rgb kAuburn = Rgb::Hex(0xCC5522);
}  // namespace

const std::array<Player, 12>& Roster::Players() {
    // Each entry follows Player's field order: first name, surname, shirt number as text,
    // position, pose, mirrored flag, kit, skin, hair style and hair colour. The count must match
    // the array size of 12. Any missing entries would be value-initialised with null name
    // pointers.
    static const std::array<Player, 12> players = {{
        {"Arlen", "Cortesby", "7", "Guard", Pose::Dribble, false, kHome, kFair, Hair::Short, kBrownHair},
        {"Dorwin", "Halsted", "12", "Forward", Pose::Shoot, false, kAway, kDeep, Hair::Curly, kBlackHair},
        {"Eero", "Vants", "3", "Guard", Pose::Hold, false, kHome, kRosy, Hair::Short, kBlond},
        {"Fabio", "Lanwick", "21", "Forward", Pose::Reach, false, kNight, kTan, Hair::Headband, kBlackHair},
        {"Glen", "Mosso", "5", "Center", Pose::Celebrate, false, kHome, kTan, Hair::Shaved, kBrownHair},
        {"Hal", "Brixey", "33", "Center", Pose::Stride, false, kAway, kBrown, Hair::Shaved, kBlackHair},
        {"Ivo", "Marchet", "10", "Guard", Pose::Dribble, true, kHome, kFair, Hair::Long, kBrownHair},
        {"Jory", "Tamsin", "14", "Forward", Pose::Shoot, true, kGoldKit, kBrown, Hair::Curly, kBrownHair},
        {"Kurt", "Oldenshire", "44", "Center", Pose::Hold, false, kHome, kRosy, Hair::Short, kAuburn},
        {"Lev", "Strathem", "9", "Guard", Pose::Reach, true, kAway, kTan, Hair::Headband, kBrownHair},
        {"Milo", "Frayne", "23", "Forward", Pose::Celebrate, false, kHome, kDeep, Hair::Curly, kBlackHair},
        {"Noel", "Brackett", "72", "Center", Pose::Dribble, false, kNight, kFair, Hair::Short, kBlackHair},
    }};
    // A static local is initialised exactly once, even with concurrent first calls, so every
    // caller shares this one array.
    return players;
}

const Kit& Roster::HomeKit() {
    // The reference points at a namespace-scope constant, so it never dangles.
    return kHome;
}

const Kit& Roster::AwayKit() {
    return kAway;
}
