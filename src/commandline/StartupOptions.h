#pragma once

// What the command line asks of the program: keys to add, Solve, a picture to write. Plain
// C++ on POSIX descriptors, so the rules are tested without a window.

#include "files/KeyReading.h"
#include "platform/CommandLine.h"
#include "text/Quoted.h"

#include <cstdint>
#include <string>
#include <vector>

// The most random keys --random gives.
inline constexpr std::uint32_t kMaxRandomKeys = 1'000'000;

struct StartupOptions {
    std::vector<std::uint32_t> arrKeys;   // added in this order, as if typed and added
    std::vector<std::string> arrKeyFiles; // the files named by --keys-from ("-": standard input)
    bool bSolve = false;
    bool bSteps = false;       // --steps: the window plays its commands step by step, this run
    bool bExport = false;      // --export was given
    std::string strExport;     // the picture file to write, with no window, as given (any bytes);
                               // "-": standard output
    std::string strFormat;     // --format: "png", "svg" or "pdf", whatever the file's name;
                               // empty for the name's extension
    std::string strLanguage;   // --lang: "ru" or "en"; empty for the user's own
    std::string strLayout;     // --layout: "compact" or "order"; empty for the setting's
    std::string strBackground; // --background: "white" or "transparent"; empty for the grey
    double dScale = 1.0;       // --scale: the PNG picture's size, above 0 to 8 times the window's
    std::uint32_t nRandom = 0; // --random: that many distinct random keys, added after the rest
    std::uint32_t nRandomMax = 0; // --max: the largest of them
    bool bRandomMax = false;
    std::uint32_t nSeed = 0; // --seed: the same seed gives the same keys
    bool bSeed = false;
    bool bHelp = false;
    bool bVersion = false;
    // --play: the command played step by step once the keys are in (and Solve, with
    // --solve), and the key of add:K, find:K and delete:K.
    enum class Play : std::uint8_t {
        None,
        Add,
        Find,
        Delete,
        Solve,
        DeleteSelected,
        InOrder,
        PreOrder,
        PostOrder,
        Levels
    } play = Play::None;
    std::uint32_t nPlayKey = 0;

    bool HasWork() const {
        return !arrKeys.empty() || bSolve || bExport || bSteps || play != Play::None;
    }
};

// A command line the program does not take: the exit status (2 for a bad argument or key,
// 1 for a file that cannot be read) and the one line to say.
struct StartupError {
    int nStatus = 0;
    std::string strMessage;
};

// The program's arguments; FALSE with the error for anything it does not take.
// "--keys-from -" reads standard input.
bool ParseStartupOptions(const std::vector<ProgramArgument>& args, StartupOptions* pOptions,
                         StartupError* pError);
