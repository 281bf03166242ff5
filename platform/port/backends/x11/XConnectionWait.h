// Waiting on X connections without spinning.
#pragma once

struct _XDisplay;

namespace port::x11 {

// Sleeps in the kernel until either connection has something to read, a signal comes or
// `timeoutMs` pass (a negative timeout waits for ever). `second` may be null. Without
// `wakeForFirst`, what comes on `first` does not end the wait; it is read in as the wait
// ends, as it always is. A connection that closed reports it through the I/O error handler.
void WaitForConnections(_XDisplay* first, _XDisplay* second, int timeoutMs, bool wakeForFirst);

}  // namespace port::x11
