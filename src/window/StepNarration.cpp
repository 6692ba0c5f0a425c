/*
 * Turns the recorded steps of a command into sentences. StepEvent chooses the wording by the
 * step's kind and leaves comparisons and placings to two helpers; StepNarration puts the step's
 * number before it, and StepsText joins it with the matching line of the pseudocode listing.
 * Nothing is kept between calls: the steps are read from the CommandSteps passed in. The index
 * counts from 0 and isn't checked here, so callers must keep it below the number of steps.
 */
#include "window/StepNarration.h"

#include "platform/Translate.h"
#include "steps/PseudoCode.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

std::string Key(std::uint32_t nKey) {
    return std::to_string(nKey);
}

// The key compared with a node's: the way the search goes, or what it found.
std::string Compared(const steps::CommandSteps& s, std::uint32_t nKey, std::uint32_t nNode) {
    // Smaller goes left and larger right: 5 against 8 goes left. Past both tests the keys are
    // equal, and only then does the command matter: Add has met a key already there, another
    // command has found its key.
    if (nKey < nNode)
        return AfxFormatText(AfxTranslate("Steps", "%1 < %2, налево"), {Key(nKey), Key(nNode)});
    if (nKey > nNode)
        return AfxFormatText(AfxTranslate("Steps", "%1 > %2, направо"), {Key(nKey), Key(nNode)});
    if (s.command == steps::Command::Add)
        return AfxFormatText(AfxTranslate("Steps", "%1 = %2: ключ уже есть"),
                             {Key(nKey), Key(nNode)});
    return AfxFormatText(AfxTranslate("Steps", "%1 = %2, найден"), {Key(nKey), Key(nNode)});
}

// Add's placing of its key: counted again, the root, or a child of the node compared last.
std::string Placed(const steps::CommandSteps& s, std::size_t i) {
    const steps::Step& step = s.arrSteps[i];
    const std::uint32_t nKey = step.nNode;
    // nApplied counts from 1 and the array from 0, so nApplied 3 reads entry 2. A placing with
    // nApplied 0 would index outside the array.
    const std::uint32_t nCount = s.arrCounts[step.nApplied - 1];
    if (nCount > 1)
        return AfxFormatText(AfxTranslate("Steps", "%1 посчитан ещё раз (теперь %2)"),
                             {Key(nKey), Key(nCount)});
    // The step before gives the parent only if it is a comparison made with one key fewer applied,
    // that is, for this same key. After a comparison with 8 at nApplied 2, placing 5 at nApplied 3
    // makes it the left child of 8.
    const bool bHasParent = i > 0 && s.arrSteps[i - 1].kind == steps::Step::Compare &&
                            s.arrSteps[i - 1].nApplied + 1 == step.nApplied;
    if (!bHasParent)
        return AfxFormatText(AfxTranslate("Steps", "%1 — корень"), {Key(nKey)});
    const std::uint32_t nParent = s.arrSteps[i - 1].nNode;
    return AfxFormatText(nKey < nParent ? AfxTranslate("Steps", "%1 встаёт левым ребёнком %2")
                                        : AfxTranslate("Steps", "%1 встаёт правым ребёнком %2"),
                         {Key(nKey), Key(nParent)});
}

} // namespace

