// Kernel basics: clock, arithmetic, strings, errors, module and command line.
#include "Win32Api.h"
#include "backends/Backend.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

namespace {
// The error code is kept per thread, so one thread's failure never overwrites another thread's
// error code.
thread_local DWORD t_lastError = 0;

// The one module of the process. Any non-null value serves; it is never dereferenced.
HINSTANCE const g_module = reinterpret_cast<HINSTANCE>(uintptr_t{0x400000});

// Folds only ASCII A to Z; bytes of 128 and above compare as they are.
int FoldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}
}  // namespace

// GetModuleFileNameA and GetCommandLineA read these; until they are set, both see no arguments.
int __argc = 0;
char** __argv = nullptr;

extern "C" {

DWORD WINAPI GetTickCount(void) {
    // Uses the backend's clock when one is installed, otherwise a steady clock cut to 32 bits,
    // which wraps after 2^32 ms, about 49.7 days.
    if (port::HasBackend())
        return port::CurrentBackend().NowMs();
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Multiplies into 64 bits and divides with rounding to nearest, halves away from zero;
// -1 when the divisor is 0 or the result does not fit, as Win32 does.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0)
        return -1;
    int64_t product = static_cast<int64_t>(nNumber) * nNumerator;
    int64_t denominator = nDenominator;
    bool negative = (product < 0) != (denominator < 0);
    // A product of two ints is at most 2^62 in size, so negating it cannot overflow.
    uint64_t p = product < 0 ? uint64_t(-product) : uint64_t(product);
    uint64_t d = denominator < 0 ? uint64_t(-denominator) : uint64_t(denominator);
    // Adding half the divisor makes the division round: MulDiv(5, 1, 2) is 3 and MulDiv(-5, 1, 2)
    // is -3.
    uint64_t q = (p + d / 2) / d;
    // A negative result may reach INT_MIN, which is one past INT_MAX in size.
    if (q > uint64_t(INT_MAX) + (negative ? 1 : 0))
        return -1;
    return negative ? static_cast<int>(-static_cast<int64_t>(q)) : static_cast<int>(q);
}

int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) {
    // A null string sorts before any other and equals only another null.
    if (a == nullptr || b == nullptr)
        return (a == b) ? 0 : (a == nullptr ? -1 : 1);
    for (;; ++a, ++b) {
        int ca = FoldCase(static_cast<unsigned char>(*a));
        int cb = FoldCase(static_cast<unsigned char>(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Reaching 0 here means both strings ended together. A shorter string sorts first because
        // its 0 is below the other's next byte, so "ab" comes before "abc".
        if (ca == 0)
            return 0;
    }
}

int WINAPI lstrcmpA(LPCSTR a, LPCSTR b) {
    if (a == nullptr || b == nullptr)
        return (a == b) ? 0 : (a == nullptr ? -1 : 1);
    int r = std::strcmp(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int WINAPI lstrlenA(LPCSTR s) {
    return s ? static_cast<int>(std::strlen(s)) : 0;
}

LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int max) {
    if (dst == nullptr || src == nullptr || max <= 0)
        return nullptr;
    int i = 0;
    // max counts the terminator, so max 4 with "hello" gives "hel".
    for (; i < max - 1 && src[i]; ++i)
        dst[i] = src[i];
    dst[i] = 0;
    return dst;
}

DWORD WINAPI GetLastError(void) {
    return t_lastError;
}
void WINAPI SetLastError(DWORD code) {
    t_lastError = code;
}

void WINAPI Sleep(DWORD ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The pseudo-handle that stands for the calling process, as on Windows.
HANDLE WINAPI GetCurrentProcess(void) {
    return reinterpret_cast<HANDLE>(intptr_t(-1));
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
    if (name == nullptr)
        return g_module;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    if (module != nullptr && module != g_module) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    std::string path;
    char link[4096];
    // readlink does not terminate its output, so only n bytes are kept, and argv[0] serves when it
    // fails.
    ssize_t n = readlink("/proc/self/exe", link, sizeof link - 1);
    if (n > 0)
        path.assign(link, static_cast<size_t>(n));
    else if (__argc > 0 && __argv)
        path = __argv[0];
    if (size == 0)
        return 0;
    // A path that does not fit is cut and terminated, and size is returned with
    // ERROR_INSUFFICIENT_BUFFER; a 20-character path with size 10 gets 9 characters.
    size_t copied = std::min<size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), copied);
    buffer[copied] = 0;
    if (copied < path.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    return static_cast<DWORD>(copied);
}

LPSTR WINAPI GetCommandLineA(void) {
    static std::string line;
    // Built once and kept, so the returned pointer stays valid. Arguments that are empty or
    // contain spaces are quoted, for example prog "a b" "".
    if (line.empty()) {
        for (int i = 0; i < __argc; ++i) {
            if (i)
                line += ' ';
            std::string arg = __argv[i];
            bool quote = arg.find(' ') != std::string::npos || arg.empty();
            line += quote ? "\"" + arg + "\"" : arg;
        }
    }
    return line.data();
}

}  // extern "C"
