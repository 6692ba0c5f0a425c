#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

#ifdef TREEVIEW_SMALL_STACK
// Tests of deep trees start again on a stack of 256 KiB (the main thread's stack size is
// fixed when a program starts), so that a walk that recursed once per level would overflow
// at once rather than at some depth the test happens not to reach.
void EnsureSmallStack(char** argv) {
    constexpr rlim_t kWanted = 256 * 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 ||
        (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= kWanted))
        return;
    limit.rlim_cur = kWanted;
    if (setrlimit(RLIMIT_STACK, &limit) == 0)
        execv("/proc/self/exe", argv);
}
#endif

// The user's settings and state folders, of this run alone and gone when it ends, so that no
// test touches the user's own or another test's.
class CPrivateHome {
public:
    CPrivateHome() {
        std::string folder = (std::filesystem::temp_directory_path() / "treeview-test-XXXXXX");
        if (::mkdtemp(folder.data()) == nullptr)
            std::abort();
        m_folder = folder;
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (m_folder / "state").c_str(), 1);
    }
    ~CPrivateHome() {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    CPrivateHome(const CPrivateHome&) = delete;
    CPrivateHome& operator=(const CPrivateHome&) = delete;

private:
    std::filesystem::path m_folder;
};

} // namespace

// Tests of windows and drawing run inside one application object on the offscreen platform.
int main(int argc, char** argv) {
#ifdef TREEVIEW_SMALL_STACK
    EnsureSmallStack(argv);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const CPrivateHome home;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
