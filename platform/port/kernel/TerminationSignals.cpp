#include "TerminationSignals.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace port {
namespace {

volatile std::sig_atomic_t g_caught = 0;

// Fires SIGALRM once the grace time after the first signal is over. A timer belongs to the
// process that made it: a child made by fork needs one of its own.
timer_t g_graceTimer;
bool g_hasGraceTimer = false;
pid_t g_graceTimerOwner = 0;

// Ends the process as the signal's default action does, which the shell reports as
// 128 + the signal's number. Async-signal-safe.
void EndNow(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);  // not reached while the default action ends the process
}

void StartGraceTime() {
    if (!g_hasGraceTimer)
        return;
    itimerspec grace{};
    grace.it_value.tv_sec = kTerminationGraceMs / 1000;
    grace.it_value.tv_nsec = (kTerminationGraceMs % 1000) * 1000000L;
    timer_settime(g_graceTimer, 0, &grace, nullptr);
}

void OnTerminationSignal(int signal) {
    // Asked twice: the program did not get round to ending, so it ends now.
    if (g_caught != 0)
        EndNow(signal);
    g_caught = signal;
    StartGraceTime();
}

void OnGraceTimeOver(int) {
    // An alarm that some library set for itself is no reason to end.
    if (g_caught != 0)
        EndNow(g_caught);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void Catch(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    Handle(signal, &OnTerminationSignal);
}

void MakeGraceTimer() {
    if (g_graceTimerOwner == getpid())
        return;
    g_graceTimerOwner = getpid();
    Handle(SIGALRM, &OnGraceTimeOver);
    sigevent expiry{};
    expiry.sigev_notify = SIGEV_SIGNAL;
    expiry.sigev_signo = SIGALRM;
    g_hasGraceTimer = timer_create(CLOCK_MONOTONIC, &expiry, &g_graceTimer) == 0;
    if (!g_hasGraceTimer)
        std::perror("varno port: no timer to end a program that does not end when asked");
}

}  // namespace

void CatchTerminationSignals() {
    MakeGraceTimer();
    Catch(SIGTERM);
    Catch(SIGINT);
    Catch(SIGHUP);
}

int CaughtTerminationSignal() {
    return g_caught;
}

}  // namespace port
