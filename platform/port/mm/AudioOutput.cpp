#include "AudioOutput.h"

#include "ByteOrder.h"
#include "ClipMixer.h"
#include "SdlAudioSink.h"
#include "WaveClip.h"
#include "kernel/ModuleResources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace port::mm {
namespace {

// How many bytes from `clip` on may be read. Inside a module resource, up to the
// resource's end; elsewhere the caller vouches for the length in the RIFF header, as
// callers of the system's own player do.
size_t ReadableBytes(const uint8_t* clip) {
    if (const ResourceData* resource = FindResourceContaining(clip))
        return static_cast<size_t>(resource->bytes + resource->size - clip);
    if (std::memcmp(clip, "RIFF", 4) != 0)
        return 4;
    return 8 + static_cast<size_t>(byte_order::LoadU32(clip + 4));
}

}  // namespace

AudioOutput& AudioOutput::Instance() {
    // Never destroyed: a window destroyed by a static object's destructor may still stop
    // the sound after the exit handler has closed the output.
    static AudioOutput* instance = [] {
        std::atexit(&AudioOutput::CloseAtExit);
        return new AudioOutput;
    }();
    return *instance;
}

// Runs before the destructors of the static objects made before the first sound, so
// the device's thread has ended before anything it could read is torn down.
void AudioOutput::CloseAtExit() {
    AudioOutput& output = Instance();
    output.CloseOutput();
    output.m_exited = true;
}

bool AudioOutput::Play(const uint8_t* riff, bool loop) {
    return Instance().PlayClip(riff, loop);
}

void AudioOutput::StopAll() {
    AudioOutput& output = Instance();
    if (output.m_mixer)
        output.m_mixer->Stop();
    output.UpdatePause();
}

void AudioOutput::UseSink(std::unique_ptr<AudioSink> sink) {
    AudioOutput& output = Instance();
    output.CloseOutput();
    output.m_sink = std::move(sink);
    output.m_openFailed = false;
}

void AudioOutput::Close() {
    Instance().CloseOutput();
}

void AudioOutput::Hold(bool held) {
    AudioOutput& output = Instance();
    output.m_held = held;
    output.UpdatePause();
}

void AudioOutput::PauseIfFinished() {
    AudioOutput& output = Instance();
    if (output.m_running)
        output.UpdatePause();
}

// Paused while held or while nothing plays; an output that is not open has nothing to pause
// and learns the state as it opens.
void AudioOutput::UpdatePause() {
    if (m_sink && m_mixer)
        m_sink->Pause(m_held || !m_mixer->IsPlaying());
}

// As with the system's player, a new request first silences what plays, so even a clip
// that is refused leaves the show quiet rather than still playing the previous one.
bool AudioOutput::PlayClip(const uint8_t* riff, bool loop) {
    std::string whyNot;
    auto clip = WaveClip::Parse(riff, ReadableBytes(riff), &whyNot);
    if (!clip) {
        StopAll();
        std::fprintf(stderr, "varno port: PlaySoundA: the clip is not played: %s\n", whyNot.c_str());
        return false;
    }
    if (!EnsureOpen())
        return true;
    if (!m_mixer->Start(*clip, loop, &whyNot)) {
        m_mixer->Stop();
        UpdatePause();
        std::fprintf(stderr, "varno port: PlaySoundA: cannot convert the clip: %s\n", whyNot.c_str());
        return false;
    }
    UpdatePause();
    // The output starts asking for samples only now, so the first clip is heard from its
    // first frame rather than after a buffer of silence.
    if (!m_running) {
        m_sink->Start(m_mixer.get());
        m_running = true;
    }
    return true;
}

bool AudioOutput::EnsureOpen() {
    if (m_mixer)
        return true;
    if (m_openFailed || m_exited)
        return false;
    if (!m_sink)
        m_sink = std::make_unique<SdlAudioSink>();
    AudioFormat format;
    std::string whyNot;
    if (!m_sink->Open(&format, &whyNot)) {
        std::fprintf(stderr, "varno port: PlaySoundA: no audio output (%s); the show runs silent\n",
                     whyNot.c_str());
        m_openFailed = true;
        return false;
    }
    m_mixer = std::make_unique<ClipMixer>(format);
    return true;
}

void AudioOutput::CloseOutput() {
    if (!m_mixer)
        return;
    m_mixer->Stop();
    m_sink->Close();
    m_mixer.reset();
    m_running = false;
}

}  // namespace port::mm
