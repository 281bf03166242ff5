// Helpers for tests that run the saver's windows on the headless backend.
#pragma once

#include "FullScreenWnd.h"
#include "SaverApp.h"
#include "ShowWnd.h"
#include "support/SaverTestSupport.h"

#include <functional>
#include <vector>

extern CSaverApp theApp;

namespace varno_test {

// A show window as a borderless popup of the given client size at (0, 0). The object
// deletes itself when its window is destroyed.
CShowWnd* CreateShowPopup(int width, int height);
// A show window as the preview makes it: a child filling a foreign window of that size.
CShowWnd* CreateShowChild(int width, int height);

// Runs the timer handler once with the show timer's identifier: one tick of the show.
void Tick(CWnd* pWnd);

COLORREF PixelAt(HWND hWnd, int x, int y);
void FillClient(HWND hWnd, COLORREF color);

// Destroys the window if it still exists and empties the queue (WM_QUIT included).
void DestroyAndDiscard(HWND hWnd);

// Plays the user's part in the settings dialog once it is open: a thread timer finds the
// dialog (the application's main window while it runs) and hands it to the action.
class DialogUser {
public:
    explicit DialogUser(std::function<void(CWnd* pDialog)> action);
    ~DialogUser();
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    bool Acted() const { return m_bActed; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR nIDEvent, DWORD);

    std::function<void(CWnd*)> m_action;
    UINT_PTR m_nTimer = 0;
    bool m_bActed = false;
};

// The check box and a click on OK or Cancel, as the user would leave them.
void SetSoundAndPress(CWnd* pDialog, bool bChecked, int nButton);

}  // namespace varno_test
