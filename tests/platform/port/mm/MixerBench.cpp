// What the audio thread spends on one device buffer: 512 frames of 48 kHz 16-bit stereo
// (about 10.7 ms of sound) from an 8-bit clip resampled from the catalogue's rates.
#include "WaveBuilder.h"
#include "mm/ClipMixer.h"
#include "mm/WaveClip.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int kBufferFrames = 512;

std::vector<uint8_t> ToneClip(uint32_t rate) {
    std::vector<uint8_t> samples(rate * 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint8_t>(128 + 90 * std::sin(2 * std::numbers::pi * 440.0 * i / rate));
    return WaveBuilder::Mono8(rate, samples);
}

void RenderDeviceBuffer(benchmark::State& state) {
    const uint32_t rate = static_cast<uint32_t>(state.range(0));
    const std::vector<uint8_t> file = ToneClip(rate);
    auto clip = port::mm::WaveClip::Parse(file.data(), file.size());
    port::mm::ClipMixer mixer({48000, port::mm::kS16Sys, 2, 0});
    mixer.Start(*clip, true);
    std::vector<uint8_t> buffer(kBufferFrames * 4);
    for (auto _ : state) {
        mixer.Render(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * kBufferFrames);
}
BENCHMARK(RenderDeviceBuffer)->Arg(11127)->Arg(11025)->Arg(7418);

// A show replaces its clip a few times a minute; this is the cost on the calling thread.
void ReplaceClip(benchmark::State& state) {
    const std::vector<uint8_t> file = ToneClip(11127);
    auto clip = port::mm::WaveClip::Parse(file.data(), file.size());
    port::mm::ClipMixer mixer({48000, port::mm::kS16Sys, 2, 0});
    for (auto _ : state)
        mixer.Start(*clip, false);
}
BENCHMARK(ReplaceClip);

}  // namespace

BENCHMARK_MAIN();
