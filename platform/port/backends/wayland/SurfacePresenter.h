// Shows a window's pixels on its Wayland surface.
//
// The program draws into a Surface of logical pixels; the presenter copies what changed
// into one of two shared-memory buffers of physical pixels (each logical pixel a
// scale×scale block), names only those rectangles in buffer damage, and commits. It draws
// a new frame only when the compositor asks for one (a frame callback), so a surface that
// nobody sees costs nothing; what changes meanwhile waits, merged, for the next frame.
#pragma once

#include "BufferSlots.h"
#include "ShmBuffer.h"
#include "backends/Surface.h"

#include <pixman.h>

#include <array>
#include <functional>
#include <memory>

struct wl_callback;
struct wl_shm;
struct wl_surface;

namespace port::wayland {

class SurfacePresenter {
public:
    static constexpr int kBuffers = 2;

    SurfacePresenter(wl_shm* shm, wl_surface* surface, Surface* pixels);
    ~SurfacePresenter();
    SurfacePresenter(const SurfacePresenter&) = delete;
    SurfacePresenter& operator=(const SurfacePresenter&) = delete;

    // How the window's pixels become the buffer's: each a `block`×`block` square, in a
    // buffer the compositor reads at `bufferScale`, of the given size (0: the pixels' size
    // times `block`).
    struct Geometry {
        int block = 1;
        int bufferScale = 1;
        int bufferWidth = 0;
        int bufferHeight = 0;
        bool operator==(const Geometry&) const = default;
    };

    // The compositor has acknowledged the surface's role: frames may go out, the first one
    // whole, in this geometry.
    void Configured(const Geometry& geometry);
    // The window's pixels were replaced (a new size); the next frame shows them whole.
    void Rebind(Surface* pixels);
    // Takes what changed on the pixels and shows it at the next frame.
    void Present();
    // Asks the compositor for a frame with nothing new in it, to learn whether it still
    // shows the surface (it answers only if it does); nothing while a frame is asked for.
    void Probe();
    // Hears of each frame asked of the compositor (true) and of its answer (false).
    void OnFrameRequest(std::function<void(bool waiting)> hook) { m_onFrame = std::move(hook); }

    // Called from the compositor's events.
    void FrameDone();
    void BufferReleased(int slot);

private:
    void RepaintAll();
    bool EnsureBuffers();
    void Submit();
    void CopyScaled(ShmBuffer& buffer, const pixman_region32_t* region);
    void RequestFrame();

    wl_shm* m_shm;
    wl_surface* m_surface;
    Surface* m_pixels;
    Geometry m_geometry;
    bool m_configured = false;
    // The buffer scale last sent for the surface (0: none yet).
    int m_sentScale = 0;
    wl_callback* m_frame = nullptr;
    std::function<void(bool waiting)> m_onFrame;
    // What changed since the last frame, in logical pixels: the next frame's damage.
    pixman_region32_t m_pending;
    std::array<std::unique_ptr<ShmBuffer>, kBuffers> m_buffers;
    std::unique_ptr<BufferSlots> m_slots;
};

}  // namespace port::wayland
