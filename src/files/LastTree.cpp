#include "files/LastTree.h"

#include "files/TreeFile.h"
#include "res/ProgramVersion.h"
#include "tree/SearchTree.h"

#include <cerrno>
#include <cstdlib>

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

} // namespace

std::string LastTreePath() {
    const std::string home = StateHome();
    return home.empty() ? home : home + "/" TREEVIEW_APP_ID "/last." + kTreeFileExtension;
}

bool HasLastTree() {
    const std::string path = LastTreePath();
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

bool KeepLastTree(const CSearchTree& tree, WriteError* pError) {
    const std::string path = LastTreePath();
    if (path.empty()) {
        *pError = WriteError{WriteError::Open, ENOENT};
        return false;
    }
    if (tree.m_nNodes < 2) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            *pError = WriteError{WriteError::Replace, errno};
            return false;
        }
        return true;
    }
    return MakeFolders(path.substr(0, path.rfind('/')), pError) &&
           SaveTreeFile(path.c_str(), tree, pError);
}
