// A headless backend for each test, and a window procedure that records what it receives.
#pragma once

#include "Win32Api.h"
#include "backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace porttest {

// Installs a fresh headless backend whose clock moves only when the test says so.
port::HeadlessBackend& InstallHeadless(int width = 640, int height = 480);

struct Received {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every message sent or dispatched to windows of the class "PortTestWindow", in order.
std::vector<Received>& Log();
// The messages of the log, as numbers, keeping only those in `interesting`.
std::vector<UINT> Messages(const std::vector<UINT>& interesting);
// Registers the class once; its procedure logs and then does default processing.
const char* TestClass();

// Dispatches whatever the queue holds right now (PeekMessage until empty).
int Pump();

}  // namespace porttest
