#include "platform/qt/Mnemonics.h"

namespace mnemonics {

QChar Of(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i; // "&&" is a plain ampersand
    }
    return QChar();
}

QChar RussianLetterAtX11Key(std::uint32_t nXKeyCode) {
    // The three letter rows of a PC keyboard, from their first X key code, and the key left
    // of 1 (X key codes: the evdev codes of linux/input-event-codes.h plus 8).
    struct Row {
        std::uint32_t nFirst;
        const char16_t* letters;
    };
    static constexpr Row kRows[] = {
        {24, u"йцукенгшщзхъ"}, // Q W E R T Y U I O P [ ]
        {38, u"фывапролджэ"},  // A S D F G H J K L ; '
        {52, u"ячсмитьбю"},    // Z X C V B N M , .
        {49, u"ё"},            // `
    };
    for (const Row& row : kRows) {
        const std::u16string_view letters(row.letters);
        if (nXKeyCode >= row.nFirst && nXKeyCode < row.nFirst + letters.size())
            return QChar(letters[nXKeyCode - row.nFirst]);
    }
    return QChar();
}

} // namespace mnemonics
