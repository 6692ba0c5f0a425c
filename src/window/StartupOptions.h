#pragma once

// What the command line asks of the program: keys to add, Solve, a picture to write. Plain
// C++ on POSIX descriptors, so the rules are tested without a window.

#include "platform/CommandLine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StartupOptions {
    std::vector<std::uint32_t> arrKeys;   // added in this order, as if typed and added
    std::vector<std::string> arrKeyFiles; // the files named by --keys-from ("-": standard input)
    bool bSolve = false;
    bool bExport = false;  // --export was given
    std::string strExport; // the picture file to write, with no window, as given (any bytes)
    bool bHelp = false;
    bool bVersion = false;

    bool HasWork() const { return !arrKeys.empty() || bSolve || bExport; }
};

// A command line the program does not take: the exit status (2 for a bad argument or key,
// 1 for a file that cannot be read) and the one line to say.
struct StartupError {
    int nStatus = 0;
    std::string strMessage;
};

// A key: a decimal number whose value is 0 to 4294967295, leading zeros allowed, and nothing
// else.
bool ParseStrictKey(std::string_view token, std::uint32_t* pKey);

// Text for the terminal: a NUL, a control character or a backslash written as an escape
// (\0, \x1b, \\), so that nothing raw reaches the terminal and nothing cuts the message.
std::string Escaped(std::string_view text);
// The text escaped and in single quotes, as messages name a token or a file.
std::string Quoted(std::string_view text);

// Keys separated by white space or commas, read from the descriptor. Reading stops at the
// first bad token, and no token is read much past the longest a key can be, so an endless
// stream of anything but digits ends at once. FALSE with the error: the token and its place
// (pszSource names where the text came from), or the reason a read failed.
bool ReadKeys(int fd, const char* pszSource, std::vector<std::uint32_t>& keys,
              StartupError* pError);

// The program's arguments; FALSE with the error for anything it does not take.
// "--keys-from -" reads standard input.
bool ParseStartupOptions(const std::vector<ProgramArgument>& args, StartupOptions* pOptions,
                         StartupError* pError);
