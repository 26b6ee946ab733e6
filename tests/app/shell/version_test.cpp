// The version is written once, in project(VERSION): what the program shows and what
// ships it (the window's title, the About box, --version, the Debian changelog and the
// AppStream release) must all agree with it.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include "about/about.h"
#include "tests/app/fixture.h"

namespace {

const QString kVersion = QStringLiteral(KELMORIN_VERSION);

// Returns the file's bytes, or nothing when it cannot be read.
QByteArray SourceFile(const char* path) {
    QFile file(QStringLiteral(KELMORIN_SOURCE_DIR "/") + QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TVersionTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() { EnterFolder(); }
    void cleanup() { LeaveFolder(); }

    void windowAndAboutBoxShowIt() {
        Start();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kelmorin ") + kVersion);
        // The About box writes the minor version with two digits: 1.0 is "Version 1.00".
        const QStringList parts = kVersion.split(QLatin1Char('.'));
        QCOMPARE(parts.size(), 2);
        const QString about = QStringLiteral("Version %1.%2")
                                  .arg(parts[0])
                                  .arg(parts[1].toInt(), 2, 10, QLatin1Char('0'));
        const auto* box = window_->findChild<TAboutBox*>(QStringLiteral("AboutBox1"));
        QVERIFY(box != nullptr);
        QCOMPARE(QString::fromStdString(box->Version()), about);
    }

    void commandPrintsIt() {
        QProcess program;
        program.start(QStringLiteral(KELMORIN_PROGRAM), {QStringLiteral("--version")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), "Kelmorin " + kVersion.toUtf8() + "\n");
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }

    void debianChangelogCarriesIt() {
        // "kelmorin (EPOCH:UPSTREAM-REVISION) ...": the upstream part of the newest entry.
        const QByteArray changelog = SourceFile("debian/changelog");
        QVERIFY2(!changelog.isEmpty(), "cannot read debian/changelog");
        const QString first = QString::fromUtf8(changelog.split('\n').first());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(R"(^kelmorin \((?:\d+:)?([^-)]+)-[^-)]+\) )"))
                .match(first);
        QVERIFY2(match.hasMatch(), qPrintable(first));
        QCOMPARE(match.captured(1), kVersion);
    }

    void metainfoNewestReleaseIsIt() {
        const QByteArray metainfo = SourceFile("app/org.kelmorin.Kelmorin.metainfo.xml");
        QVERIFY2(!metainfo.isEmpty(), "cannot read the metainfo");
        QXmlStreamReader xml(metainfo);
        QString newest;
        while (newest.isEmpty() && !xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("release")) {
                newest = xml.attributes().value(QLatin1String("version")).toString();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(newest, kVersion);
    }
};

QTEST_MAIN(TVersionTest)
#include "version_test.moc"
