// Our sample formats in SDL's numbering and back, so that only the files that call SDL
// see its audio types.
#pragma once

#include "AudioFormat.h"

#include <cstdint>
#include <optional>

namespace port::mm {

uint16_t ToSdlSampleFormat(SampleFormat format);
// Nothing for a format of SDL's that we have no name for.
std::optional<SampleFormat> FromSdlSampleFormat(uint16_t sdlFormat);

}  // namespace port::mm
