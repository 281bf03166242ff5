#include "XConnectionWait.h"

#include <X11/Xlib.h>
#include <poll.h>

namespace port::x11 {

void WaitForConnections(Display* first, Display* second, int timeoutMs) {
    pollfd fds[2] = {{ConnectionNumber(first), POLLIN, 0}, {-1, POLLIN, 0}};
    if (second)
        fds[1].fd = ConnectionNumber(second);
    poll(fds, second ? 2 : 1, timeoutMs);
    XPending(first);
}

}  // namespace port::x11
