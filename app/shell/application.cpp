#include "app/shell/application.h"

#include <QLocale>
#include <cstdio>
#include <exception>

#include "app/shell/texts.h"
#include "platform/language.h"
#include "platform/messagebox.h"
#include "platform/reason.h"

void ReportCommandError(QWidget* owner, const std::exception& error) {
    TMessageBox::Show(owner, Text(texts::kCommandError).arg(ErrorReason(error)),
                      Text(texts::kCommandErrorTitle), TMessageBox::TKind::Stop);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    const QLocale language = InterfaceLocale();
    // Without any locale the program is French: so are the numbers and dates of Qt's dialogs.
    if (QLocale::system().language() == QLocale::C) QLocale::setDefault(language);
    if (!InstallOwnTranslation(language))
        std::fputs(
            "Kelmorin: the English translation could not be loaded; the interface stays French.\n",
            stderr);
    if (!InstallQtTranslations(language))
        std::fputs(Text(texts::kQtTranslationsMissing).toLocal8Bit().constData(), stderr);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportCommandError(activeWindow(), error);
        return true;
    }
}
