#include "XConnectionWait.h"

#include <X11/Xlib.h>
#include <poll.h>

namespace port::x11 {

void WaitForConnections(Display* first, Display* second, int timeoutMs, bool wakeForFirst) {
    // A negative descriptor is one that poll leaves alone.
    pollfd fds[2] = {{wakeForFirst ? ConnectionNumber(first) : -1, POLLIN, 0},
                     {second ? ConnectionNumber(second) : -1, POLLIN, 0}};
    poll(fds, 2, timeoutMs);
}

}  // namespace port::x11
