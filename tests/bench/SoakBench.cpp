// A day of the show: the recorder's headless run on the virtual clock at 1920 x 1080, one
// tick every 50 ms for 24 simulated hours (1,728,000 ticks), with the process's resident
// memory and its GDI object count sampled every simulated hour. Both must stay flat: the
// last line says by how much they moved after the first hour, and the status is 1 if
// either grew. Not a test: run it by hand.
//   varno-soak [HOURS] [SAMPLES_PER_HOUR]
#include "ShowRecorder.h"
#include "WinApp.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr long kTicksPerHour = 3600L * 1000 / 50;

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Sample {
    double hour;
    long residentKiB;
    DWORD gdiObjects;
};

class CSoakApp : public CWinApp {
public:
    // The saver's name, so that the show reads its settings where it does in the saver.
    CSoakApp() : CWinApp("varno") {}

    BOOL InitInstance() override {
        const long hours = __argc > 1 ? std::atol(__argv[1]) : 24;
        const long perHour = __argc > 2 ? std::max(1L, std::atol(__argv[2])) : 1;
        m_exitCode = Soak(hours, kTicksPerHour / perHour);
        return FALSE;
    }
    int ExitInstance() override { return m_exitCode; }

private:
    int Soak(long hours, long every) {
        const std::filesystem::path outDir =
            std::filesystem::temp_directory_path() / ("varno-soak-" + std::to_string(getpid()));
        RecorderOptions options;
        options.width = 1920;
        options.height = 1080;
        options.ticks = hours * kTicksPerHour + 1;
        options.every = 0;
        options.outDir = outDir.string();
        ShowRecorder recorder(options);
        const auto start = std::chrono::steady_clock::now();
        std::printf("%8s %12s %12s %10s\n", "hour", "rss_kib", "gdi_objects", "wall_s");
        recorder.ObserveTicks([&](long tick) {
            if (tick % every != 0)
                return;
            Sample sample{double(tick) / kTicksPerHour, ResidentKiB(),
                          GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)};
            m_samples.push_back(sample);
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%8.2f %12ld %12lu %10.0f\n", sample.hour, sample.residentKiB,
                        static_cast<unsigned long>(sample.gdiObjects), wall);
            std::fflush(stdout);
        });
        const int recorded = recorder.Run();
        std::error_code ignored;
        std::filesystem::remove_all(outDir, ignored);
        return recorded != 0 ? recorded : Verdict();
    }

    // Growth after the first hour, when the show has drawn every scene: the highest value of
    // the second half of the run against that of the first. A sample falls anywhere in a
    // scene, so single samples differ by the objects a scene holds while it runs.
    int Verdict() const {
        std::vector<Sample> settled;
        for (const Sample& sample : m_samples)
            if (sample.hour >= 1.0)
                settled.push_back(sample);
        if (settled.size() < 4) {
            std::printf("too short to judge: run at least four samples past the first hour\n");
            return 0;
        }
        const auto half = settled.begin() + static_cast<long>(settled.size() / 2);
        auto highest = [](auto from, auto to, auto field) {
            long most = 0;
            for (auto it = from; it != to; ++it)
                most = std::max(most, field(*it));
            return most;
        };
        auto rss = [](const Sample& s) { return s.residentKiB; };
        auto gdi = [](const Sample& s) { return long(s.gdiObjects); };
        const long rssGrowth = highest(half, settled.end(), rss) - highest(settled.begin(), half, rss);
        const long gdiGrowth = highest(half, settled.end(), gdi) - highest(settled.begin(), half, gdi);
        std::printf("second half against first (after hour 1): resident memory %+ld KiB, GDI objects %+ld\n",
                    rssGrowth, gdiGrowth);
        // A page or two of allocator churn is not growth; a leak of one object per cycle is.
        return rssGrowth > 1024 || gdiGrowth > 0 ? 1 : 0;
    }

    std::vector<Sample> m_samples;
    int m_exitCode = 0;
};

CSoakApp theSoakApp;

}  // namespace
