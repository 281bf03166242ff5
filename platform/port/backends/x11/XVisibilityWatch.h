// Whether anybody can see the program's windows on an X display.
//
// Nobody can while the server's own screen saver has come on over the show, while the
// monitors sleep (DPMS), or while every window of the program is unmapped or fully covered
// by others. The server reports the first and the last as events; the monitors' power state
// it only answers when asked, so that is asked at most once a second.
#pragma once

#include <cstdint>
#include <map>

struct _XDisplay;
union _XEvent;

namespace port::x11 {

// What is known, and the rule that decides.
struct Visibility {
    bool screenSaverOn = false;
    bool monitorsAsleep = false;
    int windows = 0;       // the program's own windows being watched
    int windowsShown = 0;  // of them, mapped and not fully covered

    bool Watched() const { return !screenSaverOn && !monitorsAsleep && (windows == 0 || windowsShown > 0); }
};

class XVisibilityWatch {
public:
    explicit XVisibilityWatch(_XDisplay* display);

    // The program's own window `window`, mapped or about to be; Forget when it goes.
    void Track(unsigned long window);
    void Forget(unsigned long window);

    // True when `event` was about visibility (and has been taken into account).
    bool Handle(const _XEvent& event);
    // Whether anybody can see the program now; `nowMs` (a monotonic clock) paces the
    // questions about the monitors' power.
    bool Watched(uint32_t nowMs);

    // How long a pause may last before the monitors' power must be asked about again; 0
    // when only events can end it.
    int RecheckMs() const;

private:
    void AskMonitorPower(uint32_t nowMs);
    Visibility Current() const;

    _XDisplay* m_display;
    int m_saverEventBase = -1;
    bool m_dpms = false;
    bool m_saverOn = false;
    bool m_asleep = false;
    bool m_askedOnce = false;
    uint32_t m_askedAt = 0;
    std::map<unsigned long, bool> m_windows;  // window, shown
};

}  // namespace port::x11
