/*
 * Runs a dialog as a Qt window: it builds the controls from a template and turns Qt's events into
 * window messages for the owning CDialog. The messages go through Send straight into the owner's
 * WindowProc, so a handler has finished before the Qt event goes on. The client area lies between
 * an optional menu bar and an optional bottom bar; LayOut places all three and reports a size only
 * when it differs from m_lastSize. For painting, PaintClient lends its painter to the window's
 * record while WM_PAINT is handled.
 */
#include "platform/qt/HostDialog.h"

#include "platform/Dialog.h"
#include "platform/qt/ClientSurface.h"
#include "platform/qt/Controls.h"
#include "platform/qt/HostInput.h"
#include "platform/qt/IdleMemory.h"
#include "platform/qt/QtConvert.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

namespace {

Qt::WindowFlags FlagsFor(DWORD style) {
    // CustomizeWindowHint switches off Qt's default title bar hints, so the window gets only the
    // parts its style names.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// A point of the screen as a message carries it: 16-bit coordinates in one parameter.
LPARAM ScreenPointParam(QPoint at) {
    // A negative coordinate wraps in its 16 bits: -5 is sent as 65531, and the receiver has to
    // read it as a signed value.
    return MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y()));
}

// The bar's style, but for Alt pressed and let go alone: the layer's own input opens the bar
// then, as it does on any style (a style of its own would toggle the bar a second time).
class CMenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

CHostDialog::CHostDialog(CDialog* pOwner, const DialogTemplate& tmpl)
    : QDialog(nullptr, FlagsFor(tmpl.style)), m_pOwner(pOwner) {
    m_self.widget = this;
    m_self.host = this;
    m_self.id = tmpl.id;
    m_self.style = tmpl.style;
    m_self.kind = WndKind::Dialog;
    m_self.permanent = pOwner;
    setWindowTitle(TranslatedText(kTemplateTexts, tmpl.caption));
    setSizeGripEnabled(false);
    // Set before the controls are made, so that a group frame, which measures its title in its
    // constructor, already measures it in this font.
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    // The input object must exist before the loop, which installs it as the event filter of each
    // control.
    m_pInput = new CHostInput(this);
    for (std::size_t i = 0; i < tmpl.nItems; ++i) {
        const DialogItemTemplate& item = tmpl.items[i];
        // Each record has its own allocation because its address serves as the window handle and
        // is held by the button's click handler; growth of the vector must not move it.
        auto record = std::make_unique<WndRecord>();
        record->host = this;
        record->id = item.id;
        record->style = item.style;
        MakeControl(this, *record, item);
        record->widget->installEventFilter(m_pInput);
        m_children.push_back(std::move(record));
    }

    m_pSurface = new CClientSurface(this);
    // A new child lies on top of its siblings, so the surface, made last, has to be put beneath
    // the controls.
    m_pSurface->lower();
    const int w = DialogUnitsToPixelsX(tmpl.cx), h = DialogUnitsToPixelsY(tmpl.cy);
    resize(w, h);
    // Placed by hand, since Qt holds back the resize event of a hidden window until it is shown.
    m_pSurface->setGeometry(0, 0, w, h);
}

CHostDialog::~CHostDialog() {
    // The wrappers bound to the windows let go of them; the windows die with this widget.
    for (auto& child : m_children)
        if (child->permanent)
            child->permanent->m_hWnd = nullptr;
    m_pOwner->m_hWnd = nullptr;
}

// Ids need not be unique: the first control in template order wins, and an unknown id gives null.
HWND CHostDialog::Child(UINT id) {
    for (auto& child : m_children)
        if (child->id == id)
            return child.get();
    return nullptr;
}

std::vector<WndRecord*> CHostDialog::Controls() const {
    std::vector<WndRecord*> controls;
    for (const auto& child : m_children)
        controls.push_back(child.get());
    return controls;
}

// Null for widgets that are not template controls, such as the surface or the menu bar.
WndRecord* CHostDialog::RecordOf(const QObject* w) const {
    for (const auto& child : m_children)
        if (child->widget == w)
            return child.get();
    return nullptr;
}

WndRecord* CHostDialog::ScrollBar(bool bVertical) const {
    for (const auto& child : m_children)
        if (child->kind == WndKind::ScrollBar && ((child->style & SBS_VERT) != 0) == bVertical)
            return child.get();
    return nullptr;
}

LRESULT CHostDialog::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_pOwner->WindowProc(message, wParam, lParam);
}

