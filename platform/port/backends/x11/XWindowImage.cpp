#include "XWindowImage.h"

#include "XErrorTrap.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace port::x11 {
namespace {

// Past this many rectangles one request for their bounding box is cheaper than many small ones.
constexpr int kMaxPutsPerFrame = 48;

}  // namespace

XWindowImage::XWindowImage(Display* display, Window window, int scale)
    : m_display(display), m_window(window), m_scale(scale) {}

std::unique_ptr<XWindowImage> XWindowImage::Create(Display* display, Window window, int width, int height,
                                                   int scale) {
    XWindowAttributes attributes;
    if (width <= 0 || height <= 0 || !XGetWindowAttributes(display, window, &attributes))
        return nullptr;
    std::unique_ptr<XWindowImage> image(new XWindowImage(display, window, scale));
    if (!image->AllocateImage(attributes, width, height))
        return nullptr;
    image->m_gc = XCreateGC(display, window, 0, nullptr);
    return image;
}

XWindowImage::~XWindowImage() {
    m_surface.reset();
    if (m_shm.shmaddr) {
        XShmDetach(m_display, &m_shm);
        XSync(m_display, False);
        shmdt(m_shm.shmaddr);
        m_image->data = nullptr;
    }
    if (m_image)
        XDestroyImage(m_image);
    if (m_gc)
        XFreeGC(m_display, m_gc);
}

// The image is `scale` times the logical size: the window's physical pixels.
bool XWindowImage::AllocateImage(const XWindowAttributes& attributes, int width, int height) {
    const int physicalWidth = width * m_scale;
    const int physicalHeight = height * m_scale;
    if (!AttachSharedMemory(attributes.visual, attributes.depth, physicalWidth, physicalHeight)) {
        m_image = XCreateImage(m_display, attributes.visual, attributes.depth, ZPixmap, 0, nullptr,
                               physicalWidth, physicalHeight, 32, 0);
        if (m_image == nullptr)
            return false;
        m_image->data =
            static_cast<char*>(std::calloc(size_t(m_image->bytes_per_line), size_t(physicalHeight)));
    }
    const bool hostByteOrder =
        (m_image->byte_order == LSBFirst) == (std::endian::native == std::endian::little);
    const auto format = XPixelFormat::Of(m_image->bits_per_pixel, m_image->red_mask, m_image->green_mask,
                                         m_image->blue_mask, hostByteOrder);
    if (!format) {
        std::fprintf(stderr, "varno: the window's %d-bit visual is not one the saver can draw on\n",
                     attributes.depth);
        return false;
    }
    m_format = *format;
    // A 32-bit visual reads the spare byte as opacity, so only a 24-bit one may take our
    // pixels as they are.
    m_direct = m_scale == 1 && attributes.depth == 24 && m_format.IsXrgb32();
    if (m_direct)
        m_surface = std::make_unique<Surface>(reinterpret_cast<uint32_t*>(m_image->data), width, height,
                                              m_image->bytes_per_line);
    else
        m_surface = std::make_unique<Surface>(width, height);
    return true;
}

// Shared memory works only for a client on the server's machine; anything else falls back.
bool XWindowImage::AttachSharedMemory(Visual* visual, int depth, int width, int height) {
    if (!XShmQueryExtension(m_display) || std::getenv("VARNO_NO_SHM"))
        return false;
    XImage* image = XShmCreateImage(m_display, visual, depth, ZPixmap, nullptr, &m_shm, width, height);
    if (image == nullptr)
        return false;
    m_shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
    if (m_shm.shmid < 0) {
        XDestroyImage(image);
        return false;
    }
    m_shm.shmaddr = image->data = static_cast<char*>(shmat(m_shm.shmid, nullptr, 0));
    m_shm.readOnly = False;
    XErrorTrap trap(m_display);
    const bool attached =
        m_shm.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(m_display, &m_shm) && !trap.Caught();
    // Marked for removal now: the segment goes when both sides have let go, however we end.
    shmctl(m_shm.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (m_shm.shmaddr != reinterpret_cast<char*>(-1))
            shmdt(m_shm.shmaddr);
        image->data = nullptr;
        XDestroyImage(image);
        m_shm = XShmSegmentInfo{};
        return false;
    }
    std::memset(image->data, 0, size_t(image->bytes_per_line) * size_t(height));
    m_image = image;
    return true;
}

