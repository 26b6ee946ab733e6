// What the program does under the environment it is started in: Qt's own buttons speak the
// interface's language as the locale decides it, French without any locale, and so do the
// command line's texts, while the sheet speaks the traveller's language; the sheet
// command says nothing on the terminal without XDG_RUNTIME_DIR, yet a real problem with the
// runtime folder still shows.
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/shell/application.h"
#include "platform/messagebox.h"
#include "platform/startnotice.h"

namespace {

constexpr char kButtonsOption[] = "--boutons";

// Run as a child of the test with kButtonsOption: starts the application object as the
// program does, puts up a real question box and prints its two buttons' captions.
int PrintButtons(int argc, char* argv[]) {
    const auto application = StartToolkit<TApplication>(argc, argv);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;  // then nothing is printed and the test fails
        std::printf("%s|%s\n", box->button(QMessageBox::Yes)->text().toUtf8().constData(),
                    box->button(QMessageBox::No)->text().toUtf8().constData());
        box->done(QMessageBox::No);
    });
    TMessageBox::Show(nullptr, QStringLiteral("?"), QStringLiteral("?"),
                      TMessageBox::TKind::Question);
    return 0;
}

// The test's environment without any locale variable, and the platform offscreen.
QProcessEnvironment WithoutLocale() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The text of a PDF file as pdftotext gives it, on one line; null without pdftotext.
QString PdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

}  // namespace

