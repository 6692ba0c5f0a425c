/*
 * Puts what is known of the tree into one text of several lines. FactsText has the counts and the
 * longest path computed first, then appends the facts in order, with List writing the walks and
 * Keys the plain key lists. The limit on keys shortens those lists only, never the figures, so one
 * function serves both the short text shown in the window and the full text that is copied.
 * Sentences are translated first and have their numbers filled in afterwards.
 */
#include "window/FactsText.h"

#include "facts/TreeFacts.h"
#include "facts/TreeWalks.h"
#include "platform/Translate.h"
#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

namespace {

// A missing key is told apart from key 0, which is an ordinary key; an empty tree has no least
// key, and the greatest key has no successor.
std::string KeyText(std::optional<std::uint32_t> nKey) {
    return nKey ? std::to_string(*nKey) : std::string(AfxTranslate("Facts", "нет"));
}

// A key as the lists write it: with its count after a star when it is repeated.
std::string Counted(const CTreeNode* pNode) {
    // Key 30 held three times is written "30*3", held once just "30".
    std::string text = std::to_string(pNode->m_nKey);
    if (pNode->m_nCount > 1)
        text += "*" + std::to_string(pNode->m_nCount);
    return text;
}

// One walk's keys, to nMaxKeys of them, and how many more there are.
std::string List(const CSearchTree& tree, facts::Walk walk, std::size_t nMaxKeys) {
    // The limit goes into the walk itself, so no more visits than the text can show are asked for.
    const std::vector<facts::Visit> visits = facts::WalkNodes(tree.m_pRoot, walk, nMaxKeys);
    std::string text;
    std::uint32_t nDepth = 0;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        if (walk == facts::Walk::Levels) {
            // By levels, a change of depth starts a new line headed by the depth. The test for i
            // == 0 is needed because nDepth starts at 0: a root at depth 0 would otherwise get a
            // comma and no heading. With that root, keys 50, 25, 75 give "0: 50" and then "1: 25,
            // 75".
            if (i == 0 || visits[i].nDepth != nDepth) {
                nDepth = visits[i].nDepth;
                text += "\n  " + std::to_string(nDepth) + ": ";
            } else {
                text += ", ";
            }
        } else if (i > 0) {
            text += ", ";
        }
        text += Counted(visits[i].pNode);
    }
    // Nodes are compared with nodes, so repeated keys do not count as left out: 1500 nodes cut at
    // 1000 leave 500 more.
    if (visits.size() < tree.m_nNodes)
        text += AfxFormatText(AfxTranslate("Facts", " … и ещё %1"),
                              {std::to_string(tree.m_nNodes - visits.size())});
    return text;
}

// The keys, to nMaxKeys of them, and how many more there are.
std::string Keys(const std::vector<std::uint32_t>& keys, std::size_t nMaxKeys) {
    std::string text;
    // Both bounds are needed, as the list may be shorter than the limit; 12 keys with a limit of
    // 10 show 10 and then tell of 2 more.
    for (std::size_t i = 0; i < keys.size() && i < nMaxKeys; ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(keys[i]);
    }
    if (keys.size() > nMaxKeys)
        text += AfxFormatText(AfxTranslate("Facts", " … и ещё %1"),
                              {std::to_string(keys.size() - nMaxKeys)});
    return text;
}

} // namespace

std::string LongestPathText(std::uint32_t nLength, std::uint32_t nEnd1, std::uint32_t nEnd2,
                            std::uint32_t nApex) {
    // The placeholders are numbered, so a translation may put the length, the ends and the turn in
    // another order.
    return AfxFormatText(
        AfxTranslate("Facts", "Самый длинный путь: длина %1, от %2 до %3, поворот в %4"),
        {std::to_string(nLength), std::to_string(nEnd1), std::to_string(nEnd2),
         std::to_string(nApex)});
}