std::string StepEvent(const steps::CommandSteps& s, std::size_t i) {
    using steps::Step;
    const Step& step = s.arrSteps[i];
    std::string what;
    // There is no default: a kind without a case here would give an empty text.
    switch (step.kind) {
    case Step::Compare:
        what = Compared(s, steps::KeyOf(s, i), step.nNode);
        break;
    case Step::NotFound:
        what = AfxFormatText(AfxTranslate("Steps", "ключа %1 в дереве нет"), {Key(s.nKey)});
        break;
    case Step::CountLowered:
        what = AfxFormatText(AfxTranslate("Steps", "у %1 количество уменьшается на 1, узел "
                                                   "остаётся"),
                             {Key(step.nNode)});
        break;
    case Step::Remove: {
        // The node and its case: what takes its place.
        const steps::Removal removal = steps::RemovalOf(s, i);
        what = AfxFormatText(
            removal == steps::Removal::Leaf
                ? AfxTranslate("Steps", "удаляется узел %1: детей у него нет, он просто убирается")
            : removal == steps::Removal::Successor
                ? AfxTranslate("Steps", "удаляется узел %1: у него есть правое поддерево, его "
                                        "место займёт преемник")
                : AfxTranslate("Steps", "удаляется узел %1: у него только левое поддерево, его "
                                        "место займёт предшественник"),
            {Key(step.nNode)});
        break;
    }
    case Step::WalkTo:
        what =
            AfxFormatText(AfxTranslate("Steps", "ищется узел на его место: %1"), {Key(step.nNode)});
        break;
    case Step::Replaces: {
        std::uint32_t nRemoved = 0;
        // nNode is the replacing node here, so the removed one comes from RemovalOf through
        // nRemoved, along with the case that tells successor from predecessor.
        const bool bSuccessor = steps::RemovalOf(s, i, &nRemoved) == steps::Removal::Successor;
        what = AfxFormatText(bSuccessor ? AfxTranslate("Steps", "преемник %1 копируется в узел "
                                                                "%2, а его узел убирается")
                                        : AfxTranslate("Steps", "предшественник %1 копируется в "
                                                                "узел %2, а его узел убирается"),
                             {Key(step.nNode), Key(nRemoved)});
        break;
    }
    case Step::Apex:
        what = AfxFormatText(AfxTranslate("Steps", "самый длинный путь: длина %1, от %2 до %3, "
                                                   "поворот в %4"),
                             {Key(s.nLength), Key(s.nEnd1), Key(s.nEnd2), Key(s.nApex)});
        break;
    case Step::Mark:
        what = AfxFormatText(AfxTranslate("Steps", "%1 отмечен на пути"), {Key(step.nNode)});
        // Why only part of the path is marked, said once, with the first mark.
        if (s.bPartial && i > 0 && s.arrSteps[i - 1].kind == Step::Apex)
            what += AfxTranslate("Steps", " (отметки идут к более высокому ребёнку и кончаются, "
                                          "где дети одной высоты, поэтому отмечается только "
                                          "часть пути)");
        break;
    case Step::Removed:
        what = AfxFormatText(AfxTranslate("Steps", "удаляется отмеченный %1"), {Key(step.nNode)});
        break;
    case Step::Placed:
        what = Placed(s, i);
        break;
    case Step::Visited: {
        // The key, then the last of those visited so far.
        what = Key(step.nNode);
        // At most nine keys are listed: i = 10 shows entries 2 to 10 after an ellipsis, while i =
        // 8 still starts from 0 and needs none. arrApplied is read by step index, so it must have
        // an entry for each step up to i.
        const std::size_t nFrom = i >= 8 ? i - 8 : 0;
        std::string strSoFar = nFrom > 0 ? CP1251("…") : "";
        for (std::size_t j = nFrom; j <= i; ++j)
            strSoFar += (j == nFrom ? "" : ", ") + Key(s.arrApplied[j]);
        what += AfxFormatText(AfxTranslate("Steps", " (пройдено: %1)"), {strSoFar});
        break;
    }
    }
    return what;
}

std::string StepNarration(const steps::CommandSteps& s, std::size_t i) {
    return AfxFormatText(
        AfxTranslate("Steps", "Шаг %1 из %2: %3"),
        {std::to_string(i + 1), std::to_string(s.arrSteps.size()), StepEvent(s, i)});
}

std::string StepsText(const steps::CommandSteps& s) {
    const std::span<const char* const> code = steps::PseudoCode(s);
    std::string text;
    for (std::size_t i = 0; i < s.arrSteps.size(); ++i) {
        const std::size_t nLine = steps::PseudoCodeLine(s, i);
        std::string_view line = AfxTranslate("Code", code[nLine]);
        // The listing's indent is cut off. For a line with nothing but spaces find_first_not_of
        // gives npos, and the min keeps remove_prefix within the line's length.
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        // Both numbers are counted from 0 and written from 1: the first of 3 steps, at nLine 4,
        // gives "1/3", the event, then "5: " and the line.
        text += std::to_string(i + 1) + "/" + std::to_string(s.arrSteps.size()) + "\t" +
                StepEvent(s, i) + "\t" + std::to_string(nLine + 1) + ": " + std::string(line) +
                "\n";
    }
    return text;
}
