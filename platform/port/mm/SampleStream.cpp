/*
 * Wraps an SDL audio stream in a private Converter so that callers can convert clip samples
 * without seeing any SDL type. Create builds the stream from two AudioFormats, and the
 * SampleStream then owns it. Put feeds in raw bytes and Get drains the converted ones. Flush
 * releases whatever the resampler still holds back.
 */
#include "SampleStream.h"

#include "SdlSampleFormat.h"

#include <SDL_audio.h>
#include <SDL_error.h>

namespace port::mm {

// SDL's stream, under a name of ours so that the header needs no SDL type.
struct SampleStream::Converter {
    SDL_AudioStream* stream;
};

std::unique_ptr<SampleStream> SampleStream::Create(const AudioFormat& from, const AudioFormat& to,
                                                   std::string* whyNot) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(ToSdlSampleFormat(from.sampleFormat), static_cast<Uint8>(from.channels), from.rate,
                           ToSdlSampleFormat(to.sampleFormat), static_cast<Uint8>(to.channels), to.rate);
    // SDL returns null when it cannot convert between the two formats, and its error text becomes
    // the reason.
    if (stream == nullptr) {
        if (whyNot)
            *whyNot = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SampleStream>(new SampleStream(new Converter{stream}));
}

// The SDL stream is freed before the Converter that holds its pointer.
SampleStream::~SampleStream() {
    SDL_FreeAudioStream(m_converter->stream);
    delete m_converter;
}

bool SampleStream::Put(const uint8_t* bytes, int count) {
    return SDL_AudioStreamPut(m_converter->stream, bytes, count) == 0;
}

int SampleStream::Get(uint8_t* out, int count) {
    return SDL_AudioStreamGet(m_converter->stream, out, count);
}

void SampleStream::Flush() {
    SDL_AudioStreamFlush(m_converter->stream);
}

}  // namespace port::mm
