/*
 * Reads decimal keys, separated by commas or white space, from descriptors, files or text in
 * memory, and words what went wrong for the terminal or a window. The sources share one loop,
 * ReadKeysWith, which is handed a function that behaves like read(2); KeyReader judges the digits
 * there and in ParseStrictKey. Keys are appended to the caller's vector as they come, so after a
 * failure it may hold the keys read before it. A failure is passed on as a KeysError, which
 * TerminalText and WindowText later turn into a message.
 */
#include "files/KeyReading.h"

#include "platform/Translate.h"
#include "text/Quoted.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The largest 32-bit value, held in 64 bits so that a key can be compared with it before it is
// narrowed.
constexpr std::uint64_t kMaxKey = 4294967295u;
// The length alone does not decide: 4294967296 also has ten digits and is refused by its value.
constexpr std::size_t kMaxSignificant = 10; // digits of the largest key
constexpr std::size_t kShown = 24;          // characters of a bad token a message shows

// A run of separators makes no empty key: "1,,2" is two keys, since finish in ReadKeysWith passes
// over a token with no characters.
bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A key being read, a character at a time: its value and how many digits count.
struct KeyReader {
    std::uint64_t nValue = 0;
    std::size_t nSignificant = 0;
    bool bBad = false;
    bool bAny = false;
    // Takes the next character of the token; false once the token cannot be a key.
    bool Take(char c) {
        // Set for zeros and bad characters too, so that "0", whose value and digit count both stay
        // 0, differs from an empty token.
        bAny = true;
        // Once bad, a token stays bad and its value is no longer touched, so a long run of digits
        // cannot overflow nValue.
        if (bBad || c < '0' || c > '9')
            return !(bBad = true);
        // Leading zeros do not use up the ten digits: "00000000007" has eleven characters but one
        // that counts, and reads as 7.
        if (nSignificant == 0 && c == '0')
            return true; // a leading zero
        nValue = nValue * 10 + static_cast<std::uint64_t>(c - '0');
        if (++nSignificant > kMaxSignificant || nValue > kMaxKey)
            bBad = true;
        return !bBad;
    }
    bool Valid() const { return bAny && !bBad; }
};

// Gives false so that a caller can record the failure and return in one statement. The token, line
// and key number in *pError are left as they were.
bool Fail(KeysError* pError, KeysError::Kind kind, int nErrno) {
    pError->kind = kind;
    pError->nErrno = nErrno;
    return false;
}

} // namespace

// The whole token must be digits: "+5", " 5", "1,2" and an empty token are refused, and *pKey is
// then left alone.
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

namespace {

// Keys as ReadKeys reads them, from whatever read (a read(2) of a buffer) gives.
template <typename Read>
bool ReadKeysWith(Read read, std::vector<std::uint32_t>& keys, KeysError* pError,
                  const ReadProgress& progress, std::uint64_t nMaxKeys) {
    // Holds at most kShown + 1 bytes however long the token is; the value is built up in key, not
    // from this text. The one byte extra tells a token of 24 bytes, shown whole, from a longer
    // one, shown cut.
    std::string token; // what a message would show of the token being read
    KeyReader key;
    std::uint64_t nToken = 0;
    std::uint64_t nLine = 1;
    std::uint64_t nBytes = 0;
    // Keys the vector held before the call do not count towards nMaxKeys.
    const std::size_t nFirst = keys.size();
    // Ends the token being read and stores its key; false stops the reading with *pError filled.
    const auto finish = [&]() {
        if (!key.bAny)
            return true;
        // Counted before the checks, so the error names the token at fault: in "5 x" the bad one
        // is key 2.
        ++nToken;
        if (key.bBad) {
            // Longer than a message shows: cut at a whole character, and marked as cut.
            const bool bCut = token.size() > kShown;
            if (bCut)
                token = std::string(WholeCharacters(std::string_view(token).substr(0, kShown)));
            *pError = KeysError{KeysError::BadToken, token, nLine, nToken, 0};
            pError->bCut = bCut;
            return false;
        }
        // Tested before the key is added, so exactly nMaxKeys keys are taken and one more fails.
        // nKey then carries the limit, not a position, and the messages print it as such.
        if (keys.size() - nFirst >= nMaxKeys) {
            *pError = KeysError{KeysError::TooMany, {}, nLine, nMaxKeys, 0};
            return false;
        }
        try {
            // On bad_alloc the swap below gives the memory back, where clear() would keep the
            // capacity. Keys from before the call go as well.
            keys.push_back(static_cast<std::uint32_t>(key.nValue));
        } catch (const std::bad_alloc&) {
            // The keys read so far go, so that what follows has the memory back.
            std::vector<std::uint32_t>().swap(keys);
            *pError = KeysError{KeysError::NoMemory, {}, nLine, nToken, ENOMEM};
            return false;
        }
        // Both start afresh together; a bAny left set would make the next separator store a key
        // again.
        key = KeyReader{};
        token.clear();
        return true;
    };
    // A token may straddle two reads, so key and token live outside the loop: "12" ending one
    // buffer and "3" starting the next make 123.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t nRead = read(buffer, sizeof buffer);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0)
            return Fail(pError, KeysError::Read, errno);
        // The last token needs no separator after it, so it is finished here.
        if (nRead == 0)
            return finish();
        nBytes += static_cast<std::uint64_t>(nRead);
        // Called once for a read, before its bytes are parsed; on a refusal those bytes give no
        // keys.
        if (progress && !progress(nBytes))
            return Fail(pError, KeysError::Cancelled, 0);
        for (ssize_t i = 0; i < nRead; ++i) {
            const char c = buffer[i];
            if (IsSeparator(c)) {
                if (!finish())
                    return false;
                // Raised only after finish, so a bad token at the end of a line is reported on
                // that line. Only '\n' counts, so "\r\n" is one line.
                nLine += c == '\n';
                continue;
            }
            if (token.size() <= kShown)
                token += c;
            // The result is ignored because a bad token is still read on for its text; finish
            // reports it.
            key.Take(c);
            // A bad token is read no further than a message shows of it, and a byte past that
            // to tell that it goes on.
            if (key.bBad && token.size() > kShown)
                return finish();
        }
    }
}

} // namespace

