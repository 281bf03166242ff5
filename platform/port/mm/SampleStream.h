// Converts a clip's samples to the output's rate, format and channels as they are fed in.
// Frames come out in the order they went in; Flush lets the last ones through.
#pragma once

#include "AudioFormat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace port::mm {

class SampleStream {
public:
    // Null, with the reason, when no conversion between the two formats can be made.
    static std::unique_ptr<SampleStream> Create(const AudioFormat& from, const AudioFormat& to,
                                                std::string* whyNot);
    ~SampleStream();
    SampleStream(const SampleStream&) = delete;
    SampleStream& operator=(const SampleStream&) = delete;

    bool Put(const uint8_t* bytes, int count);
    // Converted bytes taken into `out`, at most `count`; negative on failure.
    int Get(uint8_t* out, int count);
    void Flush();

private:
    struct Converter;
    explicit SampleStream(Converter* converter) : m_converter(converter) {}

    Converter* m_converter;
};

}  // namespace port::mm
