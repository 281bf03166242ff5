/*
 * Holds the state of one device context: a memory DC draws onto its selected bitmap, a window DC
 * onto a window surface offset by an origin. The drawable area is a base region, or the bitmap's
 * full extent, cut by any clip the caller set. It is recomputed only after InvalidateClip. Drawing
 * reports changed boxes through AddDamage, which merges them into a bounded set that FlushDamage
 * hands to the surface. Save and Restore keep a stack of attribute and clip snapshots.
 */
#include "DeviceContext.h"

#include "PixelColor.h"
#include "StockObjects.h"

#include <algorithm>

namespace port::gdi {

namespace {
void SelectDefaults(DcAttributes& attributes) {
    attributes.pen = StockSelection<Pen>(BLACK_PEN, ObjectKind::Pen);
    attributes.brush = StockSelection<Brush>(WHITE_BRUSH, ObjectKind::Brush);
    attributes.font = StockSelection<Font>(SYSTEM_FONT, ObjectKind::Font);
    attributes.palette = StockSelection<Palette>(DEFAULT_PALETTE, ObjectKind::Palette);
}
}  // namespace

// A memory DC starts with an empty base region, the stock default objects and the default bitmap.
DeviceContext::DeviceContext() : GdiObject(ObjectKind::DeviceContext) {
    pixman_region32_init(&m_base);
    pixman_region32_init(&m_clip);
    pixman_region32_init(&m_effective);
    SelectDefaults(m_attributes);
    m_bitmap = DefaultBitmapSelection();
}

DeviceContext::DeviceContext(HWND window, const WindowTarget& target)
    : GdiObject(ObjectKind::DeviceContext),
      m_memory(false),
      m_window(window),
      m_surface(target.surface),
      m_originX(target.originX),
      m_originY(target.originY) {
    pixman_region32_init(&m_clip);
    pixman_region32_init(&m_effective);
    const RECT& visible = target.visible;
    // The base is the visible rectangle, cut to the surface's bounds and then to the update region
    // when one is given. An empty or surfaceless target leaves it empty.
    if (m_surface && visible.right > visible.left && visible.bottom > visible.top)
        pixman_region32_init_rect(&m_base, visible.left, visible.top, unsigned(visible.right - visible.left),
                                  unsigned(visible.bottom - visible.top));
    else
        pixman_region32_init(&m_base);
    if (m_surface)
        pixman_region32_intersect_rect(&m_base, &m_base, 0, 0, unsigned(m_surface->Width()),
                                       unsigned(m_surface->Height()));
    if (target.update)
        pixman_region32_intersect(&m_base, &m_base, const_cast<pixman_region32_t*>(target.update));
    SelectDefaults(m_attributes);
}

DeviceContext::~DeviceContext() {
    // The back-link is cleared only if it still points here, so another DC's selection is
    // untouched.
    if (m_bitmap.object && m_bitmap.object->SelectedInto() == this)
        m_bitmap.object->SetSelectedInto(nullptr);
    pixman_region32_fini(&m_base);
    pixman_region32_fini(&m_clip);
    pixman_region32_fini(&m_effective);
}

bool DeviceContext::SelectBitmap(HGDIOBJ handle, std::shared_ptr<Bitmap> bitmap) {
    // A stock bitmap may sit in any number of DCs and never records its owner. A non-stock bitmap
    // owned by a different DC is refused and nothing changes.
    if (bitmap->SelectedInto() && bitmap->SelectedInto() != this && !bitmap->IsStock())
        return false;
    if (m_bitmap.object && m_bitmap.object->SelectedInto() == this)
        m_bitmap.object->SetSelectedInto(nullptr);
    if (!bitmap->IsStock())
        bitmap->SetSelectedInto(this);
    m_bitmap = Selection<Bitmap>{handle, std::move(bitmap)};
    // The clip depends on the bitmap's size, so it is marked for recomputing.
    InvalidateClip();
    return true;
}

Surface* DeviceContext::Target() const {
    if (!IsMemory())
        return m_surface;
    return m_bitmap.object ? &m_bitmap.object->Pixels() : nullptr;
}

pixman_box32_t DeviceContext::Readable() const {
    if (IsMemory()) {
        Surface* surface = Target();
        return surface ? pixman_box32_t{0, 0, surface->Width(), surface->Height()}
                       : pixman_box32_t{0, 0, 0, 0};
    }
    if (!pixman_region32_not_empty(const_cast<pixman_region32_t*>(&m_base)))
        return pixman_box32_t{0, 0, 0, 0};
    // For window DCs this is the bounding box of the base region, so it can include pixels outside
    // an irregular visible area.
    return *pixman_region32_extents(const_cast<pixman_region32_t*>(&m_base));
}

const pixman_region32_t* DeviceContext::Clip() {
    if (!m_clipValid)
        ComputeClip();
    return &m_effective;
}

void DeviceContext::ComputeClip() {
    if (IsMemory()) {
        Surface* surface = Target();
        pixman_region32_fini(&m_effective);
        if (surface)
            pixman_region32_init_rect(&m_effective, 0, 0, unsigned(surface->Width()),
                                      unsigned(surface->Height()));
        else
            pixman_region32_init(&m_effective);
    } else {
        pixman_region32_copy(&m_effective, &m_base);
    }
    if (m_hasClip) {
        pixman_region32_t shifted;
        pixman_region32_init(&shifted);
        pixman_region32_copy(&shifted, &m_clip);
        // The caller's clip is moved by the DC's origin into surface coordinates before it is
        // intersected.
        pixman_region32_translate(&shifted, m_originX, m_originY);
        pixman_region32_intersect(&m_effective, &m_effective, &shifted);
        pixman_region32_fini(&shifted);
    }
    m_clipValid = true;
}

void DeviceContext::SetClip(const pixman_region32_t* deviceRegion) {
    m_hasClip = deviceRegion != nullptr;
    if (deviceRegion)
        pixman_region32_copy(&m_clip, const_cast<pixman_region32_t*>(deviceRegion));
    else
        pixman_region32_clear(&m_clip);
    InvalidateClip();
}

uint32_t DeviceContext::DevicePixel(COLORREF color) const {
    uint32_t pixel = PixelFromColorRef(color);
    const Palette* palette = m_attributes.palette.object.get();
    // A colour whose top byte is 0x01 picks a palette entry, with the index clamped to the last
    // entry. Example: index 300 in a 256-entry palette uses entry 255.
    if ((color >> 24) == 0x01 && palette && palette->Count() > 0) {
        const PALETTEENTRY& entry = palette->Entry(std::min<UINT>(color & 0xFFFF, palette->Count() - 1));
        pixel = PixelFromRgb(entry.peRed, entry.peGreen, entry.peBlue);
    }
    return IsMonochrome() ? MonochromePixel(pixel) : pixel;
}

namespace {

pixman_box32_t Union(const pixman_box32_t& a, const pixman_box32_t& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

long long Area(const pixman_box32_t& box) {
    return (long long)(box.x2 - box.x1) * (box.y2 - box.y1);
}

bool Touches(const pixman_box32_t& a, const pixman_box32_t& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

}  // namespace

void DeviceContext::AddDamage(const pixman_box32_t& box) {
    // Bitmaps are never presented; only window surfaces keep damage.
    if (IsMemory() || !m_surface || box.x2 <= box.x1 || box.y2 <= box.y1)
        return;
    // The newest box is checked first; a box it already contains adds nothing.
    const pixman_box32_t& last = m_pending[m_pendingCount ? m_pendingCount - 1 : 0];
    if (m_pendingCount && box.x1 >= last.x1 && box.y1 >= last.y1 && box.x2 <= last.x2 && box.y2 <= last.y2)
        return;
    pixman_box32_t merged = box;
    // Absorb every pending box the new one touches, then keep the result.
    for (int i = 0; i < m_pendingCount;) {
        if (Touches(m_pending[i], merged)) {
            merged = Union(merged, m_pending[i]);
            m_pending[i] = m_pending[--m_pendingCount];
            // Scanning restarts from 0 because the grown box may now touch boxes already passed.
            i = 0;
        } else {
            ++i;
        }
    }
    // When the set is full, the new box joins the one whose area grows least. Example: joining
    // 10×10 at (0,0) with 10×10 at (10,0) grows it by 100.
    if (m_pendingCount == kPendingBoxes) {
        // Full: join the new box with the one it grows least.
        int best = 0;
        long long bestGrowth = -1;
        for (int i = 0; i < m_pendingCount; ++i) {
            long long growth = Area(Union(m_pending[i], merged)) - Area(m_pending[i]);
            if (bestGrowth < 0 || growth < bestGrowth) {
                best = i;
                bestGrowth = growth;
            }
        }
        merged = Union(merged, m_pending[best]);
        // Removing the partner keeps the count below kPendingBoxes, so the append below stays in
        // bounds.
        m_pending[best] = m_pending[--m_pendingCount];
    }
    m_pending[m_pendingCount++] = merged;
}

void DeviceContext::FlushDamage() {
    for (int i = 0; i < m_pendingCount; ++i)
        m_surface->AddDamage(m_pending[i].x1, m_pending[i].y1, m_pending[i].x2 - m_pending[i].x1,
                             m_pending[i].y2 - m_pending[i].y1);
    // AddDamage only keeps boxes for window DCs with a surface, so any pending box has a surface
    // to go to.
    m_pendingCount = 0;
}

int DeviceContext::Save() {
    SavedState state;
    state.attributes = m_attributes;
    state.hasClip = m_hasClip;
    if (m_hasClip) {
        state.clip = std::make_unique<Region>();
        state.clip->Assign(&m_clip);
    }
    m_saved.push_back(std::move(state));
    // Returns the new stack depth, so the first save is level 1.
    return int(m_saved.size());
}

// A positive level names a saved state, a negative one counts back from the newest.
bool DeviceContext::Restore(int level) {
    int count = int(m_saved.size());
    // Example: with 3 saves, -1 picks level 3 and -3 picks level 1. Restoring pops the chosen
    // state along with every newer one.
    int target = level < 0 ? count + level + 1 : level;
    if (target < 1 || target > count)
        return false;
    SavedState& state = m_saved[size_t(target - 1)];
    m_attributes = state.attributes;
    SetClip(state.hasClip ? state.clip->Pixels() : nullptr);
    m_saved.resize(size_t(target - 1));
    return true;
}

}  // namespace port::gdi
