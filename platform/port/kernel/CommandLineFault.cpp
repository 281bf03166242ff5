#include "CommandLineFault.h"

#include <cstdio>

namespace {

// The status of a command-line program started with arguments it does not take.
constexpr int kUsageStatus = 2;

}  // namespace

int ReportCommandLineFault(CommandLineFault, const char* lpszMessage) {
    std::fprintf(stderr, "varno: %s\n", lpszMessage);
    return kUsageStatus;
}
