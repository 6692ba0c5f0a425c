#pragma once

// A real main dialog, created modeless on the offscreen platform, and the ways a user works
// it: typing into the key box, clicking buttons, resizing the window.

#include "platform/qt/PlayerPanel.h"
#include "platform/qt/QtConvert.h"
#include "res/Resource.h"
#include "support/Probe.h"
#include "support/TreeChecks.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The dialog as the program makes it, counting the redraws that reach the tree's root.
class CTestDlg : public CMainDlg {
public:
    explicit CTestDlg(BYTE nXScale = dialogshape::kXScale, BYTE nYScale = dialogshape::kYScale,
                      COLORREF crBack = dialogshape::kBack)
        : CMainDlg(nXScale, nYScale, crBack, dialogshape::kScrollView, nullptr) {
        m_bKeepsLastTree = FALSE; // a test that wants the last tree asks for it
    }
    int nRootDraws = 0;
    UINT DrawSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode) override {
        if (nDepth == 0)
            ++nRootDraws;
        EXPECT_LE(nDepth, m_tree.m_nMaxDepth);
        return CMainDlg::DrawSubtree(nDepth, nColumn, pNode);
    }
    using CMainDlg::NodeAt;
    // Protected handlers, reached the way the message map reaches them.
    void Scroll(UINT message, UINT code, UINT pos = 0) {
        HWND bar = (message == WM_HSCROLL ? m_wndHScroll : m_wndVScroll).m_hWnd;
        WindowProc(message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
                   reinterpret_cast<LPARAM>(bar));
    }
};

class DialogTest : public ::testing::Test {
protected:
    // The dialog a test drives; a fixture may make a kind of its own.
    virtual std::unique_ptr<CTestDlg> MakeDialog() { return std::make_unique<CTestDlg>(); }
    void SetUp() override {
        dlg = MakeDialog();
        ASSERT_TRUE(dlg->Create(IDD_MAIN));
        Host()->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { dlg.reset(); }

    QWidget* Host() const { return probe::Widget(*dlg); }
    QLineEdit* KeyBox() const { return probe::Widget<QLineEdit>(*dlg, IDC_KEY); }
    QPushButton* Button(int nID) const { return probe::Widget<QPushButton>(*dlg, nID); }
    QScrollBar* Bar(int nID) const { return probe::Widget<QScrollBar>(*dlg, nID); }
    QString Caption() const { return probe::FrameTitle(*dlg, IDC_VIEW); }
    // What a screen reader hears first of the view while a step is shown: the step in words.
    QString Narration() const { return FromAnsi(dlg->m_strNarration.c_str()); }
    // The steps' player below the picture.
    CPlayerPanel* Player() const {
        for (QObject* child : Host()->children())
            if (auto* panel = dynamic_cast<CPlayerPanel*>(child))
                return panel;
        return nullptr;
    }
    const CTiledImage& Canvas() const { return probe::Image(dlg->m_bmpCanvas.m_hObject); }
    COLORREF At(int x, int y) const { return probe::Pixel(Canvas(), x, y); }

    // Types the text over the key box's selection, as a user does after a redraw.
    void Type(const QString& text) {
        KeyBox()->setFocus();
        KeyBox()->selectAll();
        QTest::keyClick(KeyBox(), Qt::Key_Backspace);
        QTest::keyClicks(KeyBox(), text);
    }
    void Click(int nID) { QTest::mouseClick(Button(nID), Qt::LeftButton); }
    void Command(int nID, const QString& key) {
        Type(key);
        Click(nID);
    }
    void Add(std::initializer_list<unsigned> keys) {
        for (unsigned k : keys)
            Command(IDC_ADD, QString::number(k));
    }

    // Fills in a file dialog as a user does: a filter chosen from its list (from 1), then the
    // name typed and Enter pressed.
    static void ChooseFilterAndType(QFileDialog& files, int nFilter, const QString& name) {
        auto* types = files.findChild<QComboBox*>("fileTypeCombo");
        types->setCurrentIndex(nFilter - 1);
        // What a choice in the list sends.
        emit types->activated(nFilter - 1);
        emit types->textActivated(types->currentText());
        auto* edit = files.findChild<QLineEdit*>("fileNameEdit");
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Whether the view was invalidated since the last call.
    bool Invalidated() {
        const bool b = !probe::Invalid(dlg->m_hWnd).isEmpty();
        probe::ClearInvalid(dlg->m_hWnd);
        return b;
    }

    static QString CaptionText(unsigned nNodes, unsigned nDepth) {
        return QString::fromUtf8("Просмотр дерева ( элементов: %1, глубина %2)")
            .arg(nNodes)
            .arg(nDepth);
    }

    // Closes the next message box once it is shown, and reports what it said.
    struct BoxSeen {
        bool shown = false;
        QString title, text;
        int buttons = 0;
        bool iconless = false;
        bool ownerPainted = false;
    };
    void CloseNextMessageBox(BoxSeen& seen) {
        QTimer::singleShot(0, [this, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            seen.shown = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.buttons = static_cast<int>(box->buttons().size());
            seen.iconless = box->icon() == QMessageBox::NoIcon;
            dlg->InvalidateRect(nullptr, TRUE);
            Host()->grab(); // the dialog still paints while the box is open
            seen.ownerPainted = probe::Invalid(dlg->m_hWnd).isEmpty();
            box->button(QMessageBox::Ok)->click();
        });
    }

    std::unique_ptr<CTestDlg> dlg;
};
