#include "platform/qt/Translation.h"

#include "platform/Translate.h"
#include "platform/qt/QtConvert.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace {

std::string g_strLanguage = "ru";
QTranslator* g_pProgram = nullptr; // the program's texts, for a language other than its own
QTranslator* g_pQt = nullptr;      // Qt's own texts, for a language other than English
// Each text once translated, by language, context and source: a text handed out stays valid
// when the language changes.
std::map<std::tuple<std::string, std::string, std::string>, std::string> g_translated;

// The user's first language, as Qt reads it; empty for none.
QString FirstLanguage() {
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QString() : languages.front();
}

std::string ChooseLanguage(const std::string& strLanguage) {
    if (!strLanguage.empty())
        return strLanguage;
    const QString first = FirstLanguage();
    if (first.isEmpty() || first == u"C" || first == u"POSIX" || first.startsWith(u"ru"))
        return "ru";
    return "en";
}

// The terminal's translation, made when first asked for: null for English. Its texts stay
// valid for the whole program, whatever language comes later.
struct TerminalTexts {
    bool bChosen = false;
    std::unique_ptr<QTranslator> pTranslator;
};
TerminalTexts g_terminal;
std::map<std::pair<std::string, std::string>, std::string> g_terminalTexts; // Russian ones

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

void AfxSetTerminalLanguage(LPCSTR pszLanguage) {
    g_terminal = TerminalTexts{};
    g_terminal.bChosen = true;
    const bool bRussian = pszLanguage != nullptr && *pszLanguage != '\0'
                              ? std::string(pszLanguage) == "ru"
                              : FirstLanguage().startsWith(u"ru");
    if (!bRussian)
        return;
    g_terminal.pTranslator = std::make_unique<QTranslator>();
    if (!g_terminal.pTranslator->load(QStringLiteral("treeview_ru"), QStringLiteral(":/i18n")))
        g_terminal.pTranslator.reset();
}

LPCSTR AfxTerminalText(LPCSTR pszContext, LPCSTR pszEnglish) {
    if (!g_terminal.bChosen)
        AfxSetTerminalLanguage(nullptr);
    if (!g_terminal.pTranslator)
        return pszEnglish;
    auto [it, bNew] = g_terminalTexts.try_emplace({pszContext, pszEnglish});
    if (bNew) {
        const QString text = g_terminal.pTranslator->translate(pszContext, pszEnglish);
        it->second = text.isEmpty() ? pszEnglish : text.toStdString();
    }
    return it->second.c_str();
}

LPCSTR AfxTranslate(LPCSTR pszContext, LPCSTR pszUtf8) {
    auto [it, bNew] = g_translated.try_emplace({g_strLanguage, pszContext, pszUtf8});
    if (bNew)
        it->second = ToAnsi(QCoreApplication::translate(pszContext, pszUtf8));
    return it->second.c_str();
}
