#include "TerminationSignals.h"

#include <csignal>

namespace port {
namespace {

volatile std::sig_atomic_t g_caught = 0;

void OnTerminationSignal(int signal) {
    if (g_caught != 0) {
        // Asked twice: the program did not get round to ending, so it ends now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_caught = signal;
}

void Catch(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchTerminationSignals() {
    Catch(SIGTERM);
    Catch(SIGINT);
}

int CaughtTerminationSignal() {
    return g_caught;
}

}  // namespace port
