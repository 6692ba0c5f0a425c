#include "platform/WinApp.h"

#include "platform/Translate.h"
#include "res/ProgramVersion.h"

#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

#include <sys/stat.h>

namespace {

// The settings file of the application's id in the user's configuration folder.
QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(TREEVIEW_APP_ID),
                     QStringLiteral("treeview"));
}

// Settings larger than this are not the program's: they are neither read nor written.
constexpr off_t kMaxSettingsBytes = 1 << 20;

// Whether the settings may be read and written: their file is a regular file of a settings'
// size, or none yet, and so is the lock file beside it (or none). Settings are read as they are
// made and locked as they are written: a FIFO or a device at either place would make the
// window wait for a writer for good, and a huge file would take the memory of its whole
// length. A file refused is said on the terminal once, until it may be used again, and left
// as it is.
bool SettingsUsable() {
    static bool s_bSaid = false;
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/" TREEVIEW_APP_ID "/treeview.conf");
    const auto usable = [](const QString& file) {
        struct stat st {};
        return ::stat(file.toLocal8Bit().constData(), &st) != 0 ||
               (S_ISREG(st.st_mode) && st.st_size <= kMaxSettingsBytes);
    };
    if (usable(path) && usable(path + QStringLiteral(".lock"))) {
        s_bSaid = false;
        return true;
    }
    if (!s_bSaid) {
        s_bSaid = true;
        std::fprintf(stderr, "%s: %s\n", AfxGetAppName(),
                     AfxFormatText(AfxTerminalText("Terminal",
                                                   "the settings in %1 are not a regular file of "
                                                   "at most 1 MB (or their lock file is not): "
                                                   "the defaults are used, and nothing is kept"),
                                   {path.toLocal8Bit().toStdString()})
                         .c_str());
    }
    return false;
}

QString Key(LPCSTR lpszSection, LPCSTR lpszEntry) {
    return QString::fromLatin1(lpszSection) + u'/' + QString::fromLatin1(lpszEntry);
}

} // namespace

std::string CWinApp::GetProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    if (!SettingsUsable())
        return lpszDefault ? lpszDefault : "";
    const QVariant value = Settings().value(Key(lpszSection, lpszEntry));
    if (!value.isValid())
        return lpszDefault ? lpszDefault : "";
    return value.toByteArray().toStdString();
}

BOOL CWinApp::WriteProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (!SettingsUsable())
        return FALSE;
    QSettings settings = Settings();
    if (lpszValue == nullptr)
        settings.remove(Key(lpszSection, lpszEntry));
    else
        settings.setValue(Key(lpszSection, lpszEntry), QByteArray(lpszValue));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
