#include "facts/ExampleTrees.h"
#include "platform/NumberDialog.h"
#include "platform/Translate.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <random>
#include <string>

// The example and random trees of the picture's menu: each replaces the tree, as one step to
// undo, which keeps its keys.

namespace {

constexpr DWORD kMostRandomKeys = 1'000'000;

} // namespace

void CMainDlg::ShowExample(const std::vector<std::uint32_t>& keys, const char* pszName) {
    ShowKeys(keys, AfxFormatText(AfxTranslate("Undo", "пример «%1»"), {pszName}));
}

void CMainDlg::ShowKeys(const std::vector<std::uint32_t>& keys, std::string strWhat) {
    BeginCommand();
    CDisplayTree example;
    for (const std::uint32_t nKey : keys)
        example.Insert(nKey);
    Undoable(std::move(strWhat), [&] {
        m_tree.Swap(example);
        m_pBest = nullptr;
        Redraw(50, 20);
    });
    BringRootIntoView(); // the new tree is seen from its root, as an opened one is
}

void CMainDlg::OnExampleWorked() {
    ShowExample(facts::WorkedExample(), AfxTranslate("Menu", "Пример из задания"));
}

void CMainDlg::OnExampleChain() {
    ShowExample(facts::RisingChain(), AfxTranslate("Menu", "Цепочка из 10 ключей"));
}

void CMainDlg::OnExampleFull() {
    ShowExample(facts::FullTree(), AfxTranslate("Menu", "Полное дерево из 15 ключей"));
}

// How many keys and the largest: at least the number of keys less one, so that as many
// distinct keys exist. The keys are drawn afresh each time.
void CMainDlg::OnRandomTree() {
    CNumberDialog dlg(AfxTranslate("Random", "Случайное дерево"), this);
    dlg.AddField(AfxTranslate("Random", "&Число ключей:"), 1, kMostRandomKeys, m_nRandomKeys);
    dlg.AddField(AfxTranslate("Random", "&Наибольший ключ:"), 0, 0xFFFFFFFFu, m_nRandomMax);
    // Left empty, a new tree each time; the seed used is named in the title, so that the same
    // tree can be made again, here or with --seed.
    dlg.AddOptionalField(AfxTranslate("Random", "&Зерно (пусто: новое):"), 0, 0xFFFFFFFFu);
    if (dlg.DoModal() != IDOK)
        return;
    m_nRandomKeys = dlg.GetValue(0);
    m_nRandomMax = std::max(dlg.GetValue(1), m_nRandomKeys - 1);
    const std::uint32_t nSeed = dlg.HasValue(2) ? dlg.GetValue(2) : std::random_device()();
    ShowKeys(facts::RandomKeys(m_nRandomKeys, m_nRandomMax, nSeed),
             AfxFormatText(AfxTranslate("Undo", "случайное дерево из %1 ключей"),
                           {std::to_string(m_nRandomKeys)}));
    NameInTitle(AfxFormatText(AfxTranslate("Random", "случайное дерево, зерно %1"),
                              {std::to_string(nSeed)}));
}

void CMainDlg::OnNewTree() {
    BeginCommand();
    Undoable(AfxTranslate("Undo", "новое дерево"), [&] {
        CDisplayTree().Swap(m_tree);
        m_pBest = nullptr;
        Redraw(50, 20);
    });
    SetWindowTextA(m_strTitle.c_str());
}
