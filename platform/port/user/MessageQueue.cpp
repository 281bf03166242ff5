// The thread's message queue: posted messages, input, the quit flag, paint and timers.
//
// A message is taken in Win32's order: posted messages, then the quit message, then input,
// then WM_PAINT for a window with an invalid region, then WM_TIMER for a timer that has come
// due. A timer message is made only when nothing else is waiting, and a timer that came due
// several times meanwhile still gives one message.
#include "UserInternal.h"
#include "mm/AudioOutput.h"

#include <algorithm>
#include <cstdio>
#include <deque>

using namespace port;
using namespace port::user;

namespace {

// The due field is the GetTickCount value at which the timer next fires. A non-null proc rides in
// the WM_TIMER lParam, so DispatchMessageA calls it instead of a window procedure.
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    DWORD due;
    TIMERPROC proc;
};

// Posted and input messages are kept in separate deques so that Fetch can serve every posted
// message before any input. Quit is kept as a flag, not a queued message, so it is served after
// posted messages and at most once per PostQuitMessage.
struct Queue {
    std::deque<MSG> posted;
    std::deque<MSG> input;
    std::vector<Timer> timers;
    bool quit = false;
    int quitCode = 0;
    DWORD lastMessageTime = 0;
    UINT_PTR nextTimerId = 0x7FFF;
};

Queue& TheQueue() {
    // A single queue is shared by every caller and is created on first use.
    static Queue queue;
    return queue;
}

// A null filter matches every window, including messages with no window. A range of 0 to 0 matches
// every message.
bool Matches(const MSG& msg, HWND filter, UINT first, UINT last) {
    if (filter && msg.hwnd != filter)
        return false;
    if (first == 0 && last == 0)
        return true;
    return msg.message >= first && msg.message <= last;
}

// Returns the oldest match first. With remove false the message is only copied out and stays
// queued.
bool Take(std::deque<MSG>& from, MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (Matches(*it, filter, first, last)) {
            *out = *it;
            if (remove)
                from.erase(it);
            return true;
        }
    }
    return false;
}

bool Due(DWORD now, DWORD due) {
    // The signed difference keeps the test right across the tick counter's wrap. For example, now
    // = 5 and due = 0xFFFFFFF0 differ by 21, so the timer counts as due.
    return static_cast<int32_t>(now - due) >= 0;
}

MSG Make(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The time and cursor position are stamped when the message is made, not when it is fetched.
    // Without a backend the point stays (0, 0).
    MSG msg{hwnd, message, wParam, lParam, GetTickCount(), {0, 0}};
    int x = 0, y = 0;
    if (HasBackend())
        CurrentBackend().CursorPosition(&x, &y);
    msg.pt = {x, y};
    return msg;
}

// The search is depth-first with the parent before its children. A hidden window hides its whole
// subtree.
WindowRecord* FindPaintable(WindowRecord* window, HWND filter) {
    if (!window->IsVisible())
        return nullptr;
    if (pixman_region32_not_empty(&window->update) && (!filter || window->handle == filter))
        return window;
    for (WindowRecord* child : window->children)
        if (WindowRecord* found = FindPaintable(child, filter))
            return found;
    return nullptr;
}

// No remove flag is needed because the paint message is produced from the invalid region, not
// queued. It keeps coming until BeginPaint, ValidateRect or DispatchMessageA clears that region.
bool TakePaint(MSG* out, HWND filter, UINT first, UINT last) {
    if (!(first == 0 && last == 0) && !(WM_PAINT >= first && WM_PAINT <= last))
        return false;
    for (WindowRecord* top : TopLevelWindows()) {
        if (WindowRecord* window = FindPaintable(top, filter)) {
            *out = Make(window->handle, WM_PAINT, 0, 0);
            return true;
        }
    }
    return false;
}

bool TakeTimer(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    if (!(first == 0 && last == 0) && !(WM_TIMER >= first && WM_TIMER <= last))
        return false;
    DWORD now = GetTickCount();
    // The first due timer in list order wins. The others wait for later calls.
    for (Timer& timer : TheQueue().timers) {
        if (!Due(now, timer.due) || (filter && timer.hwnd != filter))
            continue;
        *out = Make(timer.hwnd, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.proc));
        if (remove) {
            // The next one is due a period after this one was; if that moment has already
            // passed, a period from now: missed ticks are merged, never queued.
            timer.due += timer.elapse;
            // For example, with elapse 100, due 1000 and now 1350, due first becomes 1100. That
            // has already passed, so due becomes 1450.
            if (Due(now, timer.due))
                timer.due = now + timer.elapse;
        }
        return true;
    }
    return false;
}

// How long until the next timer is due; UINT32_MAX when no timer runs.
uint32_t UntilNextTimer() {
    DWORD now = GetTickCount();
    uint32_t wait = UINT32_MAX;
    for (const Timer& timer : TheQueue().timers) {
        // An overdue timer gives a negative value, which is clamped to 0 so that the wait returns
        // at once.
        int32_t left = static_cast<int32_t>(timer.due - now);
        wait = std::min<uint32_t>(wait, left > 0 ? static_cast<uint32_t>(left) : 0);
    }
    return wait;
}

