// One buffer of x8r8g8b8 pixels in memory shared with the compositor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

struct wl_buffer;
struct wl_shm;

namespace port::wayland {

class ShmBuffer {
public:
    // Null, with one line on stderr, when the memory cannot be had. Cleared to black.
    static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    // Called when the compositor no longer reads the buffer.
    void OnRelease(std::function<void()> handler) { m_released = std::move(handler); }
    void Released();

    wl_buffer* Handle() const { return m_buffer; }
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(m_data) + y * m_stride);
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    ShmBuffer() = default;

    wl_buffer* m_buffer = nullptr;
    void* m_data = nullptr;
    size_t m_size = 0;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    std::function<void()> m_released;
};

}  // namespace port::wayland
