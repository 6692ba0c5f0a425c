/*
 * Brings the main dialog up and routes its input. The message map ties window messages, buttons
 * and menu commands to member functions, many of them, such as OnAdd and OnViewFacts, defined in
 * the command files of the same directory. OnInitDialog first has the controls bound, then reads
 * the saved settings, makes the tips and side windows, and builds the canvas at the end.
 * PreTranslateMessage sees keys before the dialog does, so that accelerators become commands. The
 * two rectangle helpers give a control's place in the dialog's client coordinates.
 */
#include "window/MainDlg.h"

#include "window/FactsText.h"

// Runs before the dialog has a window, so it only stores values and loads the icon. An icon from
// LoadIconA is shared and must not be destroyed here.
CMainDlg::CMainDlg(BYTE nXScale, BYTE nYScale, COLORREF crBack, BYTE bScrollView, CWnd* pParent)
    : CDialog(IDD_MAIN, pParent), m_bScrollView(bScrollView), m_nXScale(nXScale),
      m_nYScale(nYScale), m_crBack(crBack),
      m_hIcon(LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_MAIN), RT_GROUP_ICON()),
                        MAKEINTRESOURCE(IDI_MAIN))) {}

// Members go in reverse order of declaration: the canvas context (with the bitmap still
// selected), the bitmap, then the tree with every node.
CMainDlg::~CMainDlg() = default;

// clang-format off
BEGIN_MESSAGE_MAP(CMainDlg, CDialog)
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_BN_CLICKED(IDC_FIND, OnFind)
ON_BN_CLICKED(IDC_DELETE, OnDelete)
ON_BN_CLICKED(IDC_SOLVE, OnSolve)
ON_BN_CLICKED(IDC_DELETE_MARKED, OnDeleteSelected)
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_PICTURE_COPY, OnCopyPicture)
ON_COMMAND(ID_PICTURE_SAVE, OnSavePicture)
ON_COMMAND(ID_EDIT_UNDO, OnUndo)
ON_COMMAND(ID_EDIT_REDO, OnRedo)
ON_COMMAND(ID_TREE_OPEN, OnOpenTree)
ON_COMMAND(ID_TREE_SAVE, OnSaveTree)
ON_COMMAND(ID_TREE_OPEN_LAST, OnOpenLastTree)
ON_WM_DROPFILES()
ON_WM_DESTROY()
ON_WM_ENDSESSION()
ON_COMMAND(ID_VIEW_ZOOM_IN, OnZoomIn)
ON_COMMAND(ID_VIEW_ZOOM_OUT, OnZoomOut)
ON_COMMAND(ID_VIEW_ZOOM_FIT, OnZoomFit)
ON_COMMAND(ID_VIEW_ZOOM_RESET, OnZoomReset)
ON_WM_MOUSEWHEEL()
ON_WM_TIMER()
ON_COMMAND(ID_STEPS_SHOW, OnStepsShow)
ON_COMMAND(ID_STEPS_PAUSE, OnStepsPause)
ON_COMMAND(ID_STEPS_NEXT, OnStepsNext)
ON_COMMAND(ID_STEPS_BACK, OnStepsBack)
ON_COMMAND(ID_STEPS_FIRST, OnStepsFirst)
ON_COMMAND(ID_STEPS_LAST, OnStepsLast)
ON_COMMAND(ID_STEPS_FASTER, OnStepsFaster)
ON_COMMAND(ID_STEPS_SLOWER, OnStepsSlower)
ON_COMMAND(ID_STEPS_COPY, OnStepsCopy)
ON_COMMAND(ID_STEPS_SPEED, OnStepsSpeed)
ON_COMMAND(ID_STEPS_GOTO, OnStepsGoto)
ON_COMMAND(ID_STEPS_SAVE, OnStepsSave)
ON_COMMAND(ID_VIEW_FACTS, OnViewFacts)
ON_COMMAND(ID_WALK_INORDER, OnWalkInOrder)
ON_COMMAND(ID_WALK_PREORDER, OnWalkPreOrder)
ON_COMMAND(ID_WALK_POSTORDER, OnWalkPostOrder)
ON_COMMAND(ID_WALK_LEVELS, OnWalkLevels)
ON_COMMAND(ID_EXAMPLE_WORKED, OnExampleWorked)
ON_COMMAND(ID_EXAMPLE_CHAIN, OnExampleChain)
ON_COMMAND(ID_EXAMPLE_FULL, OnExampleFull)
ON_COMMAND(ID_TREE_RANDOM, OnRandomTree)
ON_COMMAND(ID_TREE_NEW, OnNewTree)
ON_COMMAND(ID_TREE_ADD_KEYS, OnAddKeys)
ON_COMMAND(ID_NODE_FIND, OnNodeFind)
ON_COMMAND(ID_NODE_DELETE, OnNodeDelete)
ON_COMMAND(ID_NODE_COPY, OnNodeCopy)
ON_COMMAND(ID_HELP_MANUAL, OnHelpManual)
ON_COMMAND(ID_HELP_ABOUT, OnHelpAbout)
ON_COMMAND(ID_VIEW_MENUBAR, OnViewMenuBar)
ON_COMMAND(ID_VIEW_LAYOUT_COMPACT, OnLayoutCompact)
ON_COMMAND(ID_VIEW_LAYOUT_ORDER, OnLayoutKeyOrder)
ON_COMMAND(ID_PICTURE_SAVE_VIEW, OnSaveView)
ON_COMMAND_RANGE(ID_TREE_RECENT_FIRST, ID_TREE_RECENT_LAST, OnRecentTree)
ON_WM_INITMENUPOPUP()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()
// clang-format on

