#include "bench/ProbeMeasure.h"
#include "res/Resource.h"
#include "support/Probe.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

// A program of its own that shows the dialog at a client size with 1,000 random keys, read or
// typed one by one (each Add a step to undo), and prints its resident memory in kB once the
// dialog is painted: the memory of a window, without the benchmarks' library and code.

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT read|typed\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool bTyped = std::string(argv[3]) == "typed";
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                 dialogshape::kScrollView, nullptr);
    dlg.Create(IDD_MAIN);
    probe::Widget(dlg)->resize(std::atoi(argv[1]), std::atoi(argv[2]));
    std::mt19937 rng(99);
    for (int i = 0; i < 1000; ++i) {
        if (bTyped) {
            dlg.SetDlgItemTextA(IDC_KEY, std::to_string(rng()).c_str());
            dlg.SendMessageA(WM_COMMAND, MAKEWPARAM(IDC_ADD, BN_CLICKED), 0);
        } else {
            dlg.m_tree.Insert(rng());
        }
    }
    dlg.Redraw(50, 20);
    probe_measure::StandStill();
    std::printf("%ld\n", probe_measure::ResidentKb());
    return 0;
}
