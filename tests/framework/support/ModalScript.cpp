/*
 * Answers modal windows from a test. The constructor makes this object the one script that is
 * polled and starts a 10 ms thread timer, whose callback calls Poll. Poll acts only when the
 * active window has changed and that window has a Cancel, No or OK button: it notes the window's
 * texts in m_seen and runs the next queued answer, or presses the window's closer when no answers
 * are left. Press posts a button click, and Type pushes key and text events for the dialog's
 * native window into the headless backend. A second script replaces the first as the one polled,
 * and destroying either one stops polling.
 */
#include "ModalScript.h"

#include "SaverTestSupport.h"
#include "user/WindowRecord.h"

namespace varno_test {

ModalScript* ModalScript::s_pActive = nullptr;

ModalScript::ModalScript() {
    s_pActive = this;
    // Seeded with the current active window, so a window already active when the script starts is
    // not answered.
    m_hLastActive = ::GetActiveWindow();
    // With a null window this is a thread timer; its callback runs whenever this thread's message
    // loop, including a modal loop, dispatches WM_TIMER.
    m_nTimer = ::SetTimer(nullptr, 0, 10, &ModalScript::OnTimer);
}

ModalScript::~ModalScript() {
    ::KillTimer(nullptr, m_nTimer);
    s_pActive = nullptr;
}

ModalScript& ModalScript::Then(Action action) {
    m_answers.push_back(std::move(action));
    return *this;
}

void CALLBACK ModalScript::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (s_pActive != nullptr) {
        s_pActive->Poll();
    }
}

void ModalScript::Poll() {
    HWND hActive = ::GetActiveWindow();
    // Still the same active window: it was already answered. A dialog becomes active again after
    // its message box closes, and is answered once more.
    if (hActive == m_hLastActive) {
        return;
    }
    m_hLastActive = hActive;
    const int nCloser = CloserOf(hActive);
    if (nCloser == 0) {
        return;  // not a dialog or a message box
    }
    m_seen.push_back(Describe(hActive));
    if (m_answers.empty()) {
        m_seen.back() += " (unexpected)";
        // Backed out of and noted, so the test goes on instead of waiting in the modal loop.
        Press(nCloser)(hActive);
        return;
    }
    // Taken off the queue before it runs, so the queue has already moved on whatever the action
    // does.
    Action answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer(hActive);
}

// The button that backs out of a window, least harmful first; 0 for a window without one.
int ModalScript::CloserOf(HWND hWnd) {
    if (hWnd == nullptr) {
        return 0;
    }
    // Cancel first, then No, then OK; for example, a Yes/No box gives IDNO and a box with only OK
    // gives IDOK.
    for (int nId : {IDCANCEL, IDNO, IDOK}) {
        if (::GetDlgItem(hWnd, nId) != nullptr) {
            return nId;
        }
    }
    return 0;
}

std::string ModalScript::Describe(HWND hDialog) {
    // Each text is cut to 511 characters plus the terminating null.
    char text[512];
    ::GetWindowTextA(hDialog, text, sizeof text);
    std::string description = text;
    // Only direct children, in Z order.
    for (HWND hChild = ::GetWindow(hDialog, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        ::GetWindowTextA(hChild, text, sizeof text);
        description += std::string(" | ") + text;
    }
    return description;
}

ModalScript::Action ModalScript::Press(int nId) {
    // Posted rather than sent, so the modal loop handles the click after the timer callback has
    // returned; lParam carries the button's handle.
    return [nId](HWND hDialog) {
        ::PostMessageA(hDialog, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(hDialog, nId)));
    };
}

ModalScript::Action ModalScript::Type(const std::string& text, bool bEnter) {
    return [text, bEnter](HWND hDialog) {
        // The backend's events address the native window that the window record holds for the
        // dialog.
        const port::NativeWindow native = port::user::FindWindow(hDialog)->native;
        auto key = [native](unsigned vk) {
            // Each key is pressed and then released.
            for (port::EventType type : {port::EventType::KeyDown, port::EventType::KeyUp}) {
                port::Event event;
                event.type = type;
                event.window = native;
                event.vk = vk;
                varno_test::Headless().PushEvent(event);
            }
        };
        for (char ch : text) {
            // Backspace goes as a key, every other character as a text event.
            if (ch == '\b') {
                key(VK_BACK);
                continue;
            }
            port::Event event;
            event.type = port::EventType::Text;
            event.window = native;
            event.text = ch;
            varno_test::Headless().PushEvent(event);
        }
        if (bEnter) {
            key(VK_RETURN);
        }
    };
}

}  // namespace varno_test
