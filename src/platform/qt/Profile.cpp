#include "platform/WinApp.h"

#include "res/ProgramVersion.h"

#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// The settings file of the application's id in the user's configuration folder.
QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(TREEVIEW_APP_ID),
                     QStringLiteral("treeview"));
}

// Whether the settings may be read: their file is a regular file, or none yet. Settings are
// read as they are made, and reading a FIFO in the file's place would wait for a writer.
bool SettingsReadable() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/" TREEVIEW_APP_ID "/treeview.conf");
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) != 0 || S_ISREG(st.st_mode);
}

QString Key(LPCSTR lpszSection, LPCSTR lpszEntry) {
    return QString::fromLatin1(lpszSection) + u'/' + QString::fromLatin1(lpszEntry);
}

} // namespace

std::string CWinApp::GetProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    if (!SettingsReadable())
        return lpszDefault ? lpszDefault : "";
    const QVariant value = Settings().value(Key(lpszSection, lpszEntry));
    if (!value.isValid())
        return lpszDefault ? lpszDefault : "";
    return value.toByteArray().toStdString();
}

BOOL CWinApp::WriteProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (!SettingsReadable())
        return FALSE;
    QSettings settings = Settings();
    if (lpszValue == nullptr)
        settings.remove(Key(lpszSection, lpszEntry));
    else
        settings.setValue(Key(lpszSection, lpszEntry), QByteArray(lpszValue));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
