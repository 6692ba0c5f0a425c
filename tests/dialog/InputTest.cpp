// The keyboard, the wheel and a screen reader on the real dialog: Alt combinations as
// commands on any layout and never as text, wheel steps as the dialog's own scroll
// messages, and the names and descriptions a screen reader reads.

#include "dialog/DialogFixture.h"
#include "platform/qt/Translation.h"

#include <QAccessible>
#include <QMenu>
#include <QScreen>
#include <QWheelEvent>

#include <vector>

namespace {

// The dialog, recording the commands and scroll codes that reach its message map.
class CRecordingDlg : public CTestDlg {
public:
    std::vector<UINT> commands;
    std::vector<std::pair<UINT, UINT>> scrolls; // message, code
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        if (message == WM_HSCROLL || message == WM_VSCROLL)
            scrolls.emplace_back(message, LOWORD(wParam));
        return CTestDlg::WindowProc(message, wParam, lParam);
    }
};

class InputTest : public DialogTest {
protected:
    std::unique_ptr<CTestDlg> MakeDialog() override { return std::make_unique<CRecordingDlg>(); }
    CRecordingDlg& Rec() { return static_cast<CRecordingDlg&>(*dlg); }

    // A key as the platform delivers it: offered to the shortcuts first, then pressed on the
    // focus widget with its place on the keyboard.
    void Press(Qt::Key key, Qt::KeyboardModifiers mods, const QString& text, quint32 nScanCode) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (!qt_sendShortcutOverrideEvent(focus, 0, key, mods, text)) {
            QKeyEvent press(QEvent::KeyPress, key, mods, nScanCode, 0, 0, text);
            QApplication::sendEvent(focus, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, mods, nScanCode, 0, 0, text);
        QApplication::sendEvent(focus, &release);
        QTest::qWait(250); // a mnemonic presses its button as a click that takes a moment
    }
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* text;
    quint32 nScanCode;
    UINT nCommand; // 0: none
    const char* boxText;
    const char* selected;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyTableTest : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

// Each row starts with "42" in the key box, selected after the Add that put it in the tree.
TEST_P(KeyTableTest, RunsTheCommandAndKeepsTheKey) {
    const KeyCase& c = GetParam();
    Add({50, 42});
    KeyBox()->setFocus();
    ASSERT_EQ(KeyBox()->selectedText(), "42");
    Rec().commands.clear();
    Press(c.key, c.mods, QString::fromUtf8(c.text), c.nScanCode);
    EXPECT_EQ(Rec().commands, c.nCommand ? std::vector<UINT>{c.nCommand} : std::vector<UINT>{});
    EXPECT_EQ(KeyBox()->text(), QString::fromUtf8(c.boxText));
    EXPECT_EQ(KeyBox()->selectedText(), QString::fromUtf8(c.selected));
}

constexpr auto kAlt = Qt::AltModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    ::testing::Values(
        // The mnemonics by place: the keys of Д, Н, У and Р in the Russian layout.
        KeyCase{"UsAltL", Qt::Key_L, kAlt, "l", 46, IDC_ADD, "42", "42"},
        KeyCase{"UsAltY", Qt::Key_Y, kAlt, "y", 29, IDC_FIND, "42", "42"},
        KeyCase{"UsAltE", Qt::Key_E, kAlt, "e", 26, IDC_DELETE, "42", "42"},
        KeyCase{"UsAltH", Qt::Key_H, kAlt, "h", 43, IDC_SOLVE, "42", "42"},
        KeyCase{"FrenchAltL", Qt::Key_L, kAlt, "l", 46, IDC_ADD, "42", "42"},
        KeyCase{"FrenchAltY", Qt::Key_Y, kAlt, "y", 29, IDC_FIND, "42", "42"},
        KeyCase{"FrenchAltE", Qt::Key_E, kAlt, "e", 26, IDC_DELETE, "42", "42"},
        KeyCase{"FrenchAltH", Qt::Key_H, kAlt, "h", 43, IDC_SOLVE, "42", "42"},
        // Dvorak puts other letters on those keys; the place still decides.
        KeyCase{"DvorakAltN", Qt::Key_N, kAlt, "n", 46, IDC_ADD, "42", "42"},
        KeyCase{"DvorakAltD", Qt::Key_D, kAlt, "d", 43, IDC_SOLVE, "42", "42"},
        // The Russian layout itself, through Qt's own mnemonics.
        KeyCase{"RussianAltDe", static_cast<Qt::Key>(0x0414), kAlt, "д", 46, IDC_ADD, "42", "42"},
        // No button has the key: no command, and no text either.
        KeyCase{"UsAltQ", Qt::Key_Q, kAlt, "q", 24, 0, "42", "42"},
        KeyCase{"UsAltDigit", Qt::Key_7, kAlt, "7", 16, 0, "42", "42"},
        // AltGr text, reported as Ctrl+Alt or as a group switch, is typed.
        KeyCase{"AltGrAsCtrlAlt", Qt::Key_At, Qt::ControlModifier | kAlt, "@", 24, 0, "@", ""},
        KeyCase{"AltGrAsGroup", static_cast<Qt::Key>(0x20AC), Qt::GroupSwitchModifier, "€", 26, 0,
                "€", ""},
        KeyCase{"PlainTyping", Qt::Key_7, Qt::NoModifier, "7", 16, 0, "7", ""},
        // The picture's commands by their keys, wherever the focus is, on any layout.
        KeyCase{"CtrlShiftC", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "", 54,
                ID_PICTURE_COPY, "42", "42"},
        KeyCase{"RussianCtrlShiftEs", static_cast<Qt::Key>(0x0421),
                Qt::ControlModifier | Qt::ShiftModifier, "", 54, ID_PICTURE_COPY, "42", "42"},
        KeyCase{"CtrlCIsTheBoxs", Qt::Key_C, Qt::ControlModifier, "", 54, 0, "42", "42"}),
    [](const auto& info) { return info.param.name; });

