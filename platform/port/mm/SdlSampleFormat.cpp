/*
 * Maps SampleFormat to SDL's numbering and back through a single table, so the two directions
 * cannot disagree. ToSdlSampleFormat searches by our value. FromSdlSampleFormat searches by SDL's
 * value and gives nothing for a format the table lacks, such as one a device settles on that has
 * no name here.
 */
#include "SdlSampleFormat.h"

#include <SDL_audio.h>

#include <utility>

namespace port::mm {
namespace {

// Ten pairs, searched linearly in both directions.
constexpr std::pair<SampleFormat, SDL_AudioFormat> kFormats[] = {
    {SampleFormat::U8, AUDIO_U8},         {SampleFormat::S8, AUDIO_S8},
    {SampleFormat::U16LSB, AUDIO_U16LSB}, {SampleFormat::U16MSB, AUDIO_U16MSB},
    {SampleFormat::S16LSB, AUDIO_S16LSB}, {SampleFormat::S16MSB, AUDIO_S16MSB},
    {SampleFormat::S32LSB, AUDIO_S32LSB}, {SampleFormat::S32MSB, AUDIO_S32MSB},
    {SampleFormat::F32LSB, AUDIO_F32LSB}, {SampleFormat::F32MSB, AUDIO_F32MSB},
};

}  // namespace

uint16_t ToSdlSampleFormat(SampleFormat format) {
    for (const auto& [ours, sdl] : kFormats)
        if (ours == format)
            return sdl;
    return AUDIO_S16SYS;  // unreachable: every enumerator is in the table
}

std::optional<SampleFormat> FromSdlSampleFormat(uint16_t sdlFormat) {
    for (const auto& [ours, sdl] : kFormats)
        if (sdl == sdlFormat)
            return ours;
    return std::nullopt;
}

}  // namespace port::mm
