// The help file reader, on the committed help file and on files that are none.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "platform/chmfile.h"
#include "tests/platform/helpproject.h"

class TChmFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheEntriesAndTheSystemRecord();
    void badPathsReadNothing_data();
    void badPathsReadNothing();
    void refusesWhatIsNoHelpFile_data();
    void refusesWhatIsNoHelpFile();

private:
    static std::unique_ptr<TChmFile> OpenCommitted() {
        return TChmFile::Open(SourcePath(QStringLiteral("data/Kelmorin.chm")));
    }

    THelpProject project_ = ReadProject();
};

void TChmFileTest::readsTheEntriesAndTheSystemRecord() {
    const std::unique_ptr<TChmFile> chm = OpenCommitted();
    QVERIFY(chm);
    QCOMPARE(Decoded(chm->ContentsFile()), project_.contents);
    QCOMPARE(Decoded(chm->DefaultTopic()), project_.defaultTopic);
    QCOMPARE(Decoded(chm->Title()), project_.title);

    const QStringList entries = chm->Entries();
    for (const QString& name : project_.files) {
        const QString path = u'/' + name;
        QVERIFY2(entries.contains(path), qPrintable(path));
        QVERIFY(chm->Holds(path));
        const std::optional<QByteArray> bytes = chm->Read(path);
        QVERIFY2(bytes, qPrintable(path));
        QCOMPARE(*bytes, ReadSource(QStringLiteral("help/") + name));
    }
    // The record itself is read, but not listed among the help's own files.
    QVERIFY(chm->Holds(QStringLiteral("/#SYSTEM")));
    QVERIFY(!entries.contains(QStringLiteral("/#SYSTEM")));
    // Letters' case does not matter inside the file, as links written by hand expect.
    const QString topic = u'/' + project_.defaultTopic;
    QCOMPARE(chm->Read(topic.toUpper()), chm->Read(topic));
}

void TChmFileTest::badPathsReadNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("no leading slash") << project_.defaultTopic;
    QTest::newRow("absent") << QStringLiteral("/absente.html");
    QTest::newRow("as a folder") << u'/' + project_.defaultTopic + u'/';
    QTest::newRow("longer than chmlib takes") << u'/' + QString(600, u'a');
    QTest::newRow("outside the file") << QStringLiteral("/../Kelmorin.csv");
    // chmlib stops at a NUL, which would read the page before it ("page.html%00" in a link).
    QTest::newRow("NUL after a page") << u'/' + project_.defaultTopic + QChar(0) + u'x';
}

void TChmFileTest::badPathsReadNothing() {
    QFETCH(QString, path);
    const std::unique_ptr<TChmFile> chm = OpenCommitted();
    QVERIFY(chm);
    QVERIFY(!chm->Holds(path));
    QCOMPARE(chm->Read(path), std::nullopt);
}

void TChmFileTest::refusesWhatIsNoHelpFile_data() {
    QTest::addColumn<QByteArray>("content");  // "missing", "folder", "pipe": no file at all
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("folder") << QByteArray("folder");
    // chmlib would wait forever for a pipe's writer.
    QTest::newRow("pipe") << QByteArray("pipe");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a help file")
        << QByteArray("<html><body>pas un fichier d'aide</body></html>");
    QTest::newRow("cut short") << ReadSource(QStringLiteral("data/Kelmorin.chm")).left(200);
}

void TChmFileTest::refusesWhatIsNoHelpFile() {
    QFETCH(QByteArray, content);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Kelmorin.chm"));
    if (content == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (content == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (content != "missing") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QVERIFY(!TChmFile::Open(path));
}

QTEST_GUILESS_MAIN(TChmFileTest)
#include "chmfile_test.moc"
