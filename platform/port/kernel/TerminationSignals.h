// SIGTERM and SIGINT for programs on the headless backend. Nobody is there to close a
// window, so these signals are how such a program (a recording, a test run) is asked to
// end: the backend turns the first one into a quit request, and the program ends the way
// it would when its window closes, removing what it made on its way out. A second signal
// ends it at once.
#pragma once

namespace port {

// Installs the handlers, unless the signal is ignored (a program started with nohup keeps
// ignoring it). Installed before any sound output opens, they also keep the audio library
// from putting in handlers of its own that only queue an event nobody reads here.
void CatchTerminationSignals();

// The signal that asked the program to end, or 0.
int CaughtTerminationSignal();

}  // namespace port
