/*
 * Turns the recorder's arguments into RecorderOptions. Each flag takes the next argument as its
 * value, and the first bare argument is the output folder. Anything else, a bad value or a missing
 * folder ends parsing with an error message. Numbers go through a strict decimal parser with a
 * lower bound, and a size is two such numbers joined by 'x'.
 */
#include "RecorderOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char* const kRecorderUsage =
    "usage: varno-record [--size WxH] [--ticks N] [--every K] [--start-ms T] [--seed S] [--sound on|off] "
    "OUTDIR\n"
    "  Plays the show headless on a virtual clock (tick k at T + 50k ms) and writes\n"
    "  OUTDIR/frame-NNNNNN.png after ticks 0, K, 2K, ... and OUTDIR/events.jsonl.\n"
    "  Defaults: 640x480, one whole cycle of the show, every tick, T = 1000, seed 1, sound on.\n";

namespace {

bool ParseLong(const char* text, long minimum, long* out) {
    if (text == nullptr || *text == 0)
        return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // Fails on overflow (errno), on trailing text such as "12x", or on a value below the minimum;
    // "-3" with a minimum of 0 is refused.
    if (errno != 0 || *end != 0 || value < minimum)
        return false;
    *out = value;
    return true;
}

bool ParseSize(const char* text, int* width, int* height) {
    const char* x = text ? std::strchr(text, 'x') : nullptr;
    if (x == nullptr)
        return false;
    std::string w(text, x);
    long wv = 0, hv = 0;
    // Each side must be 1 to 16384; "640x480" gives 640 and 480, while "x480" leaves w empty and
    // fails.
    if (!ParseLong(w.c_str(), 1, &wv) || !ParseLong(x + 1, 1, &hv) || wv > 16384 || hv > 16384)
        return false;
    *width = static_cast<int>(wv);
    *height = static_cast<int>(hv);
    return true;
}

}  // namespace

std::optional<RecorderOptions> ParseRecorderOptions(int argc, char** argv, std::string* error) {
    RecorderOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long number = 0;
        bool ok = true;
        if (arg == "--size") {
            ok = ParseSize(value, &options.width, &options.height);
        } else if (arg == "--ticks") {
            ok = ParseLong(value, 0, &number);
            options.ticks = number;
        } else if (arg == "--every") {
            ok = ParseLong(value, 0, &options.every);
        } else if (arg == "--start-ms") {
            // Values above the 32-bit range are refused before the cast, so 4294967296 fails
            // instead of wrapping to 0.
            ok = ParseLong(value, 0, &number) && number <= 0xFFFFFFFFL;
            options.startMs = static_cast<uint32_t>(number);
        } else if (arg == "--seed") {
            ok = ParseLong(value, 0, &number) && number <= 0xFFFFFFFFL;
            options.seed = static_cast<unsigned>(number);
        } else if (arg == "--sound") {
            ok = value && (std::strcmp(value, "on") == 0 || std::strcmp(value, "off") == 0);
            options.sound = ok && std::strcmp(value, "on") == 0;
        } else if (!arg.empty() && arg[0] != '-' && options.outDir.empty()) {
            options.outDir = arg;
            continue;
        } else {
            *error = "unexpected argument \"" + arg + "\"";
            return std::nullopt;
        }
        if (!ok) {
            *error = "bad value for " + arg + (value ? std::string(": \"") + value + "\"" : std::string(""));
            return std::nullopt;
        }
        ++i;
    }
    if (options.outDir.empty()) {
        *error = "missing OUTDIR";
        return std::nullopt;
    }
    return options;
}
