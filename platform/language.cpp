#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>

QLocale InterfaceLocale(const QLocale& system) {
    // uiLanguages() of the system locale already holds LANGUAGE's list before LC_MESSAGES
    // and LANG; for C it holds "C" alone.
    for (const QString& name : system.uiLanguages()) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::French || wanted.language() == QLocale::English)
            return wanted;
    }
    return QLocale(QLocale::French, QLocale::France);
}

bool InstallQtTranslations(const QLocale& language) {
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        installed->deleteLater();
    }
    if (language.language() == QLocale::English) return true;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    // qtbase holds every text of Qt's widgets and dialogs that the program shows.
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return true;
}

namespace {

// Where the build puts our translations: into the program itself.
constexpr char kOwnTranslations[] = ":/i18n";

std::unique_ptr<QTranslator> OwnTranslator(QLocale::Language language) {
    if (language != QLocale::English) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("kelmorin_en"), QLatin1String(kOwnTranslations)))
        return nullptr;
    return translator;
}

}  // namespace

TTranslation::TTranslation(QLocale::Language language)
    : language_(language == QLocale::English ? QLocale::English : QLocale::French),
      translator_(OwnTranslator(language_)) {}

QString TTranslation::Say(TText text) const {
    if (translator_) {
        const QString translated = translator_->translate(kTextContext, text.source);
        if (!translated.isEmpty()) return translated;
    }
    return SourceText(text);
}

QString TTranslation::Say(const char8_t* utf8) const {
    return Say(TText{reinterpret_cast<const char*>(utf8)});
}

namespace {

// The translation of ours the application installed; none for French.
QPointer<QTranslator>& OwnInstalled() {
    static QPointer<QTranslator> installed;
    return installed;
}

}  // namespace

bool InstallOwnTranslation(const QLocale& language) {
    QPointer<QTranslator>& installed = OwnInstalled();
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        installed->deleteLater();
    }
    if (language.language() != QLocale::English) return true;
    std::unique_ptr<QTranslator> translator = OwnTranslator(QLocale::English);
    if (!translator) return false;
    installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
    return true;
}

QLocale::Language SpokenLanguage() {
    return OwnInstalled() ? QLocale::English : QLocale::French;
}
