/*
 * Builds the menu bar and the picture's context menu from one table of commands, and handles what
 * those menus need while open. A fill method names command IDs; FillCommands and AppendCommand
 * look up the text in the table and ask CommandFlags for the state, which is read from the
 * window's fields at that moment. The context menu is built for a single use and its choice is
 * sent back to the dialog as WM_COMMAND. The bar's menus live as long as the dialog: CreateMenuBar
 * makes them empty, and OnInitMenuPopup has FillBarMenu refill one as it opens. CreateMenuBar
 * therefore has to run before the bar is shown or filled.
 */
#include "window/MenuCommands.h"
#include "files/LastTree.h"
#include "picture/ZoomSteps.h"
#include "platform/Translate.h"
#include "text/Cp1251.h"
#include "window/MainDlg.h"

#include <string>
#include <vector>

// The commands of the menus, written once: each command's text with its key after the tab
// (translated under "Menu"), and when it is greyed or checked. The picture's menu and the
// menu bar are both made of them.

namespace {

// One table row: the command's ID and its text before translation. The tab in the text matters,
// since a Windows menu sets what follows it in a column of its own, at the right.
struct MenuCommand {
    UINT nID;
    const char* pszText;
};

// The order here is the order MenuCommandIds returns; the menus choose their own order by listing
// IDs. An ID should stand here once, because the text lookup stops at the first match. A new
// command needs a row here for its text, and a case in CommandFlags only if it can be greyed or
// checked.
const MenuCommand kCommands[] = {
    {ID_PICTURE_COPY, AFX_TRANSLATE_NOOP("Menu", "Копировать рисунок\tCtrl+Shift+C")},
    {ID_PICTURE_SAVE, AFX_TRANSLATE_NOOP("Menu", "Сохранить рисунок…\tCtrl+Shift+S")},
    {ID_PICTURE_SAVE_VIEW, AFX_TRANSLATE_NOOP("Menu", "Сохранить вид как показан…")},
    {ID_EDIT_UNDO, AFX_TRANSLATE_NOOP("Menu", "Отменить\tCtrl+Z")},
    {ID_EDIT_REDO, AFX_TRANSLATE_NOOP("Menu", "Повторить\tCtrl+Shift+Z")},
    {ID_VIEW_ZOOM_IN, AFX_TRANSLATE_NOOP("Menu", "Увеличить\tCtrl++")},
    {ID_VIEW_ZOOM_OUT, AFX_TRANSLATE_NOOP("Menu", "Уменьшить\tCtrl+-")},
    {ID_VIEW_ZOOM_FIT, AFX_TRANSLATE_NOOP("Menu", "Весь рисунок\tCtrl+9")},
    {ID_VIEW_ZOOM_RESET, AFX_TRANSLATE_NOOP("Menu", "Масштаб 100 %\tCtrl+0")},
    {ID_STEPS_SHOW, AFX_TRANSLATE_NOOP("Menu", "Показывать шаги\tCtrl+T")},
    {ID_STEPS_PAUSE, AFX_TRANSLATE_NOOP("Menu", "Пауза или продолжить\tF5")},
    {ID_STEPS_NEXT, AFX_TRANSLATE_NOOP("Menu", "Шаг вперёд\tAlt+Right")},
    {ID_STEPS_BACK, AFX_TRANSLATE_NOOP("Menu", "Шаг назад\tAlt+Left")},
    {ID_STEPS_FIRST, AFX_TRANSLATE_NOOP("Menu", "К первому шагу\tAlt+Home")},
    {ID_STEPS_LAST, AFX_TRANSLATE_NOOP("Menu", "К концу команды\tAlt+End")},
    {ID_STEPS_FASTER, AFX_TRANSLATE_NOOP("Menu", "Быстрее\tAlt+Up")},
    {ID_STEPS_SLOWER, AFX_TRANSLATE_NOOP("Menu", "Медленнее\tAlt+Down")},
    {ID_STEPS_COPY, AFX_TRANSLATE_NOOP("Menu", "Копировать шаги\tCtrl+Shift+T")},
    {ID_STEPS_SAVE, AFX_TRANSLATE_NOOP("Menu", "Сохранить шаги…")},
    {ID_WALK_INORDER, AFX_TRANSLATE_NOOP("Menu", "Симметричный")},
    {ID_WALK_PREORDER, AFX_TRANSLATE_NOOP("Menu", "Прямой")},
    {ID_WALK_POSTORDER, AFX_TRANSLATE_NOOP("Menu", "Обратный")},
    {ID_WALK_LEVELS, AFX_TRANSLATE_NOOP("Menu", "По уровням")},
    {ID_EXAMPLE_WORKED, AFX_TRANSLATE_NOOP("Menu", "Пример из задания (50 25 75 10 30 60 90)")},
    {ID_EXAMPLE_CHAIN, AFX_TRANSLATE_NOOP("Menu", "Цепочка из 10 ключей")},
    {ID_EXAMPLE_FULL, AFX_TRANSLATE_NOOP("Menu", "Полное дерево из 15 ключей")},
    {ID_TREE_RANDOM, AFX_TRANSLATE_NOOP("Menu", "Случайное дерево…")},
    {ID_TREE_NEW, AFX_TRANSLATE_NOOP("Menu", "Новое дерево\tCtrl+N")},
    {ID_VIEW_FACTS, AFX_TRANSLATE_NOOP("Menu", "Сведения о дереве\tF2")},
    {ID_HELP_MANUAL, AFX_TRANSLATE_NOOP("Menu", "Руководство\tF1")},
    {ID_HELP_ABOUT, AFX_TRANSLATE_NOOP("Menu", "О программе")},
    {ID_TREE_OPEN, AFX_TRANSLATE_NOOP("Menu", "Открыть дерево…\tCtrl+O")},
    {ID_TREE_SAVE, AFX_TRANSLATE_NOOP("Menu", "Сохранить дерево…\tCtrl+S")},
    {ID_TREE_OPEN_LAST, AFX_TRANSLATE_NOOP("Menu", "Открыть последнее дерево")},
    {ID_VIEW_MENUBAR, AFX_TRANSLATE_NOOP("Menu", "Строка меню\tCtrl+M")},
    {ID_TREE_ADD_KEYS, AFX_TRANSLATE_NOOP("Menu", "Добавить ключи…\tCtrl+Shift+A")},
    {ID_VIEW_LAYOUT_COMPACT, AFX_TRANSLATE_NOOP("Menu", "Раскладка: компактная")},
    {ID_VIEW_LAYOUT_ORDER, AFX_TRANSLATE_NOOP("Menu", "Раскладка: по порядку ключей")},
    {IDCANCEL, AFX_TRANSLATE_NOOP("Menu", "Выход\tEsc")},
};

// A file's name as a menu shows it: an & is shown, not taken for the item's Alt letter, and
// a tab is not taken for the start of a key.
std::string MenuText(const std::string& text) {
    // Works character by character on single-byte text: "R&D", a tab and "plan" become "R&&D
    // plan". A caller that wants an Alt letter of its own has to add its & outside this call.
    std::string out;
    for (const char c : text)
        out += c == '&' ? std::string("&&") : std::string(1, c == '\t' ? ' ' : c);
    return out;
}

void Clear(CMenu& menu) {
    while (menu.GetMenuItemCount() > 0)
        menu.DeleteMenu(0, MF_BYPOSITION);
}

// The popup's handle takes the place of a command ID, so the popup must already be created, though
// it may still be empty and be filled later. pszText is the untranslated text, as it is translated
// here. A greyed popup cannot be opened, which is how callers treat one with nothing to offer.
void AppendPopup(CMenu& menu, CMenu& popup, bool bGrayed, const char* pszText) {
    menu.AppendMenuA(MF_POPUP | (bGrayed ? MF_GRAYED : 0),
                     reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()),
                     AfxTranslate("Menu", pszText));
}

} // namespace

