// A device context: where drawing goes (a window's surface or a memory DC's bitmap), the
// clip that limits it, and the selected objects and attributes that shape it.
//
// Coordinates: callers speak device coordinates (client coordinates for a window DC, bitmap
// coordinates for a memory DC; there are no mapping modes). The target surface is reached
// through the origin offset, and the effective clip is kept in surface coordinates.
#pragma once

#include "Bitmap.h"
#include "Brush.h"
#include "Font.h"
#include "GdiObject.h"
#include "Palette.h"
#include "Pen.h"
#include "Region.h"
#include "Selection.h"
#include "WindowTarget.h"

#include <memory>
#include <optional>
#include <vector>

namespace port::gdi {

struct DcAttributes {
    Selection<Pen> pen;
    Selection<Brush> brush;
    Selection<Font> font;
    Selection<Palette> palette;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT position = {0, 0};
};

class DeviceContext : public GdiObject {
public:
    // A memory DC with the stock 1 x 1 monochrome bitmap selected.
    DeviceContext();
    DeviceContext(HWND window, const WindowTarget& target);
    ~DeviceContext() override;

    bool IsMemory() const { return m_memory; }
    HWND Window() const { return m_window; }

    DcAttributes& Attributes() { return m_attributes; }
    const Selection<Bitmap>& SelectedBitmap() const { return m_bitmap; }
    // Selects a bitmap into a memory DC; false when it is in another DC already.
    bool SelectBitmap(HGDIOBJ handle, std::shared_ptr<Bitmap> bitmap);

    // Where pixels go: null when the DC draws nowhere.
    Surface* Target() const;
    bool IsMonochrome() const { return IsMemory() && m_bitmap.object && m_bitmap.object->IsMonochrome(); }
    int OriginX() const { return m_originX; }
    int OriginY() const { return m_originY; }
    // The pixels drawing may touch, in surface coordinates.
    const pixman_region32_t* Clip();
    // The bounds a blit may read from this DC, in surface coordinates.
    pixman_box32_t Readable() const;

    // The application's clip region, in device coordinates; null removes it.
    void SetClip(const pixman_region32_t* deviceRegion);
    bool HasClip() const { return m_hasClip; }
    const pixman_region32_t* DeviceClip() const { return &m_clip; }

    // The pixel a COLORREF gives on this DC (palette indexes resolved, monochrome mapped).
    uint32_t DevicePixel(COLORREF color) const;
    // Records changed pixels (surface coordinates) for presentation. A tick draws dozens of
    // small overlapping things; they are gathered into a few boxes here and handed to the
    // surface in one go when the DC is released (or flushed), so the surface's damage stays
    // simple and cheap to extend.
    void AddDamage(const pixman_box32_t& box);
    void FlushDamage();

    int Save();
    bool Restore(int level);

private:
    struct SavedState {
        DcAttributes attributes;
        bool hasClip = false;
        std::unique_ptr<Region> clip;
    };
    void InvalidateClip() { m_clipValid = false; }
    void ComputeClip();

    bool m_memory = true;
    HWND m_window = nullptr;
    Surface* m_surface = nullptr;
    int m_originX = 0;
    int m_originY = 0;
    pixman_region32_t m_base;  // window DCs: visible part (and update region), surface coordinates
    Selection<Bitmap> m_bitmap;
    DcAttributes m_attributes;
    bool m_hasClip = false;
    pixman_region32_t m_clip;       // device coordinates
    pixman_region32_t m_effective;  // surface coordinates
    bool m_clipValid = false;
    std::vector<SavedState> m_saved;
    static constexpr int kPendingBoxes = 4;
    pixman_box32_t m_pending[kPendingBoxes] = {};
    int m_pendingCount = 0;
};

}  // namespace port::gdi
