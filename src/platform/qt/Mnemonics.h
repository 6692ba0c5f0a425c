#pragma once

// Mnemonics of the dialog's buttons, matched by a key's place on the keyboard as well as by
// the letter the active layout gives it. Private to the layer.

#include <QChar>
#include <QString>

#include <cstdint>

namespace mnemonics {

// The letter after the single '&' of a control's text, lower case; null without one.
QChar Of(const QString& text);

// Specific to X11: the letter the key at this place has in the standard Russian layout
// (ЙЦУКЕН), lower case, or null for a key without one. The place is the X key code (the
// evdev code plus 8), which Qt's xcb platform gives as the native scan code and which no
// layout changes. Another platform's scan codes would need a table of their own.
QChar RussianLetterAtX11Key(std::uint32_t nXKeyCode);

// Specific to X11 as the one above: the letter of the key at this place in the standard
// Latin layout (QWERTY), lower case, or null.
QChar LatinLetterAtX11Key(std::uint32_t nXKeyCode);

} // namespace mnemonics
