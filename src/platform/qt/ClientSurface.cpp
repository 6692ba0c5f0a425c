/*
 * Hands each exposed region, with a painter opened on this widget, to the host dialog, which does
 * the drawing.
 */
#include "platform/qt/ClientSurface.h"

#include "platform/qt/HostDialog.h"

#include <QPaintEvent>
#include <QPainter>

CClientSurface::CClientSurface(CHostDialog* host) : QWidget(host), m_pHost(host) {
    // Clicks on the surface go to the dialog beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CClientSurface::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    m_pHost->PaintClient(painter, e->region());
}
