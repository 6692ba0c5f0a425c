/*
 * Builds a Qt dialog from a dialog template and makes it behave like a Windows one: clicks,
 * scrolling, resizing, painting and closing become messages to the owning CDialog. Each control
 * has a WndRecord, whose address serves as its window handle, and the dialog has one of its own,
 * m_self. Events pass through Send, which calls the owner's WindowProc directly, so a handler has
 * finished before Qt goes on. The constructor makes the controls first and the client surface
 * last, on top of them.
 */
#include "platform/HostDialog.h"

#include "platform/Cp1251.h"
#include "platform/Dialog.h"
#include "platform/GroupFrame.h"
#include "platform/QtConvert.h"
#include "platform/Unsupported.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The dialog's client surface: a transparent layer above every control, so that what the
// dialog paints reaches the screen as it is, whatever the style draws beneath (a style may
// tint what is painted under a group box).
class CClientSurface : public QWidget {
public:
    explicit CClientSurface(CHostDialog* host) : QWidget(host), m_pHost(host) {
        // The layer covers the controls, so without this it would catch their clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_pHost->PaintClient(painter);
    }

private:
    CHostDialog* m_pHost;
};

// A scroll bar that reports the end of each mouse action, after Qt's own handling of the
// release (which reports a released thumb first).
class CHostScrollBar : public QScrollBar {
public:
    // The record must outlive the bar's signals, since its address is sent as the handle of the
    // bar.
    CHostScrollBar(Qt::Orientation o, CHostDialog* host, WndRecord* record)
        : QScrollBar(o, host), m_pHost(host), m_pRecord(record) {
        // Qt emits this once the slider position has moved but before the value follows, so
        // sliderPosition() is the new place and value() would still be the old one.
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
            if (const UINT code = CodeOf(action); code != kNoCode)
                m_pHost->SendScroll(m_pRecord, code, sliderPosition());
        });
        connect(this, &QAbstractSlider::sliderReleased, this,
                [this] { m_pHost->SendScroll(m_pRecord, SB_THUMBPOSITION, sliderPosition()); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The base class comes first, so that a dragged thumb sends SB_THUMBPOSITION before
        // SB_ENDSCROLL.
        QScrollBar::mouseReleaseEvent(e);
        m_pHost->SendScroll(m_pRecord, SB_ENDSCROLL, sliderPosition());
    }

    // A plain classic bar: raised arrow buttons and thumb on a light trough, at the places
    // the style gives them, so that what the mouse hits is what is drawn. The style's own
    // drawing costs most of a scroll step, since the bar repaints at every step.
    void paintEvent(QPaintEvent*) override {
        QStyleOptionSlider option;
        initStyleOption(&option);
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Midlight));
        // Asks the style for the rectangle of one part, the same source Qt uses to find what the
        // mouse is on.
        const auto part = [&](QStyle::SubControl sc) {
            return style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, this);
        };
        const bool bHorizontal = orientation() == Qt::Horizontal;
        RaisedBox(painter, part(QStyle::SC_ScrollBarSlider));
        for (auto [sc, bForward] : {std::pair{QStyle::SC_ScrollBarSubLine, false},
                                    std::pair{QStyle::SC_ScrollBarAddLine, true}}) {
            const QRect box = part(sc);
            RaisedBox(painter, box);
            Arrow(painter, box, bHorizontal, bForward);
        }
    }