// The descriptor stays open and belongs to the caller.
bool ReadKeys(int fd, std::vector<std::uint32_t>& keys, KeysError* pError,
              const ReadProgress& progress, std::uint64_t nMaxKeys) {
    return ReadKeysWith([fd](char* p, std::size_t n) { return ::read(fd, p, n); }, keys, pError,
                        progress, nMaxKeys);
}

bool ParseKeys(std::string_view text, std::vector<std::uint32_t>& keys, KeysError* pError) {
    return ReadKeysWith(
        [&text](char* p, std::size_t n) {
            // Once the text is used up this is 0, which the loop takes as the end of input. Only
            // this function's own view shrinks, not the caller's.
            const std::size_t nTaken = std::min(n, text.size());
            std::copy_n(text.data(), nTaken, p);
            text.remove_prefix(nTaken);
            return static_cast<ssize_t>(nTaken);
        },
        keys, pError, {}, kMaxKeysRead);
}

bool ReadKeysFile(const std::string& strName, std::vector<std::uint32_t>& keys, KeysError* pError) {
    // Standard input is not closed here. A file really named "-" can be given as "./-".
    if (strName == "-")
        return ReadKeys(STDIN_FILENO, keys, pError);
    // Any kind of file is taken, so a FIFO can supply keys, and opening one waits for its writer.
    const int fd = ::open(strName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Fail(pError, KeysError::Open, errno);
    const bool bRead = ReadKeys(fd, keys, pError);
    ::close(fd);
    return bRead;
}

namespace {

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The same file, unchanged: its device and inode, its size, and when its contents and its
// inode last changed.
bool SameFile(const struct stat& a, const struct stat& b) {
    // The time of the inode's change is compared too, because a program can set the modification
    // time back after writing.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           SameTime(a.st_mtim, b.st_mtim) && SameTime(a.st_ctim, b.st_ctim);
}

} // namespace

bool ReadTreeFileKeys(const std::string& strPath, std::vector<std::uint32_t>& keys,
                      KeysError* pError, const std::function<void(std::uint64_t nSize)>& size,
                      const ReadProgress& progress) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Fail(pError, KeysError::Open, errno);
    struct stat st {};
    // The open descriptor is asked, not the path, so the answer is about the file being read even
    // if the name is given to another one meanwhile.
    if (::fstat(fd, &st) != 0) {
        // close may change errno, so it is kept first.
        const int nErrno = errno;
        ::close(fd);
        return Fail(pError, KeysError::Open, nErrno);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        // A folder opens for reading without an error, so it is caught here; EISDIR lets
        // WindowText say that it is a folder.
        return S_ISDIR(st.st_mode) ? Fail(pError, KeysError::Read, EISDIR)
                                   : Fail(pError, KeysError::NotRegular, 0);
    }
    const std::uint64_t nSize = static_cast<std::uint64_t>(st.st_size);
    // Told before the first read, so that the byte counts given to progress can be set against it.
    if (size)
        size(nSize);
    std::uint64_t nRead = 0;
    // Counts the bytes even when the caller gave no progress, for the comparison with the size
    // below.
    const ReadProgress counted = [&](std::uint64_t nBytes) {
        nRead = nBytes;
        return !progress || progress(nBytes);
    };
    const bool bRead = ReadKeys(fd, keys, pError, counted);
    // A file written over in place keeps its size: what the file system says of it after the
    // read must be what it said before, to the nanosecond.
    struct stat after {};
    const bool bSame = ::fstat(fd, &after) == 0 && SameFile(st, after);
    ::close(fd);
    // A failed read keeps its own error. A file of 100 bytes that grew to 120 during the read is
    // caught by the count, and one rewritten at the same size by SameFile. The keys may then mix
    // old and new contents, so the vector is emptied.
    if (bRead && (nRead != nSize || !bSame)) {
        keys.clear();
        return Fail(pError, KeysError::Changed, 0);
    }
    return bRead;
}

