// Starts the main dialog as the program does, in the language the environment (or the
// argument, as --lang) chooses, and prints what it shows: the language, the window's
// caption, each control's text and screen-reader name, the frame's caption after a redraw
// and Solve's message. The language tests run it under each locale.

#include "platform/qt/Translation.h"
#include "support/Probe.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"
#include "window/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadTranslations(argc > 1 ? argv[1] : "");
    CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                 dialogshape::kScrollView, nullptr);
    dlg.m_bKeepsLastTree = FALSE;
    if (!dlg.Create(IDD_MAIN))
        return 1;
    dlg.m_tree.Insert(5);
    dlg.Redraw(50, 20);
    QTextStream out(stdout);
    out << "language " << AfxGetLanguage() << "\n";
    out << "caption " << probe::Widget(dlg)->windowTitle() << "\n";
    for (const int nID : {IDC_KEY, IDC_ADD, IDC_FIND, IDC_DELETE, IDCANCEL, IDC_SOLVE,
                          IDC_DELETE_MARKED, IDC_HSCROLL, IDC_VSCROLL}) {
        QWidget* w = probe::Widget(*dlg.GetDlgItem(nID));
        const auto* button = qobject_cast<QAbstractButton*>(w);
        out << nID << " " << (button ? button->text() : QString()) << " | " << w->accessibleName()
            << "\n";
    }
    out << "frame " << probe::FrameTitle(dlg, IDC_VIEW) << "\n";
    out << "solve " << QString::fromStdU16String(cp1251::Decode(NoPathText())) << "\n";
    dlg.DestroyWindow();
    return 0;
}
