// Reading clips from memory: the layouts the catalogue uses and other well-formed files
// play; malformed ones are refused for the right reason without reading a byte past the
// buffer (each case sits in a heap block of exactly its size, so AddressSanitizer sees
// any stray read).
#include "ByteReader.h"
#include "WaveBuilder.h"
#include "mm/WaveClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using byte_order::PatchU16;
using byte_order::PatchU32;
using port::mm::WaveClip;

namespace {

// Offsets in a clip made by WaveBuilder::Mono8.
constexpr size_t kRiffLength = 4;
// The form type "WAVE" follows the 4-byte "RIFF" tag and its 4-byte length.
constexpr size_t kFormatType = 8;
constexpr size_t kFormatLength = 16;
constexpr size_t kFormatTag = 20;
constexpr size_t kChannels = 22;
constexpr size_t kRate = 24;
// The "fmt " body starts at 20: tag at 20, channels at 22, rate at 24, byte rate at 28, block
// alignment at 32, bits at 34.
constexpr size_t kBlockAlign = 32;
constexpr size_t kBits = 34;
// The 16-byte "fmt " body ends at 36, where the "data" tag starts, so its length sits at 40 and
// its samples at 44.
constexpr size_t kDataLength = 40;
constexpr size_t kSamples = 44;

// Copies the bytes into a heap block of exactly their size, so any read past the last byte falls
// outside the allocation. An empty input still gives a block of zero bytes.
class ExactBuffer {
public:
    // m_size is declared before m_bytes, so it is set first and the allocation can use it;
    // swapping the two fields would allocate from an uninitialised size.
    explicit ExactBuffer(const std::vector<uint8_t>& bytes)
        : m_size(bytes.size()), m_bytes(new uint8_t[m_size]) {
        std::copy(bytes.begin(), bytes.end(), m_bytes.get());
    }
    const uint8_t* Data() const { return m_bytes.get(); }
    size_t Size() const { return m_size; }

private:
    size_t m_size;
    std::unique_ptr<uint8_t[]> m_bytes;
};

// i * 7 + 1 wraps to a byte, so neighbouring samples always differ and a wrong samples offset
// shows up as wrong bytes.
std::vector<uint8_t> Ramp(size_t count) {
    std::vector<uint8_t> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = static_cast<uint8_t>(i * 7 + 1);
    return samples;
}

struct AcceptedCase {
    const char* name;
    std::vector<uint8_t> file;
    int channels;
    int bits;
    int rate;
    size_t samplesOffset;
    size_t sampleBytes;
};

std::vector<AcceptedCase> AcceptedCases() {
    PcmFormat stereo16{1, 2, 22050, 16};
    PcmFormat mono16{1, 1, 8000, 16};
    PcmFormat catalogue{1, 1, 11025, 8};
    // The expected offsets follow from the layouts. The 18-byte format with "fact" gives 12 + (8 +
    // 18) + (8 + 4) + 8 = 58. A 3-byte "LIST" padded to 4 gives 12 + 24 + 12 + 8 = 56. Data first
    // gives 12 + 8 = 20. Nine bytes of 16-bit mono keep 8, which is four whole 2-byte frames.
    return {
        {"plain 16-byte format", WaveBuilder::Mono8(11127, Ramp(100)), 1, 8, 11127, 44, 100},
        {"18-byte format and fact", WaveBuilder().ExtendedFormat(catalogue, 99).Data(Ramp(99)).Build(), 1, 8,
         11025, 58, 99},
        {"16-bit stereo", WaveBuilder().Format(stereo16).Data(Ramp(40)).Build(), 2, 16, 22050, 44, 40},
        {"odd data without its pad byte at the end",
         WaveBuilder().Format(catalogue).Data(Ramp(7), false).Build(), 1, 8, 11025, 44, 7},
        {"odd chunk with its pad byte before the data",
         WaveBuilder().Format(catalogue).Chunk("LIST", Ramp(3)).Data(Ramp(10)).Build(), 1, 8, 11025, 56, 10},
        {"data before format", WaveBuilder().Data(Ramp(10)).Format(catalogue).Build(), 1, 8, 11025, 20, 10},
        {"16-bit data cut to whole frames", WaveBuilder().Format(mono16).Data(Ramp(9)).Build(), 1, 16, 8000,
         44, 8},
    };
}

TEST(WaveClip, ReadsWellFormedLayouts) {
    for (const AcceptedCase& c : AcceptedCases()) {
        SCOPED_TRACE(c.name);
        ExactBuffer buffer(c.file);
        std::string whyNot;
        auto clip = WaveClip::Parse(buffer.Data(), buffer.Size(), &whyNot);
        ASSERT_TRUE(clip.has_value()) << whyNot;
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->BitsPerSample(), c.bits);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        // Samples must point into the caller's buffer at the data chunk's body, not at a copy, so
        // the address itself is compared.
        EXPECT_EQ(clip->Samples(), buffer.Data() + c.samplesOffset);
        EXPECT_EQ(clip->SampleBytes(), c.sampleBytes);
    }
}

TEST(WaveClip, TrailingBytesAfterTheRiffFileAreIgnored) {
    std::vector<uint8_t> file = WaveBuilder::Mono8(11025, Ramp(10));
    // The appended "data" header lies beyond the RIFF length and claims 65535 bytes. It is only
    // harmless if parsing stops where the RIFF length ends, which the sample count of 10 confirms.
    file.insert(file.end(), {'d', 'a', 't', 'a', 0xFF, 0xFF, 0, 0});
    ExactBuffer buffer(file);
    auto clip = WaveClip::Parse(buffer.Data(), buffer.Size());
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->SampleBytes(), 10u);
}

struct RejectedCase {
    const char* name;
    std::function<std::vector<uint8_t>()> make;
    // Only a substring of the reason is required, so the wording around it may change.
    const char* reason;  // a part of the reason given
};

