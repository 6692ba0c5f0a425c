#include "platform/CommandLine.h"

#include <cctype>
#include <cstring>
#include <span>

namespace {

// Qt's options that take the next argument as their value, on any platform.
constexpr const char* kQtOptionsWithValue[] = {
    "-style",         "-stylesheet", "-platform",        "-platformpluginpath",
    "-platformtheme", "-plugin",     "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle",  "-session",    "-fontengine",      "-qmljsdebugger"};

// Those that Qt's X11 platform (xcb) adds, as X programs have always taken them.
constexpr const char* kX11OptionsWithValue[] = {"-display", "-geometry", "-title", "-name"};

bool TakesValue(const char* arg) {
    if (std::strchr(arg, '=') != nullptr)
        return false;
    for (const std::span<const char* const> options :
         {std::span<const char* const>(kQtOptionsWithValue),
          std::span<const char* const>(kX11OptionsWithValue)})
        for (const char* option : options)
            if (std::strcmp(arg, option) == 0)
                return true;
    return false;
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    std::vector<std::string> args;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool bQt = !bOptionsEnded && arg[0] == '-' &&
                         std::isalpha(static_cast<unsigned char>(arg[1])) &&
                         std::strcmp(arg, "-h") != 0 && std::strcmp(arg, "-v") != 0;
        if (bQt) {
            if (TakesValue(arg) && i + 1 < argc)
                ++i;
            continue;
        }
        if (std::strcmp(arg, "--") == 0)
            bOptionsEnded = true;
        args.emplace_back(arg);
    }
    return args;
}
