/*
 * Converts code page 1251 text to UTF-8, one to three bytes a character, and writes it to standard
 * error at once; null counts as empty text.
 */
#include "platform/Console.h"

#include "platform/Cp1251.h"

#include <cstdio>
#include <string>

void AfxWriteError(LPCSTR lpszText) {
    std::string utf8;
    for (const char16_t u : cp1251::Decode(lpszText ? lpszText : "")) {
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // The euro sign, U+20AC, becomes E2 82 AC.
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    std::fputs(utf8.c_str(), stderr);
    std::fflush(stderr);
}
