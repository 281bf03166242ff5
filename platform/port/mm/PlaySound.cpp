// PlaySoundA for clips held in memory. What plays is told to the sound observer (the
// recorder's log); the audio itself goes to the audio output.
#include "AudioOutput.h"
#include "SoundEvents.h"
#include "Win32Api.h"

#include <cstdio>

namespace port {
namespace {
SoundObserver& Observer() {
    static SoundObserver observer;
    return observer;
}
}  // namespace

void SetSoundObserver(SoundObserver observer) {
    Observer() = std::move(observer);
}

}  // namespace port

extern "C" {

BOOL WINAPI PlaySoundA(LPCSTR sound, HMODULE, DWORD flags) {
    if (sound == nullptr) {
        if (port::Observer())
            port::Observer()({nullptr, false});
        port::mm::AudioOutput::StopAll();
        return TRUE;
    }
    if (!(flags & SND_MEMORY) || !(flags & SND_ASYNC)) {
        std::fprintf(stderr,
                     "varno port: PlaySoundA: only asynchronous clips in memory are supported "
                     "(flags 0x%x)\n",
                     flags);
        return FALSE;
    }
    bool loop = (flags & SND_LOOP) != 0;
    auto clip = reinterpret_cast<const uint8_t*>(sound);
    if (port::Observer())
        port::Observer()({clip, loop});
    return port::mm::AudioOutput::Play(clip, loop) ? TRUE : FALSE;
}

}  // extern "C"
