// Plays the real show in a headless window on a virtual clock and records what it draws,
// loads and plays.
#pragma once

#include "EventLog.h"
#include "RecorderOptions.h"
#include "Win32Api.h"

#include <functional>
#include <memory>
#include <string>

class CShowWnd;

class ShowRecorder {
public:
    explicit ShowRecorder(const RecorderOptions& options);
    ~ShowRecorder();

    // 0 on success; 1 after printing why the recording failed.
    int Run();

    // Called after every tick, with the tick's number (a soak run samples its memory).
    void ObserveTicks(std::function<void(long tick)> observer) { m_tickObserver = std::move(observer); }

private:
    void ObserveResourcesAndSound();
    bool OpenShowWindow();
    // Runs the ticks and writes the frames: 0 when the recording is complete, else 1.
    int Record();
    // Says why the recording failed; 1.
    static int Failed(const std::string& why);
    // False when the program was asked to end (WM_QUIT came).
    bool RunTick(long tick);
    bool CycleComplete(short scene);
    bool WriteFrame(long tick);
    void CloseShowWindow();

    RecorderOptions m_options;
    std::unique_ptr<EventLog> m_log;
    HWND m_hWndCanvas = nullptr;  // the headless window the show is drawn into
    CShowWnd* m_show = nullptr;
    short m_lastScene = 0;
    bool m_leftSpotlights = false;
    std::function<void(long)> m_tickObserver;
};
