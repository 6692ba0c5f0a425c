/*
 * Turns the program's arguments into StartupOptions, or into an error with an exit status and a
 * message. One pass over the arguments checks each of them and stores its value; rules that join
 * several options are tested after it, so their order on the command line does not matter. Only
 * then are key files read and merged in, the total checked, and random keys drawn and put last.
 * Values are stored as the pass goes, so after a failure the options may be partly filled.
 */
#include "commandline/StartupOptions.h"

#include "facts/ExampleTrees.h"
#include "platform/Translate.h"
#include "text/ScaleText.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <random>

namespace {

// Returns false so that a caller can record the error and leave in one statement. pError is
// written without a test and must point to an object.
bool Fail(StartupError* pError, int nStatus, std::string strMessage) {
    *pError = StartupError{nStatus, std::move(strMessage)};
    return false;
}

// Whether the argument after the option at i is one of the words the option takes.
bool OneOfAfter(const std::vector<ProgramArgument>& args, std::size_t i,
                std::initializer_list<std::string_view> values) {
    // The bound is tested first, so an option that ends the command line gives false. Once this
    // returns true, the caller may step to args[i + 1] without another check. The words are
    // matched exactly, capitals included.
    return i + 1 < args.size() &&
           std::find(values.begin(), values.end(), args[i + 1].strText) != values.end();
}

// The options that take one value: each may be given once, as a second would silently win
// (--keys-from adds its file's keys, and may be given as often as wished).
constexpr std::string_view kOnce[] = {"--random", "--max",  "--seed",   "--scale", "--background",
                                      "--format", "--lang", "--export", "--play",  "--layout"};

// The command of --play: "add:K", "find:K", "delete:K", or one without a key.
bool ParsePlay(const std::string& text, StartupOptions* pOptions) {
    using Play = StartupOptions::Play;
    // bKey says whether the command must have a key after a colon.
    const struct {
        std::string_view name;
        Play play;
        bool bKey;
    } commands[] = {{"add", Play::Add, true},
                    {"find", Play::Find, true},
                    {"delete", Play::Delete, true},
                    {"solve", Play::Solve, false},
                    {"delsel", Play::DeleteSelected, false},
                    {"inorder", Play::InOrder, false},
                    {"preorder", Play::PreOrder, false},
                    {"postorder", Play::PostOrder, false},
                    {"levels", Play::Levels, false}};
    // Without a colon this is npos, and the substr below then takes the whole text as the name.
    const std::size_t nColon = text.find(':');
    const std::string_view name = std::string_view(text).substr(0, nColon);
    for (const auto& command : commands) {
        // The colon has to be there exactly when the command takes a key: "add" and "solve:5" both
        // match no entry and end in the false below.
        if (command.name != name || command.bKey != (nColon != std::string::npos))
            continue;
        // For "add:27" nColon is 3 and the key is read from "27". The command is stored only after
        // its key has been accepted.
        if (command.bKey && !ParseStrictKey(text.substr(nColon + 1), &pOptions->nPlayKey))
            return false;
        pOptions->play = command.play;
        return true;
    }
    return false;
}

} // namespace

