/*
 * Covers the host dialog with a widget that lets the mouse through, takes no focus and passes its
 * painting to PaintClient.
 */
#include "platform/ClientSurface.h"

#include "platform/HostDialog.h"

#include <QPainter>

CClientSurface::CClientSurface(CHostDialog* host) : QWidget(host), m_pHost(host) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CClientSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_pHost->PaintClient(painter);
}
