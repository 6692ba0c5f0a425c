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

namespace {

// Letters along a row of a PC keyboard, from the X key code of the row's first key (X key
// codes: the evdev codes of linux/input-event-codes.h plus 8).
struct Row {
    std::uint32_t nFirst;
    const char16_t* letters;
};

template <std::size_t N> QChar LetterAt(const Row (&rows)[N], std::uint32_t nXKeyCode) {
    for (const Row& row : rows) {
        const std::u16string_view letters(row.letters);
        if (nXKeyCode >= row.nFirst && nXKeyCode < row.nFirst + letters.size())
            return QChar(letters[nXKeyCode - row.nFirst]);
    }
    return QChar();
}

} // namespace

QChar RussianLetterAtX11Key(std::uint32_t nXKeyCode) {
    // The three letter rows, and the key left of 1.
    static constexpr Row kRows[] = {
        {24, u"йцукенгшщзхъ"}, // Q W E R T Y U I O P [ ]
        {38, u"фывапролджэ"},  // A S D F G H J K L ; '
        {52, u"ячсмитьбю"},    // Z X C V B N M , .
        {49, u"ё"},            // `
    };
    return LetterAt(kRows, nXKeyCode);
}

QChar LatinLetterAtX11Key(std::uint32_t nXKeyCode) {
    static constexpr Row kRows[] = {{24, u"qwertyuiop"}, {38, u"asdfghjkl"}, {52, u"zxcvbnm"}};
    return LetterAt(kRows, nXKeyCode);
}

} // namespace mnemonics
