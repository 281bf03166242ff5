// Things from the arena and the stands: the trophy, the hoop, scoreboard digits, shirts,
// pennants, tickets and the rest of the fans' kit.
#pragma once

#include <string_view>

#include "Canvas.h"
#include "Figure.h"

class Props {
public:
    static void Trophy(Canvas& canvas, float cx, float bottom, float height, Rgb metal);
    // Seven-segment scoreboard digits; ':' and ' ' are also understood. Returns the width.
    static float Digits(Canvas& canvas, std::string_view text, float left, float top, float digitHeight,
                        Rgb lit, Rgb unlit);
    static float DigitsWidth(std::string_view text, float digitHeight);
    static void Hoop(Canvas& canvas, float cx, float rimY, float rimWidth);
    static void Jersey(Canvas& canvas, float cx, float top, float width, const Kit& kit,
                       std::string_view number, std::string_view name);
    // A triangular pennant on a stick, the stick at `left`.
    static void Pennant(Canvas& canvas, float left, float top, float length, float height, Rgb field,
                        Rgb trim, std::string_view text, Rgb lettering);
    static void Ticket(Canvas& canvas, Box box, Rgb paper, Rgb accent, std::string_view headline,
                       std::string_view detail);
    static void Megaphone(Canvas& canvas, float cx, float cy, float length, Rgb body, Rgb trim,
                          std::string_view text);
    static void Whistle(Canvas& canvas, float cx, float cy, float size, Rgb metal, Rgb cord);
    static void Sneaker(Canvas& canvas, float cx, float cy, float length, Rgb body, Rgb trim);
    static void FoamFinger(Canvas& canvas, float cx, float bottom, float height, Rgb foam, Rgb lettering,
                           std::string_view text);
    static void Medal(Canvas& canvas, float cx, float cy, float radius, Rgb metal, Rgb ribbonA, Rgb ribbonB,
                      std::string_view text);
    static void Cap(Canvas& canvas, float cx, float cy, float width, Rgb crown, Rgb peak,
                    std::string_view badge);
    static void Popcorn(Canvas& canvas, float cx, float bottom, float height, Rgb stripe);
    static void Cup(Canvas& canvas, float cx, float bottom, float height, Rgb body, std::string_view text);
};
