// Speed of the image operations whose cost the design cares about: loading a picture from
// the resources, drawing it, and the blits (row reuse when stretching, the doubling
// shortcut, block copies), against a plain per-pixel stretch of the same size.
#include "Dib.h"
#include "backends/headless/HeadlessBackend.h"
#include "resource.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTallestPicture = 153;  // 432 x 830

CWinApp theBenchApp;

std::unique_ptr<CDIB> Picture() {
    auto pDib = std::make_unique<CDIB>();
    pDib->LoadFromResource(kTallestPicture);
    return pDib;
}

void LoadTallestPicture(benchmark::State& state) {
    CDIB dib;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dib.LoadFromResource(kTallestPicture));
    }
}
BENCHMARK(LoadTallestPicture);

void DrawTallestPicture(benchmark::State& state) {
    std::unique_ptr<CDIB> pDib = Picture();
    HDC hScreen = ::GetDC(nullptr);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 640, 900);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    for (auto _ : state) {
        benchmark::DoNotOptimize(pDib->Draw(hMemory, 100, 30));
    }
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    ::ReleaseDC(nullptr, hScreen);
}
BENCHMARK(DrawTallestPicture);

// Source 216 x 415 (a quarter of the picture) to 432 x 830, by the given path.
void EnlargeQuarter(benchmark::State& state) {
    std::unique_ptr<CDIB> pSrc = Picture();
    CDIB dest;
    dest.Create(432, 830);
    const int nTransparent = static_cast<int>(state.range(0));
    const int nHeightDest = static_cast<int>(state.range(1));
    for (auto _ : state) {
        pSrc->StretchBits(&dest, 0, 0, 432, nHeightDest, 0, 0, 216, 415, nTransparent);
        benchmark::ClobberMemory();
    }
}
// Doubling shortcut; general path with row reuse; general path, transparent (no reuse).
BENCHMARK(EnlargeQuarter)->Args({-1, 830})->Args({-1, 829})->Args({7, 829});

void CopyWholePicture(benchmark::State& state) {
    std::unique_ptr<CDIB> pSrc = Picture();
    CDIB dest;
    dest.Create(432, 830);
    const int nTransparent = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pSrc->CopyBits(&dest, 0, 0, 432, 830, 0, 0, nTransparent);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyWholePicture)->Arg(-1)->Arg(7);

void MapPictureToItsOwnPalette(benchmark::State& state) {
    std::unique_ptr<CDIB> pDib = Picture();
    CPalette palette;
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 256;
    const RGBQUAD* pColors = pDib->m_pBMI->bmiColors;
    PALETTEENTRY* pEntries = pLog->palPalEntry;
    for (int i = 0; i < 256; ++i) {
        pEntries[i] = PALETTEENTRY{pColors[i].rgbRed, pColors[i].rgbGreen, pColors[i].rgbBlue, 0};
    }
    palette.Attach(::CreatePalette(pLog));
    for (auto _ : state) {
        benchmark::DoNotOptimize(pDib->MapColorsToPalette(&palette));
    }
}
BENCHMARK(MapPictureToItsOwnPalette);

}  // namespace

int main(int argc, char** argv) {
    port::InstallBackend(std::make_unique<port::HeadlessBackend>(port::HeadlessBackend::Options{}));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
