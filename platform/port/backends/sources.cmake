target_sources(varno_platform PRIVATE
    backends/Surface.cpp
    backends/Backend.cpp
    backends/LogicalScreen.cpp
    backends/headless/HeadlessBackend.cpp
    backends/sdl2/FocusFilter.cpp
    backends/sdl2/SdlInput.cpp
    backends/sdl2/SdlKeyMap.cpp
    backends/sdl2/SdlVideo.cpp
    backends/x11/X11Backend.cpp
    backends/x11/XConnectionWait.cpp
    backends/x11/XErrorTrap.cpp
    backends/x11/XForeignWindow.cpp
    backends/x11/XMonitorWatch.cpp
    backends/x11/XScreenLayout.cpp
    backends/x11/XWindowImage.cpp
)
include(backends/wayland/wayland.cmake)
