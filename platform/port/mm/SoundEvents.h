// Who wants to know what the program plays: the recorder logs every clip started and every
// stop, without an audio device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace port {

struct SoundRequest {
    const uint8_t* clip = nullptr;  // null: stop
    bool loop = false;
};

using SoundObserver = std::function<void(const SoundRequest&)>;
void SetSoundObserver(SoundObserver observer);

}  // namespace port
