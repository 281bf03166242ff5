target_sources(varno_platform PRIVATE
    backends/Surface.cpp
    backends/Backend.cpp
    backends/headless/HeadlessBackend.cpp
    backends/sdl2/Sdl2Backend.cpp
    backends/x11/XErrorTrap.cpp
    backends/x11/XScreenLayout.cpp
    backends/x11/XWindowImage.cpp
)
