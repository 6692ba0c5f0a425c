/*
 * Keeps the recently used tree files in the application's profile, the newest first. Each change
 * reads the stored list through Files, alters that copy and writes it back through Store.
 */
#include "files/RecentTrees.h"

#include "platform/WinApp.h"

#include <algorithm>
#include <climits>

#include <unistd.h>

namespace {

constexpr const char* kSection = "RecentTrees";

std::string Entry(std::size_t i) {
    // Slots are numbered from 1: index 0 is File1.
    return "File" + std::to_string(i + 1);
}

} // namespace

std::vector<std::string> CRecentTrees::Files() const {
    std::vector<std::string> files;
    if (CWinApp* pApp = AfxGetApp())
        for (std::size_t i = 0; i < kMax; ++i)
            // An entry longer than a path can be is no file's (and would freeze the menu).
            if (std::string file = pApp->GetProfileStringA(kSection, Entry(i).c_str());
                !file.empty() && file.size() < PATH_MAX)
                files.push_back(std::move(file));
    return files;
}

void CRecentTrees::Add(const std::string& path) {
    std::vector<std::string> files = Files();
    // Erased before it is put in front, so a file used again moves up instead of being listed
    // twice.
    std::erase(files, path);
    files.insert(files.begin(), path);
    Store(files);
}

void CRecentTrees::Remove(const std::string& path) {
    std::vector<std::string> files = Files();
    std::erase(files, path);
    Store(files);
}

void CRecentTrees::RemoveIfGone(const std::string& path) {
    if (::access(path.c_str(), F_OK) != 0)
        Remove(path);
}

void CRecentTrees::Store(const std::vector<std::string>& files) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    // Every slot is written, with null past the end of the list, so a shorter list leaves no old
    // name behind. When a full list gains a file, the oldest falls beyond kMax and is not stored.
    for (std::size_t i = 0; i < kMax; ++i)
        pApp->WriteProfileStringA(kSection, Entry(i).c_str(),
                                  i < files.size() ? files[i].c_str() : nullptr);
}