class TEnvironmentTest : public QObject {
    Q_OBJECT
private slots:
    void qtButtonsSpeakTheLocalesLanguage_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("buttons");
        const QString french = QStringLiteral("&Oui|&Non");
        const QString english = QStringLiteral("&Yes|&No");
        QTest::newRow("no locale") << QStringList() << french;
        QTest::newRow("C") << QStringList{QStringLiteral("LANG=C")} << french;
        QTest::newRow("C.UTF-8") << QStringList{QStringLiteral("LANG=C.UTF-8")} << french;
        QTest::newRow("French") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << french;
        QTest::newRow("Canadian French")
            << QStringList{QStringLiteral("LC_ALL=fr_CA.UTF-8")} << french;
        QTest::newRow("English") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << english;
        QTest::newRow("messages in English")
            << QStringList{QStringLiteral("LANG=fr_FR.UTF-8"),
                           QStringLiteral("LC_MESSAGES=en_GB.UTF-8")}
            << english;
        QTest::newRow("LC_ALL over LANG")
            << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_ALL=fr_FR.UTF-8")}
            << french;
        // A language the program does not speak: its own, not a third one beside it.
        QTest::newRow("German") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << french;
    }

    void qtButtonsSpeakTheLocalesLanguage() {
        QFETCH(QStringList, variables);
        QFETCH(QString, buttons);
        QProcessEnvironment environment = WithoutLocale();
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kButtonsOption)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), buttons);
        // The translations were found: no word of them on the terminal. (The offscreen
        // platform has its own remarks there, which a desktop does not make.)
        QVERIFY(!child.readAllStandardError().contains("qt6-translations-l10n"));
    }

    // The command line speaks the locale's language; the sheet speaks the one asked for.
    void commandLineAndSheetSpeakTheirLanguages() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A folder seeded as shipped: the table's notes have their English beside it.
        for (const char* file : {"Kelmorin.csv", "Kelmorin-noms.csv", "Kelmorin-anglais.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/") + QLatin1String(file),
                                folder.filePath(QLatin1String(file))));
        }
        const auto run = [&](const char* lang, const QStringList& arguments) {
            QProcessEnvironment environment = WithoutLocale();
            environment.insert(QStringLiteral("LANG"), QLatin1String(lang));
            auto program = std::make_unique<QProcess>();
            program->setWorkingDirectory(folder.path());
            program->setProcessEnvironment(environment);
            program->start(QStringLiteral(KELMORIN_PROGRAM), arguments);
            if (!program->waitForFinished(60000)) qFatal("the program did not end");
            return program;
        };
        QVERIFY(run("en_US.UTF-8", {QStringLiteral("--help")})
                    ->readAllStandardOutput()
                    .startsWith("Usage: kelmorin [OPTION]"));
        QVERIFY(run("fr_FR.UTF-8", {QStringLiteral("--help")})
                    ->readAllStandardOutput()
                    .startsWith("Utilisation : kelmorin [OPTION]"));
        const auto wrong = run("en_GB.UTF-8", {QStringLiteral("--langue"), QStringLiteral("de")});
        QCOMPARE(wrong->exitCode(), 2);
        QCOMPARE(
            QString::fromUtf8(wrong->readAllStandardError()),
            QStringLiteral("kelmorin: --langue: \u201Cde\u201D is not a language of the sheet "
                           "(fr or en)\nTry \u201Ckelmorin --help\u201D for more information.\n"));

        // An English traveller in a French clinic, and the other way round.
        const QStringList sheet{QStringLiteral("--fiche"), QStringLiteral("MALI"),
                                QStringLiteral("CI"),      QStringLiteral("--pdf"),
                                QStringLiteral("f.pdf"),   QStringLiteral("--langue")};
        const auto english = run("fr_FR.UTF-8", sheet + QStringList{QStringLiteral("en")});
        QCOMPARE(english->exitCode(), 0);
        QVERIFY(english->readAllStandardOutput().startsWith("Fiche enregistrée"));
        const QString englishText = PdfText(folder.filePath(QStringLiteral("f.pdf")));
        const auto french = run("en_US.UTF-8", sheet + QStringList{QStringLiteral("fr")});
        QCOMPARE(french->exitCode(), 0);
        QVERIFY(french->readAllStandardOutput().startsWith("Sheet saved"));
        const QString frenchText = PdfText(folder.filePath(QStringLiteral("f.pdf")));
        if (englishText.isNull()) QSKIP("pdftotext is not installed (poppler-utils)");
        for (const char* expected :
             {"Recommended vaccinations for your trip", "1. Mali", "2. Ivory Coast", "Yellow fever",
              "Required", "International certificate of vaccination", "Malaria",
              "Measles", "For every trip", "MMR", "To do before departure",
              "Practitioner's advice"}) {
            QVERIFY2(englishText.contains(QLatin1String(expected)), expected);
        }
        // No French decision word, no French name of a vaccine or a body.
        for (const char* unexpected :
             {"Vaccinations conseillées", "Obligatoire", "COTE D'IVOIRE", "À faire", "À discuter",
              "Contre-indiqué", "Non nécessaire", "ROR", "OMS", "Rougeole", "règle appliquée"})
            QVERIFY2(!englishText.contains(QString::fromUtf8(unexpected)), unexpected);
        for (const char* expected :
             {"Vaccinations conseillées pour votre voyage", "COTE D'IVOIRE", "Obligatoire"}) {
            QVERIFY2(frenchText.contains(QString::fromUtf8(expected)), expected);
        }
    }

    // A data folder seeded before the other names gave English ones: the shipped file's
    // stand in, and the practitioner's own English name wins over them.
    void englishSheetNamesFromTheShippedFileWhereTheOwnHasNone() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/Kelmorin.csv"),
                            folder.filePath(QStringLiteral("Kelmorin.csv"))));
        QFile names(folder.filePath(QStringLiteral("Kelmorin-noms.csv")));
        QVERIFY(names.open(QIODevice::WriteOnly));
        names.write("NOM;PAYS\r\nIvory Coast;COTE D'IVOIRE\r\n#ANGLAIS;Mali Republic;MALI\r\n");
        names.close();
        QProcessEnvironment environment = WithoutLocale();
        environment.insert(QStringLiteral("KELMORIN_SHIPPED_DIR"),
                           QStringLiteral(KELMORIN_DATA_DIR));
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELMORIN_PROGRAM),
                      {QStringLiteral("--fiche"), QStringLiteral("Ivory Coast"),
                       QStringLiteral("MALI"), QStringLiteral("--pdf"), QStringLiteral("f.pdf"),
                       QStringLiteral("--langue"), QStringLiteral("en")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString text = PdfText(folder.filePath(QStringLiteral("f.pdf")));
        if (text.isNull()) QSKIP("pdftotext is not installed (poppler-utils)");
        QVERIFY2(text.contains(QStringLiteral("1. Ivory Coast \u2192 2. Mali Republic")),
                 qPrintable(text.left(600)));
    }

    void sheetCommandIsSilentWithoutRuntimeFolder() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/Kelmorin.csv"),
                            folder.filePath(QStringLiteral("Kelmorin.csv"))));
        QProcessEnvironment environment = WithoutLocale();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Qt's fallback runtime folder goes under TMPDIR: a fresh one, so that a folder
        // another run left with other permissions does not count.
        environment.insert(QStringLiteral("TMPDIR"), folder.path());
        const QStringList arguments{QStringLiteral("--fiche"), QStringLiteral("MALI"),
                                    QStringLiteral("--pdf"), QStringLiteral("f.pdf")};
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELMORIN_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("Fiche enregistrée"));
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("f.pdf"))));

        // A runtime folder anyone can read is a real problem: Qt's word on it still shows.
        const QString open = folder.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(open));
        QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), open);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KELMORIN_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(program.readAllStandardError().contains("QStandardPaths: wrong permissions"),
                 "Qt's warning about the runtime folder was held back");
    }
};

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], kButtonsOption) == 0) return PrintButtons(argc, argv);
    QApplication application(argc, argv);
    TEnvironmentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "environment_test.moc"
