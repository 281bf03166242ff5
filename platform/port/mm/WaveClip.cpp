#include "WaveClip.h"

#include <cstring>

namespace port::mm {
namespace {

constexpr uint16_t kFormatPcm = 1;
// Outside this range an audio stream's resampler either refuses the rate or needs
// buffers out of all proportion to an 8-bit clip.
constexpr uint32_t kLowestRate = 1000;
constexpr uint32_t kHighestRate = 192000;
constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr uint32_t kPcmFormatBytes = 16;

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
bool TagIs(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

bool Reject(std::string* whyNot, std::string reason) {
    if (whyNot)
        *whyNot = std::move(reason);
    return false;
}

struct ChunkView {
    const uint8_t* body = nullptr;
    uint32_t size = 0;
};

struct WaveChunks {
    ChunkView format;
    ChunkView data;
};

// Walks the chunks that follow "WAVE" and keeps the first "fmt " and "data"; every other
// chunk ("fact", lists) is skipped. A chunk must fit in what is left of the file; the pad
// byte after an odd-sized chunk may be missing at the very end, as writers often leave it.
bool FindChunks(const uint8_t* p, size_t size, WaveChunks& chunks, std::string* whyNot) {
    size_t offset = 0;
    while (size - offset >= kChunkHeaderBytes) {
        const uint8_t* header = p + offset;
        uint32_t chunkSize = ReadU32(header + 4);
        if (chunkSize > size - offset - kChunkHeaderBytes)
            return Reject(whyNot, "a chunk runs past the end of the file");
        ChunkView view{header + kChunkHeaderBytes, chunkSize};
        if (TagIs(header, "fmt ") && chunks.format.body == nullptr)
            chunks.format = view;
        else if (TagIs(header, "data") && chunks.data.body == nullptr)
            chunks.data = view;
        offset += kChunkHeaderBytes + chunkSize;
        if (chunkSize % 2 != 0 && offset < size)
            ++offset;
    }
    if (chunks.format.body == nullptr)
        return Reject(whyNot, "no \"fmt \" chunk");
    if (chunks.data.body == nullptr)
        return Reject(whyNot, "no \"data\" chunk");
    return true;
}

// The RIFF header: the body that its length announces, which must lie inside `available`.
bool ReadRiffBody(const uint8_t* riff, size_t available, ChunkView& body, std::string* whyNot) {
    if (available < 4 || !TagIs(riff, "RIFF"))
        return Reject(whyNot, "not a RIFF file");
    if (available < kRiffHeaderBytes)
        return Reject(whyNot, "shorter than a RIFF header");
    if (!TagIs(riff + 8, "WAVE"))
        return Reject(whyNot, "not a WAVE file");
    uint32_t riffSize = ReadU32(riff + 4);
    if (riffSize < 4 || riffSize > available - 8)
        return Reject(whyNot, "the RIFF length (" + std::to_string(riffSize) + ") does not fit the " +
                                  std::to_string(available) + " bytes of the clip");
    body = {riff + kRiffHeaderBytes, riffSize - 4};
    return true;
}

// What keeps the clip from playing, or empty when it can play: only plain PCM that an
// audio stream converts, with at least one whole frame of samples.
std::string FormatProblem(const WaveChunks& chunks) {
    if (chunks.format.size < kPcmFormatBytes)
        return "the \"fmt \" chunk is too short";
    const uint8_t* fmt = chunks.format.body;
    uint16_t formatTag = ReadU16(fmt);
    uint16_t channels = ReadU16(fmt + 2);
    uint32_t rate = ReadU32(fmt + 4);
    uint16_t blockAlign = ReadU16(fmt + 12);
    uint16_t bits = ReadU16(fmt + 14);
    if (formatTag != kFormatPcm)
        return "format tag " + std::to_string(formatTag) + " is not PCM";
    if (channels < 1 || channels > 2)
        return std::to_string(channels) + " channels (1 or 2 are played)";
    if (bits != 8 && bits != 16)
        return std::to_string(bits) + " bits per sample (8 or 16 are played)";
    if (rate < kLowestRate || rate > kHighestRate)
        return "sample rate " + std::to_string(rate) + " Hz";
    if (blockAlign != channels * bits / 8)
        return "block alignment " + std::to_string(blockAlign) + " does not match the format";
    if (chunks.data.size < blockAlign)
        return "no samples";
    return {};
}

}  // namespace

std::optional<WaveClip> WaveClip::Parse(const uint8_t* riff, size_t available, std::string* whyNot) {
    ChunkView body;
    WaveChunks chunks;
    if (riff == nullptr || !ReadRiffBody(riff, available, body, whyNot) ||
        !FindChunks(body.body, body.size, chunks, whyNot))
        return std::nullopt;
    std::string problem = FormatProblem(chunks);
    if (!problem.empty()) {
        Reject(whyNot, problem);
        return std::nullopt;
    }

    const uint8_t* fmt = chunks.format.body;
    WaveClip clip;
    clip.m_channels = ReadU16(fmt + 2);
    clip.m_sampleRate = static_cast<int>(ReadU32(fmt + 4));
    clip.m_bitsPerSample = ReadU16(fmt + 14);
    clip.m_samples = chunks.data.body;
    clip.m_sampleBytes = chunks.data.size - chunks.data.size % clip.FrameBytes();
    return clip;
}

}  // namespace port::mm
