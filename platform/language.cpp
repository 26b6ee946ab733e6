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

namespace {

// Where the build puts our translations: into the program itself.
constexpr char kOwnTranslations[] = ":/i18n";

std::unique_ptr<QTranslator> LoadOwnEnglish() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("kelmorin_en"), QLatin1String(kOwnTranslations)))
        return nullptr;
    return translator;
}

// Puts translator in place of the one slot holds among the application's translators;
// none just removes it. The application owns what it installs.
void Replace(QPointer<QTranslator>& slot, std::unique_ptr<QTranslator> translator) {
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        slot->deleteLater();
    }
    if (!translator) return;
    translator->setParent(QCoreApplication::instance());
    slot = translator.release();
    QCoreApplication::installTranslator(slot);
}

QPointer<QTranslator>& QtInstalled() {
    static QPointer<QTranslator> installed;
    return installed;
}

// The translation of ours the application installed; none for French.
QPointer<QTranslator>& OwnInstalled() {
    static QPointer<QTranslator> installed;
    return installed;
}

}  // namespace

bool InstallQtTranslations(const QLocale& language) {
    if (language.language() == QLocale::English) {
        Replace(QtInstalled(), nullptr);
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    // qtbase holds every text of Qt's widgets and dialogs that the program shows.
    const bool loaded = translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Replace(QtInstalled(), loaded ? std::move(translator) : nullptr);
    return loaded;
}

TTranslation::TTranslation(QLocale::Language language)
    : language_(language == QLocale::English ? QLocale::English : QLocale::French) {
    // Read once and shared: a sheet asks for its language several times.
    static const std::shared_ptr<const QTranslator> english = LoadOwnEnglish();
    if (language_ == QLocale::English) translator_ = english;
}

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

bool InstallOwnTranslation(const QLocale& language) {
    if (language.language() != QLocale::English) {
        Replace(OwnInstalled(), nullptr);
        return true;
    }
    std::unique_ptr<QTranslator> translator = LoadOwnEnglish();
    const bool loaded = translator != nullptr;
    Replace(OwnInstalled(), std::move(translator));
    return loaded;
}

QLocale::Language SpokenLanguage() {
    return OwnInstalled() ? QLocale::English : QLocale::French;
}
