#include "CommandLine.h"

#include "Win32Api.h"

namespace {

const char* SkipSwitchPrefix(const char* lpszArg) {
    return (*lpszArg == '-' || *lpszArg == '/') ? lpszArg + 1 : lpszArg;
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int MatchSwitch(const char* lpszArg, const char* lpszSwitch) {
    return ::lstrcmpiA(SkipSwitchPrefix(lpszArg), lpszSwitch) == 0 ? 1 : 0;
}

int MatchConfigureWithHandle(const char* lpszArg) {
    const char* p = SkipSwitchPrefix(lpszArg);
    if ((p[0] != 'c' && p[0] != 'C') || p[1] != ':' || !IsDecimalDigit(p[2])) {
        return 0;
    }
    for (p += 2; *p != '\0'; ++p) {
        if (!IsDecimalDigit(*p)) {
            return 0;
        }
    }
    return 1;
}
