#include "platform/WinApp.h"

#include "res/ProgramVersion.h"

#include <QSettings>

namespace {

// The settings file of the application's id in the user's configuration folder.
QSettings Settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(TREEVIEW_APP_ID),
                     QStringLiteral("treeview"));
}

QString Key(LPCSTR lpszSection, LPCSTR lpszEntry) {
    return QString::fromLatin1(lpszSection) + u'/' + QString::fromLatin1(lpszEntry);
}

} // namespace

std::string CWinApp::GetProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    const QVariant value = Settings().value(Key(lpszSection, lpszEntry));
    if (!value.isValid())
        return lpszDefault ? lpszDefault : "";
    return value.toByteArray().toStdString();
}

BOOL CWinApp::WriteProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    QSettings settings = Settings();
    if (lpszValue == nullptr)
        settings.remove(Key(lpszSection, lpszEntry));
    else
        settings.setValue(Key(lpszSection, lpszEntry), QByteArray(lpszValue));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
