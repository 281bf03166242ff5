// The application object of the framework tests: a command handler of its own, so that
// command routing from windows to the application can be observed.
#pragma once

#include "Afx.h"

#include <functional>
#include <vector>

constexpr UINT kAppCommandId = 200;

class CFrameworkTestApp : public CWinApp {
public:
    CFrameworkTestApp() = default;

    BOOL InitInstance() override {
        ++m_nInitCalls;
        return m_bInitResult;
    }
    BOOL OnIdle(LONG lCount) override {
        m_idleCounts.push_back(lCount);
        return m_onIdle ? m_onIdle(lCount) : FALSE;
    }
    void OnAppCommand() { ++m_nAppCommands; }

    // What the loop's idle calls do; by default nothing, and the loop waits.
    std::function<BOOL(LONG)> m_onIdle;
    std::vector<LONG> m_idleCounts;

    int m_nAppCommands = 0;
    int m_nInitCalls = 0;
    BOOL m_bInitResult = TRUE;

protected:
    DECLARE_MESSAGE_MAP()
};

extern CFrameworkTestApp theTestApp;
