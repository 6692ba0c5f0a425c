#pragma once

#include "files/RecentTrees.h"
#include "history/UndoHistory.h"
#include "picture/PlacedNode.h"
#include "platform/Afx.h"
#include "res/Resource.h"
#include "steps/CommandSteps.h"
#include "steps/StepFrame.h"
#include "tree/DisplayTree.h"
#include "tree/WalkOrder.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CTreeNode;
namespace layout {
struct OrderedPlace;
}

// The program's one window: the dialog that holds the tree, the off-screen canvas the tree
// is drawn on, and the scroll state of the view that shows part of the canvas. Its fields
// are plain; the picture, the commands and the longest-path search share them.
class CMainDlg : public CDialog {
public:
    enum { IDD = IDD_MAIN };

    // Canvas multipliers of the client width and height, the canvas colour, and whether the
    // view scrolls (zero: no scroll bars, no maximise box).
    CMainDlg(BYTE nXScale, BYTE nYScale, COLORREF crBack, BYTE bScrollView,
             CWnd* pParent = nullptr);
    ~CMainDlg() override;

    // Lays out and draws the subtree at pNode, proposed at nColumn on level nDepth; returns
    // the column it was placed at.
    virtual UINT DrawSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode);

    void Redraw(UINT nStep, UINT nRadius);
    // The record of the whole picture (beyond the canvas too), as the last redraw showed it:
    // for a view zoomed far out, a screen of more pixels, Copy, Save and the export. A redraw
    // on a screen at scale 1 draws only what reaches the canvas and records nothing; this
    // draws the same picture again, every node, from the places the redraw kept, to make
    // the record. Kept until the next redraw.
    void RecordWholePicture();
    // The canvas cleared and the tree drawn on it by the walk, each node's place kept in
    // m_placed, recording the whole picture unless bSkipsUnseen: then a node that can set no
    // pixel of the canvas makes no drawing call.
    void DrawPicture(BOOL bSkipsUnseen);
    void InvalidateView(RECT rcFrame);
    // Moves the view's pixels by (dx, dy) as its offsets change, painting what it uncovers.
    void ScrollView(RECT rcFrame, int dx, int dy);
    void RebuildCanvas(BYTE bFirst);
    UINT ComputeHeights(CTreeNode* pNode);
    void MarkChain(CTreeNode* pNode);
    void RemoveMarked(CTreeNode* pNode);
    // The keys of the tree, for a screen reader.
    std::string GetAccessibleDescription() const override;
    // The dialog's accelerators, wherever the focus is.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // What a saved picture lies on: the canvas's colour, white, or nothing (clear where the
    // picture on white is white, as the export's --background transparent writes it).
    enum class Backdrop { Canvas, White, Clear };
    // Writes the whole picture as the last redraw drew it, dScale times as large where the
    // format scales, on the backdrop; FALSE with the error.
    BOOL SavePicture(const char* pszPath, const PictureFormat& format, WriteError* pError,
                     double dScale = 1.0, Backdrop backdrop = Backdrop::Canvas);
    // The largest scale, at most dAtMost, at which the whole picture fits a PNG, and with
    // pSize the PNG's size at that scale.
    double PngScaleThatFits(SIZE* pSize = nullptr, double dAtMost = 1.0);
    // Every frame of the steps of the command shown, and the command's end: with a format,
    // as its pictures, one file a frame ("steps.png" gives steps-01.png, steps-02.png, ...),
    // else as a PDF document of a page each. The frame shown stays. FALSE with the error;
    // pnFiles says how many files were written.
    BOOL SaveSteps(const char* pszPath, const PictureFormat* pFormat, WriteError* pError,
                   std::size_t* pnFiles = nullptr, double dScale = 1.0);
    // The keys added in order, each as Add adds it, as one step to undo, the last one lit;
    // with steps on, each insert plays in turn.
    void AddKeys(const std::vector<std::uint32_t>& keys);
    // Writes the view as it is shown, at its zoom and place; FALSE with the error.
    BOOL SaveView(const char* pszPath, const PictureFormat& format, WriteError* pError);

    // How the picture places the nodes: the compact layout of the drawing walk, or each key
    // in a column of its own, in key order. A way of looking, not part of the tree.
    enum class Layout { Compact, KeyOrder };
    // Lays the picture out anew in the layout, and keeps it in the settings when bKeep.
    void SetLayout(Layout layout, BOOL bKeep);

    CButton m_wndGroup; // frame of the tree view; its rectangle defines the view
    CScrollBar m_wndVScroll;
    CScrollBar m_wndHScroll;
    CDisplayTree m_tree;
    UINT* m_pLevels = nullptr; // level frontiers, only while a Redraw runs
    BYTE m_bScrollView;
    BYTE m_nXScale;
    BYTE m_nYScale;
    RECT m_rcClient{0, 0, 0, 0}; // client rectangle at the last canvas build
    CBitmap m_bmpCanvas;
    CDC m_dcCanvas;
    COLORREF m_crBack;
    UINT m_nStep = 0;
    UINT m_nRadius = 0;
    int m_nHPos = 0;
    int m_nVPos = 0;
    HICON m_hIcon;
    CTreeNode* m_pBest = nullptr; // apex of the longest path the last Solve found
    UINT m_nBestLen = 0;
    BYTE m_bTie = 0;
    bool m_bLit = false; // the last redraw lit the node of m_nLitKey
    std::uint32_t m_nLitKey = 0;
    POINT m_ptLit{0, 0};  // and drew it centred here on the canvas
    POINT m_ptRoot{0, 0}; // where the last redraw drew the root
    // Told by a command just before its redraw (Add, Find, Delete, undo, a new canvas): the
    // only node whose mark lasts one redraw is that of nKey, if bLit, else there is none. That
    // redraw in key order may then draw the canvas from the nodes that reach it alone.
    struct OnlyLit {
        bool bLit;
        std::uint32_t nKey;
    };
    std::optional<OnlyLit> m_onlyLit;
    // The last redraw drew the tree in key order from the nodes that reach the canvas, and
    // kept only their places: elsewhere, the picture is the tree's as it stands (which every
    // command redraws), with the node of m_nLitKey lit, and is drawn from it when asked.
    BOOL m_bCulled = FALSE;
    UINT m_nCulledHeight = 0; // the depth of its deepest row then
    // How far right and down the last redraw's circles and label cells reach (past the last
    // pixel), and the content the scroll bars range over now.
    std::int64_t m_nPictureRight = 0, m_nPictureBottom = 0;
    RECT m_rcScrolled{0, 0, 0, 0};
    double m_dZoom = 1.0; // of the view: 1 shows the canvas as it is
    int m_nWheel = 0;     // the turn of the wheel with Ctrl not yet a zoom step
    CUndoHistory m_history;
    std::string m_strAnnounced; // what the last undo or redo did, for a screen reader (1251)
    CRecentTrees m_recentTrees;
    BOOL m_bKeepsLastTree = TRUE; // the tree is kept as the last one when the window closes

    // The steps of the commands, played when m_bShowSteps is set: the last command's, the
    // tree before a command that changed it, the step shown (arrSteps.size() for the command's
    // end), whether they play by themselves, the speed (an index of the speeds from 0.25 to 4
    // times), and what the step shown says (1251; empty at the end).
    BOOL m_bShowSteps = FALSE;
    steps::CommandSteps m_steps;
    TreeSnapshot m_stepsBefore;
    steps::CStepFrames m_stepFrames; // the frames of the steps shown, one made from another
    std::size_t m_nStepShown = 0;
    BOOL m_bStepsPlaying = FALSE;
    int m_nStepSpeed = 2;
    std::string m_strNarration;
    CPlayerBar m_wndPlayer;    // the steps' player, below the picture while steps are on
    std::string m_strPathSaid; // the last Solve's path in words, until the next command (1251)
    std::string m_strTitle;    // the dialog's own title, before any file names it (1251)
    CToolTipCtrl m_toolTips;
    CTextWnd m_factsWnd;  // the tree's facts, beside the dialog
    CTextWnd m_manualWnd; // the manual, made when it is first asked for
    // The picture's tip tells the zoom.
    void ShowZoomTip();
    // Tells the facts window of the tree as it is now, when it is open.
    void UpdateFacts();
    // Names the tree opened or saved last (its file's name, in 1251) in the title, before the
    // dialog's own.
    void NameInTitle(const std::string& strName);

    // The client point where the canvas's point (0, 0) is shown, at the zoom and offsets.
    void ViewOrigin(const RECT& rcView, double& x, double& y) const;
    // The picture of the last redraw with its margin, in the canvas's pixels: what an export
    // writes.
    RECT PictureRect() const;
    // Whether the last redraw's picture reaches beyond the canvas.
    bool BeyondCanvas() const;
    // The view inside the tree-view frame, in client coordinates.
    RECT ViewRectangle() const { return ViewRect(FrameRect()); }

    // Replaces the tree by the keys of the file (as one step to undo), or says why the file
    // is not a tree; the file becomes the most recent, and the title names it. The last tree
    // (bLastTree) is named as such, and is no recent file. Whether it opened.
    BOOL OpenTree(const std::string& strPath, BOOL bLastTree = FALSE);
    // Whether the last tree is there to open: kept, and not a tree left from before a keeping
    // that failed.
    bool OffersLastTree() const;

