#pragma once

// Conversions between the layer's plain types and Qt's.

#include "platform/Translate.h"
#include "platform/WinTypes.h"
#include "text/Cp1251.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>

inline QRgb ToQRgb(COLORREF c) {
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF FromQRgb(QRgb c) {
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// A RECT excludes its right and bottom edges; a QRect's right() is its last column.
inline QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
inline RECT FromQRect(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Code page 1251 text to Unicode, and back (a character the code page lacks becomes '?').
inline QString FromAnsi(LPCSTR psz) {
    return QString::fromStdU16String(cp1251::Decode(psz ? psz : ""));
}

// A 1251 text kept in a template or a table (AFX_TEXT_NOOP), in the user's language.
inline QString TranslatedText(LPCSTR pszContext, LPCSTR psz1251) {
    if (psz1251 == nullptr || *psz1251 == '\0')
        return QString();
    return FromAnsi(AfxTranslate(pszContext, FromAnsi(psz1251).toUtf8().constData()));
}

inline std::string ToAnsi(const QString& s) {
    std::string out;
    for (QChar c : s) {
        const int b = cp1251::FromUnicode(c.unicode());
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}
