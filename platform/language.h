// The language the interface speaks, our translation and Qt's own into it.
//
// The program's own language is French; English is the other it speaks. The choice follows
// the languages the user asked the system for, as Qt reads them (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG): the first of them that the program speaks. With no locale set (C,
// POSIX or nothing) or only languages it does not speak, the interface is French.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/text.h"

// Returns the locale of the interface for the system's: French or English, in the
// system's own territory when it names one for that language.
QLocale InterfaceLocale(const QLocale& system = QLocale::system());

// Installs in the running application Qt's own translations into language's tongue: the
// standard buttons of message boxes and the print, print preview and file dialogs. A later
// call replaces them; English, Qt's own language, needs none. The application owns them.
// Returns false when they are needed but not installed (Debian's qt6-translations-l10n):
// Qt's dialogs then stay in English.
bool InstallQtTranslations(const QLocale& language);

// Our texts in one language, whatever the interface speaks: the traveller's sheet is
// written in the traveller's, and the command line speaks before any application exists.
// Copies share one translation; safe to use from the thread that made it.
class TTranslation {
public:
    // French, the texts' own language, needs nothing; English loads the translation built
    // into the program. Any other language is French.
    explicit TTranslation(QLocale::Language language = QLocale::French);

    // Returns French or English.
    QLocale::Language Language() const { return language_; }
    bool English() const { return language_ == QLocale::English; }

    // Returns text in this language, or its French source where the translation lacks it.
    QString Say(TText text) const;
    // The same for a UTF-8 text of a library without Qt (see Text() in platform/text.h).
    QString Say(const char8_t* utf8) const;

private:
    QLocale::Language language_;
    std::shared_ptr<const QTranslator> translator_;  // none for French
};

// Installs in the running application our translation into language's tongue, so that
// Text() speaks it; French needs none, and a later call replaces the earlier one. Returns
// false when the translation could not be loaded: the interface then stays French.
bool InstallOwnTranslation(const QLocale& language);
// Returns the language Text() speaks: English once its translation is installed, French.
QLocale::Language SpokenLanguage();