void CMainDlg::DoDataExchange(CDataExchange* pDX) {
    // Ties the members to the template's controls; until this exchange has run they have no
    // window, and FrameRect has nothing to measure.
    DDX_Control(pDX, IDC_VIEW, m_wndGroup);
    DDX_Control(pDX, IDC_VSCROLL, m_wndVScroll);
    DDX_Control(pDX, IDC_HSCROLL, m_wndHScroll);
}

BOOL CMainDlg::OnInitDialog() {
    // Has to come first: the base class runs the data exchange, and the scroll bars used below are
    // bound by it.
    CDialog::OnInitDialog();
    SendMessageA(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageA(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    // A fixed view has no use for scroll bars or a maximize box. SWP_FRAMECHANGED makes Windows
    // recompute the frame, which would otherwise keep its old look after the style change.
    if (m_bScrollView == 0) {
        m_wndHScroll.ShowWindow(SW_HIDE);
        m_wndVScroll.ShowWindow(SW_HIDE);
        ModifyStyle(WS_MAXIMIZEBOX, WS_DLGFRAME, SWP_FRAMECHANGED);
    }
    DragAcceptFiles(TRUE);
    if (CWinApp* pApp = AfxGetApp()) {
        m_bShowSteps = pApp->GetProfileStringA("Steps", "Show") == "1";
        const std::string strSpeed = pApp->GetProfileStringA("Steps", "Speed", "2");
        // Takes a single digit from 0 to 4 only: "3" gives 3, while "7", "12" or an empty text
        // leaves the member's own starting value. A missing setting reads as "2".
        if (strSpeed.size() == 1 && strSpeed[0] >= '0' && strSpeed[0] <= '4')
            m_nStepSpeed = strSpeed[0] - '0';
        if (pApp->GetProfileStringA("View", "Layout", "compact") == "order")
            m_layout = Layout::KeyOrder;
    }
    // Each control tells what it does and its keys.
    m_toolTips.Create(this);
    const struct {
        int nID;
        const char* pszTip;
    } tips[] = {
        {IDC_KEY, AfxTranslate("Tips", "Ключ: целое число от 0 до 4294967295. Enter добавляет "
                                       "его")},
        {IDC_ADD, AfxTranslate("Tips", "Добавить ключ в дерево (Enter, Alt+Д)")},
        {IDC_FIND, AfxTranslate("Tips", "Найти ключ и выделить его узел (Alt+Н)")},
        {IDC_DELETE, AfxTranslate("Tips", "Удалить ключ из дерева один раз (Alt+У)")},
        {IDC_SOLVE, AfxTranslate("Tips", "Найти самый длинный путь и отметить его узлы (Alt+Р)")},
        {IDC_DELETE_MARKED, AfxTranslate("Tips", "Удалить отмеченные узлы пути (Alt+В)")},
        {IDCANCEL, AfxTranslate("Tips", "Закрыть программу (Esc, Alt+В)")},
    };
    for (const auto& tip : tips)
        m_toolTips.AddTool(GetDlgItem(tip.nID), tip.pszTip);
    ShowZoomTip();
    m_factsWnd.Create(this, "Facts", AfxTranslate("Facts", "Сведения о дереве"),
                      AfxTranslate("Facts", "Копировать"), [this] {
                          // Runs when the text is asked for, so it reads the tree and the typed
                          // key as they are then. Converted to size_t, -1 is the largest value, so
                          // no list is cut short, unlike the 1000 keys UpdateFacts shows.
                          return FactsText(m_tree, GetDlgItemInt(IDC_KEY, nullptr, FALSE),
                                           static_cast<std::size_t>(-1));
                      });
    CreateManualWindow();
    if (m_bShowSteps)
        ShowSteps(TRUE);
    // The menu bar, shown unless the user hid it; a dialog without the program's settings
    // (the tests') is the dialog alone.
    CreateMenuBar();
    if (CWinApp* pApp = AfxGetApp(); pApp && pApp->GetProfileStringA("View", "MenuBar", "1") == "1")
        ShowMenuBar(TRUE);
    // Kept before any tree is named in the title, as OnNewTree puts this text back. The buffer
    // holds 255 characters and the closing null; a longer title is cut.
    char szTitle[256];
    GetWindowTextA(szTitle, sizeof szTitle);
    m_strTitle = szTitle;
    // Left to the end, when the layout, the steps setting and the menu bar are settled.
    RebuildCanvas(TRUE);
    // TRUE lets Windows give the focus to the first control.
    return TRUE;
}

BOOL CMainDlg::PreTranslateMessage(MSG* pMsg) {
    // Asked for at every message, yet the table is loaded only once: later calls return the handle
    // of the loaded one, which Windows frees when the program ends.
    const HACCEL hAccel =
        LoadAcceleratorsA(AfxFindResourceHandle(MAKEINTRESOURCE(IDR_MAIN), RT_ACCELERATOR()),
                          MAKEINTRESOURCE(IDR_MAIN));
    // A matching key is sent to this window as a command and handled through the message map
    // before the call returns. TRUE then keeps the key from being dispatched a second time; other
    // messages go on to the base class.
    if (TranslateAcceleratorA(m_hWnd, hAccel, pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

HCURSOR CMainDlg::OnQueryDragIcon() {
    return m_hIcon;
}

// GetWindowRect answers in screen coordinates, and both corners are then moved by the client
// area's origin. With that origin at (100, 80), a control at (110, 100)-(310, 250) gives (10,
// 20)-(210, 170), its size unchanged.
RECT CMainDlg::ClientRectOf(const CWnd& wnd) const {
    RECT rc;
    wnd.GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
}

// Measured afresh at each call, so it stays right after the group control is moved or resized.
RECT CMainDlg::FrameRect() const {
    return ClientRectOf(m_wndGroup);
}
