/*
 * Recognises the saver's switches and quotes an argument for a fault message. The matchers skip at
 * most one leading '-' or '/' and return 1 or 0. QuotedArgument walks the argument a character at
 * a time: it copies whole printable UTF-8 characters as they are, writes every other byte as an
 * escape and stops once 64 bytes are used.
 */
#include "CommandLine.h"

#include "Win32Api.h"

#include <cstdio>

namespace {

// Enough of an argument to recognise it by.
constexpr size_t kQuotedBytes = 64;

// Only one prefix character is skipped, so "--s" leaves "-s", which matches no switch letter.
const char* SkipSwitchPrefix(const char* lpszArg) {
    return (*lpszArg == '-' || *lpszArg == '/') ? lpszArg + 1 : lpszArg;
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Escaped(unsigned char c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default: {
            char hex[5];
            // Five bytes hold the four characters of "\xNN" and the terminator; 0x1b, for example,
            // gives "\x1b".
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            return hex;
        }
    }
}

// The length of the UTF-8 character at p that a terminal shows as text; 0 for a byte that
// starts none, and for the control characters above 0x7f, which terminals obey.
size_t PrintableCharacterAt(const unsigned char* p) {
    // Quote and backslash are left out here so that Escaped writes them as "\"" and "\\".
    if (*p >= 0x20 && *p < 0x7f && *p != '"' && *p != '\\')
        return 1;
    // The lead byte gives the sequence length; 0x80 to 0xc1 and 0xf5 to 0xff start none and count
    // as 0.
    const size_t n = *p >= 0xc2 && *p <= 0xdf   ? 2
                     : *p >= 0xe0 && *p <= 0xef ? 3
                     : *p >= 0xf0 && *p <= 0xf4 ? 4
                                                : 0;
    // The first byte that is not of the form 10xxxxxx ends the check, and the terminating 0 is
    // such a byte, so reading never runs past the end of the string.
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xc0) != 0x80) {
            return 0;
        }
    }
    // The C1 controls U+0080 to U+009F are 0xc2 followed by 0x80 to 0x9f; p[1] is only read here
    // after the loop has found it to be a continuation byte.
    const bool isC1Control = p[0] == 0xc2 && p[1] < 0xa0;
    return n == 0 || isC1Control ? 0 : n;
}

}  // namespace

std::string QuotedArgument(const char* lpszArg) {
    const auto* p = reinterpret_cast<const unsigned char*>(lpszArg);
    std::string out = "\"";
    size_t used = 0;
    while (p[used] != '\0') {
        // The limit is checked between characters, so a 3-byte character that starts at byte 63 is
        // still copied whole. An argument of 70 'a' bytes gives a quote, 64 'a' bytes, a quote and
        // "...".
        if (used >= kQuotedBytes) {
            return out + "\"...";
        }
        const size_t n = PrintableCharacterAt(p + used);
        if (n == 0) {
            out += Escaped(p[used]);
            ++used;
        } else {
            out.append(reinterpret_cast<const char*>(p + used), n);
            used += n;
        }
    }
    return out + "\"";
}

int MatchSwitch(const char* lpszArg, const char* lpszSwitch) {
    return ::lstrcmpiA(SkipSwitchPrefix(lpszArg), lpszSwitch) == 0 ? 1 : 0;
}

// "/c:1234" and "C:7" give 1, while "c:", "c:12x" and "c:-5" give 0.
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