protected:
    // Centres the view on the root, at the top, when the root lies outside the view.
    void BringRootIntoView();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    HCURSOR OnQueryDragIcon();
    void OnPaint();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSize(UINT nType, int cx, int cy);
    void OnAdd();
    void OnFind();
    void OnDelete();
    void OnSolve();
    void OnDeleteSelected();
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnStepsShow();
    // Steps on or off, the player with them, for this run: the setting is not written.
    void ShowSteps(BOOL bShow);
    void OnStepsPause();
    void OnStepsNext();
    void OnStepsBack();
    void OnStepsFirst();
    void OnStepsLast();
    void OnStepsFaster();
    void OnStepsSlower();
    // The steps of the command shown, or of the last one played, as text on the clipboard.
    void OnStepsCopy();
    void OnStepsSpeed();
    void OnStepsGoto();
    void OnStepsSave();
    void OnLayoutCompact();
    void OnAddKeys();
    void OnLButtonDown(UINT nFlags, POINT pt);
    void OnLButtonDblClk(UINT nFlags, POINT pt);
    // The key of the node drawn under the client point, if any, at the view's zoom and
    // offsets, in the layout drawn.
    std::optional<std::uint32_t> NodeAt(POINT pt) const;
    // The facts of the node under the point: its key, count, depth, subtree and parent.
    std::string GetToolTipAt(POINT pt) const override;
    // The picture's menu opened on a node: its name, then Find, Delete and Copy key of it.
    void AppendNodeCommands(CMenu& menu, std::uint32_t nKey);
    void OnNodeFind();
    void OnNodeDelete();
    void OnNodeCopy();
    std::uint32_t m_nMenuNode = 0; // the node the picture's menu was opened on
    void OnLayoutKeyOrder();
    void OnViewFacts();
    void OnWalkInOrder();
    void OnWalkPreOrder();
    void OnWalkPostOrder();
    void OnWalkLevels();
    void Walk(int nWalk); // a facts::Walk
    void OnExampleWorked();
    void OnExampleChain();
    void OnExampleFull();
    // Replaces the tree by one of the keys, as one step to undo named for it, or that strWhat
    // says (1251).
    void ShowExample(const std::vector<std::uint32_t>& keys, const char* pszName);
    void ShowKeys(const std::vector<std::uint32_t>& keys, std::string strWhat);
    void OnRandomTree();
    // Ctrl+N: the tree emptied as one step to undo, its depth mark at 0 and no file named, as
    // in a new window.
    void OnNewTree();
    void CreateManualWindow();
    void OnHelpManual();
    void OnHelpAbout();
    DWORD m_nRandomKeys = 10, m_nRandomMax = 99; // what the random tree asked for last
    void OnContextMenu(CWnd* pWnd, POINT pt);
    void OnRecentTree(UINT nID);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnViewMenuBar();
    void ShowMenuBar(BOOL bShow);
    void CreateMenuBar();
    // The menus, made from one table of commands: each command's flags (greyed, checked)
    // as the window stands, a command appended as the table writes it (0: a separator), the
    // submenus, the picture's whole menu, and the bar's menu nIndex made again.
    UINT CommandFlags(UINT nID) const;
    void AppendCommand(CMenu& menu, UINT nID) const;
    void FillCommands(CMenu& menu, std::initializer_list<UINT> ids) const;
    void FillStepsMenu(CMenu& menu) const;
    void FillWalksMenu(CMenu& menu) const;
    void FillExamplesMenu(CMenu& menu) const;
    bool FillRecentMenu(CMenu& menu) const; // whether there is a recent file
    void FillPictureMenu(CMenu& menu, CMenu& steps, CMenu& walks, CMenu& examples,
                         CMenu& recent) const;
    void FillBarMenu(UINT nIndex);
    BOOL m_bMenuBarShown = FALSE;
    CMenu m_menuBar, m_fileMenu, m_editMenu, m_viewMenu, m_stepsMenu, m_helpMenu;
    CMenu m_recentMenu, m_examplesMenu, m_walksMenu; // submenus of the bar's menus
    void OnCopyPicture();
    void OnSavePicture();
    void OnSaveView();
    // Asks where a picture goes (titled pszTitle, named pszName with %1 for the extension):
    // the format, or null when the user cancels; the path and the file's name for a message.
    // With pBackdrop, the list offers each format on white and clear too, and the choice
    // goes there.
    const PictureFormat* AskPictureFile(LPCSTR pszTitle, LPCSTR pszName, std::string& strPath,
                                        std::string& strFile, Backdrop* pBackdrop = nullptr);
    void SaysNotSaved(const std::string& strFile, const WriteError& error);
    void OnUndo();
    void OnRedo();
    void OnOpenTree();
    void OnSaveTree();
    void OnOpenLastTree();
    void OnDropFiles(HDROP hDrop);
    void OnDestroy();
    void OnEndSession(BOOL bEnding);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomFit();
    void OnZoomReset();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt);

    DECLARE_MESSAGE_MAP()

    // Runs a command that may change the tree, and keeps it as a step to undo when the tree,
    // a count or a mark changed. strWhat says what it did (1251).
    template <class Command> void Undoable(CStepText what, Command command) {
        WindowState before = CaptureWindow();
        command();
        KeepStep(std::move(what), std::move(before));
    }

