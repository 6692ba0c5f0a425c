#include "platform/GroupFrame.h"

#include "platform/ViewAccessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

CGroupFrame::CGroupFrame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    InstallViewAccessible();
}

void CGroupFrame::SetTitle(const QString& title) {
    const QRect old = TitleRect();
    m_title = title;
    update(old | TitleRect());
    // The title is the readout, and the contents change with it.
    for (auto change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
}

QRect CGroupFrame::TitleRect() const {
    const QFontMetrics metrics = fontMetrics();
    return QRect(6, 0, metrics.horizontalAdvance(m_title) + 4, metrics.height());
}

void CGroupFrame::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    // The frame runs through the middle of the title line: a dark line with a light one
    // inside it, so that it looks cut into the dialog.
    const int top = fontMetrics().height() / 2;
    const QRect frame(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    const QRect title = TitleRect();
    if (!e->region().intersects(title))
        return;
    painter.fillRect(title, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter, m_title);
}
