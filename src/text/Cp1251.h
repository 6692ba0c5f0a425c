#pragma once

// Code page 1251, in which the program keeps its texts. Source files write the Russian
// texts as UTF-8 literals and CP1251("...") turns them into 1251 bytes at compile time; the
// layer turns 1251 bytes back into Unicode where a text reaches Qt.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp1251 {

// Unicode code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
// 0x98 is unassigned (U+FFFD).
inline constexpr char16_t kHighHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr char16_t ToUnicode(unsigned char c) {
    if (c < 0x80)
        return c;
    if (c >= 0xC0)
        return static_cast<char16_t>(0x0410 + (c - 0xC0));
    return kHighHalf[c - 0x80];
}

// A 1251 text in UTF-16 (every character of the code page lies in the BMP, so one unit each).
inline std::u16string Decode(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = ToUnicode(static_cast<unsigned char>(text[i]));
    return out;
}

// The 1251 byte of a code point, or -1 when the code page has none.
constexpr int FromUnicode(char32_t u) {
    if (u < 0x80)
        return static_cast<int>(u);
    if (u >= 0x0410 && u <= 0x044F)
        return static_cast<int>(0xC0 + (u - 0x0410));
    for (int i = 0; i < 64; ++i)
        if (kHighHalf[i] == u && u != 0xFFFD)
            return 0x80 + i;
    return -1;
}

// A UTF-8 text (a file's name, a token read from a file) in code page 1251: a character the
// code page lacks, and a byte that is not UTF-8, becomes '?'.
inline std::string FromUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b < 0x80             ? 0
                          : (b & 0xE0) == 0xC0 ? 1
                          : (b & 0xF0) == 0xE0 ? 2
                          : (b & 0xF8) == 0xF0 ? 3
                                               : -1;
        char32_t u = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        bool bValid = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; bValid && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            bValid = (c & 0xC0) == 0x80;
            u = (u << 6) | (c & 0x3F);
        }
        if (!bValid) {
            out += '?';
            ++i;
            continue;
        }
        const int c = FromUnicode(u);
        out += c < 0 ? '?' : static_cast<char>(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// A NUL-terminated 1251 text made from a UTF-8 literal at compile time.
template <std::size_t N> struct Text {
    std::array<char, N> bytes{};
    consteval Text(const char (&utf8)[N]) {
        std::size_t o = 0;
        for (std::size_t i = 0; i + 1 < N;) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            char32_t u = 0;
            int extra = 0;
            if (b < 0x80) {
                u = b;
            } else if ((b & 0xE0) == 0xC0) {
                u = b & 0x1F, extra = 1;
            } else if ((b & 0xF0) == 0xE0) {
                u = b & 0x0F, extra = 2;
            } else {
                throw "code point outside code page 1251";
            }
            ++i;
            for (int k = 0; k < extra; ++k, ++i)
                u = (u << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
            const int c = FromUnicode(u);
            if (c < 0)
                throw "code point outside code page 1251";
            bytes[o++] = static_cast<char>(c);
        }
    }
    constexpr const char* c_str() const { return bytes.data(); }
};

// A template parameter object lives for the whole program, so its bytes can be handed out.
template <Text T> constexpr const char* Stored() {
    return T.c_str();
}

} // namespace cp1251

// CP1251("Привет") is the text as 1251 bytes, NUL-terminated, made at compile time and kept
// for the whole program.
#define CP1251(utf8) (::cp1251::Stored<::cp1251::Text<sizeof(utf8)>(utf8)>())