std::string FactsText(CSearchTree& tree, std::uint32_t nKey, std::size_t nMaxKeys) {
    // The counts and the path used below are references into this local result, and the path's
    // apex points to a node of the tree, so the tree must stay unchanged until the text is done.
    const facts::CountsAndPath countsAndPath = facts::CountsAndPathOf(tree);
    const facts::Counts& counts = countsAndPath.counts;
    std::string text = AfxFormatText(AfxTranslate("Facts", "Узлов: %1, ключей с повторами: %2"),
                                     {std::to_string(counts.nNodes), std::to_string(counts.nKeys)});
    // The two figures can differ: the mark keeps the greatest depth there has been, while the
    // height is the present one.
    text +=
        "\n" + AfxFormatText(AfxTranslate("Facts", "Глубина в подписи (наибольшая, какая "
                                                   "была): %1; высота дерева сейчас: %2"),
                             {std::to_string(counts.nDepthMark), std::to_string(counts.nHeight)});
    text += "\n" + AfxFormatText(AfxTranslate("Facts", "Наименьший ключ: %1; наибольший: %2"),
                                 {KeyText(facts::LeastKey(tree.m_pRoot)),
                                  KeyText(facts::GreatestKey(tree.m_pRoot))});
    // The neighbours are given whether or not the key is in the tree. Among 10, 25, 30, 50, 60, 75
    // and 90, the absent key 40 lies between 30 and 50.
    const facts::Neighbours n = facts::NeighboursOf(tree.m_pRoot, nKey);
    text += "\n" + (n.nCount > 0 ? AfxFormatText(AfxTranslate("Facts", "Ключ %1 в дереве, "
                                                                       "количество %2"),
                                                 {std::to_string(nKey), std::to_string(n.nCount)})
                                 : AfxFormatText(AfxTranslate("Facts", "Ключа %1 в дереве нет"),
                                                 {std::to_string(nKey)}));
    text += "; " + AfxFormatText(AfxTranslate("Facts", "предшественник: %1, преемник: %2"),
                                 {KeyText(n.predecessor), KeyText(n.successor)});
    text += "\n\n" + std::string(AfxTranslate("Facts", "Симметричный обход (по возрастанию): ")) +
            List(tree, facts::Walk::InOrder, nMaxKeys);
    text += "\n" + std::string(AfxTranslate("Facts", "Прямой обход (порядок файла дерева): ")) +
            List(tree, facts::Walk::PreOrder, nMaxKeys);
    text += "\n" + std::string(AfxTranslate("Facts", "Обратный обход: ")) +
            List(tree, facts::Walk::PostOrder, nMaxKeys);
    // No space ends this heading, because a list by levels begins with its own line break.
    text += "\n" + std::string(AfxTranslate("Facts", "По уровням:")) +
            List(tree, facts::Walk::Levels, nMaxKeys);
    const facts::LongestPathFacts& path = countsAndPath.path;
    text += "\n\n";
    // Without an apex the text must end here: below, the path's first and last keys and the apex's
    // key are read without a check.
    if (path.pApex == nullptr)
        return text + AfxTranslate("Facts", "Самый длинный путь: пути длиннее 0 нет");
    // The path's keys run from one end to the other, so the first and the last are its ends.
    text += LongestPathText(path.nLength, path.arrKeys.front(), path.arrKeys.back(),
                            path.pApex->m_nKey);
    text +=
        "\n" + std::string(AfxTranslate("Facts", "Ключи пути: ")) + Keys(path.arrKeys, nMaxKeys);
    text += "\n" + std::string(AfxTranslate("Facts", "«Решить» отмечает: ")) +
            Keys(path.arrMarked, nMaxKeys);
    // Fewer marked keys than path keys means the mark stopped early, and the text says why the two
    // lists differ.
    if (path.arrMarked.size() < path.arrKeys.size())
        text += AfxTranslate("Facts", " (не весь путь: отметка останавливается у узла, чьи "
                                      "поддеревья одной высоты)");
    return text;
}
