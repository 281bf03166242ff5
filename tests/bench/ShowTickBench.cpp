// The show's ticks as the saver runs them: the real show window on the headless backend,
// drawn into a window of another program as the preview and varno-record draw it. A tick
// moves the virtual clock on by the timer's period and dispatches what is queued, as the
// saver's message loop does: the timer message, one step of the scene on the window's DC,
// and the presentation of what the step damaged. One benchmark per scene and screen size;
// a scene that ends starts over, as it does when the show comes round to it again. The cost
// of a tick must not grow with the screen size; damage_px is what a presentation uploads
// per tick, on average.
//
// ShowDamage/<scene> times nothing: over 200 ticks it compares each frame with the one
// before and gives, per tick, the damaged pixels (damage_px), those of them that changed
// (changed_px), and changed pixels outside the damage (undamaged_px, which must be 0).
// Damage names where drawing went: the gap between the first two is what a presentation
// sends without need.
//
// For a repeatable instruction count run under callgrind and collect only the ticks:
//   valgrind --tool=callgrind --toggle-collect='*RunShowTick*' varno_show_bench
//   --benchmark_filter=counted/1920
// and divide the count by the 1000 ticks it runs.
#include "SelfDeletingWnd.h"
#include "SoundChoice.h"
#include "ShowGlobals.h"
#include "ShowWnd.h"
#include "WinApp.h"
#include "backends/Surface.h"
#include "backends/headless/HeadlessBackend.h"
#include "mm/AudioOutput.h"
#include "mm/SilentAudioSink.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SceneName {
    short nScene;
    const char* pszName;
};

constexpr SceneName kScenes[] = {{1, "spotlights"}, {2, "splash"},  {3, "roster"},
                                 {4, "parade1"},    {5, "parade2"}, {6, "closing"}};

struct TickResult {
    int nTimerMessages = 0;
    long nDamagedPixels = 0;
};

// How a tick's frame differs from the one before it, against the tick's damage.
struct FrameChange {
    long nDamaged = 0;
    long nChanged = 0;
    long nUndamaged = 0;
};

port::HeadlessBackend& Headless() {
    return *port::CurrentHeadless();
}

// One show window, from its creation to its destruction, and the window it is drawn into.
class BenchShow {
public:
    BenchShow(int width, int height) {
        // Each show starts as in a process of its own: first act, and its first paint starts
        // its timer.
        ResetShowGlobals();
        pixman_region32_init(&m_tickDamage);
        m_canvas = Headless().CreateForeignWindow(width, height);
        m_pSurface = Headless().ForeignSurface(m_canvas);
        HWND hParent = reinterpret_cast<HWND>(static_cast<uintptr_t>(m_canvas));
        m_pShow = AfxCreateSelfDeleting<CShowWnd>(
            [&](CShowWnd& wnd) {
                return wnd.Create(0, WS_CHILD | WS_VISIBLE, RECT{0, 0, width, height},
                                  CWnd::FromHandle(hParent));
            },
            TRUE);
        if (m_pShow == nullptr)
            return;
        DispatchQueued();  // the first paint
        RunShowTick();     // scene 0
    }

    ~BenchShow() {
        if (m_pShow != nullptr) {
            m_pShow->DestroyWindow();
        }
        DispatchQueued();
        Headless().DestroyForeignWindow(m_canvas);
        DispatchQueued();
        pixman_region32_fini(&m_tickDamage);
    }

    BenchShow(const BenchShow&) = delete;
    BenchShow& operator=(const BenchShow&) = delete;

    bool IsOpen() const { return m_pShow != nullptr; }
    short Scene() const { return m_pShow->m_nScene; }
    // Jumps the sequencer to a scene, as if the scenes before it had just finished.
    void EnterScene(short nScene) { m_pShow->m_nScene = nScene; }

    __attribute__((noinline)) TickResult RunShowTick() {
        Headless().Advance(kShowTimerPeriod);
        return DispatchQueued();
    }

