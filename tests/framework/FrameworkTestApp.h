// The application object of the framework tests: a command handler of its own, so that
// command routing from windows to the application can be observed.
#pragma once

#include "Afx.h"

constexpr UINT kAppCommandId = 200;

class CFrameworkTestApp : public CWinApp {
public:
    CFrameworkTestApp() = default;

    BOOL InitInstance() override {
        ++m_nInitCalls;
        return m_bInitResult;
    }
    void OnAppCommand() { ++m_nAppCommands; }

    int m_nAppCommands = 0;
    int m_nInitCalls = 0;
    BOOL m_bInitResult = TRUE;

protected:
    DECLARE_MESSAGE_MAP()
};

extern CFrameworkTestApp theTestApp;
