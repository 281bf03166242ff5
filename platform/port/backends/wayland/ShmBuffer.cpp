/*
 * Allocates one frame buffer in an anonymous memory file, maps it for the program's writes and
 * hands the same descriptor to the compositor as a pool holding a single XRGB8888 buffer. The
 * release listener routes the compositor's event to Released, which runs whatever handler
 * OnRelease set.
 */
#include "ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace port::wayland {
namespace {

void OnBufferRelease(void* data, wl_buffer*) {
    static_cast<ShmBuffer*>(data)->Released();
}

const wl_buffer_listener kBufferListener = {OnBufferRelease};

}  // namespace

std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, int width, int height) {
    std::unique_ptr<ShmBuffer> buffer(new ShmBuffer());
    buffer->m_width = width;
    buffer->m_height = height;
    // Four bytes a pixel and no row padding: 1920 wide gives a stride of 7680, and 1080 rows make
    // 8294400 bytes.
    buffer->m_stride = width * 4;
    buffer->m_size = size_t(buffer->m_stride) * size_t(height);
    const int fd = memfd_create("varno-frame", MFD_CLOEXEC);
    // Extending the file with ftruncate fills it with zeros, which is what leaves a new frame
    // black.
    if (fd < 0 || ftruncate(fd, off_t(buffer->m_size)) < 0) {
        std::fprintf(stderr, "varno: no shared memory for a %dx%d frame: %s\n", width, height,
                     std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return nullptr;
    }
    buffer->m_data = mmap(nullptr, buffer->m_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (buffer->m_data == MAP_FAILED) {
        std::fprintf(stderr, "varno: cannot map a %dx%d frame: %s\n", width, height, std::strerror(errno));
        buffer->m_data = nullptr;
        close(fd);
        return nullptr;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(buffer->m_size));
    buffer->m_buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, buffer->m_stride, WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps its own hold on the memory, so the pool and descriptor can go at once, and
    // the mapping outlives the close.
    wl_shm_pool_destroy(pool);
    close(fd);
    // The listener holds a raw pointer; the destructor destroys the wl_buffer before the memory,
    // so no release arrives afterwards.
    wl_buffer_add_listener(buffer->m_buffer, &kBufferListener, buffer.get());
    return buffer;
}

ShmBuffer::~ShmBuffer() {
    if (m_buffer)
        wl_buffer_destroy(m_buffer);
    if (m_data)
        munmap(m_data, m_size);
}

void ShmBuffer::Released() {
    if (m_released)
        m_released();
}

}  // namespace port::wayland
