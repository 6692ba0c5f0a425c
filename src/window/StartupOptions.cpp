#include "window/StartupOptions.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>

bool ParseStrictKey(const std::string& token, std::uint32_t* pKey) {
    if (token.empty() || token.size() > 10)
        return false;
    std::uint64_t value = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 4294967295u)
        return false;
    *pKey = static_cast<std::uint32_t>(value);
    return true;
}

namespace {

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string BadKey(const std::string& token, const std::string& place) {
    return "not a key: '" + token + "' (" + place + ")";
}

bool ReadKeysFrom(const std::string& name, std::istream& in, std::vector<std::uint32_t>& keys,
                  std::string* pError) {
    if (name == "-")
        return ReadKeys(in, "standard input", keys, pError);
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        *pError = "cannot read keys from '" + name + "': " + std::strerror(errno);
        return false;
    }
    return ReadKeys(file, name.c_str(), keys, pError);
}

} // namespace

bool ReadKeys(std::istream& in, const char* pszSource, std::vector<std::uint32_t>& keys,
              std::string* pError) {
    std::string token;
    std::size_t nToken = 0;
    const auto flush = [&]() {
        if (token.empty())
            return true;
        ++nToken;
        std::uint32_t nKey = 0;
        if (!ParseStrictKey(token, &nKey)) {
            *pError = BadKey(token, "key " + std::to_string(nToken) + " in " + pszSource);
            return false;
        }
        keys.push_back(nKey);
        token.clear();
        return true;
    };
    for (char c; in.get(c);) {
        if (!IsSeparator(c)) {
            // A token longer than any key is bad already; keep only what the message shows.
            if (token.size() < 40)
                token += c;
            continue;
        }
        if (!flush())
            return false;
    }
    if (in.bad()) {
        *pError = std::string("cannot read keys from ") + pszSource;
        return false;
    }
    return flush();
}

bool ParseStartupOptions(const std::vector<std::string>& args, std::istream& in,
                         StartupOptions* pOptions, std::string* pError) {
    bool bOptionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::string place = "argument " + std::to_string(i + 1);
        if (!bOptionsEnded && arg.size() > 1 && arg[0] == '-' &&
            !(arg[1] >= '0' && arg[1] <= '9')) {
            const bool bValue = arg == "--keys-from" || arg == "--export";
            if (bValue && i + 1 >= args.size()) {
                *pError = "option '" + arg + "' needs a file name";
                return false;
            }
            if (arg == "--") {
                bOptionsEnded = true;
            } else if (arg == "-h" || arg == "--help") {
                pOptions->bHelp = true;
            } else if (arg == "-v" || arg == "--version") {
                pOptions->bVersion = true;
            } else if (arg == "--solve") {
                pOptions->bSolve = true;
            } else if (arg == "--export") {
                pOptions->strExport = args[++i];
            } else if (arg == "--keys-from") {
                if (!ReadKeysFrom(args[++i], in, pOptions->arrKeys, pError))
                    return false;
            } else {
                *pError = "unknown option '" + arg + "'";
                return false;
            }
            continue;
        }
        std::uint32_t nKey = 0;
        if (!ParseStrictKey(arg, &nKey)) {
            *pError = BadKey(arg, place);
            return false;
        }
        pOptions->arrKeys.push_back(nKey);
    }
    return true;
}
