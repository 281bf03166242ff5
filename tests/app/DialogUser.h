// The user's part in the saver's settings dialog, played from inside its modal loop.
#pragma once

#include "Afx.h"

#include <functional>

namespace varno_test {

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