bool Fetch(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    Queue& q = TheQueue();
    // Every fetch, including a peek, first pumps backend events, pauses finished audio and
    // presents all windows. Because of this, a loop that only peeks still shows what it has drawn.
    ProcessBackendEvents();
    mm::AudioOutput::PauseIfFinished();
    PresentAll();
    if (Take(q.posted, out, filter, first, last, remove))
        return true;
    // The quit message is only given to an unfiltered fetch. With first == 0 it is served whatever
    // last is.
    if (q.quit && (filter == nullptr) && (first == 0 || (WM_QUIT >= first && WM_QUIT <= last))) {
        *out = Make(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
        if (remove)
            q.quit = false;
        return true;
    }
    if (Take(q.input, out, filter, first, last, remove))
        return true;
    if (TakePaint(out, filter, first, last))
        return true;
    return TakeTimer(out, filter, first, last, remove);
}

}  // namespace

namespace port::user {

void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg = Make(hwnd, message, wParam, lParam);
    // Keyboard and mouse messages go to the input deque, and everything else goes to posted.
    bool isInput = (message >= WM_KEYDOWN && message <= WM_SYSCHAR) ||
                   (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK);
    (isInput ? TheQueue().input : TheQueue().posted).push_back(msg);
}

void PurgeMessagesFor(HWND hwnd) {
    // Only queued messages are removed. The window's timers are left alone and are removed by
    // KillTimersOf.
    for (auto* queue : {&TheQueue().posted, &TheQueue().input})
        queue->erase(
            std::remove_if(queue->begin(), queue->end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
            queue->end());
}

void KillTimersOf(HWND hwnd) {
    auto& timers = TheQueue().timers;
    timers.erase(
        std::remove_if(timers.begin(), timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
        timers.end());
}

void PresentAll() {
    if (!HasBackend())
        return;
    for (WindowRecord* top : TopLevelWindows())
        if (top->native)
            CurrentBackend().Present(top->native);
}

}  // namespace port::user

extern "C" {

// When nothing matches, the function returns FALSE and the last message time is left unchanged.
BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT flags) {
    if (msg == nullptr)
        return FALSE;
    if (!Fetch(msg, hwnd, first, last, (flags & PM_REMOVE) != 0))
        return FALSE;
    TheQueue().lastMessageTime = msg->time;
    return TRUE;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
    if (msg == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // The backend wait is bounded by the next timer's due time, so timers fire even when no events
    // arrive. With no timers the wait gets UINT32_MAX. The function returns 0 only for WM_QUIT.
    while (!Fetch(msg, hwnd, first, last, true))
        CurrentBackend().WaitForEvent(UntilNextTimer());
    TheQueue().lastMessageTime = msg->time;
    return msg->message != WM_QUIT;
}

BOOL WINAPI WaitMessage(void) {
    MSG msg;
    // The message is only peeked, so whatever woke the wait stays queued for the next fetch.
    while (!Fetch(&msg, nullptr, 0, 0, false))
        CurrentBackend().WaitForEvent(UntilNextTimer());
    return TRUE;
}

DWORD WINAPI GetMessageTime(void) {
    return TheQueue().lastMessageTime;
}

// Keys become characters in the window procedures that want them; the saver and its
// dialog need none, so no WM_CHAR is made.
BOOL WINAPI TranslateMessage(const MSG* msg) {
    // Returns TRUE for key-down messages only. Nothing is ever added to the queue.
    return msg && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN);
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
    if (msg == nullptr)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        // The message time is passed as the timer procedure's fourth argument. No window lookup is
        // made, so timers without a window work too.
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    WindowRecord* window = FindWindow(msg->hwnd);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // The window is re-read through the reference after SendTo because the procedure may destroy
    // it.
    const WindowRef ref(window);
    LRESULT result = SendTo(window, msg->message, msg->wParam, msg->lParam);
    // A window that does not validate what it was asked to paint would be asked forever.
    if (msg->message == WM_PAINT && (window = ref.Get()) != nullptr &&
        pixman_region32_not_empty(&window->update)) {
        pixman_region32_clear(&window->update);
        window->eraseNeeded = false;
    }
    return result;
}

BOOL WINAPI PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is accepted and queues a message for the thread.
    if (hwnd != nullptr && FindWindow(hwnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    PostToQueue(hwnd, message, wParam, lParam);
    return TRUE;
}

LRESULT WINAPI SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* window = CheckWindow(hwnd);
    return window ? SendTo(window, message, wParam, lParam) : 0;
}

void WINAPI PostQuitMessage(int code) {
    TheQueue().quit = true;
    TheQueue().quitCode = code;
}

// A timer with no window always gets a fresh id from the counter, and the id passed in is ignored.
// A matching (window, id) pair is replaced, which restarts its period.
UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd && FindWindow(hwnd) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // For example, an elapse of 0 becomes 10.
    elapse = std::max<UINT>(elapse, 10);  // the shortest period Win32 allows
    auto& timers = TheQueue().timers;
    if (hwnd == nullptr)
        id = TheQueue().nextTimerId++;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    Timer timer{hwnd, id, elapse, GetTickCount() + elapse, proc};
    if (it != timers.end())
        *it = timer;
    else
        timers.push_back(timer);
    // A window timer reports its id, or 1 when the id was 0.
    return hwnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = TheQueue().timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end())
        return FALSE;
    timers.erase(it);
    return TRUE;
}

}  // extern "C"
