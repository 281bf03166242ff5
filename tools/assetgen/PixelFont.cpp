/*
 * Renders text in a built-in 5 x 7 block font as a Shape described by a signed distance function.
 * Text builds a CellGrid, which looks up each character's Glyph and lays the glyphs out in one row
 * of on/off cells with a one-column gap between them. The grid stays alive through a shared
 * pointer captured by the shape's distance lambda. That lambda converts pixel coordinates to cell
 * units, asks the grid for the signed distance to the edge of the lettering, and scales the answer
 * back to pixels. Width, Height and CellToFit size the lettering from the same 6-column advance,
 * so boxes and fitted cells agree with the grid.
 */
#include "PixelFont.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// One character's bitmap: seven row strings of five characters each, where '#' marks an on cell
// and any other character marks an off cell.
struct Glyph {
    char character;
    std::array<const char*, 7> rows;
};

// clang-format off
const Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'#', {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
};
// clang-format on

const Glyph* FindGlyph(char c) {
    // The char is cast to unsigned char before std::toupper, because passing a negative char value
    // is undefined. Lower-case input therefore finds the capital glyph, and digits and punctuation
    // pass through unchanged.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.character == upper) {
            return &glyph;
        }
    }
    // Callers treat nullptr as "no glyph". CellGrid turns it into an exception, and HasGlyph turns
    // it into false.
    return nullptr;
}

// The text as a grid of on/off font cells.
class CellGrid {
public:
    // Column count is text length times the advance, minus the trailing gap. For example, "AB"
    // gives 2 * 6 - 1 = 11 columns: A in columns 0-4, an empty column 5, and B in columns 6-10.
    // Empty text still gets one all-off column, so the grid is never zero-sized. Cells are stored
    // row-major, seven rows of m_columns each.
    explicit CellGrid(std::string_view text)
        : m_columns(std::max<int>(1, static_cast<int>(text.size()) * PixelFont::kAdvance - 1)),
          m_cells(static_cast<size_t>(m_columns) * PixelFont::kGlyphHeight, false) {
        for (size_t i = 0; i < text.size(); ++i) {
            const Glyph* glyph = FindGlyph(text[i]);
            if (glyph == nullptr) {
                // An unsupported character aborts the whole text at construction, before any Shape
                // is returned. Nothing partial reaches the canvas.
                throw std::invalid_argument(std::string("no glyph for character '") + text[i] + "'");
            }
            Place(*glyph, static_cast<int>(i) * PixelFont::kAdvance);
        }
    }

    // Anything outside the grid counts as off. The lettering is therefore always surrounded by
    // empty space, and Distance can probe neighbours past the edges without bounds checks.
    bool On(int column, int row) const {
        if (column < 0 || row < 0 || column >= m_columns || row >= PixelFont::kGlyphHeight) {
            return false;
        }
        return m_cells[static_cast<size_t>(row) * m_columns + column];
    }

    // Signed distance in cell units from (u, v) to the edge of the lettering, exact within
    // a few cells of it.
    float Distance(float u, float v) const {
        // Only a 7 x 7 block of cells around the sample is searched, and nearest starts at kReach.
        // Distances are therefore capped at 3 cell units in either sign, which is enough for edges
        // and outlines a few cells wide but not for far-away samples.
        constexpr int kReach = 3;
        const int column = static_cast<int>(std::floor(u));
        const int row = static_cast<int>(std::floor(v));
        const bool inside = On(column, row);
        float nearest = static_cast<float>(kReach);
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) {
                // Inside a cell, the distance is taken to the nearest off cell. Outside, it is
                // taken to the nearest on cell. Either way, it measures the gap to the boundary
                // between the two.
                if (On(column + dx, row + dy) != inside) {
                    nearest = std::min(nearest, DistanceToCell(u, v, column + dx, row + dy));
                }
            }
        }
        // Negative inside, positive outside. For example, at (2.5, 0.5) in an 'A', cell (2, 0) is
        // on. The off cell just above, at row -1, is 0.5 away vertically, so the result is -0.5.
        return inside ? -nearest : nearest;
    }

private:
    // Writes one glyph's on cells into the shared row-major array. The last glyph starts at (n -
    // 1) * 6 and ends at column n * 6 - 2, which stays inside the n * 6 - 1 columns.
    void Place(const Glyph& glyph, int firstColumn) {
        for (int row = 0; row < PixelFont::kGlyphHeight; ++row) {
            for (int column = 0; column < PixelFont::kGlyphWidth; ++column) {
                if (glyph.rows[row][column] == '#') {
                    m_cells[static_cast<size_t>(row) * m_columns + firstColumn + column] = true;
                }
            }
        }
    }

    // Distance from a point to the unit square of a cell, not to its centre. Each axis gap is zero
    // while the point lies within the square's span on that axis. This gives exact edge distances
    // for axis-aligned block letters.
    static float DistanceToCell(float u, float v, int column, int row) {
        const float dx = std::max({column - u, 0.0f, u - (column + 1)});
        const float dy = std::max({row - v, 0.0f, v - (row + 1)});
        return std::sqrt(dx * dx + dy * dy);
    }

    int m_columns;
    // Holds kGlyphHeight rows of m_columns flags, indexed as row * m_columns + column.
    std::vector<bool> m_cells;
};
}  // namespace

// Uses the same case folding as the layout, so HasGlyph('a') matches what Text accepts.
bool PixelFont::HasGlyph(char c) {
    return FindGlyph(c) != nullptr;
}

Shape PixelFont::Text(std::string_view text, float left, float top, float cell) {
    // The grid is built once and shared by pointer. Copies of the returned Shape's lambda all use
    // the same grid, and it lives as long as any of them.
    auto grid = std::make_shared<const CellGrid>(text);
    const Box box{left, top, left + Width(text, cell), top + Height(cell)};
    // Pixel to cell and back. With left 10 and cell 3, x = 17.5 becomes u = 2.5, and a distance of
    // -0.5 cells comes back as -1.5 pixels.
    return {box, [grid, left, top, cell](float x, float y) {
                return grid->Distance((x - left) / cell, (y - top) / cell) * cell;
            }};
}

Shape PixelFont::TextCentred(std::string_view text, float centreX, float top, float cell) {
    // Shifts the left edge by half the laid-out width, so the lettering's box is centred on
    // centreX.
    return Text(text, centreX - Width(text, cell) / 2, top, cell);
}

float PixelFont::CellToFit(std::string_view text, float width, float largest) {
    // The largest whole-pixel cell that fits, unless the cap is smaller. For example, "12" in 40
    // pixels has 11 columns, and floor(40 / 11) = 3, so the cell is 3 when largest is at least 3.
    // The result is 0 when width is smaller than the column count.
    const float columns = static_cast<float>(text.size()) * kAdvance - 1;
    return std::min(largest, std::floor(width / columns));
}
