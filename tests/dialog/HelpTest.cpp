#include "dialog/DialogFixture.h"

#include "res/Manual.h"
#include "res/ProgramVersion.h"

#include <QPlainTextEdit>

namespace {

// Help: F1 opens the manual in a window of the program and closes it again; About tells the
// program, its version, its licence and the toolkit it runs on.
class HelpTest : public DialogTest {
protected:
    // The text of the manual's window while it is shown, else nothing.
    QString Manual() const {
        for (QPlainTextEdit* edit : Host()->findChildren<QPlainTextEdit*>())
            if (edit->window()->isVisible() && edit->window()->windowTitle().contains("treeview"))
                return edit->toPlainText();
        return QString();
    }
};

TEST_F(HelpTest, F1OpensTheManualFromAnywhereAndClosesIt) {
    for (QWidget* from :
         {static_cast<QWidget*>(KeyBox()), static_cast<QWidget*>(Button(IDC_SOLVE))}) {
        QTest::keyClick(from, Qt::Key_F1);
        const QString text = Manual();
        EXPECT_TRUE(text.startsWith("TREEVIEW(1)")) << text.left(40).toStdString();
        // The window's language here is Russian: the Russian page, as the build rendered it.
        EXPECT_TRUE(text.contains(QString::fromUtf8("ОПИСАНИЕ")));
        EXPECT_TRUE(text.contains("--steps"));
        EXPECT_EQ(text, QString::fromUtf8(ManualText(true)).replace(QChar(0x2010), '-'));
        QTest::keyClick(from, Qt::Key_F1);
        EXPECT_TRUE(Manual().isEmpty());
    }
    EXPECT_TRUE(QString::fromUtf8(ManualText(false)).contains("DESCRIPTION"));
}

TEST_F(HelpTest, AboutTellsTheVersionTheLicenceAndQt) {
    BoxSeen seen;
    CloseNextMessageBox(seen);
    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_HELP_ABOUT, BN_CLICKED), 0);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QString::fromUtf8("О программе"));
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("treeview " TREEVIEW_VERSION)));
    EXPECT_TRUE(seen.text.contains("MIT"));
    EXPECT_TRUE(seen.text.contains(QStringLiteral("Qt ") + qVersion()));
}

} // namespace
