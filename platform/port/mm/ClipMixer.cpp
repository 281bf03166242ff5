#include "ClipMixer.h"

#include <algorithm>
#include <cstring>

namespace port::mm {
namespace {

// The clip goes to the converter in chunks of this many frames. The chunks are cut the
// same way whether the clip loops or not, so a loop's seam meets the converter exactly
// as the middle of the clip does.
constexpr size_t kChunkFrames = 512;
constexpr size_t kLargestClipFrameBytes = 4;

}  // namespace

ClipMixer::ClipMixer(const AudioFormat& output)
    : m_format(output), m_chunk(kChunkFrames * kLargestClipFrameBytes) {}

bool ClipMixer::Start(const WaveClip& clip, bool loop, std::string* whyNot) {
    const AudioFormat clipFormat{clip.SampleRate(), clip.Format(), clip.Channels()};
    auto stream = SampleStream::Create(clipFormat, m_format, whyNot);
    if (!stream)
        return false;
    auto voice = std::make_unique<Voice>(Voice{clip, loop, std::move(stream)});
    {
        std::lock_guard lock(m_mutex);
        std::swap(m_voice, voice);
    }
    // The clip that was cut off is freed here, outside the lock the output waits on.
    return true;
}

void ClipMixer::Stop() {
    std::unique_ptr<Voice> old;
    std::lock_guard lock(m_mutex);
    std::swap(m_voice, old);
}

bool ClipMixer::IsPlaying() const {
    std::lock_guard lock(m_mutex);
    return m_voice && !m_voice->finished;
}

void ClipMixer::Render(uint8_t* out, int bytes) {
    std::lock_guard lock(m_mutex);
    int filled = 0;
    if (m_voice && !m_voice->finished)
        filled = PullConverted(*m_voice, out, bytes);
    std::memset(out + filled, m_format.silence, static_cast<size_t>(bytes - filled));
}

// Takes converted frames from the voice's stream, feeding it clip chunks as it runs dry.
// When a single clip is used up, the stream is flushed so that its last frames come out
// too; once those are taken the voice is finished.
int ClipMixer::PullConverted(Voice& voice, uint8_t* out, int bytes) {
    int filled = 0;
    while (filled < bytes) {
        int got = voice.stream->Get(out + filled, bytes - filled);
        if (got < 0) {
            voice.finished = true;
            break;
        }
        filled += got;
        if (filled == bytes)
            break;
        if (FeedChunk(voice))
            continue;
        if (voice.flushed) {
            voice.finished = true;
            break;
        }
        voice.stream->Flush();
        voice.flushed = true;
    }
    return filled;
}

bool ClipMixer::FeedChunk(Voice& voice) {
    const WaveClip& clip = voice.clip;
    const size_t wanted = kChunkFrames * static_cast<size_t>(clip.FrameBytes());
    size_t gathered = 0;
    while (gathered < wanted) {
        if (voice.cursor == clip.SampleBytes()) {
            if (!voice.loop)
                break;
            voice.cursor = 0;
        }
        size_t take = std::min(wanted - gathered, clip.SampleBytes() - voice.cursor);
        std::memcpy(m_chunk.data() + gathered, clip.Samples() + voice.cursor, take);
        gathered += take;
        voice.cursor += take;
    }
    if (gathered == 0)
        return false;
    return voice.stream->Put(m_chunk.data(), static_cast<int>(gathered));
}

}  // namespace port::mm
