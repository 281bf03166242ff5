// WAVE clips: the parser, and for a clip it accepts, the mixer converting it to the usual
// device formats, once and looped, and PlaySoundA on it as a module resource.
#include "ClipResources.h"
#include "FuzzSupport.h"
#include "Win32Api.h"
#include "mm/AudioOutput.h"
#include "mm/ClipMixer.h"
#include "mm/PullAudioSink.h"
#include "mm/WaveClip.h"

#include <vector>

namespace {

using port::mm::AudioFormat;

void Mix(const port::mm::WaveClip& clip, const AudioFormat& format, bool loop) {
    port::mm::ClipMixer mixer(format);
    if (!mixer.Start(clip, loop))
        return;
    std::vector<uint8_t> out(size_t(format.FrameBytes()) * 777);
    for (int piece = 0; piece < 6; ++piece)
        mixer.Render(out.data(), static_cast<int>(out.size()));
    mixer.Stop();
    mixer.Render(out.data(), static_cast<int>(out.size()));
}

void PlayAsResource(const uint8_t* data, size_t size) {
    ClipResources resources({std::vector<uint8_t>(data, data + size)});
    auto sink = std::make_unique<port::mm::PullAudioSink>(AudioFormat{22050, port::mm::kS16Sys, 2, 0});
    port::mm::PullAudioSink& pull = *sink;
    port::mm::AudioOutput::UseSink(std::move(sink));
    LPCSTR clip = reinterpret_cast<LPCSTR>(resources.Clip(0));
    PlaySoundA(clip, nullptr, SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_LOOP);
    pull.Pull(1000);
    PlaySoundA(clip, nullptr, SND_ASYNC | SND_NODEFAULT | SND_MEMORY);
    pull.Pull(1000);
    PlaySoundA(nullptr, nullptr, 0);
    port::mm::AudioOutput::UseSink(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartOnce();
    // A copy of exactly the input's size, so that any read past the clip is a read past
    // the allocation.
    std::vector<uint8_t> bytes(data, data + size);
    auto clip = port::mm::WaveClip::Parse(bytes.data(), bytes.size());
    if (clip) {
        if (clip->SampleBytes() == 0 || clip->Samples() < bytes.data() ||
            clip->Samples() + clip->SampleBytes() > bytes.data() + bytes.size())
            fuzz::Broken("the samples lie outside the clip");
        Mix(*clip, AudioFormat{48000, port::mm::kF32Sys, 2, 0}, false);
        Mix(*clip, AudioFormat{clip->SampleRate(), clip->Format(), clip->Channels(), 0x80}, true);
        Mix(*clip, AudioFormat{8000, port::mm::SampleFormat::U8, 1, 0x80}, true);
    }
    PlayAsResource(data, size);
    return 0;
}
