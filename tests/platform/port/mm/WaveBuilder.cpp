/*
 * Builds WAVE files in memory. Format, ExtendedFormat, Data and Chunk each append tagged chunks to
 * m_chunks in call order, and Build wraps what has accumulated in a RIFF header. Nothing checks
 * order or consistency, so a test can write a malformed file on purpose.
 */
#include "WaveBuilder.h"

std::vector<uint8_t> WaveBuilder::FormatBody(const PcmFormat& format, bool extended) {
    // A negative blockAlign means it is derived, e.g. 2 channels of 16 bits give 4. Any other
    // value is written as given, even when it contradicts the frame size.
    uint16_t blockAlign = format.blockAlign >= 0 ? static_cast<uint16_t>(format.blockAlign)
                                                 : static_cast<uint16_t>(format.channels * format.bits / 8);
    ByteWriter body;
    body.U16(format.formatTag);
    body.U16(format.channels);
    body.U32(format.rate);
    // The byte rate is the rate times the block alignment, e.g. 22050 * 4 = 88200 for 16-bit
    // stereo.
    body.U32(format.rate * blockAlign);
    body.U16(blockAlign);
    body.U16(format.bits);
    if (extended)
        body.U16(0);
    return body.Data();
}

WaveBuilder& WaveBuilder::Format(const PcmFormat& format) {
    return Chunk("fmt ", FormatBody(format, false));
}

WaveBuilder& WaveBuilder::ExtendedFormat(const PcmFormat& format, uint32_t sampleCount) {
    Chunk("fmt ", FormatBody(format, true));
    ByteWriter fact;
    fact.U32(sampleCount);
    return Chunk("fact", fact.Data());
}

WaveBuilder& WaveBuilder::Chunk(const std::string& tag, const std::vector<uint8_t>& body, bool pad) {
    m_chunks.Tag(tag);
    m_chunks.U32(static_cast<uint32_t>(body.size()));
    m_chunks.Bytes(body);
    // The size field keeps the unpadded length. With pad false, an odd chunk at the end of the
    // file has no pad byte.
    if (pad && body.size() % 2 != 0)
        m_chunks.U8(0);
    return *this;
}

std::vector<uint8_t> WaveBuilder::Build() const {
    ByteWriter file;
    file.Tag("RIFF");
    // The RIFF length counts the 4-byte "WAVE" form type and all chunks, but not the 8-byte "RIFF"
    // tag and length; 64 samples give 4 + 24 + 8 + 64 = 100.
    file.U32(static_cast<uint32_t>(4 + m_chunks.Size()));
    file.Tag("WAVE");
    file.Bytes(m_chunks.Data());
    return file.Data();
}

std::vector<uint8_t> WaveBuilder::Mono8(uint32_t rate, const std::vector<uint8_t>& samples) {
    PcmFormat format;
    format.rate = rate;
    return WaveBuilder().Format(format).Data(samples).Build();
}
