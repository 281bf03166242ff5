// The process start-up of the Linux program: hands the command line to the run-time's
// argument list and calls the application's WinMain, as the Windows start-up code does.
// The display backend is opened on first use, so a program that ends at once (an unknown
// switch) never needs a display.
#include "Win32Api.h"
#include "kernel/TerminationSignals.h"

#include <string>

int main(int argc, char** argv) {
    port::CatchTerminationSignals();
    __argc = argc;
    __argv = argv;
    // WinMain's command line is the part after the program's own name.
    static std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            tail += ' ';
        tail += argv[i];
    }
    int status = WinMain(GetModuleHandleA(nullptr), nullptr, tail.data(), SW_SHOWNORMAL);
    // A program that ended because a signal asked it to says so, as the shell expects.
    if (int signal = port::CaughtTerminationSignal())
        return 128 + signal;
    return status;
}
