#include "files/LastTree.h"

#include "files/TreeFile.h"
#include "res/ProgramVersion.h"
#include "tree/SearchTree.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's state folder: XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
std::string StateHome() {
    const char* pszState = std::getenv("XDG_STATE_HOME");
    if (pszState != nullptr && pszState[0] == '/')
        return pszState;
    const char* pszHome = std::getenv("HOME");
    if (pszHome == nullptr || pszHome[0] != '/')
        return {};
    return std::string(pszHome) + "/.local/state";
}

// Makes the folder and those above it that are missing, for the user alone.
bool MakeFolders(const std::string& folder, WriteError* pError) {
    for (std::size_t n = folder.find('/', 1);; n = folder.find('/', n + 1)) {
        const std::string part = folder.substr(0, n);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            *pError = WriteError{WriteError::Open, errno};
            return false;
        }
        if (n == std::string::npos)
            return true;
    }
}

// Whether the folders missing on the way to the folder may be made: the nearest one that
// is there belongs to the user, or is a shared sticky folder (as /tmp is).
bool MayMakeIn(std::string folder) {
    struct stat st {};
    while (::lstat(folder.c_str(), &st) != 0) {
        if (errno != ENOENT || folder.rfind('/') == 0)
            return true; // nothing to make in; making the folders will say why
        folder.resize(folder.rfind('/'));
    }
    if (::stat(folder.c_str(), &st) != 0)
        return false;
    return st.st_uid == ::geteuid() || ((st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH));
}

} // namespace

std::string LastTreePath() {
    const std::string home = StateHome();
    return home.empty() ? home : home + "/" TREEVIEW_APP_ID "/last." + kTreeFileExtension;
}

bool HasLastTree() {
    const std::string path = LastTreePath();
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

std::string LastTreeStamp() {
    const std::string path = LastTreePath();
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return {};
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
           std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

bool KeepLastTree(const CSearchTree& tree, WriteError* pError) {
    const std::string path = LastTreePath();
    if (path.empty()) {
        *pError = WriteError{WriteError::Open, ENOENT};
        return false;
    }
    if (tree.m_nNodes < 2)
        return true; // nothing new to keep: a tree kept before stays
    // The file goes only into a folder of the user's own that no one else may write to and
    // that no link leads to, and replaces only a regular file there: a link planted in its
    // place (for a program run as root with another user's HOME) is never followed, and no
    // folder is made in another user's.
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!MayMakeIn(folder)) {
        *pError = WriteError{WriteError::ForeignFolder, 0};
        return false;
    }
    if (!MakeFolders(folder, pError))
        return false;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        *pError = WriteError{WriteError::ForeignFolder, 0};
        return false;
    }
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *pError = WriteError{WriteError::NotRegular, 0};
        return false;
    }
    if (SaveTreeFile(path.c_str(), tree, pError))
        return true;
    // An older tree that could not be replaced is not offered as the last one.
    ::unlink(path.c_str());
    return false;
}
