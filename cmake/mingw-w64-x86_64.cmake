# Cross-building the Windows saver with mingw-w64 (64-bit).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The saver is built by the compilers with Windows' own threads. GoogleTest needs
# std::mutex, which only the POSIX-threads variant has: -DVARNO_MINGW_THREADS=posix for
# the test build.
set(VARNO_MINGW_THREADS win32 CACHE STRING "Thread model of the mingw-w64 compilers: win32 or posix")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARNO_MINGW_THREADS)
if(VARNO_MINGW_THREADS STREQUAL posix)
    set(compiler_suffix -posix)
else()
    set(compiler_suffix "")
endif()

set(VARNO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VARNO_MINGW_PREFIX}-gcc${compiler_suffix})
set(CMAKE_CXX_COMPILER ${VARNO_MINGW_PREFIX}-g++${compiler_suffix})
set(CMAKE_RC_COMPILER ${VARNO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VARNO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program must run without the compiler's run-time DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