// A button's Alt letter, by place or by Qt's own mnemonic, reports its click at once, as
// Enter does, not after an animated click; the button still shows itself pressed a moment.
TEST_F(InputTest, AltLetterClicksAtOnce) {
    for (const auto& [key, text, nScanCode] :
         {std::tuple{Qt::Key_L, "l", 46u}, std::tuple{static_cast<Qt::Key>(0x0414), "д", 46u}}) {
        KeyBox()->setFocus();
        Rec().commands.clear();
        QWidget* focus = QApplication::focusWidget();
        const QString typed = QString::fromUtf8(text);
        if (!qt_sendShortcutOverrideEvent(focus, 0, key, kAlt, typed)) {
            QKeyEvent press(QEvent::KeyPress, key, kAlt, nScanCode, 0, 0, typed);
            QApplication::sendEvent(focus, &press);
        }
        EXPECT_EQ(Rec().commands, std::vector<UINT>{IDC_ADD}) << text;
        EXPECT_TRUE(Button(IDC_ADD)->isDown()) << text;
        QTRY_VERIFY(!Button(IDC_ADD)->isDown());
    }
}

// The letter В is shared by Exit and Delete selected: the focus moves between them.
TEST_F(InputTest, SharedMnemonicByPlaceMovesTheFocus) {
    Press(Qt::Key_D, kAlt, "d", 40);
    EXPECT_EQ(QApplication::focusWidget(), Button(IDCANCEL));
    Press(Qt::Key_D, kAlt, "d", 40);
    EXPECT_EQ(QApplication::focusWidget(), Button(IDC_DELETE_MARKED));
    Press(Qt::Key_D, kAlt, "d", 40);
    EXPECT_EQ(QApplication::focusWidget(), Button(IDCANCEL));
    EXPECT_TRUE(Rec().commands.empty());
    EXPECT_FALSE(dlg->HasEnded());
}

