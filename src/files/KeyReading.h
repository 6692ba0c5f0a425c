#pragma once

// Keys read from text, as the command line and the tree files take them. Plain C++ on POSIX
// descriptors, so the rules are tested without a window.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A key: a decimal number whose value is 0 to 4294967295, leading zeros allowed, and nothing
// else.
bool ParseStrictKey(std::string_view token, std::uint32_t* pKey);

// The most keys one read takes: an endless stream of keys ends here rather than in all of
// the memory there is.
inline constexpr std::uint64_t kMaxKeysRead = 100'000'000;

// Why keys could not be read.
struct KeysError {
    enum Kind {
        None,
        BadToken,   // strToken, the nKey-th token, on line nLine, is not a key
        Open,       // the file could not be opened: nErrno
        Read,       // reading failed: nErrno (EISDIR for a folder)
        TooMany,    // more than the limit of keys (nKey)
        NoMemory,   // the keys do not fit in memory
        NotRegular, // the window reads only regular files: this is a FIFO, device or socket
        Changed,    // the file changed while it was read
        Cancelled,  // the user cancelled reading
    } kind = None;
    std::string strToken; // as much of the token as a message shows
    std::uint64_t nLine = 0;
    std::uint64_t nKey = 0;
    int nErrno = 0;
    bool bCut = false; // the token goes on past strToken
};

// How far a read has come, in bytes; false to cancel it.
using ReadProgress = std::function<bool(std::uint64_t nBytes)>;

// Keys separated by white space or commas, read from the descriptor to its end. Reading
// stops at the first bad token, and no token is read much past the longest a key can be, so
// an endless stream of anything but digits ends at once; a stream of keys ends at nMaxKeys.
// The progress, when given, hears of every block read. FALSE with the error.
bool ReadKeys(int fd, std::vector<std::uint32_t>& keys, KeysError* pError,
              const ReadProgress& progress = {}, std::uint64_t nMaxKeys = kMaxKeysRead);

// The keys of a text, read as ReadKeys reads them (a paste into the window's Add keys).
bool ParseKeys(std::string_view text, std::vector<std::uint32_t>& keys, KeysError* pError);

// The keys of the file named strName ("-": standard input); FALSE with the error.
bool ReadKeysFile(const std::string& strName, std::vector<std::uint32_t>& keys, KeysError* pError);

// The keys of a tree file the window opens: a regular file alone, opened without waiting
// (a FIFO or a device is refused at once), read whole, its size the same at the end as at
// the start. The progress hears the bytes read of the file's size, told first in nSize.
bool ReadTreeFileKeys(const std::string& strPath, std::vector<std::uint32_t>& keys,
                      KeysError* pError, const std::function<void(std::uint64_t nSize)>& size = {},
                      const ReadProgress& progress = {});

// What the terminal says of the error in the file named strName ("-": standard input).
std::string TerminalText(const KeysError& error, const std::string& strName);
// What the window says of the error in the file called strName1251 (in code page 1251).
std::string WindowText(const KeysError& error, const std::string& strName1251);
