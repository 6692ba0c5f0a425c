/*
 * Formats text into a buffer, reads an unsigned number from typed text, and fills numbered places
 * in a text; the three functions do not depend on each other.
 */
#include "platform/Format.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

int wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
    va_list args;
    va_start(args, lpFmt);
    // vsnprintf returns the length the whole text would have had, hence the cap at what was
    // written.
    const int n = std::vsnprintf(lpOut, 1025, lpFmt, args);
    va_end(args);
    return std::min(n, 1024);
}

UINT ParseUnsigned(LPCSTR psz, BOOL* lpTrans) {
    while (*psz == ' ')
        ++psz;
    std::uint64_t value = 0;
    bool bDigits = false;
    for (; *psz >= '0' && *psz <= '9'; ++psz) {
        bDigits = true;
        value = value * 10 + static_cast<unsigned>(*psz - '0');
        // Tested after each digit, so the 64-bit value cannot wrap; lpTrans tells this 0 from a
        // typed one.
        if (value > 0xFFFFFFFFu) {
            bDigits = false;
            break;
        }
    }
    if (lpTrans)
        *lpTrans = bDigits;
    return bDigits ? static_cast<UINT>(value) : 0;
}

std::string AfxFormatText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // %1 stands for the first argument. A character below '1' wraps to a huge index, so its %
        // stays in the text, as does one whose number has no argument.
        const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 9;
        if (text[i] == '%' && n < args.size()) {
            out += args.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