// The translation is looked up at each call, so the table itself holds only source text. An ID
// without a row gives an empty string, not null, and the result can go straight to AppendMenuA.
const char* MenuCommandText(UINT nID) {
    for (const MenuCommand& command : kCommands)
        if (command.nID == nID)
            return AfxTranslate("Menu", command.pszText);
    return "";
}

// Lists the table's IDs whatever their present state, greyed ones and IDCANCEL included. The
// recent files have no rows in the table, so their IDs are not among these.
std::vector<UINT> MenuCommandIds() {
    std::vector<UINT> ids;
    for (const MenuCommand& command : kCommands)
        ids.push_back(command.nID);
    return ids;
}

// Works out the state from the fields at each call and stores nothing. A menu item therefore shows
// the state of the moment it was appended, and has to be appended again to show a later one.
UINT CMainDlg::CommandFlags(UINT nID) const {
    const auto grayedUnless = [](bool b) { return b ? MF_STRING : MF_STRING | MF_GRAYED; };
    const auto checkedIf = [](BOOL b) { return b ? MF_STRING | MF_CHECKED : MF_STRING; };
    const bool bSteps = !m_steps.arrSteps.empty();
    switch (nID) {
    case ID_EDIT_UNDO:
        return grayedUnless(m_history.CanUndo());
    case ID_EDIT_REDO:
        return grayedUnless(m_history.CanRedo());
    case ID_VIEW_ZOOM_IN:
        return grayedUnless(m_dZoom < LargestZoom());
    case ID_VIEW_ZOOM_OUT:
        // Asks which zoom the next step down would give, with the fitting zoom as the other
        // argument, and greys the command when that is no smaller than the present zoom.
        return grayedUnless(zoom::Smaller(m_dZoom, FittingZoom()) < m_dZoom);
    case ID_VIEW_ZOOM_RESET:
        return grayedUnless(m_dZoom != 1.0);
    case ID_STEPS_SHOW:
        return checkedIf(m_bShowSteps);
    case ID_STEPS_NEXT:
    case ID_STEPS_LAST:
        // With three steps, m_nStepShown runs from 0 to 3, where 3 is the command's end. Forward
        // is offered at 0, 1 and 2, and back at 1, 2 and 3. Without steps, 0 < 0 is false and
        // forward is greyed as well.
        return grayedUnless(StepsInProgress());
    case ID_STEPS_BACK:
        return grayedUnless(bSteps && m_nStepShown > 0);
    case ID_STEPS_PAUSE: // at the end: plays again from the first step
    case ID_STEPS_FIRST:
    case ID_STEPS_COPY:
    case ID_STEPS_SAVE:
        return grayedUnless(bSteps);
    case ID_STEPS_FASTER:
        // The speed is an index from 0 to 4, and the two commands grey at its ends. A longer or
        // shorter list of speeds needs this 4 changed with it.
        return grayedUnless(m_nStepSpeed < 4);
    case ID_STEPS_SLOWER:
        return grayedUnless(m_nStepSpeed > 0);
    case ID_VIEW_FACTS:
        // The check follows the window's real visibility and not a flag kept beside it, so it
        // stays right however the window was closed.
        return checkedIf(m_factsWnd.IsWindowVisible());
    case ID_HELP_MANUAL:
        return checkedIf(m_manualWnd.IsWindowVisible());
    case ID_TREE_OPEN_LAST:
        return grayedUnless(OffersLastTree());
    case ID_VIEW_MENUBAR:
        return checkedIf(m_bMenuBarShown);
    case ID_VIEW_LAYOUT_COMPACT: // a pair of radio items
        // MFT_RADIOCHECK changes only the look of the mark, a bullet in place of a tick. It is set
        // on both items, while MF_CHECKED falls on the one that equals m_layout.
        return checkedIf(m_layout == Layout::Compact) | MFT_RADIOCHECK;
    case ID_VIEW_LAYOUT_ORDER:
        return checkedIf(m_layout == Layout::KeyOrder) | MFT_RADIOCHECK;
    default:
        // A command without a case is always enabled, so its handler has to cope with an empty
        // tree or nothing to do.
        return MF_STRING;
    }
}

