// The team's colours and the other shades the pictures keep coming back to. Most of them are
// entries of the common colour table, so large areas come out flat rather than dithered.
#pragma once

#include "Rgb.h"

namespace team {
inline constexpr Rgb kRed = Rgb::Hex(0xCC0000);
inline constexpr Rgb kBrightRed = Rgb::Hex(0xFF3333);
inline constexpr Rgb kDarkRed = Rgb::Hex(0x660000);
inline constexpr Rgb kGold = Rgb::Hex(0xFFCC00);
inline constexpr Rgb kDarkGold = Rgb::Hex(0xCC9900);
inline constexpr Rgb kWhite = Rgb::Hex(0xFFFFFF);
inline constexpr Rgb kBlack = Rgb::Hex(0x000000);
inline constexpr Rgb kInk = Rgb::Hex(0x1A1A1A);
inline constexpr Rgb kNavy = Rgb::Hex(0x000066);
inline constexpr Rgb kBlue = Rgb::Hex(0x0033CC);
inline constexpr Rgb kSky = Rgb::Hex(0x66CCFF);
inline constexpr Rgb kGreen = Rgb::Hex(0x009933);
inline constexpr Rgb kOrange = Rgb::Hex(0xFF6600);
inline constexpr Rgb kPurple = Rgb::Hex(0x663399);
inline constexpr Rgb kTeal = Rgb::Hex(0x009999);
inline constexpr Rgb kSilver = Rgb::Hex(0xCCCCCC);
inline constexpr Rgb kGrey = Rgb::Hex(0x787878);
inline constexpr Rgb kWood = Rgb::Hex(0xCC9966);
inline constexpr Rgb kDarkWood = Rgb::Hex(0x996633);
}  // namespace team
