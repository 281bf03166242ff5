// The program icon: the team badge with its number, drawn pixel by pixel in sixteen colours
// so that it stays crisp at 32 x 32.
#pragma once

#include "CursorIconWriter.h"

class IconPicture {
public:
    static CursorIconWriter::IconPixels Draw();
};
