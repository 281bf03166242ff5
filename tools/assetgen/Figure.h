// A player, drawn face on in a cartoon manner: limbs as rounded strokes with an ink outline,
// the kit in the team's colours, the shirt number on the chest, and a pose with or without
// the ball.
#pragma once

#include <string>

#include "Canvas.h"

enum class Pose { Dribble, Shoot, Reach, Celebrate, Hold, Stride, Stand };
enum class Hair { Short, Curly, Shaved, Headband, Long };

struct Kit {
    Rgb jersey;
    Rgb trim;
    Rgb shorts;
    Rgb lettering;
};

struct FigureSpec {
    float x = 0;         // centre between the feet
    float footY = 0;     // where the feet stand
    float height = 100;  // from the soles to the top of the head, standing
    Pose pose = Pose::Hold;
    Kit kit;
    Rgb skin;
    Rgb hairColour;
    Hair hair = Hair::Short;
    std::string number;
    bool mirrored = false;
};

class Figure {
public:
    static void Draw(Canvas& canvas, const FigureSpec& desc);
    // How far above the feet the pose reaches (hands and ball included), in figure heights.
    static float Reach(Pose pose);
};
