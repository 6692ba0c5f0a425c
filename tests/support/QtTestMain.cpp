#include <QApplication>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// The tree is never rebalanced, so drawing, solving and tearing down a long chain recurse
// as deep as the chain is long; the sanitizer build's frames are large. The main thread's
// stack size is fixed when a program starts, so the tests start again with a larger one.
void EnsureDeepStack(char** argv) {
    constexpr rlim_t kWanted = 512L * 1024 * 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= kWanted)
        return;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < kWanted)
        return;
    limit.rlim_cur = kWanted;
    if (setrlimit(RLIMIT_STACK, &limit) == 0)
        execv("/proc/self/exe", argv);
}

} // namespace

// Tests of windows and drawing run inside one application object on the offscreen platform.
int main(int argc, char** argv) {
    EnsureDeepStack(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