TEST_F(InputTest, CtrlShortcutsOfTheKeyBoxStillWork) {
    Add({42});
    QTest::keyClick(KeyBox(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(KeyBox(), Qt::Key_End);
    QTest::keyClick(KeyBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(KeyBox()->text(), "4242");
    QTest::keyClick(KeyBox(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(KeyBox()->selectedText(), "4242");
}

// Each button and the key box tells what it does and its keys.
TEST_F(InputTest, ControlsHaveTipsWithTheirKeys) {
    EXPECT_EQ(KeyBox()->toolTip(),
              QString::fromUtf8("Ключ: целое число от 0 до 4294967295. Enter добавляет его"));
    const std::pair<int, const char*> keys[] = {
        {IDC_ADD, "(Enter, Alt+Д)"}, {IDC_FIND, "(Alt+Н)"},          {IDC_DELETE, "(Alt+У)"},
        {IDC_SOLVE, "(Alt+Р)"},      {IDC_DELETE_MARKED, "(Alt+В)"}, {IDCANCEL, "(Esc, Alt+В)"},
    };
    for (const auto& [nID, pszKeys] : keys)
        EXPECT_TRUE(Button(nID)->toolTip().endsWith(QString::fromUtf8(pszKeys)))
            << Button(nID)->toolTip().toStdString();
    // The picture's tip tells the zoom, which its caption never shows.
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    EXPECT_EQ(view->toolTip(), QString::fromUtf8("Масштаб 100 %"));
    QTest::keyClick(KeyBox(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(view->toolTip(), QString::fromUtf8("Масштаб 80 %"));
}

// With the pointer elsewhere, the menu keys open the picture's menu at the picture's centre,
// from any control (a menu too tall for the screen below that point is moved up to fit).
TEST_F(InputTest, MenuKeysOpenThePictureMenuAtItsCentreFromAnywhere) {
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    QCursor::setPos(Button(IDCANCEL)->mapToGlobal(Button(IDCANCEL)->rect().center()));
    for (QWidget* from :
         {static_cast<QWidget*>(KeyBox()), static_cast<QWidget*>(Button(IDC_ADD))}) {
        QRect shown, screen;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = menu->geometry();
                screen = menu->screen()->geometry();
                menu->close();
            }
        });
        QTest::keyClick(from, Qt::Key_F10, Qt::ShiftModifier);
        const QPoint centre = view->mapToGlobal(view->rect().center());
        EXPECT_EQ(shown.left(), centre.x());
        EXPECT_TRUE(shown.top() == centre.y() ||
                    (shown.top() < centre.y() && shown.bottom() == screen.bottom()))
            << shown.top() << " " << centre.y();
    }
}

// The picture's menu by keyboard: Shift+F10 or the Menu key while the pointer is over the
// picture opens it there, each command showing its key.
TEST_F(InputTest, MenuKeysOverThePictureOpenItsMenu) {
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    QCursor::setPos(view->mapToGlobal(view->rect().center()));
    for (auto [key, mods] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                             std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()}}) {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    texts << action->text();
                menu->close();
            }
        });
        QTest::keyClick(KeyBox(), key, mods);
        EXPECT_EQ(texts, (QStringList{QString::fromUtf8("Копировать рисунок\tCtrl+Shift+C"),
                                      QString::fromUtf8("Сохранить рисунок…\tCtrl+Shift+S"),
                                      QString::fromUtf8("Сохранить вид как показан…"),
                                      QString(),
                                      QString::fromUtf8("Отменить\tCtrl+Z"),
                                      QString::fromUtf8("Повторить\tCtrl+Shift+Z"),
                                      QString(),
                                      QString::fromUtf8("Увеличить\tCtrl++"),
                                      QString::fromUtf8("Уменьшить\tCtrl+-"),
                                      QString::fromUtf8("Весь рисунок\tCtrl+9"),
                                      QString::fromUtf8("Масштаб 100 %\tCtrl+0"),
                                      QString(),
                                      QString::fromUtf8("Показывать шаги\tCtrl+T"),
                                      QString::fromUtf8("Шаги"),
                                      QString::fromUtf8("Обходы"),
                                      QString::fromUtf8("Примеры"),
                                      QString::fromUtf8("Случайное дерево…"),
                                      QString::fromUtf8("Сведения о дереве\tF2"),
                                      QString::fromUtf8("Строка меню\tCtrl+M"),
                                      QString::fromUtf8("Руководство\tF1"),
                                      QString::fromUtf8("О программе"),
                                      QString(),
                                      QString::fromUtf8("Открыть дерево…\tCtrl+O"),
                                      QString::fromUtf8("Сохранить дерево…\tCtrl+S"),
                                      QString::fromUtf8("Недавние деревья")}))
            << key;
    }
    EXPECT_TRUE(Rec().commands.empty()) << "dismissed, the menu runs nothing";
}

enum class Over { View, HBar, VBar };

struct WheelCase {
    const char* name;
    Over over;
    QPoint angle;
    QPoint pixels;
    Qt::KeyboardModifiers mods;
    UINT message;
    int nNotches; // the steps, in notches (or in pixels where pixels are given)
    bool bUp;
    friend void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }
};

