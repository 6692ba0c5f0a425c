#include "platform/qt/HostScrollBar.h"

#include "platform/qt/DeviceLines.h"
#include "platform/qt/HostDialog.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kNoCode = ~0u;

// Qt's slider actions as scroll codes. A handler that sets the position itself during the
// action overrides the step Qt has already taken.
UINT CodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINERIGHT;
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINELEFT;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGERIGHT;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGELEFT;
    case QAbstractSlider::SliderToMinimum:
        return SB_LEFT;
    case QAbstractSlider::SliderToMaximum:
        return SB_RIGHT;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return kNoCode;
    }
}

} // namespace

CHostScrollBar::CHostScrollBar(Qt::Orientation orientation, CHostDialog* host, WndRecord* record)
    : QScrollBar(orientation, host), m_pHost(host), m_pRecord(record) {
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (const UINT code = CodeOf(action); code != kNoCode)
            Report(code, sliderPosition());
    });
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { Report(SB_THUMBPOSITION, sliderPosition()); });
}

// The paint fills all it is asked for, so the dialog's surface beneath is not painted at every
// step of the thumb. The style clears the attribute each time it polishes the bar, so it is
// set again after that.
bool CHostScrollBar::event(QEvent* e) {
    const bool bHandled = QScrollBar::event(e);
    if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return bHandled;
}

void CHostScrollBar::Report(UINT code, int pos) {
    m_pHost->SendScroll(orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL, m_pRecord, code,
                        pos);
}

void CHostScrollBar::mouseReleaseEvent(QMouseEvent* e) {
    QScrollBar::mouseReleaseEvent(e);
    Report(SB_ENDSCROLL, sliderPosition());
}

QRect CHostScrollBar::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void CHostScrollBar::sliderChange(SliderChange change) {
    if (change != SliderValueChange || m_thumbPainted.isNull()) {
        QScrollBar::sliderChange(change);
        return;
    }
    // A step too small to move the thumb by a pixel repaints nothing.
    if (const QRect thumb = ThumbRect(); thumb != m_thumbPainted)
        update(m_thumbPainted | thumb);
}

// A plain classic bar: raised arrow buttons and thumb on a light trough, at the places the
// style gives them, so that what the mouse hits is what is drawn. The style's own drawing
// costs most of a scroll step, since the bar repaints at every step. Only the parts that
// the paint reaches are drawn (a thumb move reaches neither arrow).
void CHostScrollBar::paintEvent(QPaintEvent* e) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    QPainter painter(this);
    const QRect dirty = e->rect();
    painter.fillRect(dirty, palette().color(QPalette::Midlight));
    const auto part = [&](QStyle::SubControl sc) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, this);
    };
    m_thumbPainted = part(QStyle::SC_ScrollBarSlider);
    if (m_thumbPainted.intersects(dirty))
        RaisedBox(painter, m_thumbPainted);
    for (auto [sc, bForward] : {std::pair{QStyle::SC_ScrollBarSubLine, false},
                                std::pair{QStyle::SC_ScrollBarAddLine, true}}) {
        const QRect box = part(sc);
        if (!box.intersects(dirty))
            continue;
        RaisedBox(painter, box);
        Arrow(painter, box, bForward);
    }
}

void CHostScrollBar::RaisedBox(QPainter& painter, const QRect& r) const {
    if (r.isEmpty())
        return;
    painter.fillRect(r, palette().color(QPalette::Button));
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    devicelines::Fill(painter, r.left(), r.top(), r.right(), r.top(), light);
    devicelines::Fill(painter, r.left(), r.top(), r.left(), r.bottom(), light);
    devicelines::Fill(painter, r.left(), r.bottom(), r.right(), r.bottom(), dark);
    devicelines::Fill(painter, r.right(), r.top(), r.right(), r.bottom(), dark);
}

// A triangle h wide along the bar and about h across it, pointing the bar's way.
void CHostScrollBar::Arrow(QPainter& painter, const QRect& r, bool bForward) const {
    if (r.isEmpty())
        return;
    const int h = std::max(2, std::min(r.width(), r.height()) / 3);
    const int d = bForward ? h / 2 : -(h / 2);
    const QPoint c = r.center();
    QPolygon triangle;
    if (orientation() == Qt::Horizontal)
        triangle << QPoint(c.x() + d, c.y()) << QPoint(c.x() - d, c.y() - h / 2 - 1)
                 << QPoint(c.x() - d, c.y() + h / 2 + 1);
    else
        triangle << QPoint(c.x(), c.y() + d) << QPoint(c.x() - h / 2 - 1, c.y() - d)
                 << QPoint(c.x() + h / 2 + 1, c.y() - d);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid));
    painter.drawPolygon(triangle);
}
