#pragma once

// What the command line asks of the program: keys to add, Solve, a picture to write. Plain
// C++, so the rules are tested without a window.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct StartupOptions {
    std::vector<std::uint32_t> arrKeys; // added in this order, as if typed and added
    bool bSolve = false;
    std::string strExport; // a picture file to write, with no window
    bool bHelp = false;
    bool bVersion = false;

    bool HasWork() const { return !arrKeys.empty() || bSolve || !strExport.empty(); }
};

// A key on the command line: a decimal number from 0 to 4294967295 and nothing else.
bool ParseStrictKey(const std::string& token, std::uint32_t* pKey);

// Keys separated by white space or commas; FALSE with a one-line message naming the first
// bad token and its place (pszSource names where the text came from).
bool ReadKeys(std::istream& in, const char* pszSource, std::vector<std::uint32_t>& keys,
              std::string* pError);

// The program's arguments; FALSE with a one-line message for anything it does not take.
// "--keys-from -" reads standard input (in).
bool ParseStartupOptions(const std::vector<std::string>& args, std::istream& in,
                         StartupOptions* pOptions, std::string* pError);
