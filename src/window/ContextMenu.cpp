/*
 * Builds a fresh popup menu on each right click over the tree view, reading the dialog's state to
 * grey or check its items, then shows it and carries out the one command chosen. The menu hands
 * the choice back instead of sending it, so a recent file is opened here directly, while another
 * command goes to the dialog as WM_COMMAND and reaches its handler through the message map. The
 * recent files are read before the menu is shown, and their item ids are offsets into that list.
 */
#include "files/LastTree.h"
#include "picture/ZoomSteps.h"
#include "platform/Translate.h"
#include "window/MainDlg.h"

#include <string>
#include <vector>

// A right click on the view offers the commands that work on the whole picture and tree:
// copying and saving the picture, undo and redo, the zoom, and the tree files. The key after the
// tab is shown beside the command; the accelerators give it.

namespace {

// A file's name as a menu shows it: an & is shown, not taken for the item's Alt letter, and
// a tab is not taken for the start of a key.
std::string MenuText(const std::string& text) {
    std::string out;
    // The text is one byte to a letter (code page 1251) by the time it comes here, so a byte equal
    // to & or tab is that character and never part of another. "R&D", a tab and "1" come out as
    // "R&&D 1".
    for (const char c : text)
        out += c == '&' ? std::string("&&") : std::string(1, c == '\t' ? ' ' : c);
    return out;
}

} // namespace

