// The audio output behind PlaySoundA: plays one RIFF/WAVE clip at a time from memory.
//
// The sound device is opened by the first clip played, so a silent show never opens one,
// and closed when the process exits (or by Close). Without a device the program runs
// silent and unchanged, after one line on standard error.
#pragma once

#include "AudioSink.h"

#include <cstdint>
#include <memory>

namespace port::mm {

class ClipMixer;

class AudioOutput {
public:
    // Starts the clip, replacing whatever plays. False when the clip is malformed or not
    // plain PCM (nothing plays then). Without an audio device: true, nothing heard.
    static bool Play(const uint8_t* riff, bool loop);
    static void StopAll();

    // Makes `sink` the output that the next clip opens, closing the one open now; null
    // goes back to the sound device. Tests drain a PullAudioSink to hear what plays.
    static void UseSink(std::unique_ptr<AudioSink> sink);
    // Stops the sound and closes the output; the next clip opens it again.
    static void Close();
    // While nobody can see the program, the clip in progress holds where it is, and goes on
    // from there when released.
    static void Hold(bool held);
    // Pauses the output once the clip has run out, so that a device asks for nothing while
    // nothing plays; the next clip resumes it. The device's own thread, which sees the clip
    // end, may not pause it: the program's thread calls this as it fetches its messages.
    static void PauseIfFinished();

private:
    AudioOutput() = default;
    static AudioOutput& Instance();
    static void CloseAtExit();

    bool PlayClip(const uint8_t* riff, bool loop);
    bool EnsureOpen();
    void CloseOutput();
    void UpdatePause();

    std::unique_ptr<ClipMixer> m_mixer;  // exists while the sink is open
    std::unique_ptr<AudioSink> m_sink;
    bool m_running = false;  // the sink asks the mixer for samples
    bool m_openFailed = false;
    bool m_exited = false;
    bool m_held = false;
};

}  // namespace port::mm
