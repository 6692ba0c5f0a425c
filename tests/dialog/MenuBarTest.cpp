#include "dialog/DialogFixture.h"

#include "platform/qt/Translation.h"
#include "window/MenuCommands.h"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

// The menu bar above the client area, made from the same table of commands as the
// picture's menu. A dialog without the program's settings starts without it; Ctrl+M shows it.
class MenuBarTest : public DialogTest {
protected:
    QMenuBar* MenuBar() const { return Host()->findChild<QMenuBar*>(); }
    // The client area as the screen shows it: the window below its menu bar.
    QImage Client() const {
        const QImage window = Host()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int nTop = MenuBar() != nullptr && MenuBar()->isVisible() ? MenuBar()->height() : 0;
        return window.copy(0, nTop, window.width(), window.height() - nTop);
    }
    // Each command of a menu and its submenus: id -> (text, enabled, checked). A menu of the
    // bar is set as it opens, as its aboutToShow does.
    using Items = std::map<UINT, std::tuple<QString, bool, bool>>;
    static void Collect(QMenu* menu, Items& items) {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr)
                Collect(action->menu(), items);
            else if (action->data().isValid() && action->data().toUInt() != 0)
                items[action->data().toUInt()] = {action->text(), action->isEnabled(),
                                                  action->isChecked()};
        }
    }
    Items BarItems() const {
        Items items;
        for (QAction* title : MenuBar()->actions())
            Collect(title->menu(), items);
        return items;
    }
    // Opens the picture's menu by its key and hands it to use once it shows; use closes it
    // or chooses from it.
    void WithPictureMenu(const std::function<void(QMenu*)>& use) {
        QTimer::singleShot(0, [&use] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                use(menu);
        });
        QTest::keyClick(KeyBox(), Qt::Key_F10, Qt::ShiftModifier);
    }
    Items PictureMenuItems() {
        Items items;
        WithPictureMenu([&items](QMenu* menu) {
            Collect(menu, items);
            menu->close();
        });
        return items;
    }
    // Every text of a menu: its items' and its submenus' titles, and theirs in turn.
    static void CollectTexts(QMenu* menu, QStringList& texts) {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            texts << action->text();
            if (action->menu() != nullptr)
                CollectTexts(action->menu(), texts);
        }
    }
    // The texts of the bar, of each of its menus and of the picture's menu.
    QStringList AllMenuTexts() {
        QStringList texts;
        for (QAction* title : MenuBar()->actions()) {
            texts << title->text();
            CollectTexts(title->menu(), texts);
        }
        WithPictureMenu([&texts](QMenu* menu) {
            CollectTexts(menu, texts);
            menu->close();
        });
        return texts;
    }
    // The title of the bar's menu that is open, or nothing.
    QString OpenMenu() const {
        for (QAction* title : MenuBar()->actions())
            if (title->menu()->isVisible())
                return title->text();
        return QString();
    }
    void CloseMenus() {
        for (QAction* title : MenuBar()->actions())
            title->menu()->close();
    }
};