void CMainDlg::AppendCommand(CMenu& menu, UINT nID) const {
    menu.AppendMenuA(CommandFlags(nID), nID, MenuCommandText(nID));
}

void CMainDlg::FillCommands(CMenu& menu, std::initializer_list<UINT> ids) const {
    // Zero is taken as a separator here, so no real command may have the ID 0.
    for (const UINT nID : ids)
        if (nID == 0)
            menu.AppendMenuA(MF_SEPARATOR);
        else
            AppendCommand(menu, nID);
}

void CMainDlg::FillStepsMenu(CMenu& menu) const {
    FillCommands(menu, {ID_STEPS_PAUSE, ID_STEPS_NEXT, ID_STEPS_BACK, ID_STEPS_FIRST, ID_STEPS_LAST,
                        ID_STEPS_FASTER, ID_STEPS_SLOWER, 0, ID_STEPS_COPY, ID_STEPS_SAVE});
}

void CMainDlg::FillWalksMenu(CMenu& menu) const {
    FillCommands(menu, {ID_WALK_INORDER, ID_WALK_PREORDER, ID_WALK_POSTORDER, ID_WALK_LEVELS});
}

void CMainDlg::FillExamplesMenu(CMenu& menu) const {
    FillCommands(menu, {ID_EXAMPLE_WORKED, ID_EXAMPLE_CHAIN, ID_EXAMPLE_FULL});
}

