#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The tree files the user opened or saved last, the most recent first, kept in the user's
// settings (paths in the file system's own encoding). Without an application object there
// are none.
class CRecentTrees {
public:
    static constexpr std::size_t kMax = 5;

    std::vector<std::string> Files() const;
    // The file goes first; the list keeps kMax files.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    // A file that is gone leaves the list.
    void RemoveIfGone(const std::string& path);

private:
    void Store(const std::vector<std::string>& files);
};
