#pragma once

#include "commandline/StartupOptions.h"
#include "platform/PictureExport.h"

#include <string>
#include <vector>

// What the program's arguments ask for, read and checked before anything is shown: help and
// the version are printed here, and a bad argument is said here with its exit status.
class CStartupRequest {
public:
    // Reads the program's arguments: the exit status when the program ends at once (help,
    // version, a bad argument), or -1 to go on.
    int Parse(const std::vector<ProgramArgument>& args);
    // Whether the arguments ask for anything; without, the program is the plain dialog.
    bool HasWork() const { return m_options.HasWork(); }
    // Whether a window is to be shown at all.
    bool ShowsWindow() const { return m_pExportFormat == nullptr && !m_bStepsDocument; }
    // The language the window is to be shown in: "ru", "en", or empty for the user's own.
    const std::string& Language() const { return m_options.strLanguage; }
    const StartupOptions& Options() const { return m_options; }
    // The format of the picture to write without a window (with --play, of each frame);
    // null when a window is shown or the steps are written as a document.
    const PictureFormat* ExportFormat() const { return m_pExportFormat; }
    // Where the picture is written: the file given, or /dev/stdout for "-".
    const std::string& ExportPath() const { return m_strExportPath; }

private:
    StartupOptions m_options;
    const PictureFormat* m_pExportFormat = nullptr;
    bool m_bStepsDocument = false;
    std::string m_strExportPath;
};
