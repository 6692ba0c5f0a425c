#include "platform/CommandLine.h"

#include "res/ProgramVersion.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "Usage: treeview [OPTION...]\n"
    "Build a binary search tree of unsigned 32-bit keys by hand and watch it drawn.\n"
    "\n"
    "  -h, --help       print this help and exit\n"
    "  -v, --version    print the version and exit\n"
    "\n"
    "Qt's own options, such as -style NAME and -platform NAME, are accepted too.\n";

} // namespace

int HandleCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            std::printf("treeview %s\n", TREEVIEW_VERSION);
            return 0;
        }
        if (std::strcmp(arg, "--") == 0)
            break;
        if (std::strncmp(arg, "--", 2) == 0) {
            std::fprintf(stderr, "treeview: unknown option '%s'\n%s", arg, kUsage);
            return 2;
        }
    }
    return -1;
}
