#include "text/Quoted.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the UTF-8 sequence at text[i] and its code point, or 0 for a byte that starts
// no whole sequence (a stray continuation byte, a cut sequence, an overlong or a surrogate).
std::size_t Sequence(std::string_view text, std::size_t i, std::uint32_t* pCode) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    std::uint32_t code = 0;
    if (b < 0x80) {
        *pCode = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, code = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (c & 0x3F);
    }
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    *pCode = code;
    return n;
}

// A character that shows nothing, or moves or hides the text around it: the C0 and C1
// controls, the byte order mark, and the zero-width and direction marks.
bool Invisible(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xFEFF ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2069);
}

} // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t code = 0;
        const std::size_t n = Sequence(text, i, &code);
        char escape[12];
        if (n == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        if (code == 0) {
            out += "\\0";
        } else if (code == '\\') {
            out += "\\\\";
        } else if (Invisible(code)) {
            std::snprintf(escape, sizeof escape, code < 0x80 ? "\\x%02x" : "\\u%04x",
                          static_cast<unsigned>(code));
            out += escape;
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

std::string Quoted(std::string_view text) {
    std::string out = "'";
    out += Escaped(text);
    out += '\'';
    return out;
}

std::string_view WholeCharacters(std::string_view text) {
    // Back over the continuation bytes at the end to the start of the last sequence.
    std::size_t nStart = text.size();
    while (nStart > 0 && nStart + 4 > text.size() &&
           (static_cast<unsigned char>(text[nStart - 1]) & 0xC0) == 0x80)
        --nStart;
    if (nStart == 0)
        return text;
    std::uint32_t code = 0;
    const std::size_t nLast = nStart - 1;
    if (static_cast<unsigned char>(text[nLast]) >= 0xC0 &&
        Sequence(text, nLast, &code) != text.size() - nLast)
        return text.substr(0, nLast);
    return text;
}