// The bar sits above the client area, which keeps its size, its controls' places, its scroll
// ranges and every pixel; the window grows by the bar's height, and Ctrl+M gives it back.
TEST_F(MenuBarTest, ClientAreaIsTheSameWithTheBarShownAndHidden) {
    Add({50, 25, 75, 10, 30, 60, 90});
    const QImage before = Client();
    const QSize window = Host()->size();
    RECT rcClient, rcView = probe::ClientRectOf(*dlg, IDC_VIEW);
    dlg->GetClientRect(&rcClient);
    const int nRange = Bar(IDC_HSCROLL)->maximum();
    ASSERT_EQ(MenuBar(), nullptr) << "no bar without the program's settings";

    QTest::keyClick(KeyBox(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(MenuBar(), nullptr);
    ASSERT_TRUE(MenuBar()->isVisible());
    EXPECT_EQ(Host()->size(), window + QSize(0, MenuBar()->height()));
    RECT rc;
    dlg->GetClientRect(&rc);
    EXPECT_EQ(rc.right, rcClient.right);
    EXPECT_EQ(rc.bottom, rcClient.bottom);
    const RECT rcViewNow = probe::ClientRectOf(*dlg, IDC_VIEW);
    EXPECT_EQ(rcViewNow.top, rcView.top);
    EXPECT_EQ(rcViewNow.left, rcView.left);
    EXPECT_EQ(Bar(IDC_HSCROLL)->maximum(), nRange);
    EXPECT_EQ(Client(), before);

    QTest::keyClick(Button(IDC_FIND), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(MenuBar() == nullptr || !MenuBar()->isVisible());
    EXPECT_EQ(Host()->size(), window);
    EXPECT_EQ(Client(), before);
}

// Every command of the table is in the bar, with the text and the key the picture's menu
// shows for it, and greyed and checked alike in both.
TEST_F(MenuBarTest, BothMenusAreMadeOfOneTable) {
    Add({5, 3});
    QTest::keyClick(KeyBox(), Qt::Key_M, Qt::ControlModifier);
    for (int round = 0; round < 2; ++round) {
        const Items bar = BarItems(), picture = PictureMenuItems();
        for (const UINT nID : MenuCommandIds()) {
            SCOPED_TRACE(nID);
            ASSERT_EQ(bar.count(nID), 1u);
            EXPECT_EQ(std::get<0>(bar.at(nID)),
                      QString::fromStdU16String(cp1251::Decode(MenuCommandText(nID))));
            if (picture.count(nID) != 0) {
                EXPECT_EQ(picture.at(nID), bar.at(nID));
            }
        }
        EXPECT_GE(picture.size(), 25u);
        if (round > 0)
            break;
        // A state that changes the greying: steps playing, a zoom, the facts window open.
        QTest::keyClick(KeyBox(), Qt::Key_T, Qt::ControlModifier);
        Command(IDC_FIND, "3");
        QTest::keyClick(KeyBox(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(KeyBox(), Qt::Key_F2);
    }
    EXPECT_TRUE(std::get<1>(BarItems().at(ID_STEPS_NEXT)));
    EXPECT_TRUE(std::get<2>(BarItems().at(ID_VIEW_FACTS)));
}

// Hidden, the bar is brought back from the picture's menu, which tells whether it is shown.
TEST_F(MenuBarTest, PictureMenuShowsTheBarAgain) {
    ASSERT_EQ(MenuBar(), nullptr);
    const Items items = PictureMenuItems();
    ASSERT_EQ(items.count(ID_VIEW_MENUBAR), 1u);
    EXPECT_FALSE(std::get<2>(items.at(ID_VIEW_MENUBAR)));
    WithPictureMenu([](QMenu* menu) {
        for (QAction* action : menu->actions())
            if (action->data().toUInt() == ID_VIEW_MENUBAR) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            }
    });
    ASSERT_NE(MenuBar(), nullptr);
    EXPECT_TRUE(MenuBar()->isVisible());
    EXPECT_TRUE(std::get<2>(PictureMenuItems().at(ID_VIEW_MENUBAR)));
}

// F10, and Alt pressed and let go, open the bar's first menu; Alt with a menu's letter opens
// that menu by the key's place on any layout, and the dialog's own Alt letters still click
// their buttons: no title shares a key with a button.
TEST_F(MenuBarTest, KeysIntoTheBar) {
    QTest::keyClick(KeyBox(), Qt::Key_M, Qt::ControlModifier);
    const QString file = MenuBar()->actions()[0]->text();
    for (QWidget* from :
         {static_cast<QWidget*>(KeyBox()), static_cast<QWidget*>(Button(IDC_ADD))}) {
        QTest::keyClick(from, Qt::Key_F10);
        EXPECT_EQ(OpenMenu(), file);
        CloseMenus();
        QTest::keyPress(from, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(from, Qt::Key_Alt, Qt::NoModifier);
        EXPECT_EQ(OpenMenu(), file);
        CloseMenus();
    }
    // The keys at the places of A, G, B, I and C, given as a Latin layout types them.
    const std::pair<quint32, int> places[] = {{38, 0}, {42, 1}, {56, 2}, {31, 3}, {54, 4}};
    for (const auto& [nKeyCode, nMenu] : places) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, nKeyCode, 0, 0, QString());
        QApplication::sendEvent(KeyBox(), &press);
        EXPECT_EQ(OpenMenu(), MenuBar()->actions()[nMenu]->text()) << nKeyCode;
        CloseMenus();
    }
    std::set<QChar> titles, buttons;
    for (QAction* title : MenuBar()->actions())
        titles.insert(title->text()[title->text().indexOf(u'&') + 1].toLower());
    for (const int nID : {IDC_ADD, IDC_FIND, IDC_DELETE, IDC_SOLVE, IDC_DELETE_MARKED, IDCANCEL}) {
        const QString text = Button(nID)->text();
        if (text.contains(u'&'))
            buttons.insert(text[text.indexOf(u'&') + 1].toLower());
    }
    for (const QChar c : titles)
        EXPECT_EQ(buttons.count(c), 0u) << QString(c).toStdString();
    EXPECT_EQ(titles.size(), 5u);
}

// The bar in each of the window's languages.
class MenuBarLanguageTest : public MenuBarTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        LoadTranslations(GetParam());
        MenuBarTest::SetUp();
    }
    void TearDown() override {
        MenuBarTest::TearDown();
        LoadTranslations("ru");
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, MenuBarLanguageTest, ::testing::Values("ru", "en"),
                         [](const auto& info) { return std::string(info.param); });

// A button's Alt letter, taken by the button's own shortcut, presses it and nothing else: Alt's
// release after it opens no menu, and the keys that follow reach the dialog as before.
TEST_P(MenuBarLanguageTest, AnAltLetterOfAButtonOpensNoMenu) {
    Add({50, 25, 75});
    QTest::keyClick(KeyBox(), Qt::Key_M, Qt::ControlModifier);
    for (const int nID : {IDC_ADD, IDC_FIND, IDC_DELETE, IDC_SOLVE, IDC_DELETE_MARKED}) {
        const QString text = Button(nID)->text();
        SCOPED_TRACE(text.toStdString());
        const QChar letter = text[text.indexOf(u'&') + 1].toUpper();
        Type("75");
        bool bClicked = false;
        const auto connection =
            QObject::connect(Button(nID), &QPushButton::clicked, [&bClicked] { bClicked = true; });
        QTest::keyPress(KeyBox(), Qt::Key_Alt, Qt::AltModifier);
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, QApplication::focusWidget(),
                                static_cast<Qt::Key>(letter.unicode()), QString(letter.toLower()),
                                Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
        QObject::disconnect(connection);
        // The Russian buttons that share a letter take the focus in turn instead.
        const auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget());
        EXPECT_TRUE(bClicked || (focus != nullptr &&
                                 focus->text().contains(u'&' + letter, Qt::CaseInsensitive)));
        EXPECT_EQ(OpenMenu(), QString());
        EXPECT_EQ(MenuBar()->activeAction(), nullptr);
        // Alt alone still moves into the bar, at the first press.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
        EXPECT_EQ(OpenMenu(), MenuBar()->actions()[0]->text());
        CloseMenus();
        QTest::keyClick(MenuBar(), Qt::Key_Escape);
        EXPECT_EQ(MenuBar()->activeAction(), nullptr);
    }
    // The key box has the keyboard again: a digit typed reaches it.
    Type("3");
    EXPECT_EQ(KeyBox()->text(), "3");
}

// Each menu speaks the window's language alone: in English no Cyrillic letter, in Russian no
// Latin word but the names of keys.
TEST_P(MenuBarLanguageTest, EveryMenuTextIsInTheWindowsLanguage) {
    Add({50, 25});
    QTest::keyClick(KeyBox(), Qt::Key_M, Qt::ControlModifier);
    const QStringList texts = AllMenuTexts();
    EXPECT_GE(texts.size(), 40);
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]+"));
    // A single letter is a key's name too (Ctrl+N), as F is in F2.
    const QSet<QString> keyNames = {"Ctrl",  "Shift", "Alt",  "Esc",  "Left",
                                    "Right", "Up",    "Down", "Home", "End"};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        if (std::string(GetParam()) == "en") {
            EXPECT_FALSE(text.contains(cyrillic));
        } else {
            for (auto words = latinWord.globalMatch(text); words.hasNext();) {
                const QString word = words.next().captured();
                EXPECT_TRUE(word.size() == 1 || keyNames.contains(word)) << word.toStdString();
            }
        }
    }
}

} // namespace