// Resets nothing in pOptions: the caller passes a fresh object, in which nRandom is 0 and the
// flags are false, since the checks after the loop take those values to mean "not given". Returns
// true when the options can be used, false with pError filled.
bool ParseStartupOptions(const std::vector<ProgramArgument>& args, StartupOptions* pOptions,
                         StartupError* pError) {
    // Set by "--", after which each argument is read as a key, whatever it begins with.
    bool bOptionsEnded = false;
    // The key files, each with the number of keys before it: they are read only once every
    // option has been checked, and not at all for --help or --version.
    std::vector<std::pair<std::size_t, std::string>> keyFiles;
    std::vector<std::string> given; // the options of kOnce given so far
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i].strText;
        // A lone "-" and a minus followed by a digit are not options: "-5" goes to the key parser
        // and, if refused there, is reported as a bad key and not as an unknown option.
        const bool bOption =
            !bOptionsEnded && arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
        const bool bOnce =
            bOption && std::find(std::begin(kOnce), std::end(kOnce), arg) != std::end(kOnce);
        // Only arguments in an option's place are compared. Values are stepped over below, so a
        // file named like an option does not count as a second one.
        if (bOnce && std::find(given.begin(), given.end(), arg) != given.end())
            return Fail(
                pError, 2,
                AfxFormatText(AfxTerminalText("Terminal", "option '%1' is given twice"), {arg}));
        if (bOnce)
            given.push_back(arg);
        if (!bOption) {
            // Keys are kept in the order given, repeats included; that order shapes the tree.
            std::uint32_t nKey = 0;
            if (!ParseStrictKey(arg, &nKey))
                return Fail(
                    pError, 2,
                    AfxFormatText(AfxTerminalText("Terminal", "not a key: %1 (argument %2)"),
                                  {Quoted(arg), std::to_string(args[i].nPosition)}));
            pOptions->arrKeys.push_back(nKey);
            continue;
        }
        if (arg == "--random" || arg == "--max" || arg == "--seed") {
            std::uint32_t nValue = 0;
            // False both when nothing follows and when what follows is not a number; the short
            // circuit keeps the index in range.
            const bool bGiven = i + 1 < args.size() && ParseStrictKey(args[i + 1].strText, &nValue);
            // Tested before the general message, so that a missing, zero or too large number gets
            // the one with the right range. Zero has to be refused here, as nRandom == 0 stands
            // for no --random at all.
            if (arg == "--random" && (!bGiven || nValue < 1 || nValue > kMaxRandomKeys))
                return Fail(pError, 2,
                            AfxTerminalText("Terminal", "option '--random' needs a number of keys "
                                                        "from 1 to 1000000"));
            if (!bGiven)
                return Fail(pError, 2,
                            AfxFormatText(AfxTerminalText("Terminal", "option '%1' needs a whole "
                                                                      "number from 0 to "
                                                                      "4294967295"),
                                          {arg}));
            if (arg == "--random") {
                pOptions->nRandom = nValue;
            } else if (arg == "--max") {
                // 0 is a valid largest key and a valid seed, so a flag of its own records that the
                // option was given.
                pOptions->nRandomMax = nValue;
                pOptions->bRandomMax = true;
            } else {
                pOptions->nSeed = nValue;
                pOptions->bSeed = true;
            }
            // Steps over the value, which the next round would otherwise take for a key.
            ++i;
        } else if (arg == "--scale") {
            // The 8 is the largest scale accepted; the message and the help text repeat it.
            if (i + 1 >= args.size() || !ParseScale(args[i + 1].strText, 8, &pOptions->dScale))
                return Fail(pError, 2,
                            AfxTerminalText("Terminal", "option '--scale' needs a number above 0 "
                                                        "and at most 8, such as 2 or 0.25"));
            ++i;
        } else if (arg == "--background") {
            if (!OneOfAfter(args, i, {"white", "transparent"}))
                return Fail(pError, 2,
                            AfxTerminalText("Terminal", "option '--background' needs white or "
                                                        "transparent"));
            // Moves i onto the value, which OneOfAfter has shown to exist; the loop's own step
            // then goes past it. The other options with a fixed set of words work the same way.
            pOptions->strBackground = args[++i].strText;
        } else if (arg == "--play") {
            if (i + 1 >= args.size() || !ParsePlay(args[i + 1].strText, pOptions))
                return Fail(pError, 2,
                            AfxTerminalText("Terminal", "option '--play' needs a command: add:K, "
                                                        "find:K, delete:K, solve, delsel, "
                                                        "inorder, preorder, postorder or levels"));
            ++i;
        } else if (arg == "--format") {
            if (!OneOfAfter(args, i, {"png", "svg", "pdf"}))
                return Fail(pError, 2,
                            AfxTerminalText("Terminal", "option '--format' needs a format: png, "
                                                        "svg or pdf"));
            pOptions->strFormat = args[++i].strText;
        } else if (arg == "--layout") {
            if (!OneOfAfter(args, i, {"compact", "order"}))
                return Fail(pError, 2,
                            AfxTerminalText("Terminal", "option '--layout' needs a layout: "
                                                        "compact or order"));
            pOptions->strLayout = args[++i].strText;
        } else if (arg == "--lang") {
            if (!OneOfAfter(args, i, {"ru", "en"}))
                return Fail(
                    pError, 2,
                    AfxTerminalText("Terminal", "option '--lang' needs a language: ru or en"));
            pOptions->strLanguage = args[++i].strText;
        } else if (arg == "--keys-from" || arg == "--export") {
            // The next argument is the file, whatever it starts with.
            if (i + 1 >= args.size())
                return Fail(
                    pError, 2,
                    AfxFormatText(AfxTerminalText("Terminal", "option '%1' needs a file name"),
                                  {arg}));
            const std::string& file = args[++i].strText;
            // A shell passes a quoted empty variable as an empty argument, which gets a message of
            // its own, apart from that for a missing name.
            if (file.empty())
                return Fail(pError, 2,
                            AfxFormatText(
                                AfxTerminalText("Terminal",
                                                "option '%1' needs a file name, not an empty one"),
                                {arg}));
            if (arg == "--export") {
                pOptions->bExport = true;
                pOptions->strExport = file;
            } else {
                pOptions->arrKeyFiles.push_back(file);
                // For "1 2 --keys-from f 3" this stores 2 with f: two keys go before the file's,
                // and 3 after them.
                keyFiles.emplace_back(pOptions->arrKeys.size(), file);
            }
        } else if (arg == "--") {
            bOptionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            // The loop goes on, so a bad argument after --help is still an error with status 2.
            pOptions->bHelp = true;
        } else if (arg == "-v" || arg == "--version") {
            pOptions->bVersion = true;
        } else if (arg == "--solve") {
            pOptions->bSolve = true;
        } else if (arg == "--steps") {
            pOptions->bSteps = true;
        } else {
            return Fail(
                pError, 2,
                AfxFormatText(AfxTerminalText("Terminal", "unknown option %1"), {Quoted(arg)}));
        }
    }
    // After the loop, so that --seed may stand before its --random.
    if ((pOptions->bRandomMax || pOptions->bSeed) && pOptions->nRandom == 0)
        return Fail(pError, 2,
                    AfxTerminalText("Terminal", "options '--max' and '--seed' go with '--random'"));
    if (pOptions->nRandom > 0) {
        // A largest key of 99 keeps the labels short, where that leaves keys enough.
        const std::uint32_t nLeast = pOptions->nRandom - 1;
        // N distinct keys counted from 0 need a largest key of N - 1 or more: 50 keys get 99, 500
        // keys get 499.
        if (!pOptions->bRandomMax)
            pOptions->nRandomMax = std::max<std::uint32_t>(99, nLeast);
        // The default above cannot fail this, only a given --max: --random 10 with --max 8 is
        // refused, as 9 is the least.
        if (pOptions->nRandomMax < nLeast)
            return Fail(pError, 2,
                        AfxFormatText(AfxTerminalText("Terminal", "option '--max' must be at "
                                                                  "least %1, to give %2 distinct "
                                                                  "keys"),
                                      {std::to_string(nLeast), std::to_string(pOptions->nRandom)}));
    }
    // Leaves before any file is opened, so that --help does not wait on standard input.
    if (pOptions->bHelp || pOptions->bVersion)
        return true;
    if (!keyFiles.empty()) {
        // Each file's keys where it stood among the keys of the command line.
        std::vector<std::uint32_t> keys;
        // How many of the command line's keys have been copied so far.
        std::size_t nTaken = 0;
        for (const auto& [nBefore, file] : keyFiles) {
            // With keys 1 2 3 and a file noted at 2, this copies 1 and 2, the file's keys follow,
            // and the copy after the loop adds 3. The noted numbers cannot fall from one file to
            // the next, as arrKeys only grew during the pass; two files side by side have the same
            // number, and the range between them is empty.
            keys.insert(keys.end(), pOptions->arrKeys.begin() + static_cast<std::ptrdiff_t>(nTaken),
                        pOptions->arrKeys.begin() + static_cast<std::ptrdiff_t>(nBefore));
            nTaken = nBefore;
            KeysError error;
            // Relies on the file's keys being added behind those already in keys. Text that is not
            // a key counts as a bad argument, status 2; other failures of the file give 1.
            if (!ReadKeysFile(file, keys, &error))
                return Fail(pError, error.kind == KeysError::BadToken ? 2 : 1,
                            TerminalText(error, file));
        }
        // The keys that stood after the last file.
        keys.insert(keys.end(), pOptions->arrKeys.begin() + static_cast<std::ptrdiff_t>(nTaken),
                    pOptions->arrKeys.end());
        pOptions->arrKeys = std::move(keys);
    }
    // As many keys as a tree file is read with, at most: the tree they build is kept as a file
    // when the window closes, and must open again.
    if (pOptions->arrKeys.size() + pOptions->nRandom > kMaxKeysRead)
        return Fail(pError, 1,
                    AfxFormatText(AfxTerminalText("Terminal", "the keys given are more than %1 in "
                                                              "all, which is more than the "
                                                              "program takes at once"),
                                  {std::to_string(kMaxKeysRead)}));
    // Comes after the check of the total, which already counts nRandom, so nothing is drawn for a
    // run that is refused.
    if (pOptions->nRandom > 0) {
        // The drawn seed is stored in the options, where the caller can find the one that was
        // used.
        if (!pOptions->bSeed)
            pOptions->nSeed = std::random_device{}();
        // RandomKeys is not told the keys already given, so one it draws may equal one of those.
        const std::vector<std::uint32_t> keys =
            facts::RandomKeys(pOptions->nRandom, pOptions->nRandomMax, pOptions->nSeed);
        pOptions->arrKeys.insert(pOptions->arrKeys.end(), keys.begin(), keys.end());
    }
    return true;
}
