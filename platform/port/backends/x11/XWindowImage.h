// The pixels of one X window, kept in an image in the client and shown damage-only.
//
// The program draws into a Surface of the window's logical size. Where the X server shares
// memory with us (MIT-SHM) the image lives in a shared segment and only the damaged
// rectangles are sent, as requests that name the segment; otherwise they go as plain image
// transfers. At scale 1 on an ordinary 24-bit screen the Surface is the image itself, so a
// frame costs no copy; at scale s every damaged pixel becomes an s×s block, and on a 16- or
// 30-bit screen it is converted to the screen's pixels on the way.
#pragma once

#include "backends/Surface.h"
#include "backends/x11/XPixelFormat.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <memory>

namespace port::x11 {

class XWindowImage {
public:
    // Null, with one line on stderr, when the window's visual is one we cannot fill.
    static std::unique_ptr<XWindowImage> Create(Display* display, Window window, int width, int height,
                                                int scale);
    ~XWindowImage();
    XWindowImage(const XWindowImage&) = delete;
    XWindowImage& operator=(const XWindowImage&) = delete;

    Surface* Pixels() const { return m_surface.get(); }
    int Scale() const { return m_scale; }
    bool SharesMemory() const { return m_shm.shmaddr != nullptr; }

    // Sends what the surface's damage covers (all of it when `everything`) to the window.
    void Present(bool everything);

private:
    XWindowImage(Display* display, Window window, int scale);
    bool AllocateImage(const XWindowAttributes& attributes, int width, int height);
    bool AttachSharedMemory(Visual* visual, int depth, int width, int height);
    void CopyScaled(const pixman_box32_t& box);
    void CopyConverted(const pixman_box32_t& box);
    void Put(int x, int y, int width, int height);

    Display* m_display;
    Window m_window;
    int m_scale;
    GC m_gc = nullptr;
    XImage* m_image = nullptr;
    XShmSegmentInfo m_shm{};
    // The logical surface; it shares the image's memory when no scaling or conversion is needed.
    std::unique_ptr<Surface> m_surface;
    bool m_direct = false;
    XPixelFormat m_format;
};

}  // namespace port::x11
