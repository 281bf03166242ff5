#include "WaveClip.h"

#include "ByteReader.h"

namespace port::mm {
namespace {

constexpr uint16_t kFormatPcm = 1;
// Outside this range an audio stream's resampler either refuses the rate or needs
// buffers out of all proportion to an 8-bit clip.
constexpr uint32_t kLowestRate = 1000;
constexpr uint32_t kHighestRate = 192000;
constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;

bool Reject(std::string* whyNot, std::string reason) {
    if (whyNot)
        *whyNot = std::move(reason);
    return false;
}

struct ChunkView {
    const uint8_t* body = nullptr;
    uint32_t size = 0;
};

struct PcmFields {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

struct WaveChunks {
    ChunkView format;
    ChunkView data;
};

// Walks the chunks that follow "WAVE" and keeps the first "fmt " and "data"; every other
// chunk ("fact", lists) is skipped. A chunk must fit in what is left of the file; the pad
// byte after an odd-sized chunk may be missing at the very end, as writers often leave it.
bool FindChunks(ByteReader body, WaveChunks& chunks, std::string* whyNot) {
    while (body.Remaining() >= kChunkHeaderBytes) {
        const size_t header = body.Offset();
        body.Skip(4);  // the tag
        uint32_t chunkSize = body.U32();
        const uint8_t* chunk = body.Take(chunkSize);
        if (chunk == nullptr)
            return Reject(whyNot, "a chunk runs past the end of the file");
        ChunkView view{chunk, chunkSize};
        if (body.TagAt(header, "fmt ") && chunks.format.body == nullptr)
            chunks.format = view;
        else if (body.TagAt(header, "data") && chunks.data.body == nullptr)
            chunks.data = view;
        if (chunkSize % 2 != 0 && body.Remaining() > 0)
            body.Skip(1);
    }
    if (chunks.format.body == nullptr)
        return Reject(whyNot, "no \"fmt \" chunk");
    if (chunks.data.body == nullptr)
        return Reject(whyNot, "no \"data\" chunk");
    return true;
}

// The RIFF header: the body that its length announces, which must lie inside the clip.
bool ReadRiffBody(ByteReader riff, ByteReader& body, std::string* whyNot) {
    if (!riff.TagAt(0, "RIFF"))
        return Reject(whyNot, "not a RIFF file");
    if (riff.Size() < kRiffHeaderBytes)
        return Reject(whyNot, "shorter than a RIFF header");
    if (!riff.TagAt(8, "WAVE"))
        return Reject(whyNot, "not a WAVE file");
    riff.Skip(4);
    uint32_t riffSize = riff.U32();
    if (riffSize < 4 || riffSize > riff.Size() - 8)
        return Reject(whyNot, "the RIFF length (" + std::to_string(riffSize) + ") does not fit the " +
                                  std::to_string(riff.Size()) + " bytes of the clip");
    body = riff.Slice(kRiffHeaderBytes, riffSize - 4);
    return true;
}

// The fields of the "fmt " chunk that decide whether and how the clip plays; empty when
// the chunk is too short to hold them.
std::optional<PcmFields> ReadFormat(const ChunkView& format) {
    ByteReader fmt(format.body, format.size);
    PcmFields fields;
    fields.formatTag = fmt.U16();
    fields.channels = fmt.U16();
    fields.rate = fmt.U32();
    fmt.Skip(4);  // bytes per second
    fields.blockAlign = fmt.U16();
    fields.bits = fmt.U16();
    if (!fmt.ok())
        return std::nullopt;
    return fields;
}

// What keeps the clip from playing, or empty when it can play: only plain PCM that an
// audio stream converts, with at least one whole frame of samples.
std::string FormatProblem(const std::optional<PcmFields>& format, const ChunkView& data) {
    if (!format)
        return "the \"fmt \" chunk is too short";
    if (format->formatTag != kFormatPcm)
        return "format tag " + std::to_string(format->formatTag) + " is not PCM";
    if (format->channels < 1 || format->channels > 2)
        return std::to_string(format->channels) + " channels (1 or 2 are played)";
    if (format->bits != 8 && format->bits != 16)
        return std::to_string(format->bits) + " bits per sample (8 or 16 are played)";
    if (format->rate < kLowestRate || format->rate > kHighestRate)
        return "sample rate " + std::to_string(format->rate) + " Hz";
    if (format->blockAlign != format->channels * format->bits / 8)
        return "block alignment " + std::to_string(format->blockAlign) + " does not match the format";
    if (data.size < format->blockAlign)
        return "no samples";
    return {};
}

}  // namespace

std::optional<WaveClip> WaveClip::Parse(const uint8_t* riff, size_t available, std::string* whyNot) {
    ByteReader body;
    WaveChunks chunks;
    if (riff == nullptr || !ReadRiffBody(ByteReader(riff, available), body, whyNot) ||
        !FindChunks(body, chunks, whyNot))
        return std::nullopt;
    std::optional<PcmFields> format = ReadFormat(chunks.format);
    std::string problem = FormatProblem(format, chunks.data);
    if (!problem.empty()) {
        Reject(whyNot, problem);
        return std::nullopt;
    }

    WaveClip clip;
    clip.m_channels = format->channels;
    clip.m_sampleRate = static_cast<int>(format->rate);
    clip.m_bitsPerSample = format->bits;
    clip.m_samples = chunks.data.body;
    clip.m_sampleBytes = chunks.data.size - chunks.data.size % clip.FrameBytes();
    return clip;
}

}  // namespace port::mm