void CHostDialog::End(int nResult) {
    done(nResult);
}

void CHostDialog::SendCreationSize() {
    // This also sets m_lastSize, so showing the window at the same size sends no second WM_SIZE.
    SendSize(SIZE_RESTORED, ClientSize());
}

void CHostDialog::SetMenuBar(MenuRecord* record) {
    delete m_pMenuBar;
    m_pMenuBar = nullptr;
    int nTop = 0;
    if (record != nullptr) {
        m_pMenuBar = new QMenuBar(this);
        auto* style = new CMenuBarStyle;
        // A widget does not own the style it is given; as the bar's child, the style goes when the
        // bar is deleted.
        style->setParent(m_pMenuBar);
        m_pMenuBar->setStyle(style);
        for (std::size_t i = 0; i < record->items.size(); ++i) {
            const MenuRecord::Item& item = record->items[i];
            if (!(item.nFlags & MF_POPUP) || item.hSubMenu == nullptr)
                continue;
            QMenu* popup = m_pMenuBar->addMenu(FromAnsi(item.text.c_str()));
            popup->setEnabled(!(item.nFlags & MF_GRAYED));
            // The dialog sets the popup's items as it opens.
            MenuRecord* hPopup = item.hSubMenu;
            // The index is the place in the menu record, skipped entries included: a popup that
            // follows a popup and a plain command has index 2.
            const auto nIndex = static_cast<WORD>(i);
            connect(popup, &QMenu::aboutToShow, this, [this, popup, hPopup, nIndex] {
                // The owner hears of the opening first and may change the record; only then is the
                // popup rebuilt from it.
                Send(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(nIndex, 0));
                popup->clear();
                AddMenuItems(*popup, *hPopup);
            });
        }
        connect(m_pMenuBar, &QMenuBar::triggered, this, [this](QAction* action) {
            // Only an action that carries a command id is reported; the zero lParam tells a menu
            // command from a button's.
            if (action->data().isValid())
                Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(action->data().toUInt()), 0), 0);
        });
        nTop = m_pMenuBar->sizeHint().height();
        m_pMenuBar->setGeometry(0, 0, width(), nTop);
        m_pMenuBar->show();
    }
    // Everything in the client area moves with its top; the window keeps the client's size.
    const int nDelta = nTop - m_nClientTop;
    if (nDelta == 0)
        return;
    // Taken before the top changes, because the new window height is built from it. A client 300
    // high that gains a bar of 20, with no bottom bar, needs a window of 320.
    const QSize client = ClientSize();
    m_nClientTop = nTop;
    for (auto& child : m_children)
        child->widget->move(child->widget->pos() + QPoint(0, nDelta));
    m_pSurface->move(0, nTop);
    m_lastSize = client; // the client does not change: no size message
    resize(client.width(), client.height() + nTop + m_nBarHeight);
    // Called directly, as a hidden window gets no resize event yet.
    LayOut();
}

// Shows or hides the bar while keeping the client's size where the window can change its own. The
// controls stay where they are, since this bar lies below them; a hidden bar counts as height 0.
void CHostDialog::ShowBottomBar(bool bShow) {
    if (m_pBottomBar == nullptr)
        return;
    const int nHeight = bShow ? m_pBottomBar->sizeHint().height() : 0;
    m_pBottomBar->setVisible(bShow);
    if (nHeight == m_nBarHeight)
        return;
    const QSize client = ClientSize();
    m_nBarHeight = nHeight;
    m_lastSize = client; // the client does not change: no size message
    resize(client.width(), m_nClientTop + client.height() + nHeight);
    LayOut(); // a window that cannot grow (maximised, say) gives its client less room
}

bool CHostDialog::TranslateKey(QKeyEvent* e) {
    return m_pInput->PreTranslate(&m_self, e);
}

void CHostDialog::SendSize(UINT type, QSize size) {
    // Stored before the message goes out, so a layout set off by the handler compares against the
    // new size and does not report it again.
    m_lastSize = size;
    // The width is in the low word and the height in the high one: 300 by 200 is sent as 200 *
    // 65536 + 300, or 13107500.
    Send(WM_SIZE, type,
         static_cast<LPARAM>(
             MAKEWPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height()))));
}

void CHostDialog::SendCommand(WndRecord* button) {
    Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(button->id), BN_CLICKED),
         reinterpret_cast<LPARAM>(button));
}

void CHostDialog::SendScroll(UINT message, WndRecord* bar, UINT code, int pos) {
    // The position keeps only its low 16 bits: 70000 arrives as 4464.
    Send(message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
         reinterpret_cast<LPARAM>(bar));
}

