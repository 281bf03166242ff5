// Stands in for another program's window: maps a white window of the given size, prints
// its id in decimal, and destroys it when a line "destroy" arrives on standard input (or
// when standard input closes).
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    int width = argc > 1 ? std::atoi(argv[1]) : 152;
    int height = argc > 2 ? std::atoi(argv[2]) : 112;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x-test-window: no display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10, width, height, 0,
                                        BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "x-test-window");
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("%lu\n", static_cast<unsigned long>(window));
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);)
        if (line == "destroy")
            break;
    XDestroyWindow(display, window);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
