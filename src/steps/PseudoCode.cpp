/*
 * Gives each command its listing and tells which line of it belongs to a step. PseudoCode picks
 * the array by command, and by order for a walk; PseudoCodeLine returns an index into that same
 * array, counted from 0. The two are tied only by these numbers, so adding, removing or moving a
 * line in a listing means changing the numbers in PseudoCodeLine or Compared as well. For a
 * Delete, RemovalOf looks through the neighbouring steps to find which case of the listing
 * applies.
 */
#include "steps/PseudoCode.h"

#include "platform/Translate.h"

namespace steps {

namespace {

// A search from the root, as Find, Add and Delete begin.
const char* const kFind[] = {
    AFX_TRANSLATE_NOOP("Code", "узел := корень"),
    AFX_TRANSLATE_NOOP("Code", "пока узел есть:"),
    AFX_TRANSLATE_NOOP("Code", "    ключ < ключа узла: узел := левый ребёнок"),
    AFX_TRANSLATE_NOOP("Code", "    ключ > ключа узла: узел := правый ребёнок"),
    AFX_TRANSLATE_NOOP("Code", "    иначе: найден, узел выделяется"),
    AFX_TRANSLATE_NOOP("Code", "узла нет: ключа в дереве нет"),
};
const char* const kAdd[] = {
    AFX_TRANSLATE_NOOP("Code", "узел := корень"),
    AFX_TRANSLATE_NOOP("Code", "пока узел есть:"),
    AFX_TRANSLATE_NOOP("Code", "    ключ < ключа узла: узел := левый ребёнок"),
    AFX_TRANSLATE_NOOP("Code", "    ключ > ключа узла: узел := правый ребёнок"),
    AFX_TRANSLATE_NOOP("Code", "    иначе: количество + 1, готово"),
    AFX_TRANSLATE_NOOP("Code", "новый узел встаёт на пустое место"),
};
// The removal by copy: a node with a greater subtree takes its least key, one with only a
// smaller subtree its greatest.
const char* const kDelete[] = {
    AFX_TRANSLATE_NOOP("Code", "найти узел ключа, как «Найти»"),
    AFX_TRANSLATE_NOOP("Code", "узла нет: ничего не меняется"),
    AFX_TRANSLATE_NOOP("Code", "количество > 1: оно уменьшается на 1"),
    AFX_TRANSLATE_NOOP("Code", "нет детей: узел убирается"),
    AFX_TRANSLATE_NOOP("Code", "есть правое поддерево: в нём наименьший узел (преемник)"),
    AFX_TRANSLATE_NOOP("Code", "есть только левое: в нём наибольший узел (предшественник)"),
    AFX_TRANSLATE_NOOP("Code", "его ключ копируется на место удаляемого, а его узел убирается"),
};
const char* const kSolve[] = {
    AFX_TRANSLATE_NOOP("Code", "высоты всех поддеревьев считаются снизу вверх"),
    AFX_TRANSLATE_NOOP("Code", "вершина — узел с наибольшей суммой высот его детей"),
    AFX_TRANSLATE_NOOP("Code", "старые отметки снимаются, вершина отмечается"),
    AFX_TRANSLATE_NOOP("Code", "от вершины вниз отмечается ребёнок повыше"),
    AFX_TRANSLATE_NOOP("Code", "где дети одной высоты, отметки кончаются"),
};
const char* const kDeleteSelected[] = {
    AFX_TRANSLATE_NOOP("Code", "отмеченные узлы берутся по порядку:"),
    AFX_TRANSLATE_NOOP("Code", "    одно вхождение ключа удаляется, как «Удалить»"),
    AFX_TRANSLATE_NOOP("Code", "    узел, занявший место, остаётся без отметки"),
    AFX_TRANSLATE_NOOP("Code", "пока отмеченных не останется"),
};
// The visiting line is the one a Visited step points to: 2 here, 1 in kPreOrder, 3 in kPostOrder
// and 2 in kLevels.
const char* const kInOrder[] = {
    AFX_TRANSLATE_NOOP("Code", "обход(узел): узла нет — вернуться"),
    AFX_TRANSLATE_NOOP("Code", "    обход(левый ребёнок)"),
    AFX_TRANSLATE_NOOP("Code", "    узел посещается"),
    AFX_TRANSLATE_NOOP("Code", "    обход(правый ребёнок)"),
};
const char* const kPreOrder[] = {
    AFX_TRANSLATE_NOOP("Code", "обход(узел): узла нет — вернуться"),
    AFX_TRANSLATE_NOOP("Code", "    узел посещается"),
    AFX_TRANSLATE_NOOP("Code", "    обход(левый ребёнок)"),
    AFX_TRANSLATE_NOOP("Code", "    обход(правый ребёнок)"),
};
const char* const kPostOrder[] = {
    AFX_TRANSLATE_NOOP("Code", "обход(узел): узла нет — вернуться"),
    AFX_TRANSLATE_NOOP("Code", "    обход(левый ребёнок)"),
    AFX_TRANSLATE_NOOP("Code", "    обход(правый ребёнок)"),
    AFX_TRANSLATE_NOOP("Code", "    узел посещается"),
};
const char* const kLevels[] = {
    AFX_TRANSLATE_NOOP("Code", "очередь := корень"),
    AFX_TRANSLATE_NOOP("Code", "пока очередь не пуста:"),
    AFX_TRANSLATE_NOOP("Code", "    узел берётся из очереди и посещается"),
    AFX_TRANSLATE_NOOP("Code", "    его дети встают в очередь, левый первым"),
};

// The line of a comparison in the search's listing.
std::size_t Compared(std::uint32_t nKey, std::uint32_t nNode) {
    return nKey < nNode ? 2 : nKey > nNode ? 3 : 4;
}

} // namespace

// Step i must be the Remove step or one after it. For Remove 50, WalkTo 70, Replaces 60, each of
// the three gives Successor, since 70 is greater than 50. pRemoved may be null when the removed
// key is not wanted.
Removal RemovalOf(const CommandSteps& s, std::size_t i, std::uint32_t* pRemoved) {
    // Back to the node to remove, then on to the step that walks to, or is, the node whose key
    // takes its place: greater or smaller. None follows for a leaf.
    std::size_t nRemove = i;
    // The index is unsigned, so the test against 0 comes first and keeps it from wrapping.
    while (nRemove > 0 && s.arrSteps[nRemove].kind != Step::Remove)
        --nRemove;
    const std::uint32_t nRemoved = s.arrSteps[nRemove].nNode;
    if (pRemoved != nullptr)
        *pRemoved = nRemoved;
    // The first such step settles it: the walk stays within one subtree, whose keys all lie on the
    // same side of the removed key.
    for (std::size_t j = nRemove + 1; j < s.arrSteps.size(); ++j)
        if (s.arrSteps[j].kind == Step::WalkTo || s.arrSteps[j].kind == Step::Replaces)
            return s.arrSteps[j].nNode > nRemoved ? Removal::Successor : Removal::Predecessor;
    return Removal::Leaf;
}

// The span points at a static array, so it stays valid after s is gone; its length differs from
// listing to listing.
std::span<const char* const> PseudoCode(const CommandSteps& s) {
    switch (s.command) {
    case Command::Find:
        return kFind;
    case Command::Add:
        return kAdd;
    case Command::Delete:
        return kDelete;
    case Command::Solve:
        return kSolve;
    case Command::DeleteSelected:
        return kDeleteSelected;
    case Command::Walk:
        switch (s.walk) {
        case WalkOrder::InOrder:
            return kInOrder;
        case WalkOrder::PreOrder:
            return kPreOrder;
        case WalkOrder::PostOrder:
            return kPostOrder;
        case WalkOrder::Levels:
            return kLevels;
        }
    }
    // Reached only by a command or walk order that no case names.
    return kFind;
}

// The index i must be within arrSteps. Several kinds belong to one command only, so their numbers
// need no look at s.command.
std::size_t PseudoCodeLine(const CommandSteps& s, std::size_t i) {
    const Step& step = s.arrSteps[i];
    switch (step.kind) {
    case Step::Compare:
        return s.command == Command::Delete ? 0 : Compared(KeyOf(s, i), step.nNode);
    case Step::NotFound:
        return s.command == Command::Delete ? 1 : 5;
    case Step::CountLowered:
        return 2;
    case Step::Remove:
    case Step::WalkTo:
        switch (RemovalOf(s, i)) {
        case Removal::Leaf:
            return 3;
        case Removal::Successor:
            return 4;
        case Removal::Predecessor:
            return 5;
        }
        return 3;
    case Step::Replaces:
        return 6;
    case Step::Apex:
        return 1;
    case Step::Mark:
        return step.nNode == s.nApex ? 2 : 3;
    case Step::Removed:
        return 1;
    case Step::Placed:
        return s.arrCounts[step.nApplied - 1] > 1 ? 4 : 5;
    case Step::Visited:
        switch (s.walk) {
        case WalkOrder::InOrder:
            return 2;
        case WalkOrder::PreOrder:
            return 1;
        case WalkOrder::PostOrder:
            return 3;
        case WalkOrder::Levels:
            return 2;
        }
    }
    return 0;
}

} // namespace steps
