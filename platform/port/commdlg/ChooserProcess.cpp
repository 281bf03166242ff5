/*
 * Runs a chooser as a child process with empty input and its output on a pipe. It reads that
 * output to the end, reaps the child, and turns the exit code and first line into a ChooserAnswer.
 */
#include "ChooserProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace port::commdlg {
namespace {

// The child's pid, or -1; its standard output goes to `output`, its input is empty.
pid_t Spawn(const std::vector<std::string>& command, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    // The child inherits standard error and the environment. A failed spawn returns -1.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

std::string ReadAll(int input) {
    std::string text;
    char buffer[4096];
    // Reads until end-of-file and retries interrupted reads. Any other error stops the loop with
    // what was read so far.
    for (ssize_t n; (n = read(input, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, size_t(n));
    }
    return text;
}

// The child's exit status, or -1 when it did not exit by itself.
int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1, which RunDesktopChooser counts as Failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ChooserAnswer RunDesktopChooser(const std::vector<std::string>& command) {
    ChooserAnswer answer;
    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends out of the child. The dup2 onto standard output gives the
    // child a copy without that flag.
    if (command.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0)
        return answer;
    const pid_t child = Spawn(command, pipeEnds[1]);
    // The parent must close its write end before reading. If it stays open, read never sees
    // end-of-file.
    close(pipeEnds[1]);
    const std::string output = child >= 0 ? ReadAll(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    if (child < 0)
        return answer;
    const int code = WaitForExit(child);
    // With no newline, find returns npos and the whole output is the line.
    const std::string firstLine = output.substr(0, output.find('\n'));
    if (code == 0 && !firstLine.empty()) {
        answer.outcome = ChooserAnswer::Chosen;
        answer.path = firstLine;
    } else if (code == 1 || code == 0) {
        answer.outcome = ChooserAnswer::Cancelled;
    }
    return answer;
}

}  // namespace port::commdlg
