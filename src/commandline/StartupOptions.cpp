#include "commandline/StartupOptions.h"

#include "platform/Translate.h"

namespace {

bool Fail(StartupError* pError, int nStatus, std::string strMessage) {
    *pError = StartupError{nStatus, std::move(strMessage)};
    return false;
}

} // namespace

bool ParseStartupOptions(const std::vector<ProgramArgument>& args, StartupOptions* pOptions,
                         StartupError* pError) {
    bool bOptionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i].strText;
        const bool bOption =
            !bOptionsEnded && arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
        if (!bOption) {
            std::uint32_t nKey = 0;
            if (!ParseStrictKey(arg, &nKey))
                return Fail(
                    pError, 2,
                    AfxFormatText(AfxTerminalText("Terminal", "not a key: %1 (argument %2)"),
                                  {Quoted(arg), std::to_string(args[i].nPosition)}));
            pOptions->arrKeys.push_back(nKey);
            continue;
        }
        if (arg == "--scale") {
            std::uint32_t nScale = 0;
            if (i + 1 >= args.size() || !ParseStrictKey(args[i + 1].strText, &nScale) ||
                nScale < 1 || nScale > 8)
                return Fail(pError, 2,
                            AfxTerminalText("Terminal", "option '--scale' needs a whole number "
                                                        "from 1 to 8"));
            pOptions->nScale = static_cast<int>(nScale);
            ++i;
        } else if (arg == "--lang") {
            if (i + 1 >= args.size() ||
                (args[i + 1].strText != "ru" && args[i + 1].strText != "en"))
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
            if (file.empty())
                return Fail(pError, 2,
                            AfxFormatText(
                                AfxTerminalText("Terminal",
                                                "option '%1' needs a file name, not an empty one"),
                                {arg}));
            if (arg == "--export") {
                if (pOptions->bExport)
                    return Fail(pError, 2,
                                AfxTerminalText("Terminal", "option '--export' is given twice"));
                pOptions->bExport = true;
                pOptions->strExport = file;
            } else {
                pOptions->arrKeyFiles.push_back(file);
                KeysError error;
                if (!ReadKeysFile(file, pOptions->arrKeys, &error))
                    return Fail(pError, error.kind == KeysError::BadToken ? 2 : 1,
                                TerminalText(error, file));
            }
        } else if (arg == "--") {
            bOptionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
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
    return true;
}
