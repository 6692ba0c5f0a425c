#pragma once

// Keys read from text, as the command line and the tree files take them. Plain C++ on POSIX
// descriptors, so the rules are tested without a window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A key: a decimal number whose value is 0 to 4294967295, leading zeros allowed, and nothing
// else.
bool ParseStrictKey(std::string_view token, std::uint32_t* pKey);

// Why keys could not be read.
struct KeysError {
    enum Kind {
        None,
        BadToken, // strToken, the nKey-th token, on line nLine, is not a key
        Open,     // the file could not be opened: nErrno
        Read,     // reading failed: nErrno (EISDIR for a folder)
    } kind = None;
    std::string strToken; // as much of the token as a message shows
    std::uint64_t nLine = 0;
    std::uint64_t nKey = 0;
    int nErrno = 0;
};

// Keys separated by white space or commas, read from the descriptor to its end. Reading
// stops at the first bad token, and no token is read much past the longest a key can be, so
// an endless stream of anything but digits ends at once. FALSE with the error.
bool ReadKeys(int fd, std::vector<std::uint32_t>& keys, KeysError* pError);

// The keys of the file named strName ("-": standard input); FALSE with the error.
bool ReadKeysFile(const std::string& strName, std::vector<std::uint32_t>& keys, KeysError* pError);

// What the terminal says of the error in the file named strName ("-": standard input).
std::string TerminalText(const KeysError& error, const std::string& strName);
// What the window says of the error in the file called strName1251 (in code page 1251).
std::string WindowText(const KeysError& error, const std::string& strName1251);
