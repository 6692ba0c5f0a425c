#include <QApplication>

#include <gtest/gtest.h>

// Tests of windows and drawing run inside one application object on the offscreen platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
