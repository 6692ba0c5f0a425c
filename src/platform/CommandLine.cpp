/*
 * Sorts the arguments into Qt's and the program's by looking their names up in fixed lists.
 * QtOptionOf classifies one argument, and SplitCommandLine walks argv once, taking a separate
 * value along with its option. Qt's share is kept as indices into argv, the program's as text with
 * its position, and each argument after argv[0] lands in exactly one of the two.
 */
#include "platform/CommandLine.h"

#include <cstring>
#include <span>
#include <string_view>

namespace {

// Qt's options, on any platform: those that take the next argument (or "=value") as their
// value, and those that take none.
constexpr const char* kQtOptionsWithValue[] = {
    "-style",         "-stylesheet",   "-platform",      "-platformpluginpath",
    "-platformtheme", "-plugin",       "-qmljsdebugger", "-qwindowgeometry",
    "-qwindowicon",   "-qwindowtitle", "-session",       "-fontengine"};
constexpr const char* kQtOptionsAlone[] = {"-reverse", "-widgetcount", "-nograb", "-dograb"};

// Those that Qt's X11 platform (xcb) adds, as X programs have always taken them.
constexpr const char* kX11OptionsWithValue[] = {
    "-display",    "-geometry", "-title",      "-name", "-visual", "-ncols",
    "-cmap",       "-im",       "-inputstyle", "-fn",   "-font",   "-bg",
    "-background", "-fg",       "-foreground", "-btn",  "-button"};
constexpr const char* kX11OptionsAlone[] = {"-sync"};

bool Listed(std::string_view name, std::span<const char* const> options) {
    for (const char* option : options)
        if (name == option)
            return true;
    return false;
}

enum class QtOption { None, Alone, WithValue, WithValueAttached };

// Names match with their single dash, so --style is the program's. -style takes the next argument,
// -style=x brings its value along, and -sync=1 is left to the program, since -sync takes no value.
QtOption QtOptionOf(std::string_view arg) {
    const std::size_t nEquals = arg.find('=');
    const std::string_view name = arg.substr(0, nEquals);
    const bool bValued = Listed(name, kQtOptionsWithValue) || Listed(name, kX11OptionsWithValue);
    if (nEquals != std::string_view::npos)
        return bValued ? QtOption::WithValueAttached : QtOption::None;
    if (bValued)
        return QtOption::WithValue;
    return Listed(name, kQtOptionsAlone) || Listed(name, kX11OptionsAlone) ? QtOption::Alone
                                                                           : QtOption::None;
}

} // namespace

SplitArguments SplitCommandLine(int argc, char** argv) {
    SplitArguments split;
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // After -- nothing counts as Qt's; the -- itself goes to the program too.
        const QtOption qt = bOptionsEnded ? QtOption::None : QtOptionOf(arg);
        if (qt == QtOption::None) {
            if (arg == "--")
                bOptionsEnded = true;
            split.program.push_back({std::string(arg), i});
            continue;
        }
        split.qtIndices.push_back(i);
        // The value is taken unexamined, even when it looks like an option. An option that ends
        // the command line goes to Qt without one.
        if (qt == QtOption::WithValue && i + 1 < argc)
            split.qtIndices.push_back(++i);
    }
    return split;
}
