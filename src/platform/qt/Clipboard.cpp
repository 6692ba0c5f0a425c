/*
 * Puts ANSI text on the system clipboard, or returns FALSE for a null pointer or missing
 * clipboard.
 */
#include "platform/Clipboard.h"

#include "platform/qt/QtConvert.h"

#include <QClipboard>
#include <QGuiApplication>

BOOL CopyTextToClipboard(LPCSTR lpszText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr || lpszText == nullptr)
        return FALSE;
    clipboard->setText(FromAnsi(lpszText));
    return TRUE;
}
