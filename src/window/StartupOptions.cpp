/*
 * Turns the program's arguments into StartupOptions, reading keys from the command line, from
 * files and from standard input. ParseStartupOptions walks the arguments once, and keys from all
 * sources join one list in the order they are met. KeyReader holds the rule for a valid key, which
 * ParseStrictKey applies to a whole token and ReadKeys applies to a stream. The first failure
 * fills StartupError through Fail and ends the parse, leaving in the options whatever was gathered
 * before it.
 */
#include "window/StartupOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t kMaxKey = 4294967295u;
constexpr std::size_t kMaxSignificant = 10; // digits of the largest key
constexpr std::size_t kShown = 24;          // characters of a bad token a message shows

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns false in every case, so a caller can record the error and leave in one return statement.
bool Fail(StartupError* pError, int nStatus, std::string strMessage) {
    *pError = StartupError{nStatus, std::move(strMessage)};
    return false;
}

std::string BadKey(std::string_view token, const std::string& place) {
    return "not a key: " + Quoted(token) + " (" + place + ")";
}

// A key being read, a character at a time: its value and how many digits count.
struct KeyReader {
    std::uint64_t nValue = 0;
    std::size_t nSignificant = 0;
    bool bBad = false;
    bool bAny = false;
    // Takes the next character of the token; false once the token cannot be a key.
    bool Take(char c) {
        // Set even for a bad character or a leading zero, which is how Valid tells an empty token
        // from the key 0.
        bAny = true;
        if (bBad || c < '0' || c > '9')
            return !(bBad = true);
        if (nSignificant == 0 && c == '0')
            return true; // a leading zero
        // Cannot overflow: the value before this step is at most 4294967295, so the result is at
        // most 42949672959, well within 64 bits. The check below then marks the key bad, and later
        // calls return before reaching this line. For example, 4294967296 has ten digits but fails
        // on its value.
        nValue = nValue * 10 + static_cast<std::uint64_t>(c - '0');
        if (++nSignificant > kMaxSignificant || nValue > kMaxKey)
            bBad = true;
        return !bBad;
    }
    bool Valid() const { return bAny && !bBad; }
};

bool ReadKeysFrom(const std::string& name, std::vector<std::uint32_t>& keys, StartupError* pError) {
    if (name == "-")
        return ReadKeys(STDIN_FILENO, "standard input", keys, pError);
    // O_NOCTTY keeps a terminal device named here from becoming the controlling terminal, and
    // O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Fail(pError, 1,
                    "cannot open the keys file " + Quoted(name) + ": " + std::strerror(errno));
    const std::string source = Quoted(name);
    const bool bRead = ReadKeys(fd, source.c_str(), keys, pError);
    ::close(fd);
    return bRead;
}

} // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters below; as unsigned they are copied unchanged, which keeps UTF-8 text
        // readable.
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) {
            out += "\\0";
        } else if (b < 0x20 || b == 0x7F) {
            // Holds the four characters of an escape such as \x1b and the closing NUL.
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

// Writes *pKey only on success. An empty token fails, as does one with a sign or a space, while
// "007" gives 7.
bool ParseStrictKey(std::string_view token, std::uint32_t* pKey) {
    KeyReader key;
    for (const char c : token)
        if (!key.Take(c))
            return false;
    if (!key.Valid())
        return false;
    *pKey = static_cast<std::uint32_t>(key.nValue);
    return true;
}

bool ReadKeys(int fd, const char* pszSource, std::vector<std::uint32_t>& keys,
              StartupError* pError) {
    std::string token; // what a message would show of the token being read
    KeyReader key;
    std::size_t nToken = 0;
    // Ends the current token, if there is one, and resets the state for the next. With no
    // character taken it succeeds without counting, so empty input and runs of separators such as
    // ", ," add no key. Tokens are numbered from 1 for the error message.
    const auto finish = [&]() {
        if (!key.bAny)
            return true;
        ++nToken;
        if (key.bBad)
            return Fail(pError, 2,
                        BadKey(token, "key " + std::to_string(nToken) + " in " + pszSource));
        keys.push_back(static_cast<std::uint32_t>(key.nValue));
        key = KeyReader{};
        token.clear();
        return true;
    };
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t nRead = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no failure; the read is tried again.
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return Fail(pError, 1,
                        std::string("cannot read ") + (fd == STDIN_FILENO ? "" : "the keys file ") +
                            pszSource + ": " + std::strerror(errno));
        // The last key may have no separator after it, so the end of input finishes it too. Until
        // then token and key live across reads, and a key split between two buffers is still read
        // as one.
        if (nRead == 0)
            return finish();
        for (ssize_t i = 0; i < nRead; ++i) {
            const char c = buffer[i];
            if (IsSeparator(c)) {
                if (!finish())
                    return false;
                continue;
            }
            // The shown text stops growing at kShown characters, however long the token, while the
            // key goes on checking each one.
            if (token.size() < kShown)
                token += c;
            // The result is ignored so that a bad token is still collected for the message: "12x4
            // 7" is reported as '12x4', not as '12x'.
            key.Take(c);
            // A bad token is read no further than a message shows of it.
            if (key.bBad && token.size() >= kShown)
                return finish();
        }
    }
}

bool ParseStartupOptions(const std::vector<ProgramArgument>& args, StartupOptions* pOptions,
                         StartupError* pError) {
    bool bOptionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i].strText;
        // A dash before a digit, or a dash alone, is no option: "-5" and "-" go on to
        // ParseStrictKey and are reported as bad keys, not as unknown options.
        const bool bOption =
            !bOptionsEnded && arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
        if (!bOption) {
            std::uint32_t nKey = 0;
            if (!ParseStrictKey(arg, &nKey))
                return Fail(pError, 2,
                            BadKey(arg, "argument " + std::to_string(args[i].nPosition)));
            pOptions->arrKeys.push_back(nKey);
            continue;
        }
        if (arg == "--keys-from" || arg == "--export") {
            // The next argument is the file, whatever it starts with.
            if (i + 1 >= args.size())
                return Fail(pError, 2, "option '" + arg + "' needs a file name");
            // Advancing i here keeps the loop from reading the file name again as a key or an
            // option.
            const std::string& file = args[++i].strText;
            if (file.empty())
                return Fail(pError, 2, "option '" + arg + "' needs a file name, not an empty one");
            if (arg == "--export") {
                pOptions->bExport = true;
                // A repeated --export replaces the earlier name.
                pOptions->strExport = file;
            } else {
                pOptions->arrKeyFiles.push_back(file);
                // Read on the spot to keep the order of the command line: with a file holding "1
                // 2", the arguments 5, --keys-from, the file and 7 give 5, 1, 2, 7.
                if (!ReadKeysFrom(file, pOptions->arrKeys, pError))
                    return false;
            }
        } else if (arg == "--") {
            bOptionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            // Only noted here; parsing goes on, so a bad argument after --help still makes the
            // whole parse fail.
            pOptions->bHelp = true;
        } else if (arg == "-v" || arg == "--version") {
            pOptions->bVersion = true;
        } else if (arg == "--solve") {
            pOptions->bSolve = true;
        } else {
            return Fail(pError, 2, "unknown option " + Quoted(arg));
        }
    }
    return true;
}
