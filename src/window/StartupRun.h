#pragma once

#include "platform/PictureExport.h"
#include "window/StartupOptions.h"

#include <string>
#include <vector>

class CWinApp;

// What the command line asks of the program, carried out on the main dialog: its keys
// added as if they had been typed (with a progress line, stopped by Ctrl+C), Solve, and the
// picture written without a window. The application owns it; the dialog knows nothing of it.
class CStartupRun {
public:
    // Reads the program's arguments: the exit status when the program ends at once (help,
    // version, a bad argument), or -1 to go on.
    int Parse(const std::vector<ProgramArgument>& args);
    // Whether the arguments ask for anything; without, the program is the plain dialog.
    bool HasWork() const { return m_options.HasWork(); }
    // Whether a window is to be shown at all.
    bool ShowsWindow() const { return m_pExportFormat == nullptr; }
    // The language the window is to be shown in: "ru", "en", or empty for the user's own.
    const std::string& Language() const { return m_options.strLanguage; }
    // Makes the dialog, adds the keys once it is set up, then runs it (or writes its picture
    // and ends it); the program's exit status.
    int Run(CWinApp& app);

private:
    StartupOptions m_options;
    const PictureFormat* m_pExportFormat = nullptr;
};
