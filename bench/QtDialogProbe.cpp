#include "bench/ProbeMeasure.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

// What a plain Qt program with the dialog's controls and menu bar holds: the floor of the
// window's resident memory. Run with "WIDTH HEIGHT typed|read" it sets the 1,000 keys into its
// line edit one by one (or none), as the probe does with the dialog, and prints its resident
// memory in kB once painted; with "window" it stays open for keys typed into it through the X
// server, as a user types them.

namespace {

// The dialog's ten controls at their places, under a menu bar of its five menus.
class CQtDialog : public QDialog {
public:
    QLineEdit* pKey;
    CQtDialog() {
        setWindowTitle(QStringLiteral("qt-dialog-probe"));
        auto* bar = new QMenuBar(this);
        for (const char* menu : {"&File", "&Edit", "&View", "&Steps", "&Help"})
            bar->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setMenuBar(bar);
        auto* client = new QWidget(this);
        layout->addWidget(client, 1);
        pKey = new QLineEdit(client);
        pKey->setGeometry(6, 6, 100, 22);
        for (int i = 0; i < 6; ++i) {
            auto* button = new QPushButton(QStringLiteral("Button"), client);
            button->setGeometry(6, 39 + 26 * i, 100, 22);
            if (i == 0)
                button->setDefault(true);
        }
        (new QGroupBox(QStringLiteral("Tree"), client))->setGeometry(114, 6, 360, 208);
        (new QScrollBar(Qt::Horizontal, client))->setGeometry(114, 221, 366, 17);
        (new QScrollBar(Qt::Vertical, client))->setGeometry(480, 13, 15, 208);
        // Enter selects the text, as the program's Add does, so that the next key replaces it.
        connect(pKey, &QLineEdit::returnPressed, pKey, &QLineEdit::selectAll);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 2) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT read|typed | window\n", argv[0]);
        return 2;
    }
    const bool bWindow = argc == 2;
    if (!bWindow && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CQtDialog dialog;
    if (bWindow) {
        // 502 by 240 below the menu bar, as the program's window opens.
        dialog.show();
        dialog.resize(502, 240 + dialog.layout()->menuBar()->sizeHint().height());
        return QApplication::exec();
    }
    dialog.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    dialog.show();
    if (std::string(argv[3]) == "typed") {
        std::mt19937 rng(99);
        for (int i = 0; i < 1000; ++i) {
            dialog.pKey->setText(QString::number(rng()));
            dialog.pKey->selectAll();
        }
    }
    probe_measure::StandStill();
    std::printf("%ld\n", probe_measure::ResidentKb());
    return 0;
}
