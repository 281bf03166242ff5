/*
 * Both reporters format a printf-style message through one helper, which writes the call name,
 * then a "not supported" or "failed" tag, then the message, as one stderr line.
 */
#include "Diagnostics.h"

#include <cstdarg>
#include <cstdio>

namespace port::gdi {

namespace {
void Report(const char* what, const char* call, const char* format, va_list args) {
    std::fprintf(stderr, "varno gdi: %s: %s: ", call, what);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}
}  // namespace

void ReportUnsupported(const char* call, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Report("not supported", call, format, args);
    va_end(args);
}

void ReportFailure(const char* call, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Report("failed", call, format, args);
    va_end(args);
}

}  // namespace port::gdi