private:
    // The zoomed view. At any zoom but 1 it ranges over the whole picture of the last
    // redraw with its margin, centred where it is smaller than the view. At 1 it is the
    // canvas, and where the picture reaches beyond the canvas, the picture too.
    RECT ZoomedContent(double dZoom) const;
    // Whether the view, its picture's point (0, 0) at (x, y), shows more than the canvas.
    bool ShowsBeyondCanvas(const RECT& rcView, double x, double y) const;
    // Zooms to dZoom keeping the picture's point under the client point pt where it is, as
    // far as the scroll ranges allow.
    void ZoomTo(double dZoom, POINT pt);
    // The scroll ranges and offsets of the view at its zoom, after the zoom, its picture or
    // its size changed: each offset within its range.
    void ZoomedScroll();
    // The greatest offset of the view at its zoom along one side.
    int ZoomedLimit(const RECT& rcView, bool bVertical) const;
    // How much a side of the content, zoomed, is longer than the view's (negative: shorter).
    int Spare(LONG nSide, LONG nView) const;
    // Centres the view on the node the last redraw lit, when it lies outside the view (at
    // 100 %, only where the view reaches beyond the canvas).
    void BringLitIntoView();
    // Centres the view on the canvas point pt (at the top: bAtTop) unless pt's circle is in view.
    void CentreOn(POINT pt, bool bAtTop);
    double FittingZoom() const;
    // The largest zoom for the picture: the step's largest, or less for a picture so large
    // that its zoomed sides would not fit the view's coordinates.
    double LargestZoom() const;
    void ShowStatusCaption();

    // Before a command: any steps playing end at their last frame; a command that plays its
    // steps (bPlays) is told to a screen reader only at its end. After it: its steps play,
    // with steps on. The frames of a command that changes the tree start from the state its
    // undo step was taken from; those of Find and the walks are the present tree itself.
    void BeginCommand(BOOL bPlays = FALSE);
    void PlaySteps(steps::CommandSteps commandSteps);
    void EndSteps(BOOL bShowEnd = TRUE);
    bool StepsInProgress() const { return m_nStepShown < m_steps.arrSteps.size(); }
    void SetStepTimer();
    // Stops steps playing by themselves, where they are; a screen reader follows again.
    void StopPlaying();
    // Tells a screen reader of the view's caption and picture as they are now.
    void TellReader();
    // The player made, and set to the steps as they are now.
    void CreatePlayer();
    void UpdatePlayer();
    // Shows step i of the last command's steps (their end past the last), told to a screen
    // reader unless the steps play by themselves, and the player with it.
    void ShowStep(std::size_t i);
    void ShowFrame(std::size_t i);
    // Plays at the speed (an index of the speeds) and keeps it; one past either end is none.
    void SetStepSpeed(int nSpeed);
    int m_nEndHPos = 0, m_nEndVPos = 0;                   // the view's offsets at the command's end
    std::vector<std::uint32_t>* m_pRemovedKeys = nullptr; // what Delete selected removes

    // Keeps the tree as the last one, if this window does and has not yet; a failure is said
    // on the terminal, and is FALSE with the error.
    BOOL KeepTree(WriteError* pError = nullptr);
    WindowState CaptureWindow() const;
    void KeepStep(CStepText what, WindowState before);
    // Adds the key as Add does, and keeps its step to undo from the one node it added or
    // counted again, found in the order the redraw's walk entered the nodes, pre-order:
    // without a copy of the whole tree before and after. For the compact picture with steps off,
    // whose walk is that order.
    void AddKeptAtItsNode(std::uint32_t nKey, CStepText what);
    // Deletes the key as Delete does, and keeps its step to undo from the nodes it changed:
    // the deleted node, which takes the key that replaces it, and the node that key leaves,
    // found in the last walk's order. FALSE, having changed nothing, when the tree's shape is
    // no longer the one that walk saw.
    BOOL DeleteKeptAtItsNodes(std::uint32_t nKey, CStepText& what);
    // Redraws the tree with the node of nLitKey lit again, as the redraw that lit it drew it.
    void RedrawLit(bool bLit, std::uint32_t nLitKey);
    // Puts the tree back as the state has it and redraws it, lighting the node it lit.
    void ShowWindowState(const WindowState& state);
    // Undo (or Redo, with bRedo) of one step, and what it did for a screen reader.
    void ShowHistoryStep(BOOL bRedo);

    // A node of a drawing walk whose subtrees are drawn, with the columns of their roots.
    struct Finishing {
        CTreeNode* pNode;
        UINT nLeft;
        UINT nRight;
    };
    // A step of the drawing walk: a node, with how far its own visit has got.
    struct WalkStep {
        CTreeNode* pNode;
        UINT nDepth;
        UINT nProposed;   // the column its parent proposed
        UINT nColumn = 0; // that column, moved right of its level's frontier
        UINT nLeft = 0;   // column of the smaller subtree's root, or nColumn - 1 without one
        enum Stage : unsigned char { Entered, SmallerDrawn, GreaterDrawn } stage = Entered;
    };
    // The walk's pending nodes and the level frontiers, kept from one redraw to the next so
    // that a deep tree's are not made anew each time (their room given back after a much
    // deeper tree); a walk within a walk keeps its own.
    std::vector<WalkStep> m_walkSteps;
    bool m_bWalkStepsInUse = false;
    std::vector<UINT> m_levels;
    // The walk of DrawSubtree called from outside. Kept out of DrawSubtree, so that the call
    // that finishes each node enters a short function that saves few registers.
    [[gnu::noinline]] UINT WalkSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode);
    UINT PlaceAndDraw(UINT nDepth, const Finishing& node);
    // The walk of the layout in key order: each node placed in its key's column and drawn.
    // Told which node alone may be lit, it draws the canvas from the nodes that reach it.
    void DrawInKeyOrder();
    // The places in key order of the nodes whose subtrees can reach the part rcSeen of the
    // picture, in the walk's order, each as the last redraw drew it, from the tree as it
    // stands; the tree keeps its counts.
    std::vector<PlacedNode> PlacesInKeyOrder(const RECT& rcSeen) const;
    PlacedNode PlacedInKeyOrder(const layout::OrderedPlace& place) const;
    Layout m_layout = Layout::Compact;

    // A context that records the calls drawn on it, over a bitmap of one pixel, its record
    // begun on the canvas's colour: for a part of the picture drawn from the kept places.
    // The bitmap is to outlive the context.
    void StartPartRecord(CBitmap& bmp, CDC& dc) const;
    // Readies a context for the picture's drawing, as the canvas is: labels in the fixed
    // font, drawn over what lies beneath.
    static void PreparePictureContext(CDC& dc);
    // Whether a view at the zoom can be drawn from the nodes it shows: it draws shapes, never
    // the dots that stand for a picture far smaller than its pixels.
    static bool ShowsShapesAt(double dZoom);
    // A view that reaches beyond the canvas or is zoomed, drawn from the kept places as the
    // whole record would draw it: the record of the nodes that can reach the view, played;
    // (x, y) is where the picture's origin lies in the dialog.
    void PaintViewFromPlaces(HDC hdc, const RECT& rcView, double x, double y);
    // The picture's rectangle with its margin as its record would measure it, from the kept
    // places: the record of the nodes that can reach its edges, measured.
    RECT PlacedPictureRect() const;
    // The box of pixels the node at (cx, cy) may set, its circle, its label and its lines to
    // the columns nLeft and nRight below, with a little to spare; bFar where the box would
    // not fit an int, and the node is drawn wherever it is.
    struct NodeReach {
        std::int64_t left, top, right, bottom;
        bool bFar;
    };
    NodeReach Reach(UINT cx, UINT cy, UINT nLeft, UINT nRight) const;
    // Far out, where the coordinates would no longer fit an int, a node is drawn as ever.
    static constexpr std::int64_t kFar = 1 << 29;
    // Whether a node centred on the row cy, its greater child's column nRight, is unseen for
    // its row alone, a quick look before its reach is measured.
    bool OutsideSeenRows(UINT cy, UINT nRight) const;
    NodeReach Reach(const PlacedNode& node) const {
        return Reach(m_nStep * node.nColumn, m_nStep * (node.nDepth + 1), node.nLeft, node.nRight);
    }
    // Whether nothing of that node can reach the part rcSeen of the picture.
    static bool Unseen(const NodeReach& reach, const RECT& rcSeen) {
        return !reach.bFar && (reach.right < rcSeen.left || reach.bottom < rcSeen.top ||
                               reach.left >= rcSeen.right || reach.top >= rcSeen.bottom);
    }
    // How far right of its centre and how far below it a node's circle and the label cell of
    // nKey reach, past the last pixel they may set.
    std::int64_t NodeRightOfCentre(std::uint32_t nKey) const;
    std::int64_t NodeBelowCentre() const;
    // Places one node at nPlaced on level nDepth, with lines to its children's columns nLeft
    // and nRight, and draws it unless it is skipped as unseen.
    void DrawNode(UINT nDepth, UINT nPlaced, UINT nLeft, UINT nRight, CTreeNode* pNode);
    // Draws a placed node on dc: its lines, its circle in its mark's fill, its label.
    void DrawPlaced(CDC& dc, const PlacedNode& node) const;
    // A control's rectangle in the dialog's client coordinates.
    RECT ClientRectOf(const CWnd& wnd) const;
    // The tree-view frame, and the view inside it where the canvas is shown: the frame less
    // its border and caption, 4 pixels at the sides and bottom, 16 at the top.
    RECT FrameRect() const;
    static RECT ViewRect(const RECT& rcFrame) {
        return RECT{rcFrame.left + 4, rcFrame.top + 16, rcFrame.right - 4, rcFrame.bottom - 4};
    }

    // The picture leaves with half a grid step around what is drawn.
    int PictureMargin() const { return static_cast<int>(m_nStep / 2); }

    const Finishing* m_pFinishing = nullptr; // the node a drawing walk is finishing, if any
    // The drawing walk running now skips the nodes the canvas cannot show; the part of the
    // picture the canvas held at the last walk (which the record made later covers too);
    // that walk recorded nothing.
    BOOL m_bSkipsUnseen = FALSE;
    RECT m_rcSeen{0, 0, 0, 0};
    BOOL m_bUnrecorded = FALSE;
    // Each node as the last walk of the canvas placed it, in the walk's order; the vector
    // that walk fills while it runs. The picture's rectangle measured from them, once asked.
    std::vector<PlacedNode> m_placed;
    std::vector<PlacedNode>* m_pPlaced = nullptr;
    // Where the last walk of the canvas found the nodes, in the order it entered them (the
    // tree's pre-order then): the next walk, and a snapshot, ask for their nodes from there.
    // While a walk runs, that list and how many nodes it has entered.
    WalkOrder m_walkOrder;
    WalkOrder* m_pWalkOrder = nullptr;
    std::size_t m_nEntered = 0;
    // The shape of the tree whose pre-order that list is, or 0 when it is none's.
    std::uint64_t m_nOrderShape = 0;
    mutable RECT m_rcPlaced{0, 0, 0, 0};
    mutable bool m_bPlacedMeasured = false;
    // Half the widest and the highest a key's label can be, and the widest and highest digit.
    int m_nLabelHalfWidth = 0, m_nLabelHalfHeight = 0;
    int m_nDigitWidth = 0, m_nDigitHeight = 0;
    // For the drawing walk running now: the most any label reaches right of its centre; and
    // the rows of centres whose nodes may reach m_rcSeen, from m_nSeenFromY up to (not
    // including) m_nSeenToY, from the rows Reach gives a node.
    std::int64_t m_nMostRightOfCentre = 0;
    std::int64_t m_nSeenFromY = 0, m_nSeenToY = 0;
    BOOL m_bFineScreen = FALSE; // the last paint went to a screen of more pixels than ours
};
