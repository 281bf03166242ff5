#include "SilentAudioSink.h"

namespace port::mm {

bool SilentAudioSink::Open(AudioFormat* obtained, std::string*) {
    *obtained = AudioFormat{};
    return true;
}

// Nothing is ever pulled, so the mixer's clips never advance; the program cannot tell.
void SilentAudioSink::Start(ClipMixer*) {}

void SilentAudioSink::Close() {}

void SilentAudioSink::Pause(bool) {}

}  // namespace port::mm
