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

    // The server reads a shared image when it gets to our request, not when we send it, so
    // nothing may change the pixels before it has. The last request of each presentation
    // asks for a completion event: the server's word that it has read them, which arrives
    // with the events while the program sleeps until its next tick. Xlib notes the request
    // that any event or reply answers, so "read" is a comparison of request numbers.
    //
    // True when a presentation may still be being read.
    bool Reading() const;
    // Waits, if need be, until the server has read the image: called before anything may
    // draw into it. Only a presentation not yet answered costs a round trip.
    void FinishReading();
    // True when `event` is the completion of a presentation (of any image: each carries
    // its own request number, so there is nothing more to note).
    static bool IsCompletion(Display* display, const XEvent& event);

private:
    XWindowImage(Display* display, Window window, int scale);
    bool AllocateImage(const XWindowAttributes& attributes, int width, int height);
    bool AttachSharedMemory(Visual* visual, int depth, int width, int height);
    void CopyScaled(const pixman_box32_t& box);
    void CopyConverted(const pixman_box32_t& box);
    void Put(int x, int y, int width, int height, bool last);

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
    unsigned long m_lastPut = 0;  // the request number of the last shared-memory put
    bool m_putSent = false;
};

}  // namespace port::x11