class WheelTest : public InputTest, public ::testing::WithParamInterface<WheelCase> {
protected:
    void Wheel(Over over, QPoint angle, QPoint pixels = {}, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = over == Over::View   ? probe::Widget(*dlg->GetDlgItem(IDC_VIEW))
                          : over == Over::HBar ? Bar(IDC_HSCROLL)
                                               : Bar(IDC_VSCROLL);
        const QPointF at(target->width() / 2, target->height() / 2);
        QWheelEvent e(at, target->mapToGlobal(at), pixels, angle, Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    }
    static int PixelsPerNotch() {
        return QApplication::wheelScrollLines() *
               GetStockObject(SYSTEM_FIXED_FONT)->glyphs->Height();
    }
};

TEST_P(WheelTest, ScrollsThroughTheDialogsOwnMessages) {
    const WheelCase& c = GetParam();
    Wheel(c.over, c.angle, c.pixels, c.mods);
    const int nSteps = c.pixels.isNull() ? c.nNotches * PixelsPerNotch() : c.nNotches;
    std::vector<std::pair<UINT, UINT>> expected(nSteps,
                                                {c.message, c.bUp ? SB_LINEUP : SB_LINEDOWN});
    expected.emplace_back(c.message, SB_ENDSCROLL);
    EXPECT_EQ(Rec().scrolls, expected);
    const int nMoved = c.bUp ? 0 : nSteps;
    EXPECT_EQ(dlg->m_nHPos, c.message == WM_HSCROLL ? nMoved : 0);
    EXPECT_EQ(dlg->m_nVPos, c.message == WM_VSCROLL ? nMoved : 0);
    EXPECT_EQ(Bar(c.message == WM_HSCROLL ? IDC_HSCROLL : IDC_VSCROLL)->value(), nMoved);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelTest,
    ::testing::Values(
        WheelCase{"OneNotchOverTheView", Over::View, {0, -120}, {}, {}, WM_VSCROLL, 1, false},
        WheelCase{"ThreeNotches", Over::View, {0, -360}, {}, {}, WM_VSCROLL, 3, false},
        WheelCase{"OverTheVerticalBar", Over::VBar, {0, -120}, {}, {}, WM_VSCROLL, 1, false},
        WheelCase{"OverTheHorizontalBar", Over::HBar, {0, -120}, {}, {}, WM_HSCROLL, 1, false},
        WheelCase{"ShiftWheel", Over::View, {0, -120}, {}, Qt::ShiftModifier, WM_HSCROLL, 1, false},
        WheelCase{"SidewaysWheel", Over::View, {-120, 0}, {}, {}, WM_HSCROLL, 1, false},
        WheelCase{"TouchpadPixels", Over::View, {0, -56}, {0, -7}, {}, WM_VSCROLL, 7, false},
        WheelCase{"UpAtTheTopStaysThere", Over::View, {0, 120}, {}, {}, WM_VSCROLL, 1, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(WheelTest, StepPastTheEndStopsThere) {
    const int nLimit = Bar(IDC_VSCROLL)->maximum();
    dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, static_cast<UINT>(nLimit - 5));
    Wheel(Over::View, {0, -120});
    EXPECT_EQ(dlg->m_nVPos, nLimit);
    Wheel(Over::View, {0, 120});
    EXPECT_EQ(dlg->m_nVPos, nLimit - PixelsPerNotch());
    Wheel(Over::View, {0, 60}); // half a notch waits for the other half
    EXPECT_EQ(dlg->m_nVPos, nLimit - PixelsPerNotch());
    Wheel(Over::View, {0, 60});
    EXPECT_EQ(dlg->m_nVPos, nLimit - 2 * PixelsPerNotch());
}

QString AccessibleText(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QStringLiteral("<none>");
}

TEST_F(InputTest, ScreenReaderNamesAndReadout) {
    EXPECT_EQ(AccessibleText(KeyBox(), QAccessible::Name), QString::fromUtf8("Ключ"));
    const std::pair<int, const char*> buttons[] = {
        {IDC_ADD, "Добавить"}, {IDC_FIND, "Найти"},   {IDC_DELETE, "Удалить"},
        {IDCANCEL, "Выход"},   {IDC_SOLVE, "Решить"}, {IDC_DELETE_MARKED, "Удалить выд."}};
    for (auto [nID, name] : buttons)
        EXPECT_EQ(AccessibleText(Button(nID), QAccessible::Name), QString::fromUtf8(name));
    EXPECT_EQ(AccessibleText(Bar(IDC_HSCROLL), QAccessible::Name),
              QString::fromUtf8("Прокрутка по горизонтали"));
    EXPECT_EQ(AccessibleText(Bar(IDC_VSCROLL), QAccessible::Name),
              QString::fromUtf8("Прокрутка по вертикали"));

    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    auto expect = [&](unsigned nNodes, unsigned nDepth, const char* description) {
        EXPECT_EQ(iface->text(QAccessible::Name), CaptionText(nNodes, nDepth));
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(description));
    };
    expect(0, 0, "Дерево пусто");
    Add({50, 25, 75, 25, 10});
    expect(4, 2, "10, 25 (количество 2), 50, 75");
    Click(IDC_SOLVE);
    // After Solve the path in words comes first, until the next command.
    expect(4, 2,
           "Самый длинный путь: длина 3, от 10 до 75, поворот в 50. 10 путь, 25 (количество 2) "
           "путь, 50 путь, 75 путь");
    Command(IDC_DELETE, "75");
    expect(3, 2, "10 путь, 25 (количество 2) путь, 50 путь");
}

TEST_F(InputTest, QtsOwnTextsInRussian) {
    LoadTranslations("ru");
    std::unique_ptr<QMenu> menu(KeyBox()->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Копировать"))) << texts.join(u'|').toStdString();
}

} // namespace
