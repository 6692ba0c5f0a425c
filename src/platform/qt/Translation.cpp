#include "platform/qt/Translation.h"

#include "platform/Translate.h"
#include "platform/qt/QtConvert.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <utility>

namespace {

std::string g_strLanguage = "ru";
QTranslator* g_pProgram = nullptr; // the program's texts, for a language other than its own
QTranslator* g_pQt = nullptr;      // Qt's own texts, for a language other than English
// Each text once translated, by context and source; cleared when the language changes.
std::map<std::pair<std::string, std::string>, std::string> g_translated;

std::string ChooseLanguage(const std::string& strLanguage) {
    if (!strLanguage.empty())
        return strLanguage;
    const QStringList languages = QLocale::system().uiLanguages();
    const QString first = languages.isEmpty() ? QString() : languages.front();
    if (first.isEmpty() || first == u"C" || first == u"POSIX" || first.startsWith(u"ru"))
        return "ru";
    return "en";
}

void Remove(QTranslator*& pTranslator) {
    if (pTranslator == nullptr)
        return;
    QCoreApplication::removeTranslator(pTranslator);
    delete pTranslator;
    pTranslator = nullptr;
}

QTranslator* Install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

void LoadTranslations(const std::string& strLanguage) {
    Remove(g_pProgram);
    Remove(g_pQt);
    g_translated.clear();
    g_strLanguage = ChooseLanguage(strLanguage);
    if (g_strLanguage == "ru")
        g_pQt = Install(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    else
        g_pProgram = Install(QStringLiteral("treeview_") + QString::fromStdString(g_strLanguage),
                             QStringLiteral(":/i18n"));
}

LPCSTR AfxGetLanguage() {
    return g_strLanguage.c_str();
}

LPCSTR AfxTranslate(LPCSTR pszContext, LPCSTR pszUtf8) {
    auto [it, bNew] = g_translated.try_emplace({pszContext, pszUtf8});
    if (bNew)
        it->second = ToAnsi(QCoreApplication::translate(pszContext, pszUtf8));
    return it->second.c_str();
}
