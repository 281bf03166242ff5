// Loud failures: a call this layer cannot honour says so on stderr, naming the call and
// the argument, and then returns Win32's failure result.
#pragma once

namespace port::gdi {

void ReportUnsupported(const char* call, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ReportFailure(const char* call, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace port::gdi
