#include "SurfacePresenter.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace port::wayland {
namespace {

void OnFrameDone(void* data, wl_callback*, uint32_t) {
    static_cast<SurfacePresenter*>(data)->FrameDone();
}

const wl_callback_listener kFrameListener = {OnFrameDone};

}  // namespace

SurfacePresenter::SurfacePresenter(wl_shm* shm, wl_surface* surface, Surface* pixels)
    : m_shm(shm), m_surface(surface), m_pixels(pixels) {
    pixman_region32_init(&m_pending);
}

SurfacePresenter::~SurfacePresenter() {
    if (m_frame)
        wl_callback_destroy(m_frame);
    pixman_region32_fini(&m_pending);
}

void SurfacePresenter::Configured(const Geometry& geometry) {
    if (!m_configured || !(geometry == m_geometry)) {
        m_geometry = geometry;
        m_configured = true;
        m_slots.reset();
        RepaintAll();
    }
    Submit();
}

void SurfacePresenter::Rebind(Surface* pixels) {
    m_pixels = pixels;
    RepaintAll();
    Submit();
}

void SurfacePresenter::RepaintAll() {
    if (m_pixels == nullptr)
        return;
    pixman_region32_union_rect(&m_pending, &m_pending, 0, 0, unsigned(m_pixels->Width()),
                               unsigned(m_pixels->Height()));
    if (m_slots)
        m_slots->DamageAll(m_pixels->Width(), m_pixels->Height());
}

void SurfacePresenter::Present() {
    if (m_pixels == nullptr || !m_pixels->HasDamage())
        return;
    pixman_region32_t damage;
    pixman_region32_init(&damage);
    m_pixels->TakeDamage(&damage);
    pixman_region32_intersect_rect(&damage, &damage, 0, 0, unsigned(m_pixels->Width()),
                                   unsigned(m_pixels->Height()));
    pixman_region32_union(&m_pending, &m_pending, &damage);
    if (m_slots)
        m_slots->Damage(&damage);
    pixman_region32_fini(&damage);
    Submit();
}

void SurfacePresenter::FrameDone() {
    wl_callback_destroy(m_frame);
    m_frame = nullptr;
    if (m_onFrame)
        m_onFrame(false);
    Submit();
}

void SurfacePresenter::BufferReleased(int slot) {
    if (m_slots)
        m_slots->Release(slot);
    Submit();
}

// Both buffers are the window's size in physical pixels; a new size or scale replaces them.
bool SurfacePresenter::EnsureBuffers() {
    const int width =
        m_geometry.bufferWidth > 0 ? m_geometry.bufferWidth : m_pixels->Width() * m_geometry.block;
    const int height =
        m_geometry.bufferHeight > 0 ? m_geometry.bufferHeight : m_pixels->Height() * m_geometry.block;
    if (m_slots && m_buffers[0] && m_buffers[0]->Width() == width && m_buffers[0]->Height() == height)
        return true;
    for (int i = 0; i < kBuffers; ++i) {
        m_buffers[i] = ShmBuffer::Create(m_shm, width, height);
        if (m_buffers[i] == nullptr)
            return false;
        m_buffers[i]->OnRelease([this, i] { BufferReleased(i); });
    }
    m_slots = std::make_unique<BufferSlots>(kBuffers);
    m_slots->DamageAll(m_pixels->Width(), m_pixels->Height());
    return true;
}

void SurfacePresenter::Submit() {
    if (!m_configured || m_frame != nullptr || m_pixels == nullptr || !pixman_region32_not_empty(&m_pending))
        return;
    if (!EnsureBuffers())
        return;
    const int slot = m_slots->Acquire();
    if (slot < 0)
        return;  // both are still on screen; the first one released sends this frame
    ShmBuffer& buffer = *m_buffers[slot];
    CopyScaled(buffer, m_slots->Stale(slot));
    m_slots->Refreshed(slot);

    wl_surface_attach(m_surface, buffer.Handle(), 0, 0);
    // The scale is surface state that lasts until changed; sent with every frame it would
    // be one more state change for the compositor to apply on each commit.
    if (m_sentScale != m_geometry.bufferScale) {
        wl_surface_set_buffer_scale(m_surface, m_geometry.bufferScale);
        m_sentScale = m_geometry.bufferScale;
    }
    const int s = m_geometry.block;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&m_pending, &count);
    for (int i = 0; i < count; ++i)
        wl_surface_damage_buffer(m_surface, boxes[i].x1 * s, boxes[i].y1 * s, (boxes[i].x2 - boxes[i].x1) * s,
                                 (boxes[i].y2 - boxes[i].y1) * s);
    pixman_region32_clear(&m_pending);
    RequestFrame();
}

void SurfacePresenter::Probe() {
    if (m_configured && m_frame == nullptr)
        RequestFrame();
}

void SurfacePresenter::RequestFrame() {
    m_frame = wl_surface_frame(m_surface);
    wl_callback_add_listener(m_frame, &kFrameListener, this);
    wl_surface_commit(m_surface);
    if (m_onFrame)
        m_onFrame(true);
}

// Every logical pixel becomes a block×block square of physical pixels; what of the buffer
// the blocks do not reach (a size that is no multiple of the block) stays black. This copy
// is most of what the program spends on a frame: rows go whole, and a block's further rows
// repeat its first.
void SurfacePresenter::CopyScaled(ShmBuffer& buffer, const pixman_region32_t* region) {
    const int s = m_geometry.block;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(region), &count);
    for (int i = 0; i < count; ++i) {
        const pixman_box32_t& box = boxes[i];
        const int x2 = std::min<int>(box.x2, buffer.Width() / s);
        const int y2 = std::min<int>(box.y2, buffer.Height() / s);
        if (x2 <= box.x1)
            continue;
        const size_t rowBytes = size_t(x2 - box.x1) * s * sizeof(uint32_t);
        for (int y = box.y1; y < y2; ++y) {
            const uint32_t* source = m_pixels->Row(y) + box.x1;
            uint32_t* first = buffer.Row(y * s) + box.x1 * s;
            if (s == 1) {
                std::memcpy(first, source, rowBytes);
                continue;
            }
            for (int x = 0; x < x2 - box.x1; ++x)
                std::fill_n(first + x * s, s, source[x]);
            for (int dy = 1; dy < s; ++dy)
                std::memcpy(buffer.Row(y * s + dy) + box.x1 * s, first, rowBytes);
        }
    }
}

}  // namespace port::wayland
