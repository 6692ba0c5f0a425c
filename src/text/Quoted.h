#pragma once

#include <string>
#include <string_view>

// Text for the terminal: a NUL, a control character, a character that shows nothing (a byte
// order mark, a zero-width or direction mark) or a backslash written as an escape (\0, \x1b,
// \u200b, \\), and each byte of what is not UTF-8 (a stray or cut sequence) as \xNN, so that
// nothing raw or hidden reaches the terminal and nothing cuts the message.
std::string Escaped(std::string_view text);
// The text escaped and in single quotes, as messages name a token or a file.
std::string Quoted(std::string_view text);
// The text without a UTF-8 sequence cut at its end, as a text cut at a number of bytes may
// leave one.
std::string_view WholeCharacters(std::string_view text);
