#pragma once

#include <string>
#include <string_view>

// Text for the terminal: a NUL, a control character or a backslash written as an escape
// (\0, \x1b, \\), so that nothing raw reaches the terminal and nothing cuts the message.
std::string Escaped(std::string_view text);
// The text escaped and in single quotes, as messages name a token or a file.
std::string Quoted(std::string_view text);
