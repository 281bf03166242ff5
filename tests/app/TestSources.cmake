# The saver shell's tests that are the same for the port and for Windows; the native build
# runs the Windows build of them under Wine as well (tests/e2e/windows).
set(varno_app_test_sources
    CommandLineTest.cpp)
