#include "PullAudioSink.h"

#include "ClipMixer.h"

#include <cstring>

namespace port::mm {

PullAudioSink::PullAudioSink(const AudioFormat& format) : m_format(format) {}

bool PullAudioSink::Open(AudioFormat* obtained, std::string*) {
    *obtained = m_format;
    m_open = true;
    ++m_openCount;
    return true;
}

void PullAudioSink::Start(ClipMixer* mixer) {
    m_mixer = mixer;
}

void PullAudioSink::Close() {
    m_mixer = nullptr;
    m_open = false;
}

void PullAudioSink::Pause(bool paused) {
    m_paused = paused;
}

std::vector<uint8_t> PullAudioSink::Pull(int frames) {
    if (!m_open)
        return {};
    const size_t bytes = static_cast<size_t>(frames) * m_format.FrameBytes();
    if (!m_mixer || m_paused)
        return std::vector<uint8_t>(bytes, m_format.silence);
    // Starts from bytes that are neither silence nor likely sound, as a device's buffer
    // holds whatever was there: every byte must be written by the mixer.
    std::vector<uint8_t> samples(bytes, 0xA5);
    m_mixer->Render(samples.data(), static_cast<int>(samples.size()));
    return samples;
}

}  // namespace port::mm