bool CMainDlg::FillRecentMenu(CMenu& menu) const {
    // Item i gets the ID ID_TREE_RECENT_FIRST + i, which OnRecentTree turns back into i, so the
    // IDs from there on must be free for the whole list. The paths are UTF-8 and are converted to
    // 1251 before MenuText. The leading & is added outside MenuText and stays an Alt digit: a
    // first file "a&b" reads "&1 a&&b".
    const std::vector<std::string> recent = m_recentTrees.Files();
    for (std::size_t i = 0; i < recent.size(); ++i)
        menu.AppendMenuA(
            MF_STRING, ID_TREE_RECENT_FIRST + i,
            ("&" + std::to_string(i + 1) + " " + MenuText(cp1251::FromUtf8(recent[i]))).c_str());
    return !recent.empty();
}

// The picture's menu: the commands on the whole picture and tree, in the order it has always
// had, the submenus among them.
void CMainDlg::FillPictureMenu(CMenu& menu, CMenu& steps, CMenu& walks, CMenu& examples,
                               CMenu& recent) const {
    FillCommands(menu, {ID_PICTURE_COPY, ID_PICTURE_SAVE, ID_PICTURE_SAVE_VIEW, 0, ID_EDIT_UNDO,
                        ID_EDIT_REDO, 0, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_FIT,
                        ID_VIEW_ZOOM_RESET, 0, ID_STEPS_SHOW});
    FillStepsMenu(steps);
    AppendPopup(menu, steps, false, AFX_TRANSLATE_NOOP("Menu", "Шаги"));
    FillWalksMenu(walks);
    // The walks have nothing to visit in an empty tree, so their submenu is greyed as a whole;
    // CommandFlags does not grey the single walks.
    AppendPopup(menu, walks, m_tree.m_pRoot == nullptr, AFX_TRANSLATE_NOOP("Menu", "Обходы"));
    FillExamplesMenu(examples);
    AppendPopup(menu, examples, false, AFX_TRANSLATE_NOOP("Menu", "Примеры"));
    FillCommands(menu, {ID_TREE_RANDOM, ID_VIEW_FACTS, ID_VIEW_MENUBAR, ID_HELP_MANUAL,
                        ID_HELP_ABOUT, 0, ID_TREE_OPEN, ID_TREE_SAVE});
    // Here the command is left out when there is no last tree to open, while the bar's file menu
    // always lists it and lets CommandFlags grey it.
    if (OffersLastTree())
        AppendCommand(menu, ID_TREE_OPEN_LAST);
    const bool bRecent = FillRecentMenu(recent);
    AppendPopup(menu, recent, !bRecent, AFX_TRANSLATE_NOOP("Menu", "Недавние деревья"));
}

