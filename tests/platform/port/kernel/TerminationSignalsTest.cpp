#include "kernel/TerminationSignals.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

// A child that catches the signals, then never looks at the request to end, as a program
// whose display stopped answering does not: only the handlers can end it.
// Returns once the child has its handlers.
pid_t StartDeafChild(bool alarmBlocked) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    pid_t child = fork();
    if (child != 0) {
        close(ready[1]);
        char byte = 0;
        if (child < 0 || read(ready[0], &byte, 1) != 1)
            child = -1;
        close(ready[0]);
        return child;
    }
    port::CatchTerminationSignals();
    if (alarmBlocked) {
        sigset_t alarm;
        sigemptyset(&alarm);
        sigaddset(&alarm, SIGALRM);
        sigprocmask(SIG_BLOCK, &alarm, nullptr);
    }
    if (write(ready[1], "r", 1) != 1)
        _exit(1);
    for (;;)
        pause();
}

// The child's wait status once it has ended, or -1 when it is still running after a while
// far longer than any grace time.
int WaitForEnd(pid_t child) {
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

TEST(TerminationSignals, AProgramThatDoesNotEndWhenAskedIsEndedByTheSignal) {
    struct Case {
        int signal;
        int times;          // how often it is sent
        bool alarmBlocked;  // the grace time cannot end it: only a second signal can
    } cases[] = {
        {SIGTERM, 1, false}, {SIGINT, 1, false}, {SIGHUP, 1, false}, {SIGTERM, 2, true}, {SIGINT, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << strsignal(c.signal) << " sent " << c.times << " times");
        pid_t child = StartDeafChild(c.alarmBlocked);
        ASSERT_GT(child, 0);
        for (int i = 0; i < c.times; ++i) {
            kill(child, c.signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        int status = WaitForEnd(child);
        ASSERT_NE(status, -1) << "still running";
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), c.signal);
    }
}

}  // namespace
