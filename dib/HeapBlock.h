// Memory from malloc, owned until released: the image's buffers are plain C blocks (the
// header block goes to the system as is), and a load builds its new ones in these so that
// a failure anywhere, an exception included, frees them.
#pragma once

#include <cstdlib>
#include <memory>

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

template <class T>
using HeapBlock = std::unique_ptr<T, FreeDeleter>;

// Zero-filled, or null when the memory is not there.
template <class T>
HeapBlock<T> AllocateZeroed(size_t nBytes) {
    return HeapBlock<T>(static_cast<T*>(std::calloc(nBytes != 0 ? nBytes : 1, 1)));
}