void XWindowImage::Present(bool everything) {
    pixman_region32_t damage;
    pixman_region32_init(&damage);
    m_surface->TakeDamage(&damage);
    if (everything)
        pixman_region32_union_rect(&damage, &damage, 0, 0, m_surface->Width(), m_surface->Height());
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&damage, &count);
    if (count > kMaxPutsPerFrame) {
        boxes = pixman_region32_extents(&damage);
        count = 1;
    }
    // Scaled or converted pixels are written into the image here.
    if (count > 0 && !m_direct)
        FinishReading();
    for (int i = 0; i < count; ++i) {
        if (!m_direct && m_format.IsXrgb32())
            CopyScaled(boxes[i]);
        else if (!m_direct)
            CopyConverted(boxes[i]);
        Put(boxes[i].x1 * m_scale, boxes[i].y1 * m_scale, (boxes[i].x2 - boxes[i].x1) * m_scale,
            (boxes[i].y2 - boxes[i].y1) * m_scale, i == count - 1);
    }
    pixman_region32_fini(&damage);
    if (count > 0)
        XFlush(m_display);
}

bool XWindowImage::Reading() const {
    return m_putSent && static_cast<long>(LastKnownRequestProcessed(m_display) - m_lastPut) < 0;
}

void XWindowImage::FinishReading() {
    if (!m_putSent)
        return;
    // Whatever the server has sent meanwhile is taken in without waiting; its answer is
    // usually among it.
    if (Reading())
        XEventsQueued(m_display, QueuedAfterReading);
    if (Reading())
        XSync(m_display, False);
    m_putSent = false;
}

bool XWindowImage::IsCompletion(Display* display, const XEvent& event) {
    return XShmGetEventBase(display) + ShmCompletion == event.type;
}

// Every logical pixel becomes a scale×scale block of opaque physical pixels.
void XWindowImage::CopyScaled(const pixman_box32_t& box) {
    const int s = m_scale;
    for (int y = box.y1; y < box.y2; ++y) {
        const uint32_t* source = m_surface->Row(y);
        for (int dy = 0; dy < s; ++dy) {
            auto* target =
                reinterpret_cast<uint32_t*>(m_image->data + size_t(y * s + dy) * m_image->bytes_per_line);
            for (int x = box.x1; x < box.x2; ++x) {
                const uint32_t pixel = source[x] | 0xFF000000u;
                for (int dx = 0; dx < s; ++dx)
                    target[x * s + dx] = pixel;
            }
        }
    }
}

// The same for a screen whose pixels are not ours: each one packed into the screen's.
void XWindowImage::CopyConverted(const pixman_box32_t& box) {
    const int s = m_scale;
    for (int y = box.y1; y < box.y2; ++y) {
        const uint32_t* source = m_surface->Row(y);
        for (int dy = 0; dy < s; ++dy) {
            char* row = m_image->data + size_t(y * s + dy) * m_image->bytes_per_line;
            for (int x = box.x1; x < box.x2; ++x) {
                const uint32_t pixel = m_format.Pack(source[x]);
                for (int dx = 0; dx < s; ++dx) {
                    if (m_format.BitsPerPixel() == 16)
                        reinterpret_cast<uint16_t*>(row)[x * s + dx] = static_cast<uint16_t>(pixel);
                    else
                        reinterpret_cast<uint32_t*>(row)[x * s + dx] = pixel;
                }
            }
        }
    }
}

// Only the last request of a presentation asks for its completion: the server handles a
// connection's requests in order, so its answer covers the others too.
void XWindowImage::Put(int x, int y, int width, int height, bool last) {
    if (m_shm.shmaddr == nullptr) {
        XPutImage(m_display, m_window, m_gc, m_image, x, y, x, y, unsigned(width), unsigned(height));
        return;
    }
    if (last) {
        m_lastPut = NextRequest(m_display);
        m_putSent = true;
    }
    XShmPutImage(m_display, m_window, m_gc, m_image, x, y, x, y, unsigned(width), unsigned(height),
                 last ? True : False);
}

}  // namespace port::x11
