// The recorder's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct RecorderOptions {
    int width = 640;
    int height = 480;
    std::optional<long> ticks;  // none: one whole cycle of the show, back to the spotlights
    long every = 1;             // a frame after every K-th tick; 0 writes none
    uint32_t startMs = 1000;
    unsigned seed = 1;
    bool sound = true;
    std::string outDir;
};

// Parses argv[1..]; on a bad argument returns nothing and sets `error`.
std::optional<RecorderOptions> ParseRecorderOptions(int argc, char** argv, std::string* error);

extern const char* const kRecorderUsage;
