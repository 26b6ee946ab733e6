// Whatever the data file holds, the window starts, shows what it can, and never writes
// over the user's data with less than it read.
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "app/shell/application.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Read;
using fixture::Type;
using fixture::Write;

const QByteArray kHeader = support::kNineFieldsHeader;

}  // namespace

class TBadFilesTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() { EnterFolder(); }
    void cleanup() { LeaveFolder(); }

    // Contents that load as some table: the window shows them and a confirmed add keeps
    // every row it read.
    void oddContentLoadsAndIsKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("counter");
        QTest::newRow("bytes of no encoding")
            << kHeader + "\x81\x8D\x8F\x90\x9D;\xFF\xFE;\xC3(;\xE2\x82;\xF0\x9F;x;y;z;w\r\n"
            << "Enr : 1/1";
    }
    void oddContentLoadsAndIsKept() {
        QFETCH(QByteArray, content);
        QFETCH(QString, counter);
        Write(QStringLiteral("Kelmorin.csv"), content);
        Start();
        QCOMPARE(Counter(), counter);
        QVERIFY(messages_.empty());
        const QByteArray backup = Read(QStringLiteral("Kelmorin.bak"));
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("NOUVEAU"));
        Run("tlbtnAjouter");
        // The file is the table as read, in the writer's form, with the nine fields it
        // lacked added after its own and one more row, which holds what was typed.
        const QList<QByteArray> before = backup.split('\n');
        const QList<QByteArray> after = Read(QStringLiteral("Kelmorin.csv")).split('\n');
        QCOMPARE(after.size(), before.size() + 1);
        for (qsizetype i = 0; i + 1 < before.size(); ++i) {
            QVERIFY2(after[i].startsWith(before[i].chopped(1)), after[i].constData());
        }
        if (!before[0].contains("PAYS")) {
            QVERIFY(after[0].endsWith(';' + QByteArray(support::kNineFields) + '\r'));
        }
        QVERIFY(after[after.size() - 2].contains("NOUVEAU"));
    }

    void bytesOfNoEncodingShowAndComeBackWhole() {
        Write(QStringLiteral("Kelmorin.csv"), kHeader + "\x81\x8D\x8F\x90\x9D;a;b;c;d;e;f;g;h\r\n");
        Start();
        QCOMPARE(Field("edPays").size(), 5);
        Run("tlbtnEditer");
        Run("tlbtnAjouter");
        const QByteArray row =
            QByteArray("\x81\x8D\x8F\x90\x9D;a;b;c;d;e;f;g;h") + support::kLaterEmpty + "\r\n";
        QVERIFY(Read(QStringLiteral("Kelmorin.csv")).endsWith(row + row));
    }

    // Bytes that are no table of ours (one column, garbage) are said, never shown as the
    // table, and never written over.
    void contentThatIsNoTableIsRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("found");
        QByteArray garbage(4096, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>((i * 131 + 7) % 256);
        QTest::newRow("binary garbage") << garbage << QStringLiteral("comme s\u00E9parateur");
        QTest::newRow("a single hundred-megabyte line")
            << QByteArray(100 * 1024 * 1024, 'A') << QStringLiteral("qu'une colonne");
        QTest::newRow("none of the nine names")
            << QByteArray("NOM;PRIX\r\nA;1\r\nB;2\r\n") << QStringLiteral("pas de colonne PAYS");
    }
    void contentThatIsNoTableIsRefused() {
        QFETCH(QByteArray, content);
        QFETCH(QString, found);
        Write(QStringLiteral("Kelmorin.csv"), content);
        Start();
        QCOMPARE(Counter(), QStringLiteral("Enr : 0/0"));
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(
            messages_[0].text.startsWith(QStringLiteral("Le fichier Kelmorin.csv n'est pas lu : ")),
            qPrintable(messages_[0].text));
        QVERIFY2(messages_[0].text.contains(found), qPrintable(messages_[0].text));
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("NOUVEAU"));
        Run("tlbtnAjouter");
        QVERIFY(Read(QStringLiteral("Kelmorin.csv")) == content);
    }

    // A folder or a file that cannot be read is said, is never replaced, and its backup
    // stays.
    void unreadableDataIsNeverReplaced_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder") << true;
        QTest::newRow("a read error") << false;
    }
    void unreadableDataIsNeverReplaced() {
        QFETCH(bool, folder);
        if (folder) {
            QVERIFY(QDir().mkdir(QStringLiteral("Kelmorin.csv")));
        } else {
            QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QStringLiteral("Kelmorin.csv")));
        }
        Write(QStringLiteral("Kelmorin.bak"), kHeader + "FRANCE;a;b;c;d;e;f;g;h\r\n");
        Start();
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.startsWith(
                     QStringLiteral("Impossible de lire le fichier Kelmorin.csv : ")),
                 qPrintable(messages_[0].text));
        QCOMPARE(Counter(), QStringLiteral("Enr : 0/0"));
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("PEROU"));
        Run("tlbtnAjouter");
        QCOMPARE(messages_.size(), std::size_t{3});
        QVERIFY2(messages_[2].text.contains(QStringLiteral("n'est pas remplac\u00E9")),
                 qPrintable(messages_[2].text));
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/1"));
        QCOMPARE(QFileInfo(QStringLiteral("Kelmorin.csv")).isDir(), folder);
        QCOMPARE(QFileInfo(QStringLiteral("Kelmorin.csv")).isSymLink(), !folder);
        QCOMPARE(Read(QStringLiteral("Kelmorin.bak")), kHeader + "FRANCE;a;b;c;d;e;f;g;h\r\n");
    }

    // What another program put in the file meanwhile is never written over: a file that
    // is no longer this table stays as it is, and the window's table, with the change,
    // goes to a dated file beside it.
    void fileReplacedWhileRunning() {
        Write(QStringLiteral("Kelmorin.csv"), kHeader + "FRANCE;a;b;c;d;e;f;g;h\r\n");
        Start();
        Write(QStringLiteral("Kelmorin.csv"), QByteArray("autre chose\r\n"));
        Run("tlbtnNext");
        QCOMPARE(Field("edPays"), QStringLiteral("FRANCE"));
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("PEROU"));
        Run("tlbtnAjouter");
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), QByteArray("autre chose\r\n"));
        const QString copy =
            QStringLiteral("Kelmorin-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate));
        // With the later advice fields the window shows, which the add gave the table.
        const QByteArray later = QByteArray(support::kLaterEmpty) + "\r\n";
        QCOMPARE(Read(copy), QByteArray(support::kNineFields) + ";" + support::kLaterFields +
                                 "\r\nFRANCE;a;b;c;d;e;f;g;h" + later + "PEROU;a;b;c;d;e;f;g;h" +
                                 later);
        QCOMPARE(messages_.size(), std::size_t{2});
        QVERIFY2(messages_[1].text.contains(copy), qPrintable(messages_[1].text));
        // Said as a start would say it.
        QVERIFY2(
            messages_[1].text.contains(QStringLiteral("n'est pas lu : sa premi\u00E8re ligne")),
            qPrintable(messages_[1].text));
    }

    void temporaryFilesOfKilledSavesGoAtStart() {
        Write(QStringLiteral(".Kelmorin.csv.tmp999999999-1-0"), "half a save");
        Write(QStringLiteral(".Kelmorin.bak.tmp999999999-2-0"), "half a backup");
        Start();
        QCOMPARE(QDir(QStringLiteral(".")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Kelmorin.bak"), QStringLiteral("Kelmorin.lock")}));
    }
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TBadFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "badfiles_test.moc"