    // Runs a tick and compares its frame with the last one compared (the first call, with
    // the frame before it).
    FrameChange RunComparedTick() {
        if (m_lastFrame.empty()) {
            m_lastFrame.assign(size_t(m_pSurface->Width()) * size_t(m_pSurface->Height()), 0);
            KeepFrame();
        }
        pixman_region32_clear(&m_tickDamage);
        const TickResult tick = RunShowTick();
        FrameChange change;
        change.nDamaged = tick.nDamagedPixels;
        for (int y = 0; y < m_pSurface->Height(); ++y) {
            const uint32_t* pRow = m_pSurface->Row(y);
            const uint32_t* pLast = &m_lastFrame[size_t(y) * size_t(m_pSurface->Width())];
            for (int x = 0; x < m_pSurface->Width(); ++x) {
                if (pRow[x] == pLast[x]) {
                    continue;
                }
                if (pixman_region32_contains_point(&m_tickDamage, x, y, nullptr)) {
                    ++change.nChanged;
                } else {
                    ++change.nUndamaged;
                }
            }
        }
        KeepFrame();
        return change;
    }

private:
    // The saver's message loop, until the queue is empty; fetching the next message
    // presents what the last one drew.
    TickResult DispatchQueued() {
        TickResult result;
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            result.nTimerMessages += msg.message == WM_TIMER ? 1 : 0;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
            AfxDeleteTempObjects();
            result.nDamagedPixels += DamagedPixels();
        }
        return result;
    }

    // Counts the damage and puts it back for the presentation to take.
    long DamagedPixels() {
        pixman_region32_t damage;
        pixman_region32_init(&damage);
        m_pSurface->TakeDamage(&damage);
        int nBoxes = 0;
        const pixman_box32_t* pBoxes = pixman_region32_rectangles(&damage, &nBoxes);
        long nPixels = 0;
        for (int i = 0; i < nBoxes; ++i) {
            nPixels += long{pBoxes[i].x2 - pBoxes[i].x1} * (pBoxes[i].y2 - pBoxes[i].y1);
        }
        m_pSurface->AddDamage(&damage);
        pixman_region32_union(&m_tickDamage, &m_tickDamage, &damage);
        pixman_region32_fini(&damage);
        return nPixels;
    }

    void KeepFrame() {
        const size_t nRowBytes = size_t(m_pSurface->Width()) * sizeof(uint32_t);
        for (int y = 0; y < m_pSurface->Height(); ++y) {
            std::memcpy(&m_lastFrame[size_t(y) * size_t(m_pSurface->Width())], m_pSurface->Row(y), nRowBytes);
        }
    }

    uint64_t m_canvas = 0;
    port::Surface* m_pSurface = nullptr;
    CShowWnd* m_pShow = nullptr;
    // What the current tick damaged, and the last frame compared.
    pixman_region32_t m_tickDamage;
    std::vector<uint32_t> m_lastFrame;
};

void ShowTick(benchmark::State& state, short nScene) {
    BenchShow show(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!show.IsOpen()) {
        state.SkipWithError("the show window could not be created");
        return;
    }
    if (show.Scene() != 1) {
        state.SkipWithError("scene 0 did not finish on the first tick");
        return;
    }
    show.EnterScene(nScene);
    long nTimerMessages = 0;
    long nDamagedPixels = 0;
    for (auto _ : state) {
        const TickResult tick = show.RunShowTick();
        nTimerMessages += tick.nTimerMessages;
        nDamagedPixels += tick.nDamagedPixels;
        if (show.Scene() != nScene) {
            show.EnterScene(nScene);
        }
    }
    if (nTimerMessages != static_cast<long>(state.iterations())) {
        state.SkipWithError("a tick went by without the show's timer message");
        return;
    }
    state.counters["damage_px"] =
        benchmark::Counter(static_cast<double>(nDamagedPixels), benchmark::Counter::kAvgIterations);
}

void ShowDamage(benchmark::State& state, short nScene) {
    BenchShow show(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!show.IsOpen() || show.Scene() != 1) {
        state.SkipWithError("the show did not start");
        return;
    }
    show.EnterScene(nScene);
    FrameChange total;
    for (auto _ : state) {
        const FrameChange change = show.RunComparedTick();
        total.nDamaged += change.nDamaged;
        total.nChanged += change.nChanged;
        total.nUndamaged += change.nUndamaged;
        if (show.Scene() != nScene) {
            show.EnterScene(nScene);
        }
    }
    const auto perTick = [](long nPixels) {
        return benchmark::Counter(static_cast<double>(nPixels), benchmark::Counter::kAvgIterations);
    };
    state.counters["damage_px"] = perTick(total.nDamaged);
    state.counters["changed_px"] = perTick(total.nChanged);
    state.counters["undamaged_px"] = perTick(total.nUndamaged);
}

void RegisterShowTicks() {
    for (const SceneName& scene : kScenes) {
        const std::string name = std::string("ShowTick/") + scene.pszName;
        benchmark::RegisterBenchmark(name.c_str(), ShowTick, scene.nScene)
            ->Args({640, 480})
            ->Args({1920, 1080})
            ->Args({3840, 2160})
            ->Unit(benchmark::kMicrosecond);
    }
    for (const SceneName& scene : kScenes) {
        const std::string name = std::string("ShowDamage/") + scene.pszName;
        benchmark::RegisterBenchmark(name.c_str(), ShowDamage, scene.nScene)
            ->Args({1920, 1080})
            ->Iterations(200)
            ->Unit(benchmark::kMillisecond);
    }
    // A fixed number of ticks, for dividing a callgrind count.
    benchmark::RegisterBenchmark("ShowTick/spotlights/counted", ShowTick, kScenes[0].nScene)
        ->Args({640, 480})
        ->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Iterations(1000);
}

// The benchmarks run inside an application of the framework, as the show does in the saver.
class CShowBenchApp : public CWinApp {
public:
    // The saver's name, so that the show reads its settings where it does in the saver.
    CShowBenchApp() : CWinApp("varno") {}

    BOOL InitInstance() override {
        // Clips are played into a sink that nobody listens to: no sound device is opened.
        port::mm::AudioOutput::UseSink(std::make_unique<port::mm::SilentAudioSink>());
        port::HeadlessBackend::Options screen;
        screen.advanceWhileWaiting = false;
        port::InstallBackend(std::make_unique<port::HeadlessBackend>(screen));
        // With sound, as the saver starts: the clips are looked up and played too.
        ChooseSoundForThisRun(true);
        RegisterShowTicks();
        benchmark::Initialize(&__argc, __argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return FALSE;
    }
};

CShowBenchApp theShowBenchApp;

}  // namespace
