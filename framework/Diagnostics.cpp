/*
 * Reports an unsupported call on standard error and flushes it before the process aborts.
 */
#include "Diagnostics.h"

#include <cstdio>
#include <cstdlib>

void AfxNotSupported(const char* lpszCall) {
    std::fprintf(stderr, "varno: %s is not supported by this framework\n", lpszCall);
    std::fflush(stderr);
    std::abort();
}
