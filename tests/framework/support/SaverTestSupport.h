// What the framework, saver and show tests share on the port: the headless backend with its
// virtual clock and message pumping on it, besides the settings and queue helpers of
// FrameworkTestSupport.h.
#pragma once

#include "FrameworkTestSupport.h"
#include "Win32Api.h"
#include "backends/headless/HeadlessBackend.h"

namespace varno_test {

// Installs the headless backend (640 x 480 screen) and starts the framework as WinMain
// would, with the application object the test program defines.
void StartHeadlessFramework(int argc, char** argv);

port::HeadlessBackend& Headless();

struct PumpResult {
    bool quit = false;
    WPARAM quitCode = 0;
};

// Dispatches the queued messages, moving the virtual clock on in 10 ms steps, for the
// given time or until WM_QUIT (which is taken off the queue and reported).
PumpResult PumpMessagesFor(DWORD ms);

}  // namespace varno_test
