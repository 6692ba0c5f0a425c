#include "facts/ExampleTrees.h"
#include "platform/Translate.h"
#include "window/MainDlg.h"

// The example trees of the picture's menu: each replaces the tree, as one step to undo.

void CMainDlg::ShowExample(const std::vector<std::uint32_t>& keys, const char* pszName) {
    BeginCommand();
    CDisplayTree example;
    for (const std::uint32_t nKey : keys)
        example.Insert(nKey);
    Undoable(AfxFormatText(AfxTranslate("Undo", "пример «%1»"), {pszName}), [&] {
        m_tree.Swap(example);
        m_pBest = nullptr;
        Redraw(50, 20);
    });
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
