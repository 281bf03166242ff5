// SIGTERM, SIGINT and SIGHUP, for every program on the port. They ask the program to end:
// the first one becomes a quit request that the message loop takes like the closing of
// the main window, so the program ends the way it always does, removing what it made on
// its way out. Should it not have ended within a short grace time (its display server
// stopped answering, say), or on a second signal, it ends at once, killed by that signal.
#pragma once

namespace port {

// Installs the handlers, unless the signal is ignored (a program started with nohup keeps
// ignoring it). Installed at start-up, before any display or sound output opens, they keep
// the media library from putting in handlers of its own.
void CatchTerminationSignals();

// The signal that asked the program to end, or 0.
int CaughtTerminationSignal();

// How long a program asked to end may take to do so, in milliseconds.
constexpr int kTerminationGraceMs = 1500;

}  // namespace port
