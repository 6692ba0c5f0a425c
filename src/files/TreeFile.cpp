/*
 * Walks the tree in pre-order, gathers its keys as text lines in one buffer and writes that out in
 * blocks; the file is committed only if no block failed.
 */
#include "files/TreeFile.h"

#include "tree/SearchTree.h"
#include "tree/TreeSnapshot.h"

#include <charconv>
#include <string>

bool SaveTreeFile(const char* pszPath, const CSearchTree& tree, WriteError* pError) {
    CSafeFile file;
    if (!file.Open(pszPath, pError))
        return false;
    std::string buffer;
    constexpr std::size_t kFlushAt = 60 * 1024;
    bool bWritten = true;
    const auto flush = [&] {
        // After a failed write no other is tried, so pError keeps the first failure.
        bWritten = bWritten && WriteAll(file.Descriptor(), buffer.data(), buffer.size(), pError);
        buffer.clear();
    };
    WalkPreOrder(tree.m_pRoot, [&](const CTreeNode* pNode) {
        // The last byte is kept from to_chars, leaving the newline room.
        char szKey[12];
        const auto [pEnd, ec] = std::to_chars(szKey, szKey + sizeof szKey - 1, pNode->m_nKey);
        *pEnd = '\n';
        const std::string_view line(szKey, static_cast<std::size_t>(pEnd + 1 - szKey));
        for (std::uint32_t i = 0; i < pNode->m_nCount && bWritten; ++i) {
            buffer += line;
            if (buffer.size() >= kFlushAt)
                flush();
        }
    });
    flush();
    if (!bWritten) {
        file.Cancel();
        return false;
    }
    return file.Commit(pError);
}