namespace {

// A bad token as a message shows it: escaped, with … where it was cut.
std::string ShownToken(const KeysError& error) {
    // The mark is added after the escaping, so that it is not escaped itself.
    return Escaped(error.strToken) + (error.bCut ? "…" : "");
}

} // namespace

std::string TerminalText(const KeysError& error, const std::string& strName) {
    const bool bStdin = strName == "-";
    const std::string strSource =
        bStdin ? AfxTerminalText("Terminal", "standard input") : Quoted(strName);
    switch (error.kind) {
    // Falls to the general message at the end.
    case KeysError::None:
        break;
    case KeysError::BadToken:
        return AfxFormatText(AfxTerminalText("Terminal", "not a key: %1 (line %2 of %3, key %4)"),
                             {"'" + ShownToken(error) + "'", std::to_string(error.nLine), strSource,
                              std::to_string(error.nKey)});
    case KeysError::Open:
        return AfxFormatText(bStdin
                                 ? AfxTerminalText("Terminal", "cannot open %1: %2")
                                 : AfxTerminalText("Terminal", "cannot open the keys file %1: %2"),
                             {strSource, std::strerror(error.nErrno)});
    case KeysError::Read:
        return AfxFormatText(bStdin
                                 ? AfxTerminalText("Terminal", "cannot read %1: %2")
                                 : AfxTerminalText("Terminal", "cannot read the keys file %1: %2"),
                             {strSource, std::strerror(error.nErrno)});
    case KeysError::TooMany:
        // nKey is the limit here, as ReadKeysWith sets it, while for a bad token it is the token's
        // number.
        return AfxFormatText(AfxTerminalText("Terminal",
                                             "%1 holds more than %2 keys, which is more than the "
                                             "program takes at once"),
                             {strSource, std::to_string(error.nKey)});
    case KeysError::NoMemory:
        return AfxFormatText(AfxTerminalText("Terminal", "not enough memory for the keys of %1"),
                             {strSource});
    case KeysError::NotRegular:
        return AfxFormatText(AfxTerminalText("Terminal", "%1 is not a regular file"), {strSource});
    case KeysError::Changed:
        return AfxFormatText(AfxTerminalText("Terminal", "%1 changed while it was read"),
                             {strSource});
    case KeysError::Cancelled:
        return AfxTerminalText("Terminal", "stopped");
    }
    return AfxFormatText(AfxTerminalText("Terminal", "cannot read %1"), {strSource});
}

std::string WindowText(const KeysError& error, const std::string& strName1251) {
    switch (error.kind) {
    case KeysError::None:
        break;
    case KeysError::BadToken:
        return AfxFormatText(
            AfxTranslate("Files", "Файл «%1» — не файл дерева: в строке %2 «%3» — "
                                  "не ключ (ключ — число от 0 до 4294967295)."),
            {strName1251, std::to_string(error.nLine), cp1251::FromUtf8(ShownToken(error))});
    case KeysError::Open:
        return AfxFormatText(AfxTranslate("Files", "Файл «%1» не открывается: %2."),
                             {strName1251, std::strerror(error.nErrno)});
    case KeysError::Read:
        return AfxFormatText(AfxTranslate("Files", "Файл «%1» не читается: %2."),
                             {strName1251, error.nErrno == EISDIR
                                               ? AfxTranslate("Files", "это папка")
                                               : std::strerror(error.nErrno)});
    case KeysError::TooMany:
        return AfxFormatText(AfxTranslate("Files", "В файле «%1» больше %2 ключей: столько "
                                                   "программа за раз не берёт."),
                             {strName1251, std::to_string(error.nKey)});
    case KeysError::NoMemory:
        return AfxFormatText(AfxTranslate("Files", "Не хватает памяти для ключей файла «%1»."),
                             {strName1251});
    case KeysError::NotRegular:
        return AfxFormatText(AfxTranslate("Files", "«%1» — не обычный файл (канал, устройство "
                                                   "или сокет); открываются только файлы."),
                             {strName1251});
    case KeysError::Changed:
        return AfxFormatText(
            AfxTranslate("Files", "Файл «%1» изменился, пока читался; откройте его ещё раз."),
            {strName1251});
    // Empty, where TerminalText says "stopped": a cancelled reading has no message for a window.
    case KeysError::Cancelled:
        return {};
    }
    return AfxFormatText(AfxTranslate("Files", "Файл «%1» не читается."), {strName1251});
}
