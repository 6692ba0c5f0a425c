/*
 * Carries out window calls on the widget or host dialog found in a handle's record, converting
 * between RECT or POINT and Qt's types. Callers must pass a handle whose record still has its
 * widget, and for the dialog calls its host. Areas asked to be repainted gather in the record's
 * invalid region, painted ones in its painted region.
 */
#include "platform/WindowOps.h"

#include "platform/HostDialog.h"
#include "platform/QtConvert.h"
#include "platform/Records.h"
#include "platform/Unsupported.h"

#include <QMessageBox>
#include <QPainter>
#include <QWidget>

namespace windowops {

HWND Child(HWND hDialog, UINT nID) {
    return hDialog->host->Child(nID);
}

RECT WindowRect(HWND hWnd) {
    const QWidget* w = hWnd->widget;
    // A control's rect() starts at (0, 0) of the control itself, so only its size is used and
    // mapToGlobal supplies the place.
    const QRect frame = w->isWindow() ? w->frameGeometry() : w->rect();
    const QPoint topLeft = w->isWindow() ? frame.topLeft() : w->mapToGlobal(QPoint(0, 0));
    return FromQRect(QRect(topLeft, frame.size()));
}

RECT ClientRect(HWND hWnd) {
    const QWidget* w = hWnd->widget;
    return RECT{0, 0, w->width(), w->height()};
}

POINT FromScreen(HWND hWnd, POINT pt) {
    const QPoint p = hWnd->widget->mapFromGlobal(QPoint(pt.x, pt.y));
    return POINT{p.x(), p.y()};
}

void MoveControl(HWND hWnd, const RECT& rc, bool bRepaint) {
    QWidget* w = hWnd->widget;
    if (w->isWindow())
        AfxUnsupported("MoveWindow: only controls");
    w->setGeometry(ToQRect(rc));
    if (bRepaint)
        w->update();
}

bool SetShown(HWND hWnd, bool bShow) {
    QWidget* w = hWnd->widget;
    // isHidden tells of the control's own state: a control not hidden itself counts as shown even
    // while its dialog is not on the screen yet.
    const bool bWasShown = !w->isHidden();
    w->setVisible(bShow);
    return bWasShown;
}

bool IsMinimized(HWND hWnd) {
    return hWnd->widget->isMinimized();
}

void SetMaximizeBox(HWND hWnd, bool bOn) {
    hWnd->widget->setWindowFlag(Qt::WindowMaximizeButtonHint, bOn);
}

void InvalidateClient(HWND hDialog, LPCRECT lpRect) {
    QWidget* surface = hDialog->host->Surface();
    const QRect r = lpRect ? ToQRect(*lpRect) : surface->rect();
    // The region is kept beside Qt's own update request, and successive calls add to it.
    hDialog->invalid += r;
    surface->update(r);
}

void EraseBackground(HWND hWnd, HDC hDC) {
    if (hDC && hDC->painter) {
        hDC->painter->fillRect(hWnd->widget->rect(), hWnd->widget->palette().window());
        hWnd->painted += hWnd->widget->rect();
    }
}

void SetIcon(HWND hDialog, WPARAM which, HICON hIcon) {
    hDialog->host->SetIcon(which, hIcon);
}

void ShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption) {
    QMessageBox box(hOwner->widget->window());
    box.setWindowTitle(FromAnsi(lpszCaption));
    box.setText(FromAnsi(lpszText));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace windowops
