#include <dlfcn.h>

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/sheet/sheetcommand.h"
#include "app/shell/application.h"
#include "app/shell/commandline.h"
#include "app/shell/mainwindow.h"
#include "app/shell/texts.h"
#include "platform/language.h"
#include "platform/startnotice.h"

namespace {

// Writes text and returns status, or 1 when the text could not be written (a full disk):
// output that never arrived is not a success.
int Print(std::FILE* stream, const std::string& text, int status, const TTranslation& say) {
    std::fputs(text.c_str(), stream);
    if (std::fflush(stream) != 0 || std::ferror(stream)) {
        const int error = errno;
        std::fputs(WriteErrorText(error, say).c_str(), stderr);
        return status == 0 ? 1 : status;
    }
    return status;
}

// The traveller's sheet without a window: no display is needed.
int WriteSheet(int argc, char* argv[], const TCommandLine& commandLine) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = StartToolkit<QGuiApplication>(argc, argv);
    InstallOwnTranslation(InterfaceLocale());
    QStringList names;
    for (const std::string& name : commandLine.names) names << QString::fromLocal8Bit(name);
    // The launcher starts the program in the data folder; a relative file name means the
    // folder where the command was typed.
    QString pdf = QString::fromLocal8Bit(commandLine.pdf);
    const QString caller = qEnvironmentVariable("KELMORIN_CALLER_DIR");
    if (QDir::isRelativePath(pdf) && !caller.isEmpty()) pdf = QDir(caller).filePath(pdf);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunSheetCommand(names, pdf, out, err, commandLine.profile, commandLine.sheetLanguage,
                           QString::fromLocal8Bit(commandLine.origin));
}

// Qt reads fontconfig's whole configuration (every file of /etc/fonts) when the window first
// measures a text, and that is the largest part of the start. Fontconfig, which the toolkit
// has already loaded, reads it here in a thread of its own while the toolkit starts; its
// set-up is made for that, and a second call finds it done.
std::jthread ReadFontConfiguration() {
    using TInit = int (*)();
    const auto init = reinterpret_cast<TInit>(::dlsym(RTLD_DEFAULT, "FcInit"));
    if (init == nullptr) return {};
    return std::jthread(init);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The options are read before the toolkit starts: --help and --version need no display,
    // and speak the user's language without an application.
    const TTranslation say(InterfaceLocale().language());
    const TCommandLine commandLine = ParseCommandLine(
        argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>(),
        say);
    switch (commandLine.action) {
        case TCommandLine::TAction::Help:
            return Print(stdout, HelpText(say), 0, say);
        case TCommandLine::TAction::Version:
            return Print(stdout, VersionText(), 0, say);
        case TCommandLine::TAction::Error:
            return Print(stderr, ErrorText(commandLine.error, say), 2, say);
        case TCommandLine::TAction::Sheet:
            return WriteSheet(argc, argv, commandLine);
        case TCommandLine::TAction::Run:
            break;
    }

    std::jthread fonts = ReadFontConfiguration();
    const auto application = StartToolkit<TApplication>(argc, argv);
    // Done before the window measures its first text, which would otherwise read it again.
    if (fonts.joinable()) fonts.join();
    // The application's title, which the desktop groups its windows under. Not the display
    // name: Qt would append that to the caption of every other window, message boxes included.
    QApplication::setApplicationName(Text(texts::kTitle));
    TfrmKelmoran frmKelmoran;
    if (frmKelmoran.Quitting()) return 0;
    frmKelmoran.show();
    return QApplication::exec();
}
