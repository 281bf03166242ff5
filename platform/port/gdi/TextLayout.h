// DrawText's line layout: prefix characters, line breaks, tab stops and word wrapping.
#pragma once

#include "FontFace.h"

#include <string>
#include <vector>

namespace port::gdi {

struct TextLine {
    std::string text;     // what is drawn, prefix characters removed, tabs kept
    int underlined = -1;  // index in `text` of the character a '&' marked, or -1
    int width = 0;
};

class TextLayout {
public:
    TextLayout(FontFace& face, UINT format, int tabWidth)
        : m_face(face), m_format(format), m_tabWidth(tabWidth) {}

    // Lays out the text for a rectangle `width` pixels wide.
    std::vector<TextLine> Lay(const char* text, size_t length, int width);
    // Width of a run, tabs expanded from the run's start.
    int Measure(const std::string& text) const;
    // Where character `index` of the line starts, from the line's start.
    int Offset(const TextLine& line, int index) const;

private:
    void StripPrefixes(TextLine& line) const;
    void Wrap(const TextLine& line, int width, std::vector<TextLine>& out) const;

    FontFace& m_face;
    UINT m_format;
    int m_tabWidth;
};

}  // namespace port::gdi