private:
    // Light top and left edges with dark bottom and right ones make the box look raised. The dark
    // lines come last and take the corners they share with the light ones.
    void RaisedBox(QPainter& painter, const QRect& r) const {
        if (r.isEmpty())
            return;
        painter.fillRect(r, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }

    void Arrow(QPainter& painter, const QRect& r, bool bHorizontal, bool bForward) const {
        if (r.isEmpty())
            return;
        // A triangle h wide along the bar and 2h across it, pointing the bar's way.
        const int h = std::max(2, std::min(r.width(), r.height()) / 3);
        // In a box 16 pixels square h is 5 and d is 2: the tip lies 2 pixels past the centre, the
        // base 2 pixels before it, reaching 3 pixels to each side. A negative d turns the arrow
        // round.
        const int d = bForward ? h / 2 : -(h / 2);
        const QPoint c = r.center();
        QPolygon triangle;
        if (bHorizontal)
            triangle << QPoint(c.x() + d, c.y()) << QPoint(c.x() - d, c.y() - h / 2 - 1)
                     << QPoint(c.x() - d, c.y() + h / 2 + 1);
        else
            triangle << QPoint(c.x(), c.y() + d) << QPoint(c.x() - h / 2 - 1, c.y() - d)
                     << QPoint(c.x() + h / 2 + 1, c.y() - d);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid));
        painter.drawPolygon(triangle);
    }

    // Marks an action that has no scroll code, for which no message is sent.
    static constexpr UINT kNoCode = ~0u;

    // Qt's slider actions as scroll codes. A handler that sets the position itself during the
    // action overrides the step Qt has already taken.
    static UINT CodeOf(int action) {
        // The horizontal names serve vertical bars too, as the Windows codes for both directions
        // have equal values; SendScroll tells the directions apart by the message.
        switch (action) {
        case SliderSingleStepAdd:
            return SB_LINERIGHT;
        case SliderSingleStepSub:
            return SB_LINELEFT;
        case SliderPageStepAdd:
            return SB_PAGERIGHT;
        case SliderPageStepSub:
            return SB_PAGELEFT;
        case SliderToMinimum:
            return SB_LEFT;
        case SliderToMaximum:
            return SB_RIGHT;
        case SliderMove:
            return SB_THUMBTRACK;
        default:
            return kNoCode;
        }
    }

    CHostDialog* m_pHost;
    WndRecord* m_pRecord;
};

// Converts the edges rather than the size, so that two items meeting at one dialog unit also meet
// at one pixel, however the conversion rounds.
QRect ItemGeometry(const DialogItemTemplate& item) {
    const int l = DialogUnitsToPixelsX(item.x), t = DialogUnitsToPixelsY(item.y);
    const int r = DialogUnitsToPixelsX(item.x + item.cx);
    const int b = DialogUnitsToPixelsY(item.y + item.cy);
    return QRect(l, t, r - l, b - t);
}

Qt::WindowFlags FlagsFor(DWORD style) {
    // CustomizeWindowHint turns off Qt's default title bar hints, leaving the parts that the style
    // asks for.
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

} // namespace

CHostDialog::CHostDialog(CDialog* pOwner, const DialogTemplate& tmpl)
    : QDialog(nullptr, FlagsFor(tmpl.style)), m_pOwner(pOwner) {
    // The dialog's own record, with the owner as its wrapper; PaintClient lends it a painter
    // later.
    m_self.widget = this;
    m_self.host = this;
    m_self.id = tmpl.id;
    m_self.style = tmpl.style;
    m_self.kind = 'D';
    m_self.permanent = pOwner;
    setWindowTitle(FromAnsi(tmpl.caption));
    setSizeGripEnabled(false);
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    for (std::size_t i = 0; i < tmpl.nItems; ++i) {
        const DialogItemTemplate& item = tmpl.items[i];
        // Held by pointer, so the address stays the same as m_children grows; the signal handlers
        // below and the window handles rely on that.
        auto record = std::make_unique<WndRecord>();
        record->host = this;
        record->id = item.id;
        record->style = item.style;
        QWidget* widget = nullptr;
        const QString text = FromAnsi(item.text);
        if (std::strcmp(item.className, "EDIT") == 0) {
            record->kind = 'E';
            widget = new QLineEdit(text, this);
        } else if (std::strcmp(item.className, "SCROLLBAR") == 0) {
            record->kind = 'S';
            widget = new CHostScrollBar(item.style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, this,
                                        record.get());
        } else if (std::strcmp(item.className, "BUTTON") == 0 &&
                   (item.style & BS_TYPEMASK) == BS_GROUPBOX) {
            // Group boxes are buttons by class name, so they have to be picked out before the
            // plain button case.
            record->kind = 'G';
            widget = new CGroupFrame(text, this);
        } else if (std::strcmp(item.className, "BUTTON") == 0) {
            record->kind = 'B';
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(true);
            button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            // A click arrives as WM_COMMAND with the button's id in the low word, BN_CLICKED in
            // the high word and its record as the handle in lParam.
            const WPARAM command = MAKEWPARAM(static_cast<WORD>(item.id), BN_CLICKED);
            WndRecord* sender = record.get();
            connect(button, &QPushButton::clicked, this, [this, command, sender] {
                Send(WM_COMMAND, command, reinterpret_cast<LPARAM>(sender));
            });
            widget = button;
        } else {
            AfxUnsupported(item.className);
        }
        widget->setGeometry(ItemGeometry(item));
        // Controls without WS_TABSTOP refuse the focus from the mouse as well as from the Tab key.
        widget->setFocusPolicy(item.style & WS_TABSTOP ? Qt::StrongFocus : Qt::NoFocus);
        widget->setVisible(item.style & WS_VISIBLE);
        record->widget = widget;
        m_children.push_back(std::move(record));
    }

    // Made before the resize below, because resizeEvent uses it, and raised above the controls
    // already there.
    m_pSurface = new CClientSurface(this);
    m_pSurface->raise();
    const int w = DialogUnitsToPixelsX(tmpl.cx), h = DialogUnitsToPixelsY(tmpl.cy);
    resize(w, h);
    // Set here as well, since Qt holds back the resize event of a hidden widget until it is shown.
    m_pSurface->setGeometry(0, 0, w, h);
}

