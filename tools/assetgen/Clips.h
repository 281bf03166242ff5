// The eight sound clips: their formats, exact lengths, and the music in them.
#pragma once

#include <cstdint>
#include <vector>

#include "WaveFileWriter.h"

struct ClipAsset {
    int id;
    uint32_t sampleRate;
    uint32_t dataBytes;
    WaveFileWriter::Layout layout;
    bool looped;  // played in a loop somewhere in the show, so its end must run into its start
    std::vector<uint8_t> (*compose)(const ClipAsset& clip);
};

class Clips {
public:
    static const std::vector<ClipAsset>& All();
    static std::vector<uint8_t> Samples(const ClipAsset& clip) { return clip.compose(clip); }
};
