// Helpers for tests that run the saver's windows on the headless backend.
#pragma once

#include "FullScreenWnd.h"
#include "SaverApp.h"
#include "ShowWnd.h"
#include "support/SaverTestSupport.h"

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

}  // namespace varno_test
