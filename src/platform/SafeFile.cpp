#include "platform/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_bStopWriting = 0;

constexpr int kMaxLinks = 40; // as the kernel allows in one path

bool Fail(WriteError* pError, WriteError::Kind kind, int nErrno = 0) {
    pError->kind = kind;
    pError->nErrno = nErrno;
    return false;
}

// The folder that holds the last part of the path.
std::string FolderOf(const std::string& path) {
    const std::size_t nSlash = path.find_last_of('/');
    if (nSlash == std::string::npos)
        return ".";
    return nSlash == 0 ? "/" : path.substr(0, nSlash);
}

// One of the program's own descriptors, which the kernel resolves itself: whatever it leads
// to (a terminal, a pipe, a file the shell opened), it is written into.
bool IsOwnDescriptor(const std::string& path) {
    return path == "/dev/stdout" || path == "/dev/stderr" || path.rfind("/dev/fd/", 0) == 0 ||
           path.rfind("/proc/self/fd/", 0) == 0;
}

// Why a folder, a socket or a block device is never written.
WriteError::Kind RefusedKind(mode_t mode) {
    return S_ISDIR(mode)    ? WriteError::Folder
           : S_ISSOCK(mode) ? WriteError::Socket
                            : WriteError::BlockDevice;
}

// The number of the program's own descriptor the path names, or -1 for none that is open.
int OwnDescriptor(const std::string& path) {
    if (path == "/dev/stdout")
        return 1;
    if (path == "/dev/stderr")
        return 2;
    const std::size_t nSlash = path.find_last_of('/');
    const std::string number = path.substr(nSlash + 1);
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int fd = std::stoi(number);
    return ::fcntl(fd, F_GETFD) == -1 ? -1 : fd;
}

// The kernel's rule for following a link (fs.protected_symlinks): in a sticky folder that
// anyone may write to, only a link that belongs to the user or to the folder's owner.
bool MayFollow(const struct stat& link, const std::string& path) {
    struct stat folder {};
    if (::stat(FolderOf(path).c_str(), &folder) != 0)
        return false;
    const bool bShared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !bShared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The same rule for every link on the way to the path's folder, as the kernel would meet
// them: a link to a folder planted in a shared sticky folder is refused as a link to the file
// itself would be. False with the error.
bool MayFollowFoldersOf(const std::string& path, WriteError* pError) {
    std::vector<std::string> rest; // the components still to walk, the next one last
    const auto push = [&rest](const std::string& text) {
        std::vector<std::string> parts;
        for (std::size_t n = 0; n <= text.size();) {
            const std::size_t nSlash = std::min(text.find('/', n), text.size());
            if (nSlash > n && text.compare(n, nSlash - n, ".") != 0)
                parts.push_back(text.substr(n, nSlash - n));
            n = nSlash + 1;
        }
        rest.insert(rest.end(), parts.rbegin(), parts.rend());
    };
    const std::string folder = FolderOf(path);
    push(folder);
    std::string done = folder[0] == '/' ? "" : ".";
    for (int nLinks = 0; !rest.empty();) {
        const std::string next = done + "/" + rest.back();
        rest.pop_back();
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0)
            return true; // opening will say why
        if (!S_ISLNK(st.st_mode)) {
            done = next;
            continue;
        }
        if (++nLinks > kMaxLinks)
            return Fail(pError, WriteError::LinkLoop);
        if (!MayFollow(st, next))
            return Fail(pError, WriteError::ForeignLink);
        char target[4096];
        const ssize_t n = ::readlink(next.c_str(), target, sizeof target);
        if (n <= 0 || n == static_cast<ssize_t>(sizeof target))
            return true;
        const std::string to(target, static_cast<std::size_t>(n));
        if (to[0] == '/')
            done.clear();
        push(to);
    }
    return true;
}

// A new file is named for the process that writes it: ".treeview-<pid>-XXXXXX".
constexpr const char* kTemporaryPrefix = ".treeview-";

// Removes the new files that writes into the folder left behind, killed before they could
// clean up: the user's own, a day old or more, of a process that is gone.
void RemoveStaleFiles(const std::string& folder) {
    DIR* pDir = ::opendir(folder.c_str());
    if (pDir == nullptr)
        return;
    const std::size_t nPrefix = std::strlen(kTemporaryPrefix);
    const time_t now = ::time(nullptr);
    while (const dirent* pEntry = ::readdir(pDir)) {
        const std::string name = pEntry->d_name;
        if (name.compare(0, nPrefix, kTemporaryPrefix) != 0)
            continue;
        const std::size_t nDash = name.find('-', nPrefix);
        const std::string pid = name.substr(nPrefix, nDash - nPrefix);
        if (nDash == std::string::npos || pid.empty() || pid.size() > 9 ||
            pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string file = folder + "/" + name;
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            now - st.st_mtime < 24 * 60 * 60)
            continue;
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH)
            ::unlink(file.c_str());
    }
    ::closedir(pDir);
}

} // namespace

bool FileWritesStopped() {
    return g_bStopWriting != 0;
}

void ClearFileWriteStop() {
    g_bStopWriting = 0;
}

void StopFileWrites() {
    g_bStopWriting = 1;
}

