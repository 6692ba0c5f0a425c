/*
 * Runs the main dialog's template on the Qt host and checks that it behaves as a Windows dialog
 * would: controls land on the expected pixels, Qt events arrive as window messages, and painted
 * pixels reach the screen. A probe dialog logs the messages it gets; a typical test creates it,
 * clears the log, drives the Qt widgets or the window functions, and compares what was logged.
 * Clearing matters because creation itself sends messages. The last two tests leave the dialog
 * aside for icon loading and for the signal that stops a long task.
 */
#include "platform/ProgressWnd.h"
#include "platform/qt/EndSignals.h"
#include "res/Resource.h"
#include "support/Probe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

// Equality compares all four fields, so a field that a message does not use is logged as 0.
struct Msg {
    UINT message;
    UINT a; // scroll code, size type or command id
    int b;  // thumb position or width
    int c;  // height
    friend bool operator==(const Msg&, const Msg&) = default;
};

std::ostream& operator<<(std::ostream& os, const Msg& m) {
    return os << "{" << m.message << "," << m.a << "," << m.b << "," << m.c << "}";
}

// The main dialog's template with a message map that records what reaches it.
class CProbeDlg : public CDialog {
public:
    CProbeDlg() : CDialog(IDD_MAIN) {}
    std::vector<Msg> log;
    bool bPaintGreen = false;
    // Borrowed, so the canvas has to outlive the dialog's last paint. While it is null, a paint is
    // just logged.
    CDC* pCanvas = nullptr;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        log.push_back({WM_PAINT, 0, 0, 0});
        if (pCanvas)
            BitBlt(dc.m_hDC, 118, 22, 352, 188, pCanvas->m_hDC, 0, 0, SRCCOPY);
    }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
        // The bar passed has to be the same object that GetDlgItem gives, not a second wrapper for
        // the same control.
        EXPECT_EQ(bar, GetDlgItem(IDC_HSCROLL));
        log.push_back({WM_HSCROLL, code, static_cast<int>(pos), 0});
    }
    void OnVScroll(UINT code, UINT pos, CScrollBar*) {
        log.push_back({WM_VSCROLL, code, static_cast<int>(pos), 0});
    }
    void OnSize(UINT type, int cx, int cy) { log.push_back({WM_SIZE, type, cx, cy}); }
    void OnAdd() { log.push_back({WM_COMMAND, IDC_ADD, 0, 0}); }
    void OnFind() { log.push_back({WM_COMMAND, IDC_FIND, 0, 0}); }
    DECLARE_MESSAGE_MAP()
};

// IDCANCEL has no entry here, so it goes on to the CDialog map named as the base.
BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
ON_WM_PAINT()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_SIZE()
ON_BN_CLICKED(IDC_ADD, OnAdd)
ON_BN_CLICKED(IDC_FIND, OnFind)
END_MESSAGE_MAP()

std::vector<Msg> Only(const std::vector<Msg>& log, UINT message) {
    std::vector<Msg> out;
    for (const Msg& m : log)
        if (m.message == message)
            out.push_back(m);
    return out;
}