CHostDialog::~CHostDialog() {
    // The wrappers bound to the windows let go of them; the windows die with this widget.
    for (auto& child : m_children)
        if (child->permanent)
            child->permanent->m_hWnd = nullptr;
    // Done without a test, so the owner must still exist when its host is destroyed.
    m_pOwner->m_hWnd = nullptr;
}

// Finds the first control with the id, in template order, so later ones sharing that id cannot be
// reached this way. Null when there is none.
HWND CHostDialog::Child(UINT id) {
    for (auto& child : m_children)
        if (child->id == id)
            return child.get();
    return nullptr;
}

LRESULT CHostDialog::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_pOwner->WindowProc(message, wParam, lParam);
}

void CHostDialog::End(int nResult) {
    // Hides the dialog and ends its modal loop, if it runs one, with nResult.
    done(nResult);
}

// Reports the starting size as a WM_SIZE. It also records that size, so that a resize event
// bringing the same one is not reported again.
void CHostDialog::SendCreationSize() {
    SendSize(SIZE_RESTORED, size());
}

void CHostDialog::SendSize(UINT type, QSize size) {
    // Stored before sending, so that a resize event raised while the handler runs is compared with
    // the new size.
    m_lastSize = size;
    // Width goes in the low word and height in the high one: 300 by 200 is sent as 200 * 65536 +
    // 300.
    Send(WM_SIZE, type,
         static_cast<LPARAM>(
             MAKEWPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height()))));
}

void CHostDialog::SendScroll(WndRecord* bar, UINT code, int pos) {
    // The direction is read from the bar itself, so the record must belong to a scroll bar for the
    // cast to hold.
    const UINT message =
        static_cast<QScrollBar*>(bar->widget.data())->orientation() == Qt::Horizontal ? WM_HSCROLL
                                                                                      : WM_VSCROLL;
    // The position shares wParam with the code and has 16 bits, so a bar's range has to fit in
    // them.
    Send(message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
         reinterpret_cast<LPARAM>(bar));
}

// Replaces one of the two images and leaves the other; a null icon clears it. Any value other than
// ICON_BIG means the small one.
void CHostDialog::SetIcon(WPARAM which, HICON hIcon) {
    (which == ICON_BIG ? m_bigIcon : m_smallIcon) = hIcon ? hIcon->big : QImage();
    // Rebuilt from both images each time; with neither, the window gets an empty icon.
    QIcon icon;
    for (const QImage* image : {&m_bigIcon, &m_smallIcon})
        if (!image->isNull())
            icon.addPixmap(QPixmap::fromImage(*image));
    setWindowIcon(icon);
}

void CHostDialog::PaintClient(QPainter& painter) {
    // The painter is lent for the length of WM_PAINT and taken back before it goes out of scope in
    // the surface's paintEvent, so drawing outside that message finds none here.
    m_self.painter = &painter;
    Send(WM_PAINT, 0, 0);
    m_self.painter = nullptr;
}

// Qt calls this for Escape and for the close button. The base class is not called, so the dialog
// stays open unless the handler of IDCANCEL ends it.
void CHostDialog::reject() {
    Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CHostDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The surface follows the dialog even when no message is sent, or part of the client area
    // would go unpainted.
    m_pSurface->setGeometry(rect());
    // Minimizing is left to changeEvent, and a size already reported is skipped.
    if (!isMinimized() && size() != m_lastSize)
        SendSize(isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED, size());
}

void CHostDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // Handles going into and coming out of the minimized state. Maximizing a normal window sends
    // nothing here: the resize that comes with it reports SIZE_MAXIMIZED.
    const auto old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    if (isMinimized())
        SendSize(SIZE_MINIMIZED, QSize(0, 0));
    else if (old & Qt::WindowMinimized)
        SendSize(isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED, size());
}
