# The framework's tests and their helpers, the same for the port and for Windows; the native
# build runs the Windows build of them under Wine as well (tests/e2e/windows).
set(varno_framework_test_sources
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