void CMainDlg::OnContextMenu(CWnd* pWnd, POINT pt) {
    // Only a click on the tree's frame opens this menu; for other windows nothing is shown.
    if (pWnd == nullptr || pWnd->m_hWnd != m_wndGroup.m_hWnd)
        return;
    CMenu menu, steps, walks, examples, recent;
    for (CMenu* pMenu : {&menu, &steps, &walks, &examples, &recent})
        pMenu->CreatePopupMenu();
    // Opened on a node, the menu names it and offers its own commands first.
    POINT ptClient = pt;
    // NodeAt wants client coordinates and TrackPopupMenu screen ones, so a copy is converted and
    // pt is left as it came.
    ScreenToClient(&ptClient);
    if (const std::optional<std::uint32_t> nKey = NodeAt(ptClient))
        AppendNodeCommands(menu, *nKey);
    FillPictureMenu(menu, steps, walks, examples, recent);
    // TPM_RETURNCMD makes the call wait and return the chosen ID, or 0 when the menu is dismissed.
    // The submenus are locals of this method and must outlive the call. The choice is then sent,
    // not posted, so the command has run by the time this method returns.
    const UINT nChosen =
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, pt.x, pt.y, this);
    if (nChosen != 0)
        SendMessageA(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nChosen), BN_CLICKED), 0);
}

// A recent file chosen from either menu; one that is gone leaves the list.
void CMainDlg::OnRecentTree(UINT nID) {
    const std::vector<std::string> recent = m_recentTrees.Files();
    // The subtraction is unsigned: an ID below the first wraps to a huge index and is turned away
    // by the same check as one past the end.
    const std::size_t i = nID - ID_TREE_RECENT_FIRST;
    if (i >= recent.size())
        return;
    const std::string strFile = recent[i];
    if (!OpenTree(strFile))
        m_recentTrees.RemoveIfGone(strFile);
}

// The menu bar: its titles' Alt letters are keys the dialog's own buttons do not use, in
// Russian (Alt+A, G, B, I, C by their places) and in English (Alt+I, T, V, P, H).
void CMainDlg::CreateMenuBar() {
    m_menuBar.CreateMenu();
    // The popups need their handles before AppendPopup can attach them. The last three are
    // submenus, which FillBarMenu attaches when it fills their parents.
    for (CMenu* pMenu : {&m_fileMenu, &m_editMenu, &m_viewMenu, &m_stepsMenu, &m_helpMenu,
                         &m_recentMenu, &m_examplesMenu, &m_walksMenu})
        pMenu->CreatePopupMenu();
    // The order of the titles fixes the index of each menu: file is 0 and help is 4. The cases of
    // FillBarMenu rely on it, so a title moved or inserted here means renumbering them.
    const std::pair<CMenu*, const char*> titles[] = {
        {&m_fileMenu, AFX_TRANSLATE_NOOP("Menu", "&Файл")},
        {&m_editMenu, AFX_TRANSLATE_NOOP("Menu", "&Правка")},
        {&m_viewMenu, AFX_TRANSLATE_NOOP("Menu", "В&ид")},
        {&m_stepsMenu, AFX_TRANSLATE_NOOP("Menu", "&Шаги")},
        {&m_helpMenu, AFX_TRANSLATE_NOOP("Menu", "&Справка")},
    };
    for (const auto& [pMenu, pszTitle] : titles)
        AppendPopup(m_menuBar, *pMenu, false, pszTitle);
}