bool CSafeFile::s_bWritesStreams = false;

CSafeFile::~CSafeFile() {
    Cancel();
}

bool CSafeFile::Open(const char* pszPath, WriteError* pError) {
    std::string path = pszPath;
    bool bThroughLink = false;
    for (int nLinks = 0;; ++nLinks) {
        if (!MayFollowFoldersOf(path, pError))
            return false;
        if (IsOwnDescriptor(path)) {
            if (!s_bWritesStreams)
                return Fail(pError, WriteError::NotRegular);
            // What the descriptor is, and how the program holds it, decide: a block device
            // behind it is refused as its name would be, and a descriptor held for reading
            // is never opened again for writing (which would truncate what it reads).
            struct stat target {};
            if (::stat(path.c_str(), &target) != 0)
                return Fail(pError, WriteError::Open, errno);
            if (S_ISDIR(target.st_mode) || S_ISSOCK(target.st_mode) || S_ISBLK(target.st_mode))
                return Fail(pError, RefusedKind(target.st_mode));
            const int fd = OwnDescriptor(path);
            if (fd < 0)
                return Fail(pError, WriteError::Open, EBADF);
            if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)
                return Fail(pError, WriteError::ReadOnly, EBADF);
            return OpenDirect(path, pError);
        }
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return Fail(pError, WriteError::Open, errno);
            // A new file; never one a link leads to, which would be made in another folder.
            return bThroughLink ? Fail(pError, WriteError::DanglingLink)
                                : OpenReplacement(path, nullptr, pError);
        }
        if (S_ISLNK(st.st_mode)) {
            if (nLinks >= kMaxLinks)
                return Fail(pError, WriteError::LinkLoop);
            if (!MayFollow(st, path))
                return Fail(pError, WriteError::ForeignLink);
            char target[4096];
            const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
            if (n < 0 || n == static_cast<ssize_t>(sizeof target))
                return Fail(pError, WriteError::Open, n < 0 ? errno : ENAMETOOLONG);
            const std::string next(target, static_cast<std::size_t>(n));
            path = next[0] == '/' ? next : FolderOf(path) + "/" + next;
            bThroughLink = true;
            continue;
        }
        if (S_ISREG(st.st_mode)) {
            if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
                return Fail(pError, WriteError::ReadOnly, errno);
            return OpenReplacement(path, &st, pError);
        }
        if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))
            return s_bWritesStreams ? OpenDirect(path, pError)
                                    : Fail(pError, WriteError::NotRegular);
        return Fail(pError, RefusedKind(st.st_mode));
    }
}

bool CSafeFile::OpenReplacement(const std::string& path, const struct stat* pOld,
                                WriteError* pError) {
    RemoveStaleFiles(FolderOf(path));
    std::string temporary =
        FolderOf(path) + "/" + kTemporaryPrefix + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(pError, pOld != nullptr ? WriteError::FolderDenied : WriteError::Open, errno);
    m_fd = fd;
    m_strTemporary = temporary;
    m_strTarget = path;
    if (pOld != nullptr) {
        // The old file's mode, and its owner where the user may give it (root may).
        ::fchmod(fd, pOld->st_mode & 07777);
        if ((pOld->st_uid != ::geteuid() || pOld->st_gid != ::getegid()) &&
            ::fchown(fd, pOld->st_uid, pOld->st_gid) != 0) {
            // A user may not give a file away: the new file is the user's, as an editor's is.
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    return true;
}

bool CSafeFile::OpenDirect(const std::string& path, WriteError* pError) {
    // Opening a FIFO waits for a reader; a signal ends the wait (no restart).
    for (;;) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            m_fd = fd;
            return true;
        }
        if (errno != EINTR)
            return Fail(pError, WriteError::Open, errno);
        if (FileWritesStopped())
            return Fail(pError, WriteError::Stopped);
    }
}

bool CSafeFile::Commit(WriteError* pError) {
    if (m_strTarget.empty()) {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR || Fail(pError, WriteError::Write, errno);
    }
    if (::fsync(m_fd) != 0 && errno != EINVAL) {
        const int nErrno = errno;
        Cancel();
        return Fail(pError, WriteError::Write, nErrno);
    }
    if (FileWritesStopped()) {
        Cancel();
        return Fail(pError, WriteError::Stopped);
    }
    ::close(m_fd);
    m_fd = -1;
    if (::rename(m_strTemporary.c_str(), m_strTarget.c_str()) != 0) {
        const int nErrno = errno;
        Cancel();
        return Fail(pError, WriteError::Replace, nErrno);
    }
    m_strTemporary.clear();
    return true;
}

void CSafeFile::Cancel() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_strTemporary.empty())
        ::unlink(m_strTemporary.c_str());
    m_strTemporary.clear();
}

bool WriteAll(int fd, const char* pData, std::size_t nBytes, WriteError* pError) {
    std::size_t nDone = 0;
    while (nDone < nBytes) {
        if (FileWritesStopped())
            return Fail(pError, WriteError::Stopped);
        const ssize_t n = ::write(fd, pData + nDone, nBytes - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail(pError, WriteError::Write, n < 0 ? errno : ENOSPC);
        nDone += static_cast<std::size_t>(n);
    }
    return true;
}