// Every patched case starts from the same well-formed 64-sample clip and changes one field, so
// that field alone explains the refusal.
std::vector<uint8_t> Patched(std::function<void(std::vector<uint8_t>&)> patch) {
    std::vector<uint8_t> file = WaveBuilder::Mono8(11025, Ramp(64));
    patch(file);
    return file;
}

// Builds a well-formed layout around a format that may itself be invalid.
std::vector<uint8_t> Format(PcmFormat format) {
    return WaveBuilder().Format(format).Data(Ramp(64)).Build();
}

std::vector<RejectedCase> RejectedCases() {
    using V = std::vector<uint8_t>&;
    return {
        {"no bytes", [] { return std::vector<uint8_t>{}; }, "not a RIFF"},
        {"cut inside the header",
         [] { return std::vector<uint8_t>{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}; },
         "shorter than a RIFF header"},
        {"not RIFF", [] { return Patched([](V f) { f[3] = 'X'; }); }, "not a RIFF"},
        {"not WAVE", [] { return Patched([](V f) { f[kFormatType + 3] = 'X'; }); }, "not a WAVE"},
        {"RIFF length one byte past the end",
         [] {
             // The clip is 108 bytes with a RIFF length of 100, so 101 claims one byte past the
             // buffer.
             return Patched(
                 [](V f) { PatchU32(f, kRiffLength, ByteReader(f).U32At(kRiffLength).value() + 1); });
         },
         "RIFF length"},
        {"RIFF length of 4 GiB", [] { return Patched([](V f) { PatchU32(f, kRiffLength, 0xFFFFFFFF); }); },
         "RIFF length"},
        {"RIFF length shorter than the form type",
         [] { return Patched([](V f) { PatchU32(f, kRiffLength, 3); }); }, "RIFF length"},
        {"file cut inside the samples", [] { return Patched([](V f) { f.pop_back(); }); }, "RIFF length"},
        {"data chunk one byte past the end",
         [] {
             // The RIFF length still matches the file; only the data chunk's 65 bytes overrun it
             // by one.
             return Patched(
                 [](V f) { PatchU32(f, kDataLength, ByteReader(f).U32At(kDataLength).value() + 1); });
         },
         "runs past"},
        {"data chunk of 4 GiB", [] { return Patched([](V f) { PatchU32(f, kDataLength, 0xFFFFFFFF); }); },
         "runs past"},
        {"format chunk past the end",
         [] { return Patched([](V f) { PatchU32(f, kFormatLength, 0xFFFFFFF0); }); }, "runs past"},
        {"no format chunk", [] { return WaveBuilder().Data(Ramp(8)).Build(); }, "no \"fmt \""},
        {"no data chunk", [] { return WaveBuilder().Format({}).Build(); }, "no \"data\""},
        {"format chunk too short",
         [] { return WaveBuilder().Chunk("fmt ", std::vector<uint8_t>(14, 1)).Data(Ramp(8)).Build(); },
         "too short"},
        {"compressed format", [] { return Patched([](V f) { PatchU16(f, kFormatTag, 2); }); }, "not PCM"},
        {"extensible format", [] { return Patched([](V f) { PatchU16(f, kFormatTag, 0xFFFE); }); },
         "not PCM"},
        {"no channels", [] { return Patched([](V f) { PatchU16(f, kChannels, 0); }); }, "channels"},
        {"three channels",
         [] {
             // Block alignment is derived as 3, so it agrees with the frame and only the channel
             // count is wrong.
             return Format({1, 3, 11025, 8});
         },
         "channels"},
        {"12 bits",
         [] {
             // An explicit block alignment of 2 is given because the derived one would be 12 / 8 =
             // 1. With 2, only the bit depth is wrong.
             return Format({1, 1, 11025, 12, 2});
         },
         "bits per sample"},
        {"24 bits",
         [] {
             // The derived block alignment of 3 matches 24-bit mono, so the refusal can only come
             // from the bit depth.
             return Format({1, 1, 11025, 24});
         },
         "bits per sample"},
        {"zero bits", [] { return Patched([](V f) { PatchU16(f, kBits, 0); }); }, "bits per sample"},
        {"zero rate", [] { return Patched([](V f) { PatchU32(f, kRate, 0); }); }, "sample rate"},
        {"rate of 4 GHz", [] { return Patched([](V f) { PatchU32(f, kRate, 0xFFFFFFFF); }); }, "sample rate"},
        {"block alignment that is not the frame size",
         [] { return Patched([](V f) { PatchU16(f, kBlockAlign, 2); }); }, "block alignment"},
        {"no samples", [] { return WaveBuilder().Format({}).Data({}).Build(); }, "no samples"},
        {"16-bit data shorter than a frame",
         [] {
             // One byte is less than one 2-byte frame, so nothing is left once the data is cut to
             // whole frames.
             return WaveBuilder().Format({1, 1, 8000, 16}).Data({7}).Build();
         },
         "no samples"},
    };
}

TEST(WaveClip, RefusesMalformedClipsWithoutReadingPastThem) {
    for (const RejectedCase& c : RejectedCases()) {
        SCOPED_TRACE(c.name);
        // make builds each case afresh, so every case gets its own exactly-sized buffer.
        ExactBuffer buffer(c.make());
        std::string whyNot;
        EXPECT_FALSE(WaveClip::Parse(buffer.Data(), buffer.Size(), &whyNot).has_value());
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << "reason given: " << whyNot;
    }
}

TEST(WaveClip, RefusesANullClip) {
    // A null pointer is refused even with a nonzero size, so no byte is read from it.
    EXPECT_FALSE(WaveClip::Parse(nullptr, 100).has_value());
}

}  // namespace
