#include "SdlAudioSink.h"

#include "ClipMixer.h"
#include "SdlSampleFormat.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace port::mm {
namespace {

// Asked of the device; it may settle on another rate, format or channel count, and the
// mixer converts to whatever it chose. 512 frames keep a replaced or stopped clip from
// being heard for more than about 11 ms after the call.
constexpr int kPreferredRate = 48000;
constexpr SampleFormat kPreferredFormat = kS16Sys;
constexpr int kPreferredChannels = 2;
constexpr int kPreferredBufferFrames = 512;

// The sound libraries that SDL tries while it looks for a device write their own
// complaints to standard error (ALSA without a sound card prints eight lines). A missing
// device is worth one line of ours at most, so theirs are muted while the device opens;
// no other thread of the program writes there meanwhile.
int MuteStandardError() {
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0)
        dup2(null, STDERR_FILENO);
    if (null >= 0)
        close(null);
    return saved;
}

void RestoreStandardError(int saved) {
    if (saved < 0)
        return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}

}  // namespace

struct SdlAudioCallback {
    static void SDLCALL Fill(void* sink, Uint8* out, int bytes) {
        static_cast<SdlAudioSink*>(sink)->FillBuffer(out, bytes);
    }
};

SdlAudioSink::~SdlAudioSink() {
    Close();
}

bool SdlAudioSink::Open(AudioFormat* obtained, std::string* whyNot) {
    int savedStandardError = MuteStandardError();
    bool opened = OpenDevice(obtained, whyNot);
    RestoreStandardError(savedStandardError);
    return opened;
}

bool SdlAudioSink::OpenDevice(AudioFormat* obtained, std::string* whyNot) {
    // The audio subsystem starts SDL's events too, with signal handlers of its own unless told
    // not to; termination signals are ours (kernel/TerminationSignals.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *whyNot = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = ToSdlSampleFormat(kPreferredFormat);
    wanted.channels = kPreferredChannels;
    wanted.samples = kPreferredBufferFrames;
    wanted.callback = &SdlAudioCallback::Fill;
    wanted.userdata = this;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_device == 0) {
        *whyNot = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const auto format = FromSdlSampleFormat(have.format);
    if (!format) {
        *whyNot = "the device wants a sample format we cannot make";
        Close();
        return false;
    }
    m_silence = have.silence;
    *obtained = AudioFormat{have.freq, *format, have.channels, have.silence};
    return true;
}

void SdlAudioSink::Start(ClipMixer* mixer) {
    // The device is still paused, so its thread is not reading m_mixer yet.
    m_mixer = mixer;
    SDL_PauseAudioDevice(m_device, m_paused ? 1 : 0);
}

// A paused device runs no callback at all: nothing is mixed while nobody can hear it, or
// while nothing plays.
void SdlAudioSink::Pause(bool paused) {
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (m_device != 0 && m_mixer != nullptr)
        SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

bool SdlAudioSink::IsPaused() const {
    return m_device == 0 || SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_PLAYING;
}

void SdlAudioSink::Close() {
    if (m_device == 0)
        return;
    // If the window layer has already shut SDL down, the device went with it.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        // Returns only once the audio thread has ended: nothing calls FillBuffer after it.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_device = 0;
    m_mixer = nullptr;
}

void SdlAudioSink::FillBuffer(uint8_t* out, int bytes) {
    if (m_mixer)
        m_mixer->Render(out, bytes);
    else
        std::memset(out, m_silence, static_cast<size_t>(bytes));
}

}  // namespace port::mm
