/*
 * Spells out control bytes and backslashes, so that a text with line breaks in it still prints on
 * one line.
 */
#include "text/Quoted.h"

#include <cstdio>

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up do not compare as negative and pass unchanged.
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) {
            out += "\\0";
        } else if (b < 0x20 || b == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Quoted(std::string_view text) {
    std::string out = "'";
    out += Escaped(text);
    out += '\'';
    return out;
}