void CMainDlg::OnContextMenu(CWnd* pWnd, POINT pt) {
    // Right clicks on other controls get no menu; the frame's handle is compared, as the CWnd
    // passed in need not be the member object itself.
    if (pWnd == nullptr || pWnd->m_hWnd != m_wndGroup.m_hWnd)
        return;
    const auto grayedUnless = [](bool b) { return b ? MF_STRING : MF_STRING | MF_GRAYED; };
    RecordWholePicture(); // the zoom's greying depends on the whole picture
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenuA(MF_STRING, ID_PICTURE_COPY,
                     AfxTranslate("Menu", "Копировать рисунок\tCtrl+Shift+C"));
    menu.AppendMenuA(MF_STRING, ID_PICTURE_SAVE,
                     AfxTranslate("Menu", "Сохранить рисунок…\tCtrl+Shift+S"));
    menu.AppendMenuA(MF_SEPARATOR);
    menu.AppendMenuA(grayedUnless(m_history.CanUndo()), ID_EDIT_UNDO,
                     AfxTranslate("Menu", "Отменить\tCtrl+Z"));
    menu.AppendMenuA(grayedUnless(m_history.CanRedo()), ID_EDIT_REDO,
                     AfxTranslate("Menu", "Повторить\tCtrl+Shift+Z"));
    menu.AppendMenuA(MF_SEPARATOR);
    menu.AppendMenuA(grayedUnless(m_dZoom < LargestZoom()), ID_VIEW_ZOOM_IN,
                     AfxTranslate("Menu", "Увеличить\tCtrl++"));
    // Zooming out is offered only when the next smaller step, worked out with the fitting zoom, is
    // really below the present one.
    menu.AppendMenuA(grayedUnless(zoom::Smaller(m_dZoom, FittingZoom()) < m_dZoom),
                     ID_VIEW_ZOOM_OUT, AfxTranslate("Menu", "Уменьшить\tCtrl+-"));
    menu.AppendMenuA(MF_STRING, ID_VIEW_ZOOM_FIT, AfxTranslate("Menu", "Весь рисунок\tCtrl+9"));
    // The exact comparison with 1.0 is sound because 1.0 has an exact value in a double.
    menu.AppendMenuA(grayedUnless(m_dZoom != 1.0), ID_VIEW_ZOOM_RESET,
                     AfxTranslate("Menu", "Масштаб 100 %\tCtrl+0"));
    menu.AppendMenuA(MF_SEPARATOR);
    menu.AppendMenuA(m_bShowSteps ? MF_STRING | MF_CHECKED : MF_STRING, ID_STEPS_SHOW,
                     AfxTranslate("Menu", "Показывать шаги\tCtrl+T"));
    CMenu stepsMenu;
    stepsMenu.CreatePopupMenu();
    const bool bSteps = !m_steps.arrSteps.empty();
    // The step shown runs from 0 to the number of steps, the last value standing for the command's
    // end. With 5 steps, position 0 allows only moves forward, position 5 only moves back, and 1
    // to 4 both. With no steps, 0 < 0 is false and both are greyed.
    const bool bBefore = bSteps && m_nStepShown > 0, bAfter = StepsInProgress();
    stepsMenu.AppendMenuA(grayedUnless(bAfter), ID_STEPS_PAUSE,
                          AfxTranslate("Menu", "Пауза или продолжить\tF5"));
    stepsMenu.AppendMenuA(grayedUnless(bAfter), ID_STEPS_NEXT,
                          AfxTranslate("Menu", "Шаг вперёд\tAlt+Right"));
    stepsMenu.AppendMenuA(grayedUnless(bBefore), ID_STEPS_BACK,
                          AfxTranslate("Menu", "Шаг назад\tAlt+Left"));
    stepsMenu.AppendMenuA(grayedUnless(bSteps), ID_STEPS_FIRST,
                          AfxTranslate("Menu", "К первому шагу\tAlt+Home"));
    stepsMenu.AppendMenuA(grayedUnless(bAfter), ID_STEPS_LAST,
                          AfxTranslate("Menu", "К концу команды\tAlt+End"));
    // The speed is an index from 0 to 4, the same range OnInitDialog accepts from the settings, so
    // each end greys one item. SetStepSpeed treats a step past either end as none.
    stepsMenu.AppendMenuA(grayedUnless(m_nStepSpeed < 4), ID_STEPS_FASTER,
                          AfxTranslate("Menu", "Быстрее\tAlt+Up"));
    stepsMenu.AppendMenuA(grayedUnless(m_nStepSpeed > 0), ID_STEPS_SLOWER,
                          AfxTranslate("Menu", "Медленнее\tAlt+Down"));
    // With MF_POPUP the id argument carries the submenu's handle. The submenu is a local object
    // declared beside the menu, so it is still there while the menu is tracked.
    menu.AppendMenuA(MF_POPUP, reinterpret_cast<UINT_PTR>(stepsMenu.GetSafeHmenu()),
                     AfxTranslate("Menu", "Шаги"));
    CMenu walksMenu;
    walksMenu.CreatePopupMenu();
    walksMenu.AppendMenuA(MF_STRING, ID_WALK_INORDER, AfxTranslate("Menu", "Симметричный"));
    walksMenu.AppendMenuA(MF_STRING, ID_WALK_PREORDER, AfxTranslate("Menu", "Прямой"));
    walksMenu.AppendMenuA(MF_STRING, ID_WALK_POSTORDER, AfxTranslate("Menu", "Обратный"));
    walksMenu.AppendMenuA(MF_STRING, ID_WALK_LEVELS, AfxTranslate("Menu", "По уровням"));
    // An empty tree has nothing to walk, so the whole submenu is greyed rather than each of its
    // items.
    menu.AppendMenuA(MF_POPUP | (m_tree.m_pRoot == nullptr ? MF_GRAYED : 0),
                     reinterpret_cast<UINT_PTR>(walksMenu.GetSafeHmenu()),
                     AfxTranslate("Menu", "Обходы"));
    CMenu examplesMenu;
    examplesMenu.CreatePopupMenu();
    examplesMenu.AppendMenuA(MF_STRING, ID_EXAMPLE_WORKED,
                             AfxTranslate("Menu", "Пример из задания (50 25 75 10 30 60 90)"));
    examplesMenu.AppendMenuA(MF_STRING, ID_EXAMPLE_CHAIN,
                             AfxTranslate("Menu", "Цепочка из 10 ключей"));
    examplesMenu.AppendMenuA(MF_STRING, ID_EXAMPLE_FULL,
                             AfxTranslate("Menu", "Полное дерево из 15 ключей"));
    menu.AppendMenuA(MF_POPUP, reinterpret_cast<UINT_PTR>(examplesMenu.GetSafeHmenu()),
                     AfxTranslate("Menu", "Примеры"));
    menu.AppendMenuA(MF_STRING, ID_TREE_RANDOM, AfxTranslate("Menu", "Случайное дерево…"));
    // The check mark is read from the window itself, so it stays right however the window was
    // closed.
    menu.AppendMenuA(m_factsWnd.IsWindowVisible() ? MF_STRING | MF_CHECKED : MF_STRING,
                     ID_VIEW_FACTS, AfxTranslate("Menu", "Сведения о дереве\tF2"));
    menu.AppendMenuA(m_manualWnd.IsWindowVisible() ? MF_STRING | MF_CHECKED : MF_STRING,
                     ID_HELP_MANUAL, AfxTranslate("Menu", "Руководство\tF1"));
    menu.AppendMenuA(MF_STRING, ID_HELP_ABOUT, AfxTranslate("Menu", "О программе"));
    menu.AppendMenuA(MF_SEPARATOR);
    menu.AppendMenuA(MF_STRING, ID_TREE_OPEN, AfxTranslate("Menu", "Открыть дерево…\tCtrl+O"));
    menu.AppendMenuA(MF_STRING, ID_TREE_SAVE, AfxTranslate("Menu", "Сохранить дерево…\tCtrl+S"));
    // Without a kept tree this item is left out, not greyed.
    if (HasLastTree())
        menu.AppendMenuA(MF_STRING, ID_TREE_OPEN_LAST,
                         AfxTranslate("Menu", "Открыть последнее дерево"));
    // A copy of its own: opening a file can reorder the dialog's list, and the name used after the
    // menu closes must not change with it.
    const std::vector<std::string> recent = m_recentTrees.Files();
    CMenu recentMenu;
    recentMenu.CreatePopupMenu();
    // File i gets the id ID_TREE_RECENT_FIRST + i and the number i + 1 as its Alt key: the second
    // file has i = 1 and is shown as "2" and its name. The & before the number is added after
    // MenuText, which would double it.
    for (std::size_t i = 0; i < recent.size(); ++i)
        recentMenu.AppendMenuA(
            MF_STRING, ID_TREE_RECENT_FIRST + i,
            ("&" + std::to_string(i + 1) + " " + MenuText(cp1251::FromUtf8(recent[i]))).c_str());
    menu.AppendMenuA(MF_POPUP | (recent.empty() ? MF_GRAYED : 0),
                     reinterpret_cast<UINT_PTR>(recentMenu.GetSafeHmenu()),
                     AfxTranslate("Menu", "Недавние деревья"));
    // TPM_RETURNCMD makes the call return the chosen id, or 0 when the menu is dismissed, and
    // keeps it from sending WM_COMMAND by itself.
    const UINT nChosen =
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, pt.x, pt.y, this);
    // The upper bound comes from the copied list: with 3 files, only the first id and the two
    // after it count as files.
    if (nChosen >= ID_TREE_RECENT_FIRST && nChosen < ID_TREE_RECENT_FIRST + recent.size()) {
        // A file that is gone leaves the list.
        const std::string& strFile = recent[nChosen - ID_TREE_RECENT_FIRST];
        if (!OpenTree(strFile))
            m_recentTrees.RemoveIfGone(strFile);
    } else if (nChosen != 0) {
        // BN_CLICKED is 0, the code a menu choice carries too, so the ON_COMMAND entries match.
        // The handler has finished when SendMessageA returns.
        SendMessageA(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nChosen), BN_CLICKED), 0);
    }
}
