#include "platform/qt/GroupFrame.h"

#include "platform/qt/DeviceLines.h"
#include "platform/qt/ViewAccessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

CGroupFrame::CGroupFrame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    InstallViewAccessible();
    Measure();
}

void CGroupFrame::SetTitle(const QString& title, bool bTell) {
    const QRect old = m_titleRect;
    m_title = title;
    Measure();
    update(old | m_titleRect);
    if (bTell)
        TellReader();
}

void CGroupFrame::TellReader() {
    // The title is the readout, and the contents change with it.
    for (auto change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
    if (s_pOnTold != nullptr)
        s_pOnTold(*this);
}

void CGroupFrame::Measure() {
    const QFontMetrics metrics = fontMetrics();
    m_titleRect = QRect(6, 0, metrics.horizontalAdvance(m_title) + 4, metrics.height());
    m_nFrameTop = metrics.height() / 2;
}

void CGroupFrame::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        Measure();
        update();
    }
}

void CGroupFrame::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    // The frame runs through the middle of the title line: a dark line with a light one
    // inside it, so that it looks cut into the dialog.
    const QRect frame(0, m_nFrameTop, width() - 2, height() - m_nFrameTop - 2);
    // A paint well inside both lines, as the view's at every scroll step, draws neither.
    if (!frame.adjusted(2, 2, -2, -2).contains(e->rect())) {
        devicelines::Outline(painter, frame, palette().color(QPalette::Mid));
        devicelines::Outline(painter, frame.translated(1, 1), palette().color(QPalette::Light));
    }
    const QRect& title = m_titleRect;
    if (!e->region().intersects(title))
        return;
    painter.fillRect(title, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter, m_title);
}