// A menu of the bar as it is now, made each time it opens.
void CMainDlg::FillBarMenu(UINT nIndex) {
    switch (nIndex) {
    case 0:
        Clear(m_fileMenu);
        Clear(m_recentMenu);
        FillCommands(m_fileMenu, {ID_TREE_OPEN, ID_TREE_OPEN_LAST});
        // The argument fills the submenu before AppendPopup runs, and its result greys the entry
        // when the list is empty.
        AppendPopup(m_fileMenu, m_recentMenu, !FillRecentMenu(m_recentMenu),
                    AFX_TRANSLATE_NOOP("Menu", "Недавние деревья"));
        FillCommands(m_fileMenu, {ID_TREE_SAVE, 0, ID_PICTURE_SAVE, ID_PICTURE_SAVE_VIEW,
                                  ID_PICTURE_COPY, 0, IDCANCEL});
        break;
    case 1:
        Clear(m_editMenu);
        Clear(m_examplesMenu);
        FillCommands(m_editMenu, {ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_TREE_NEW, ID_TREE_ADD_KEYS,
                                  ID_TREE_RANDOM});
        FillExamplesMenu(m_examplesMenu);
        AppendPopup(m_editMenu, m_examplesMenu, false, AFX_TRANSLATE_NOOP("Menu", "Примеры"));
        break;
    case 2: {
        Clear(m_viewMenu);
        Clear(m_walksMenu);
        // The zoom level, where the user looks for it.
        const std::string strZoom = AfxFormatText(
            AfxTranslate("Menu", "Масштаб %1 %"),
            {zoom::Percent(m_dZoom, std::string(AfxGetLanguage()) == "ru" ? ',' : '.')});
        // A caption, not a command: being greyed it cannot be chosen, so its ID of 0 is never
        // sent.
        m_viewMenu.AppendMenuA(MF_STRING | MF_GRAYED, 0, strZoom.c_str());
        FillCommands(m_viewMenu, {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_FIT,
                                  ID_VIEW_ZOOM_RESET, 0, ID_VIEW_FACTS});
        FillWalksMenu(m_walksMenu);
        AppendPopup(m_viewMenu, m_walksMenu, m_tree.m_pRoot == nullptr,
                    AFX_TRANSLATE_NOOP("Menu", "Обходы"));
        FillCommands(m_viewMenu,
                     {0, ID_VIEW_LAYOUT_COMPACT, ID_VIEW_LAYOUT_ORDER, 0, ID_VIEW_MENUBAR});
        break;
    }
    case 3:
        Clear(m_stepsMenu);
        // The switch for showing steps is added here and not in FillStepsMenu, because the
        // picture's menu shares that method for its submenu and keeps the switch outside it, at
        // the top level.
        AppendCommand(m_stepsMenu, ID_STEPS_SHOW);
        m_stepsMenu.AppendMenuA(MF_SEPARATOR);
        FillStepsMenu(m_stepsMenu);
        break;
    case 4:
        Clear(m_helpMenu);
        FillCommands(m_helpMenu, {ID_HELP_MANUAL, ID_HELP_ABOUT});
        break;
    default:
        break;
    }
}

void CMainDlg::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL) {
    // Only the bar's own menus are sent here; their submenus are filled with them.
    if (pPopupMenu->GetSafeHmenu() == m_fileMenu.GetSafeHmenu() ||
        pPopupMenu->GetSafeHmenu() == m_editMenu.GetSafeHmenu() ||
        pPopupMenu->GetSafeHmenu() == m_viewMenu.GetSafeHmenu() ||
        pPopupMenu->GetSafeHmenu() == m_stepsMenu.GetSafeHmenu() ||
        pPopupMenu->GetSafeHmenu() == m_helpMenu.GetSafeHmenu())
        FillBarMenu(nIndex);
}

// Ctrl+M: the bar shown or hidden, and kept so for the next run. Hidden, the window is the
// dialog alone.
void CMainDlg::OnViewMenuBar() {
    // ShowMenuBar has already changed m_bMenuBarShown when the setting is written, so the new
    // state is what gets saved.
    ShowMenuBar(!m_bMenuBarShown);
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileStringA("View", "MenuBar", m_bMenuBarShown ? "1" : "0");
}

// Changes the window for this run only and writes no setting. SetMenu with null takes the bar off
// without destroying it, so m_menuBar can be attached again later.
void CMainDlg::ShowMenuBar(BOOL bShow) {
    m_bMenuBarShown = bShow;
    SetMenu(bShow ? &m_menuBar : nullptr);
}