void CHostDialog::SendContextMenu(WndRecord* control, QPoint at) {
    Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), ScreenPointParam(at));
}

void CHostDialog::SendClick(QPoint client, bool bDouble) {
    // The point is in client coordinates here; the helper only packs it. No key states are sent.
    Send(bDouble ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 0, ScreenPointParam(client));
}

bool CHostDialog::SendWheel(UINT keys, int nDelta, QPoint at) {
    // The delta is signed, so -120 travels as 65416 in the high word. The result tells the caller
    // whether the handler returned anything but zero.
    return Send(WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(keys), static_cast<WORD>(nDelta)),
                ScreenPointParam(at)) != 0;
}

// The window shows every size of the icons it is given, so that each place a desktop shows
// it takes the size drawn for it.
void CHostDialog::SetIcon(WPARAM which, HICON hIcon) {
    (which == ICON_BIG ? m_hBigIcon : m_hSmallIcon) = hIcon;
    QIcon icon;
    const auto add = [&](HICON h) {
        if (h != nullptr)
            for (const QImage& image : h->images)
                icon.addPixmap(QPixmap::fromImage(image));
    };
    // The icon is built anew from both handles, because setWindowIcon replaces the earlier one as
    // a whole. A null handle adds nothing, and a handle used for both is added once.
    add(m_hBigIcon);
    if (m_hSmallIcon != m_hBigIcon)
        add(m_hSmallIcon);
    setWindowIcon(icon);
}

void CHostDialog::PaintClient(QPainter& painter, const QRegion& region) {
    m_self.painter = &painter;
    m_self.painted = QRegion();
    m_self.paintRect = region.boundingRect();
    Send(WM_PAINT, 0, 0);
    // The painter belongs to the current paint event and must not stay in the record after it.
    m_self.painter = nullptr;
    // Only what the handler left bare is filled, so no painted part is overdrawn. If 100 by 60 of
    // a 100 by 100 region was painted, the lower 40 rows get the window colour.
    for (const QRect& r : region - m_self.painted)
        painter.fillRect(r, palette().window());
    FreeWhenIdle();
}

void CHostDialog::reject() {
    // Qt calls this for Escape and for closing the window. The base class is not called, so the
    // owner decides: CDialog's OnCancel ends the dialog through EndDialog and End, while an
    // override may keep it open.
    Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CHostDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    LayOut();
}

void CHostDialog::LayOut() {
    const QSize client = ClientSize();
    m_pSurface->setGeometry(0, m_nClientTop, client.width(), client.height());
    if (m_pMenuBar != nullptr)
        m_pMenuBar->setGeometry(0, 0, width(), m_nClientTop);
    if (m_pBottomBar != nullptr && m_nBarHeight > 0)
        m_pBottomBar->setGeometry(0, m_nClientTop + client.height(), width(), m_nBarHeight);
    // A minimised window is left to changeEvent, which reports it as 0 by 0.
    if (!isMinimized() && client != m_lastSize)
        SendShownSize();
}

void CHostDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    const auto old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    // Minimising sets m_lastSize to 0 by 0, and coming back is reported here without waiting for a
    // resize. Maximising has no branch, as the resize it causes is reported by LayOut.
    if (isMinimized())
        SendSize(SIZE_MINIMIZED, QSize(0, 0));
    else if (old & Qt::WindowMinimized)
        SendShownSize();
}

void CHostDialog::SendShownSize() {
    SendSize(isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED, ClientSize());
}

namespace {

// The local files a drag carries, in the file system's own encoding.
std::vector<std::string> DroppedFiles(const QMimeData* data) {
    std::vector<std::string> files;
    if (data != nullptr)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files.push_back(url.toLocalFile().toLocal8Bit().toStdString());
    return files;
}

} // namespace

// A dropped file is read, never taken: the drop is a copy whatever the source proposes, so
// that a source offering a move does not delete its file.
void CHostDialog::dragEnterEvent(QDragEnterEvent* e) {
    if (!DroppedFiles(e->mimeData()).empty() && (e->possibleActions() & Qt::CopyAction)) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void CHostDialog::dropEvent(QDropEvent* e) {
    DropRecord drop{DroppedFiles(e->mimeData())};
    if (drop.files.empty() || !(e->possibleActions() & Qt::CopyAction))
        return;
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // The record lives on this function's stack, so the handler must take the names it needs
    // before it returns.
    Send(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop), 0);
}
