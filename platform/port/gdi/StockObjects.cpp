/*
 * Builds the GetStockObject objects lazily. MakeStock creates a fresh object for an index,
 * Register flags it as stock and adds it to the shared handle table, and StockHandle caches the
 * handle per index so each stock object is made at most once. The default 1 x 1 bitmap follows the
 * same pattern through a function-local static. The Selection helpers pair a handle with the
 * shared object that the table holds for it.
 */
#include "StockObjects.h"

#include "Brush.h"
#include "Font.h"
#include "Palette.h"
#include "Pen.h"

#include <array>
#include <cstring>

namespace port::gdi {

namespace {

// Size of the per-index caches in StockHandle; an index at or above this count gives a null
// handle.
constexpr int kStockCount = 19;

// The system palette's twenty static colours, in Windows' order.
const PALETTEENTRY kDefaultPalette[20] = {
    {0x00, 0x00, 0x00, 0}, {0x80, 0x00, 0x00, 0}, {0x00, 0x80, 0x00, 0}, {0x80, 0x80, 0x00, 0},
    {0x00, 0x00, 0x80, 0}, {0x80, 0x00, 0x80, 0}, {0x00, 0x80, 0x80, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0xC0, 0xDC, 0xC0, 0}, {0xA6, 0xCA, 0xF0, 0}, {0xFF, 0xFB, 0xF0, 0}, {0xA0, 0xA0, 0xA4, 0},
    {0x80, 0x80, 0x80, 0}, {0xFF, 0x00, 0x00, 0}, {0x00, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0x00, 0},
    {0x00, 0x00, 0xFF, 0}, {0xFF, 0x00, 0xFF, 0}, {0x00, 0xFF, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0}};

// The description is zeroed first, so copying at most LF_FACESIZE - 1 characters always leaves a
// terminating zero in lfFaceName.
std::shared_ptr<Font> StockFont(const char* face, LONG height, LONG weight) {
    LOGFONTA description = {};
    description.lfHeight = height;
    description.lfWeight = weight;
    std::strncpy(description.lfFaceName, face, LF_FACESIZE - 1);
    return std::make_shared<Font>(description);
}

// Any index with no case returns null, and StockHandle then keeps a null handle for it.
std::shared_ptr<GdiObject> MakeStock(int index) {
    switch (index) {
        case WHITE_BRUSH:
            return std::make_shared<Brush>(RGB(255, 255, 255), false);
        case LTGRAY_BRUSH:
            return std::make_shared<Brush>(RGB(192, 192, 192), false);
        case GRAY_BRUSH:
            return std::make_shared<Brush>(RGB(128, 128, 128), false);
        case 3 /* DKGRAY_BRUSH */:
            return std::make_shared<Brush>(RGB(64, 64, 64), false);
        case BLACK_BRUSH:
            return std::make_shared<Brush>(RGB(0, 0, 0), false);
        case NULL_BRUSH:
            // The colour is ignored when the brush's second argument marks it as hollow.
            return std::make_shared<Brush>(0, true);
        case WHITE_PEN:
            return std::make_shared<Pen>(PS_SOLID, RGB(255, 255, 255));
        case BLACK_PEN:
            return std::make_shared<Pen>(PS_SOLID, RGB(0, 0, 0));
        case NULL_PEN:
            return std::make_shared<Pen>(PS_NULL, 0);
        case 10 /* OEM_FIXED_FONT */:
        case 11 /* ANSI_FIXED_FONT */:
        case 16 /* SYSTEM_FIXED_FONT */:
            return StockFont("Liberation Mono", 16, FW_NORMAL);
        case 12 /* ANSI_VAR_FONT */:
            return StockFont("MS Sans Serif", -11, FW_NORMAL);
        case SYSTEM_FONT:
        case 14 /* DEVICE_DEFAULT_FONT */:
            return StockFont("System", 16, FW_BOLD);
        case DEFAULT_PALETTE:
            return std::make_shared<Palette>(
                std::vector<PALETTEENTRY>(kDefaultPalette, kDefaultPalette + 20));
        case DEFAULT_GUI_FONT:
            return StockFont("MS Shell Dlg", -11, FW_NORMAL);
        default:
            return nullptr;
    }
}

HGDIOBJ Register(std::shared_ptr<GdiObject> object) {
    // The stock flag is set before the object enters the table, so the stored object already
    // carries it.
    object->MarkStock();
    return Handles().Add(std::move(object));
}

}  // namespace

HGDIOBJ StockHandle(int index) {
    // The cache lives for the life of the process, and its handles are never removed.
    static std::array<HGDIOBJ, kStockCount> handles{};
    static std::array<bool, kStockCount> made{};
    if (index < 0 || index >= kStockCount)
        return nullptr;
    if (!made[size_t(index)]) {
        // The index is marked before MakeStock runs, so an index that yields no object is not
        // tried again and keeps returning null.
        made[size_t(index)] = true;
        if (std::shared_ptr<GdiObject> object = MakeStock(index))
            handles[size_t(index)] = Register(std::move(object));
    }
    return handles[size_t(index)];
}

HGDIOBJ DefaultBitmapHandle() {
    // Initialised once, on the first call; later calls return the same handle.
    static HGDIOBJ handle = Register(std::make_shared<Bitmap>(1, 1, 1));
    return handle;
}

Selection<Bitmap> DefaultBitmapSelection() {
    HGDIOBJ handle = DefaultBitmapHandle();
    // Pairs the handle with the shared object the table holds for it, so a DC holding this
    // Selection keeps the bitmap alive.
    return Selection<Bitmap>{handle, Handles().GetShared<Bitmap>(handle, ObjectKind::Bitmap)};
}

}  // namespace port::gdi
