# The framework's tests and their helpers, the same for the port and for Windows: the
# native build also reads the test names from here to run the Windows build under Wine.
set(varno_framework_test_sources
    CommandLineTest.cpp
    DialogTest.cpp
    FrameworkTestApp.cpp
    GdiWrapperTest.cpp
    MessageLoopTest.cpp
    MessageMapTest.cpp
    ProfileTest.cpp
    RecordingWnd.cpp
    RuntimeClassTest.cpp
    ScaledSurfaceTest.cpp
    WindowLifetimeTest.cpp)
