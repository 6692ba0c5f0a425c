/*
 * Turns one recorded step of a command into the sentence that the caption shows and a screen
 * reader hears. StepNarration picks a phrase by the step's kind, fills it with keys from the step
 * or from the command as a whole, and puts the step's number in front; Compared words the
 * comparisons. Nothing is kept between calls, so steps can be asked for in any order, as going
 * back and forth does.
 */
#include "window/StepNarration.h"

#include "platform/Translate.h"

namespace {

std::string Key(std::uint32_t nKey) {
    return std::to_string(nKey);
}

// A key compared with a node's: the way the search goes, or what it found.
std::string Compared(const steps::CommandSteps& s, std::uint32_t nNode) {
    if (s.nKey < nNode)
        return AfxFormatText(AfxTranslate("Steps", "%1 < %2, налево"), {Key(s.nKey), Key(nNode)});
    if (s.nKey > nNode)
        return AfxFormatText(AfxTranslate("Steps", "%1 > %2, направо"), {Key(s.nKey), Key(nNode)});
    // Add is told apart because meeting its own key makes no new node: the count of the one
    // already there goes up.
    if (s.command == steps::Command::Add)
        return AfxFormatText(AfxTranslate("Steps", "%1 = %2: ключ уже есть, его количество "
                                                   "растёт"),
                             {Key(s.nKey), Key(nNode)});
    return AfxFormatText(AfxTranslate("Steps", "%1 = %2, найден"), {Key(s.nKey), Key(nNode)});
}

} // namespace

std::string StepNarration(const steps::CommandSteps& s, std::size_t i) {
    using steps::Step;
    // The index is not checked here, so i must be below arrSteps.size(); ShowStep handles the
    // position past the last step before it calls.
    const Step& step = s.arrSteps[i];
    std::string what;
    switch (step.kind) {
    case Step::Compare:
        what = Compared(s, step.nNode);
        break;
    case Step::NotFound:
        what = AfxFormatText(AfxTranslate("Steps", "ключа %1 в дереве нет"), {Key(s.nKey)});
        break;
    case Step::CountLowered:
        what = AfxFormatText(AfxTranslate("Steps", "у %1 количество уменьшается на 1, узел "
                                                   "остаётся"),
                             {Key(step.nNode)});
        break;
    case Step::Remove:
        what = AfxFormatText(AfxTranslate("Steps", "удаляется узел %1"), {Key(step.nNode)});
        break;
    case Step::WalkTo:
        what =
            AfxFormatText(AfxTranslate("Steps", "ищется узел на его место: %1"), {Key(step.nNode)});
        break;
    case Step::Replaces:
        what = AfxFormatText(AfxTranslate("Steps", "%1 занимает место удалённого узла"),
                             {Key(step.nNode)});
        break;
    // This step speaks of the whole path, so its numbers come from the command and not from the
    // step.
    case Step::Apex:
        what = AfxFormatText(AfxTranslate("Steps", "самый длинный путь: длина %1, от %2 до %3, "
                                                   "поворот в %4"),
                             {Key(s.nLength), Key(s.nEnd1), Key(s.nEnd2), Key(s.nApex)});
        break;
    case Step::Mark:
        what = AfxFormatText(AfxTranslate("Steps", "%1 отмечен на пути"), {Key(step.nNode)});
        if (s.bPartial)
            what += AfxTranslate("Steps", " (отмечается только часть пути)");
        break;
    case Step::Removed:
        what = AfxFormatText(AfxTranslate("Steps", "удаляется отмеченный %1"), {Key(step.nNode)});
        break;
    case Step::Visited: {
        // The key, then the last of those visited so far.
        what = Key(step.nNode);
        // At most nine keys are listed, the current one included: at i = 12 they are arrApplied[4]
        // to arrApplied[12] after an ellipsis, and up to i = 8 the list starts at the first key
        // without one. arrApplied must therefore hold an entry for step i.
        const std::size_t nFrom = i >= 8 ? i - 8 : 0;
        std::string strSoFar = nFrom > 0 ? CP1251("…") : "";
        for (std::size_t j = nFrom; j <= i; ++j)
            strSoFar += (j == nFrom ? "" : ", ") + Key(s.arrApplied[j]);
        what += AfxFormatText(AfxTranslate("Steps", " (пройдено: %1)"), {strSoFar});
        break;
    }
    }
    return AfxFormatText(AfxTranslate("Steps", "Шаг %1 из %2: %3"),
                         {std::to_string(i + 1), std::to_string(s.arrSteps.size()), what});
}
