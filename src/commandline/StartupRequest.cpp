/*
 * Turns the program's arguments into a checked request, or ends the run with an exit status. Parse
 * sets the terminal's language, lets ParseStartupOptions fill the options, answers help and
 * version, then refuses options that do not go together. When a picture is to be written, it also
 * settles the path, the format and whether the output is a PDF of steps, which the getters then
 * hand out. Those members count only once Parse has returned -1, since a refusal can leave them
 * half set.
 */
#include "commandline/StartupRequest.h"

#include "commandline/CommandLineHelp.h"
#include "platform/Translate.h"
#include "res/ProgramVersion.h"

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the two names are one file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    // The device and inode are compared, not the names, so two spellings of a path, or a link to
    // the file, count as one. A name that cannot be looked up, such as a picture not yet written,
    // gives false.
    const bool bA = a == "-" ? ::fstat(STDIN_FILENO, &sa) == 0 : ::stat(a.c_str(), &sa) == 0;
    return bA && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Whether the file's name ends in ".pdf", in any case.
bool EndsInPdf(const std::string& strPath) {
    // Without this the unsigned subtraction below would wrap for a short name, and substr would
    // throw.
    if (strPath.size() < 4)
        return false;
    std::string strEnd = strPath.substr(strPath.size() - 4);
    for (char& c : strEnd)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return strEnd == ".pdf";
}

int UsageError(const std::string& strMessage) {
    std::fprintf(stderr, "treeview: %s\n%s\n", strMessage.c_str(),
                 AfxTerminalText("Terminal", "Try 'treeview --help'."));
    return 2;
}

} // namespace

int CStartupRequest::Parse(const std::vector<ProgramArgument>& args) {
    // The terminal speaks the language --lang names from the first message on.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i].strText == "--lang") {
            // Only the first --lang with an argument after it counts here; the loop stops one
            // short of the end so that args[i + 1] exists.
            AfxSetTerminalLanguage(args[i + 1].strText.c_str());
            break;
        }
    StartupError error;
    if (!ParseStartupOptions(args, &m_options, &error)) {
        // Status 2 also gets the hint about --help; other failures get their message alone.
        if (error.nStatus == 2)
            return UsageError(error.strMessage);
        std::fprintf(stderr, "treeview: %s\n", error.strMessage.c_str());
        return error.nStatus;
    }
    if (m_options.bHelp) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (m_options.bVersion) {
        std::printf("treeview %s\n", TREEVIEW_VERSION);
        return 0;
    }
    // 1 is the default, so an explicit --scale 1 passes here without --export.
    if (m_options.dScale != 1 && !m_options.bExport)
        return UsageError(AfxTerminalText("Terminal", "--scale needs --export FILE.png"));
    if (!m_options.strBackground.empty() && !m_options.bExport)
        return UsageError(AfxTerminalText("Terminal", "--background needs --export FILE"));
    if (!m_options.strFormat.empty() && !m_options.bExport)
        return UsageError(AfxTerminalText("Terminal", "--format needs --export FILE"));
    if (m_options.bExport) {
        const std::string file = Quoted(m_options.strExport);
        const bool bStandardOutput = m_options.strExport == "-";
        const bool bPlays = m_options.play != StartupOptions::Play::None;
        if (bPlays && bStandardOutput && m_options.strFormat != "pdf")
            return UsageError(AfxTerminalText("Terminal", "--play writes a file a frame: --export "
                                                          "- needs --format pdf"));
        // With --play an empty format was already refused above, so this is reached only for a
        // single picture, and the message offers just png and svg.
        if (bStandardOutput && m_options.strFormat.empty())
            return UsageError(AfxTerminalText(
                "Terminal", "--export - writes to standard output, and needs --format png or svg"));
        // Standard output is the program's own descriptor, which the picture is written into.
        m_strExportPath = bStandardOutput ? "/dev/stdout" : m_options.strExport;
        // --format outranks the name: "--export a.pdf --format png" gives false here.
        m_bStepsDocument = m_options.strFormat.empty() ? EndsInPdf(m_options.strExport)
                                                       : m_options.strFormat == "pdf";
        if (m_bStepsDocument && !bPlays)
            return UsageError(AfxTerminalText("Terminal", "a PDF holds the steps of a command: "
                                                          "--export FILE.pdf needs --play "
                                                          "COMMAND"));
        if (m_bStepsDocument && m_options.dScale != 1)
            return UsageError(AfxTerminalText("Terminal", "--scale draws PNG pictures, not a PDF"));
        // Null also stands for a PDF of steps, so the check below and ShowsWindow look at
        // m_bStepsDocument too. A --format of svg is looked up as ".svg", like the end of a file's
        // name.
        m_pExportFormat = m_bStepsDocument ? nullptr
                          : m_options.strFormat.empty()
                              ? PictureFormatOf(m_options.strExport.c_str())
                              : PictureFormatOf(("." + m_options.strFormat).c_str());
        if (m_pExportFormat == nullptr && !m_bStepsDocument)
            return UsageError(
                AfxFormatText(AfxTerminalText("Terminal", "the picture's file must end in %1: %2"),
                              {PictureExtensions(), file}));
        if (m_pExportFormat != nullptr && m_options.dScale != 1 &&
            !PictureFormatScales(*m_pExportFormat))
            return UsageError(AfxFormatText(
                AfxTerminalText("Terminal", "--scale draws PNG pictures; an SVG picture scales "
                                            "by itself: %1"),
                {file}));
        // The settled path is compared, so that "-" is looked up as /dev/stdout.
        for (const std::string& keys : m_options.arrKeyFiles)
            if (SameFile(keys, m_strExportPath))
                return UsageError(AfxFormatText(
                    AfxTerminalText("Terminal", "--export %1 would overwrite the keys file"),
                    {file}));
    }
    return -1;
}
