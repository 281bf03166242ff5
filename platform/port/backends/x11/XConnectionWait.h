// Waiting on X connections without spinning.
#pragma once

struct _XDisplay;

namespace port::x11 {

// Sleeps in the kernel until either connection has something to read, a signal comes or
// `timeoutMs` pass (a negative timeout waits for ever). `second` may be null. Without
// `wakeForFirst`, what comes on `first` does not end the wait. Nothing is read: the caller
// reads both connections next, and a connection that closed reports it then, through the
// I/O error handler.
void WaitForConnections(_XDisplay* first, _XDisplay* second, int timeoutMs, bool wakeForFirst);

}  // namespace port::x11
