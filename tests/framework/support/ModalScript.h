// Answers the modal windows (dialogs, message boxes) that the code under test opens, from
// a thread timer that fires inside their modal loops, and notes what each one showed.
//
// A window is answered each time it becomes the active window: when it appears, and again
// when a message box it opened has gone.
#pragma once

#include "Win32Api.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace varno_test {

class ModalScript {
public:
    using Action = std::function<void(HWND hDialog)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The answers, in the order the windows will need them. A window with no answer left
    // is backed out of (Cancel, No or OK) so that the test goes on, and noted.
    ModalScript& Then(Action action);

    // Per window answered: its caption, then its controls' texts, joined by " | ".
    const std::vector<std::string>& Seen() const { return m_seen; }
    size_t UnusedAnswers() const { return m_answers.size(); }

    // Clicks a button.
    static Action Press(int nId);
    // Types through the keyboard: characters as text, '\b' as the Backspace key; Enter
    // after them when asked.
    static Action Type(const std::string& text, bool bEnter);

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Poll();
    static int CloserOf(HWND hWnd);
    static std::string Describe(HWND hDialog);

    static ModalScript* s_pActive;
    UINT_PTR m_nTimer = 0;
    HWND m_hLastActive = nullptr;
    std::deque<Action> m_answers;
    std::vector<std::string> m_seen;
};

}  // namespace varno_test
