/*
 * Lays out DrawText's text in three passes. Lay splits the text into paragraphs at line ends,
 * strips '&' prefixes from each, wraps the paragraphs into lines when DT_WORDBREAK applies, and
 * then measures each finished line. Measure adds up glyph advances from the face, with tab stops
 * taken from the start of the run, and Wrap uses it to decide where each line is cut.
 */
#include "TextLayout.h"

namespace port::gdi {

namespace {
// Only a space breaks a line; tabs and hyphens keep a word whole.
bool IsBreakable(char c) {
    return c == ' ';
}
}  // namespace

std::vector<TextLine> TextLayout::Lay(const char* text, size_t length, int width) {
    std::vector<TextLine> paragraphs(1);
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        // DT_SINGLELINE keeps CR and LF as ordinary characters in a single paragraph.
        bool lineEnd = !(m_format & DT_SINGLELINE) && (c == '\n' || c == '\r');
        if (lineEnd) {
            // "\r\n" counts as one break, while "\n\r" counts as two and leaves an empty paragraph
            // between them.
            if (c == '\r' && i + 1 < length && text[i + 1] == '\n')
                ++i;
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back().text += c;
    }
    std::vector<TextLine> lines;
    for (TextLine& paragraph : paragraphs) {
        // Prefixes are stripped before wrapping, so widths and cut points are measured on the text
        // as it is drawn.
        StripPrefixes(paragraph);
        if ((m_format & DT_WORDBREAK) && !(m_format & DT_SINGLELINE))
            Wrap(paragraph, width, lines);
        else
            lines.push_back(paragraph);
    }
    for (TextLine& line : lines)
        line.width = Measure(line.text);
    return lines;
}

// "&x" hides the '&' and underlines x; "&&" shows one '&'. The last marked character wins.
void TextLayout::StripPrefixes(TextLine& line) const {
    if (m_format & DT_NOPREFIX)
        return;
    std::string shown;
    for (size_t i = 0; i < line.text.size(); ++i) {
        // For example, "&File" becomes "File" with underlined 0, and "A&&B" becomes "A&B" with no
        // underline.
        if (line.text[i] == '&' && i + 1 < line.text.size()) {
            ++i;
            if (line.text[i] != '&')
                line.underlined = int(shown.size());
        } else if (line.text[i] == '&') {
            continue;  // a trailing '&' shows nothing
        }
        shown += line.text[i];
    }
    line.text = shown;
}

// Breaks after the last space that keeps the line within the width; a word longer than
// the width stays whole and overhangs, as Win32 leaves it.
void TextLayout::Wrap(const TextLine& line, int width, std::vector<TextLine>& out) const {
    size_t start = 0;
    const std::string& text = line.text;
    while (true) {
        // `lastFit` stays npos until one word is taken, which is why the first word of every line
        // is accepted whatever its width.
        size_t end = start, lastFit = std::string::npos;
        while (end < text.size()) {
            size_t wordEnd = end;
            while (wordEnd < text.size() && !IsBreakable(text[wordEnd]))
                ++wordEnd;
            // With 10-pixel characters and a width of 50, "ab cd ef" accepts "ab" (20) and "ab cd"
            // (50, not over), then stops at "ab cd ef" (80).
            if (Measure(text.substr(start, wordEnd - start)) > width && lastFit != std::string::npos)
                break;
            lastFit = wordEnd;
            end = wordEnd;
            while (end < text.size() && IsBreakable(text[end]))
                ++end;
        }
        // If the scan reached the end, everything left fits; otherwise the line ends after the
        // last word taken, so the example gives "ab cd" and then "ef".
        size_t cut = end >= text.size() ? text.size() : lastFit;
        TextLine piece;
        piece.text = text.substr(start, cut - start);
        // The underline moves into the piece that contains it, shifted to that piece's start; a
        // marked space that is dropped at a break is lost.
        if (line.underlined >= int(start) && line.underlined < int(cut))
            piece.underlined = line.underlined - int(start);
        out.push_back(piece);
        if (cut >= text.size())
            return;
        start = cut;
        // The spaces at a break belong to neither line, so trailing spaces at the end of the text
        // produce no extra empty line.
        while (start < text.size() && IsBreakable(text[start]))
            ++start;
        if (start >= text.size())
            return;
    }
}

int TextLayout::Measure(const std::string& text) const {
    int width = 0;
    for (char c : text) {
        // A tab moves to the next multiple of m_tabWidth from the run's start: 30 with a stop
        // width of 56 becomes 56.
        if (c == '\t' && (m_format & DT_EXPANDTABS) && m_tabWidth > 0)
            width = (width / m_tabWidth + 1) * m_tabWidth;
        else
            width += m_face.Advance(static_cast<unsigned char>(c));
    }
    return width;
}

int TextLayout::Offset(const TextLine& line, int index) const {
    // Measures the prefix of the line, so tabs before `index` are expanded exactly as they are
    // when drawn.
    return Measure(line.text.substr(0, size_t(index)));
}

}  // namespace port::gdi
