#include "WaveFileWriter.h"

#include "ByteWriter.h"

std::vector<uint8_t> WaveFileWriter::Encode(const std::vector<uint8_t>& samples, uint32_t sampleRate,
                                            Layout layout) {
    const bool extended = layout == Layout::ExtendedWithFact;
    ByteWriter out;
    out.Tag("RIFF");
    const size_t lengthOffset = out.Size();
    out.U32(0);
    out.Tag("WAVE");

    out.Tag("fmt ");
    out.U32(extended ? 18 : 16);
    out.U16(1);  // PCM
    out.U16(1);  // mono
    out.U32(sampleRate);
    out.U32(sampleRate);  // bytes per second: one byte per sample
    out.U16(1);           // block alignment
    out.U16(8);           // bits per sample
    if (extended) {
        out.U16(0);  // no extra format bytes
        out.Tag("fact");
        out.U32(4);
        out.U32(static_cast<uint32_t>(samples.size()));
    }

    out.Tag("data");
    out.U32(static_cast<uint32_t>(samples.size()));
    out.Bytes(samples);
    if (samples.size() % 2 != 0) {
        out.U8(0);  // chunks are word aligned
    }
    out.PatchU32(lengthOffset, static_cast<uint32_t>(out.Size() - 8));
    return out.Data();
}