TEST(DialogHost, BuildsTheTemplateInPixels) {
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    RECT rc;
    dlg.GetClientRect(&rc);
    EXPECT_EQ(rc, (RECT{0, 0, 502, 240}));
    // The divisions truncate. The edit's top and bottom, 6 and 29, come from 4 and 18 units: 4 *
    // 13 / 8 = 6 and 18 * 13 / 8 = 29. Scaling its height of 14 alone would give 22 and put the
    // bottom at 28.
    struct Place {
        int id;
        RECT rc;
    };
    // x * 6 / 4 and y * 13 / 8, each corner on its own.
    for (const Place& p :
         {Place{IDC_KEY, {6, 6, 90, 29}}, Place{IDC_ADD, {6, 39, 90, 65}},
          Place{IDC_FIND, {6, 65, 90, 91}}, Place{IDC_DELETE, {6, 91, 90, 117}},
          Place{IDCANCEL, {6, 208, 90, 234}}, Place{IDC_VIEW, {114, 6, 474, 214}},
          Place{IDC_HSCROLL, {114, 221, 480, 238}}, Place{IDC_VSCROLL, {480, 13, 495, 221}},
          Place{IDC_SOLVE, {6, 130, 90, 156}}, Place{IDC_DELETE_MARKED, {6, 156, 90, 182}}})
        EXPECT_EQ(probe::ClientRectOf(dlg, p.id), p.rc) << p.id;

    QWidget* host = probe::Widget(dlg);
    EXPECT_EQ(host->windowTitle(), QString::fromUtf8("Пример визуализации дерева"));
    EXPECT_EQ(probe::Widget<QPushButton>(dlg, IDC_ADD)->text(), QString::fromUtf8("&Добавить"));
    EXPECT_EQ(probe::Widget<QPushButton>(dlg, IDC_DELETE_MARKED)->text(),
              QString::fromUtf8("Удалить &выд."));
    EXPECT_EQ(probe::FrameTitle(dlg, IDC_VIEW), QString::fromUtf8("Просмотр дерева"));
    EXPECT_TRUE(probe::Widget<QPushButton>(dlg, IDC_ADD)->isDefault());
    EXPECT_FALSE(probe::Widget<QPushButton>(dlg, IDC_FIND)->isDefault());
    EXPECT_TRUE(host->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(host->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Tab order is template order, over the controls that take the focus.
    std::vector<int> order;
    // Qt's focus chain is a ring that also holds widgets which take no focus, so the inner loop
    // skips those without Tab focus. Seven steps go once round the seven expected controls; an
    // extra one among them would use up a step and leave the list short.
    QWidget* w = dlg.GetDlgItem(IDC_KEY)->m_hWnd->widget.data();
    for (int i = 0; i < 7; ++i) {
        for (int id :
             {IDC_KEY, IDC_ADD, IDC_FIND, IDC_DELETE, IDCANCEL, IDC_SOLVE, IDC_DELETE_MARKED})
            if (dlg.GetDlgItem(id)->m_hWnd->widget == w)
                order.push_back(id);
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
    }
    EXPECT_EQ(order, (std::vector<int>{IDC_KEY, IDC_ADD, IDC_FIND, IDC_DELETE, IDCANCEL, IDC_SOLVE,
                                       IDC_DELETE_MARKED}));
    EXPECT_EQ(probe::Widget(dlg.GetDlgItem(IDC_VIEW)->m_hWnd)->focusPolicy(), Qt::NoFocus);
}

TEST(DialogHost, DeliversSizeMessages) {
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    EXPECT_EQ(Only(dlg.log, WM_SIZE), (std::vector<Msg>{{
                                          WM_SIZE,
                                          SIZE_RESTORED,
                                          502,
                                          240,
                                      }}))
        << "one size message while the window is made";
    QWidget* host = probe::Widget(dlg);
    // Drops the size message sent by creation, so that the list below starts with the resize.
    dlg.log.clear();
    host->resize(600, 300);
    host->showMinimized();
    host->showNormal();
    EXPECT_EQ(Only(dlg.log, WM_SIZE), (std::vector<Msg>{{WM_SIZE, SIZE_RESTORED, 600, 300},
                                                        {WM_SIZE, SIZE_MINIMIZED, 0, 0},
                                                        {WM_SIZE, SIZE_RESTORED, 600, 300}}));
}

TEST(DialogHost, DeliversScrollCodes) {
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    SetScrollRange(dlg.GetDlgItem(IDC_HSCROLL)->m_hWnd, SB_CTL, 0, 608, TRUE);
    SetScrollRange(dlg.GetDlgItem(IDC_VSCROLL)->m_hWnd, SB_CTL, 0, 100, TRUE);
    auto* h = probe::Widget<QScrollBar>(dlg, IDC_HSCROLL);
    auto* v = probe::Widget<QScrollBar>(dlg, IDC_VSCROLL);
    dlg.log.clear();
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    h->triggerAction(QAbstractSlider::SliderSingleStepSub);
    h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    h->triggerAction(QAbstractSlider::SliderPageStepSub);
    h->triggerAction(QAbstractSlider::SliderToMaximum);
    h->triggerAction(QAbstractSlider::SliderToMinimum);
    // With the slider held down, a new position counts as a drag. That is why 250 is expected
    // twice, first as SB_THUMBTRACK and then, on the release, as SB_THUMBPOSITION.
    h->setSliderDown(true);
    h->setSliderPosition(250); // a drag
    h->setSliderDown(false);   // the release
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The end of a mouse action on the bar.
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(v->width() / 2, v->height() - 3));
    const std::vector<Msg> scrolls = [&] {
        std::vector<Msg> out;
        for (const Msg& m : dlg.log)
            if (m.message == WM_HSCROLL || m.message == WM_VSCROLL)
                out.push_back(m);
        return out;
    }();
    // Nine messages come from the calls on the bars and at least one from the mouse click;
    // asserting the count first keeps the indexing below in range.
    ASSERT_GE(scrolls.size(), 10u);
    EXPECT_EQ(scrolls[0], (Msg{WM_HSCROLL, SB_LINERIGHT, 1, 0}));
    EXPECT_EQ(scrolls[1].a, SB_LINELEFT);
    EXPECT_EQ(scrolls[2].a, SB_PAGERIGHT);
    EXPECT_EQ(scrolls[3].a, SB_PAGELEFT);
    EXPECT_EQ(scrolls[4].a, SB_RIGHT);
    EXPECT_EQ(scrolls[5].a, SB_LEFT);
    EXPECT_EQ(scrolls[6], (Msg{WM_HSCROLL, SB_THUMBTRACK, 250, 0}));
    EXPECT_EQ(scrolls[7], (Msg{WM_HSCROLL, SB_THUMBPOSITION, 250, 0}));
    EXPECT_EQ(scrolls[8], (Msg{WM_VSCROLL, SB_LINEDOWN, 1, 0}));
    // The click near the bar's lower end can send other codes first, so the end code is looked for
    // last in the log and not at a fixed index.
    EXPECT_EQ(scrolls.back().a, SB_ENDSCROLL);
    EXPECT_EQ(scrolls.back().message, WM_VSCROLL);
}

// A position set by code sends nothing back; set inside a scroll action it replaces Qt's step.
TEST(DialogHost, ScrollPositionFromCodeWins) {
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    HWND hBar = dlg.GetDlgItem(IDC_HSCROLL)->m_hWnd;
    SetScrollRange(hBar, SB_CTL, 0, 608, TRUE);
    dlg.log.clear();
    SetScrollPos(hBar, SB_CTL, 300, TRUE);
    EXPECT_TRUE(Only(dlg.log, WM_HSCROLL).empty());
    auto* h = probe::Widget<QScrollBar>(dlg, IDC_HSCROLL);
    EXPECT_EQ(h->value(), 300);
    // Qt emits actionTriggered after working out the new slider position but before making it the
    // value, so a position set here takes the place of the page step.
    QObject::connect(h, &QAbstractSlider::actionTriggered, h,
                     [hBar] { SetScrollPos(hBar, SB_CTL, 42, TRUE); });
    h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(h->value(), 42);
}

// The bar paints all of itself, so a move of its thumb leaves the dialog's own paint alone,
// however the style has polished the bar.
TEST(DialogHost, ThumbMovesWithoutPaintingTheDialog) {
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    for (int nBar : {IDC_HSCROLL, IDC_VSCROLL}) {
        HWND hBar = dlg.GetDlgItem(nBar)->m_hWnd;
        SetScrollRange(hBar, SB_CTL, 0, 100, TRUE);
        // Gets the first paints out of the way, so that a WM_PAINT logged later can be put down to
        // the thumb.
        QApplication::processEvents();
        dlg.log.clear();
        auto* bar = probe::Widget<QScrollBar>(dlg, nBar);
        for (int nPos : {40, 0, 100}) {
            SetScrollPos(hBar, SB_CTL, nPos, TRUE);
            // Delivers the pending repaint at once; without it the three positions could be merged
            // into one later paint and the single steps would go untested.
            QCoreApplication::sendPostedEvents(probe::Widget(dlg), QEvent::UpdateRequest);
            EXPECT_EQ(bar->value(), nPos);
        }
        EXPECT_TRUE(Only(dlg.log, WM_PAINT).empty()) << nBar;
        // What the steps left on the screen is the bar drawn whole at its last place.
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(probe::Widget(dlg)->winId(), bar->x(), bar->y(),
                                              bar->width(), bar->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Both images are brought to one format first, since QImage equality also fails when the
        // formats differ.
        EXPECT_EQ(shown, bar->grab().toImage().convertToFormat(QImage::Format_RGB32)) << nBar;
    }
    // The same way to the screen does paint the dialog where it is asked to.
    dlg.log.clear();
    // Without this check the empty logs above would prove little, as the dialog might not be
    // painting by this route at all.
    const RECT rc{118, 22, 470, 210};
    dlg.InvalidateRect(&rc, TRUE);
    QCoreApplication::sendPostedEvents(probe::Widget(dlg), QEvent::UpdateRequest);
    EXPECT_EQ(Only(dlg.log, WM_PAINT).size(), 1u);
}

TEST(DialogHost, DeliversButtonClicksAndEnter) {
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    QWidget* host = probe::Widget(dlg);
    host->activateWindow();
    QTest::mouseClick(probe::Widget<QPushButton>(dlg, IDC_FIND), Qt::LeftButton);
    auto* edit = probe::Widget<QLineEdit>(dlg, IDC_KEY);
    edit->setFocus();
    // Enter in the edit presses the default button, Add. Enter on a focused button presses that
    // button, so the last key gives Find and not the default.
    QTest::keyClick(edit, Qt::Key_Return);
    probe::Widget<QPushButton>(dlg, IDC_FIND)->setFocus();
    QTest::keyClick(probe::Widget<QPushButton>(dlg, IDC_FIND), Qt::Key_Return);
    EXPECT_EQ(Only(dlg.log, WM_COMMAND), (std::vector<Msg>{{WM_COMMAND, IDC_FIND, 0, 0},
                                                           {WM_COMMAND, IDC_ADD, 0, 0},
                                                           {WM_COMMAND, IDC_FIND, 0, 0}}));
}

TEST(DialogHost, EscapeCloseBoxAndExitEndWithCancel) {
    for (int way = 0; way < 3; ++way) {
        CProbeDlg dlg;
        // DoModal blocks until the dialog ends, so the input is queued beforehand; the timer fires
        // inside the modal loop, when the window already exists.
        QTimer::singleShot(0, [&] {
            QWidget* host = probe::Widget(dlg);
            if (way == 0)
                QTest::keyClick(host, Qt::Key_Escape);
            else if (way == 1)
                host->close();
            else
                QTest::mouseClick(probe::Widget<QPushButton>(dlg, IDCANCEL), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << way;
        EXPECT_EQ(dlg.m_hWnd, nullptr);
    }
}

// What the dialog paints reaches the screen unchanged, also over the group box, whose style
// would otherwise tint it.
TEST(DialogHost, PaintedPixelsReachTheScreenUnchanged) {
    probe::Canvas canvas(352, 188, 0x00FF00);
    // As a COLORREF this is red 255 with green and blue 142, so a swap of red and blue on the way
    // to the screen would show.
    canvas.dc.FillSolidRect(100, 50, 30, 20, 0x8E8EFF);
    CProbeDlg dlg;
    dlg.pCanvas = &canvas.dc;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    const QImage shot = probe::Widget(dlg)->grab().toImage();
    for (int y = 0; y < 188; ++y)
        for (int x = 0; x < 352; ++x)
            ASSERT_EQ(probe::Pixel(shot, 118 + x, 22 + y), canvas.At(x, y)) << x << "," << y;
}

TEST(DialogHost, InvalidationIsPaintedAndCleared) {
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    QApplication::processEvents();
    dlg.log.clear();
    // Right and bottom are exclusive: 470 - 118 = 352 and 210 - 22 = 188, the width and height
    // that QRect takes below.
    const RECT rc{118, 22, 470, 210};
    dlg.InvalidateRect(&rc, TRUE);
    EXPECT_EQ(probe::Invalid(dlg.m_hWnd), QRect(118, 22, 352, 188));
    // Rendering the dialog for the grab is what delivers the paint, once, and clears the pending
    // region.
    probe::Widget(dlg)->grab();
    EXPECT_TRUE(probe::Invalid(dlg.m_hWnd).isEmpty());
    EXPECT_EQ(Only(dlg.log, WM_PAINT).size(), 1u);
}

TEST(DialogHost, IconsLoadFromTheResources) {
    HICON hIcon = LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_MAIN), RT_GROUP_ICON()),
                            MAKEINTRESOURCE(IDI_MAIN));
    ASSERT_NE(hIcon, nullptr);
    EXPECT_EQ(hIcon->big.size(), QSize(32, 32));
    EXPECT_EQ(hIcon->small.size(), QSize(16, 16));
    // An id with no icon has to give null rather than some default image.
    EXPECT_EQ(LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_MAIN), RT_GROUP_ICON()),
                        MAKEINTRESOURCE(999)),
              nullptr);
}

// SIGTERM or SIGHUP during a long task that shows its progress stops the task at once, as
// Cancel would, whether or not its window is shown yet; the program then ends by the signal.
TEST(DialogHost, EndSignalStopsATaskInProgress) {
    // Has to be in place before the raise: the default action of SIGHUP ends the process, and the
    // test run with it.
    const CEndSignals ends;
    struct sigaction now {};
    // A null new action just reads the current one. This comes after ends is built, so SIG_IGN
    // here means that an inherited ignore was left alone.
    sigaction(SIGHUP, nullptr, &now);
    if (now.sa_handler == SIG_IGN)
        GTEST_SKIP() << "SIGHUP was ignored when the test started, and stays so";
    CProgressWnd progress(nullptr, "", 100);
    EXPECT_TRUE(progress.StepTo(1));
    // raise returns after the handler has run, so the next step already sees the signal.
    ASSERT_EQ(std::raise(SIGHUP), 0);
    EXPECT_FALSE(progress.StepTo(2));
}

} // namespace
