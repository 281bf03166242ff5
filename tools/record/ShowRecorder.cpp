#include "ShowRecorder.h"

#include "PngWriter.h"
#include "PortHost.h"
#include "SelfDeletingWnd.h"
#include "ShowWnd.h"
#include "SoundChoice.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Far more ticks than one cycle of the show takes; a show that never comes back to the
// spotlights is a fault to report, not a reason to record for ever.
constexpr long kMaxCycleTicks = 200000;
constexpr uint32_t kTickMs = 50;

}  // namespace

ShowRecorder::ShowRecorder(const RecorderOptions& options) : m_options(options) {}

ShowRecorder::~ShowRecorder() {
    port::host::ObserveResourceLookups(nullptr);
    port::host::ObserveSounds(nullptr);
}

void ShowRecorder::ObserveResourcesAndSound() {
    port::host::ObserveResourceLookups([this](const std::string& type, int id) { m_log->Load(type, id); });
    port::host::ObserveSounds([this](const port::host::SoundRequest& request) {
        if (request.stop)
            m_log->Stop();
        else
            m_log->Play(request.clipId, request.loop);
    });
}

bool ShowRecorder::OpenShowWindow() {
    m_hWndCanvas = port::host::CreateCanvas(m_options.width, m_options.height);
    RECT client;
    GetClientRect(m_hWndCanvas, &client);
    m_show = AfxCreateSelfDeleting<CShowWnd>(
        [&](CShowWnd& wnd) {
            return wnd.Create(0, WS_CHILD | WS_VISIBLE, client, CWnd::FromHandle(m_hWndCanvas));
        },
        TRUE);
    if (m_show == nullptr)
        return false;
    std::srand(m_options.seed);
    // The first paint starts the show's timer, one period before tick 0.
    port::host::SetVirtualTime(m_options.startMs - kTickMs);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    return true;
}

bool ShowRecorder::RunTick(long tick) {
    uint32_t now = m_options.startMs + static_cast<uint32_t>(tick) * kTickMs;
    port::host::SetVirtualTime(now);
    m_log->SetTime(tick, now);
    MSG msg;
    bool quit = false;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        quit = quit || msg.message == WM_QUIT;
        DispatchMessageA(&msg);
    }
    if (m_show->m_nScene != m_lastScene) {
        m_log->Scene(m_show->m_nScene);
        m_lastScene = m_show->m_nScene;
    }
    // A recording ended by force (a signal it could not wait for) keeps its events so far.
    m_log->Flush();
    return !quit;
}

// One cycle has been recorded when the show, having left the spotlights, starts them again.
bool ShowRecorder::CycleComplete(short scene) {
    if (scene > 1)
        m_leftSpotlights = true;
    return m_leftSpotlights && scene == 1;
}

bool ShowRecorder::WriteFrame(long tick) {
    const port::host::CanvasPixels canvas = port::host::ReadCanvas(m_hWndCanvas);
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%06ld.png", tick);
    return WritePng(m_options.outDir + name, canvas.pixels, canvas.width, canvas.height, canvas.stride);
}

void ShowRecorder::CloseShowWindow() {
    if (m_show && IsWindow(m_show->m_hWnd))
        m_show->DestroyWindow();  // the window deletes itself after its last message
    m_show = nullptr;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

int ShowRecorder::Run() {
    std::error_code error;
    std::filesystem::create_directories(m_options.outDir, error);
    m_log = std::make_unique<EventLog>(m_options.outDir + "/events.jsonl");
    if (!m_log->IsOpen())
        return Failed("cannot write to " + m_options.outDir);
    // What would play is logged; the clips go to a sink that nobody listens to, so no
    // audio device is opened.
    port::host::UseAudioSink(port::host::AudioSink::Silent);
    port::host::UseHeadlessScreen({m_options.width, m_options.height, m_options.startMs});
    // The recording's "Use Sound" is its own, so that a recording neither reads nor changes
    // the user's choice.
    ChooseSoundForThisRun(m_options.sound);
    ObserveResourcesAndSound();
    // Whatever ends the recording, the show it made goes with it.
    const int status = OpenShowWindow() ? Record() : Failed("the show window could not be created");
    CloseShowWindow();
    return status;
}

int ShowRecorder::Record() {
    long limit = m_options.ticks.value_or(kMaxCycleTicks);
    long tick = 0;
    for (; tick < limit; ++tick) {
        // Asked to end (a signal): what was recorded stays.
        if (!RunTick(tick))
            return Failed("ended on request after " + std::to_string(tick) + " ticks");
        if (m_tickObserver)
            m_tickObserver(tick);
        if (m_options.every > 0 && tick % m_options.every == 0 && !WriteFrame(tick))
            return Failed("cannot write frame " + std::to_string(tick));
        if (!m_options.ticks && CycleComplete(m_show->m_nScene)) {
            ++tick;
            break;
        }
    }
    if (!m_options.ticks && !m_leftSpotlights)
        return Failed("the show did not come back to the spotlights within " + std::to_string(limit) +
                      " ticks");
    std::printf("varno-record: %ld ticks recorded in %s\n", tick, m_options.outDir.c_str());
    return 0;
}

int ShowRecorder::Failed(const std::string& why) {
    std::fprintf(stderr, "varno-record: %s\n", why.c_str());
    return 1;
}
