// The Windows tests' main: the framework starts on the real API before any test runs, as
// WinMain would start it; the C run-time has set __argc and __argv already.
#include "WinApp.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    static char emptyCommandLine[] = "";
    AfxWinInit(::GetModuleHandleA(nullptr), nullptr, emptyCommandLine, SW_SHOWNORMAL);
    return RUN_ALL_TESTS();
}
