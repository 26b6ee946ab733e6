// Nothing of the practitioner's table is lost, whatever the folder holds: every path that
// rewrites the file reads it as strictly as a start does, a table that looks like less than
// the backup keeps the backup aside, and an import or a merge never drops a column or a
// change unseen. Each case here lost data before.
#include <sys/stat.h>

#include <QDate>
#include <QFileInfo>
#include <QTextStream>

#include "app/sheet/sheetcommand.h"
#include "app/shell/application.h"
#include "app/update/updatedialog.h"
#include "country/alerts.h"
#include "country/spreadsheet.h"
#include "engine/mlb2.h"
#include "platform/filedialog.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Read;
using fixture::Write;

const QByteArray kHeader = support::kHeader;

QByteArray Row(const char* pays, const QByteArray& note, const QByteArray& rage = "f") {
    return QByteArray(pays) + ";a;b;c;d;e;" + rage + ";g;h;2026-01-01;SRC;" + note +
           ";i;j;k;l;m\r\n";
}

const QByteArray kTable = kHeader + Row("FRANCE", "Note de France") + Row("MALI", "Note du Mali") +
                          Row("PEROU", "Note du P\xE9rou") + Row("INDE", "Note de l'Inde");

QString DatedCopy() {
    return QStringLiteral("Kelmorin-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate));
}

TTableData TableOf(const QByteArray& bytes) {
    TMlb2 table;
    support::LoadFromBytes(table, support::TFormat::CSV, bytes.toStdString());
    return ReadTable(table);
}

std::string ValueOf(const TTableData& table, const char* pays, const char* field) {
    const int row = table.Find(pays);
    return row < 0 ? std::string("<no row>") : table.Value(static_cast<std::size_t>(row), field);
}

}  // namespace

class TDataLossTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() {
        EnterFolder();
        previews_.clear();
        taken_ = std::set<int>{};
        TUpdateDialog::SetHook([this](const std::vector<TTableChange>& changes) {
            previews_.push_back(changes);
            return std::optional<std::set<int>>(taken_);
        });
        TFileDialog::SetHook([this](const TFileDialog::TRequest&) { return chosen_; });
    }
    void cleanup() {
        TUpdateDialog::SetHook({});
        TFileDialog::SetHook({});
        LeaveFolder();
    }

    // A spreadsheet file without some of the table's columns (NOTE deleted in Calc, or an
    // older file of twelve): what it changes is shown, and the columns it lacks keep their
    // values, notes included.
    void anImportKeepsTheColumnsTheFileLacks_data() {
        QTest::addColumn<QStringList>("dropped");
        QTest::newRow("NOTE deleted") << QStringList{QStringLiteral("NOTE")};
        QTest::newRow("an older file of twelve columns")
            << QString::fromLatin1(support::kLaterFields).split(QLatin1Char(';'));
    }
    void anImportKeepsTheColumnsTheFileLacks() {
        QFETCH(QStringList, dropped);
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        TTableData file = TableOf(kTable);
        for (const QString& field : dropped) {
            const auto at = std::find(file.fields.begin(), file.fields.end(), field.toStdString());
            const auto column = at - file.fields.begin();
            file.fields.erase(at);
            for (auto& values : file.rows) values.erase(values.begin() + column);
        }
        file.rows[0][6] = "Chang\xE9";  // FRANCE's RAGE
        Write(QStringLiteral("calc.csv"), QByteArray::fromStdString(WriteSpreadsheet(file)));
        chosen_ = QDir::current().filePath(QStringLiteral("calc.csv"));
        messages_.clear();
        Run("Importerduntableur1");

        QVERIFY(!messages_.empty());
        QVERIFY2(messages_[0].text.contains(QStringLiteral("n'a pas les colonnes ") +
                                            dropped.join(QStringLiteral(", "))),
                 qPrintable(messages_[0].text));
        // The preview holds the change, and nothing of the columns the file lacks.
        QCOMPARE(previews_.size(), std::size_t{1});
        bool rage = false;
        for (const TTableChange& change : previews_[0]) {
            rage = rage || change.field == "RAGE";
            QVERIFY(!dropped.contains(QString::fromStdString(change.field)));
        }
        QVERIFY(rage);
        const TTableData after = TableOf(Read(QStringLiteral("Kelmorin.csv")));
        QCOMPARE(after.fields, TableOf(kTable).fields);
        QCOMPARE(ValueOf(after, "FRANCE", "RAGE"), std::string("Chang\xE9"));
        QCOMPARE(ValueOf(after, "MALI", "NOTE"), std::string("Note du Mali"));
        QCOMPARE(ValueOf(after, "INDE", "PALU_MEDIC"), std::string("m"));
        QCOMPARE(Read(DatedCopy()), kTable);
    }

    // A table that reads as less than the backup is said, and the backup it would have
    // replaced is kept first as a dated copy.
    void aThinTableKeepsTheBackupAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::newRow("an empty file") << QByteArray() << QStringLiteral("aucune destination");
        QTest::newRow("the header alone") << kHeader << QStringLiteral("aucune destination");
        QTest::newRow("under half the backup's rows")
            << kHeader + Row("FRANCE", "n") << QStringLiteral("que 1 destinations, contre 4");
        QTest::newRow("cut in its last line")
            << kTable.chopped(2) << QStringLiteral("n'a pas de fin de ligne");
        QTest::newRow("a line short of values")
            << kHeader + Row("FRANCE", "n") + "MALI;a;b\r\n" + Row("PEROU", "n") + Row("INDE", "n")
            << QStringLiteral("La ligne 3 du fichier Kelmorin.csv n'a que 3 valeurs");
    }
    void aThinTableKeepsTheBackupAside() {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        Write(QStringLiteral("Kelmorin.csv"), content);
        Write(QStringLiteral("Kelmorin.bak"), kTable);
        Start();
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].title, QStringLiteral("Table \u00E0 v\u00E9rifier"));
        QVERIFY2(messages_[0].text.contains(said), qPrintable(messages_[0].text));
        QVERIFY2(messages_[0].text.contains(DatedCopy()), qPrintable(messages_[0].text));
        QCOMPARE(Read(DatedCopy()), kTable);
        QVERIFY(QFile::exists(QStringLiteral("Kelmorin.bak")));
    }

    // Calc saved the table while the window was open: the next change merges nothing of a
    // file a start would refuse; the window says why and keeps its own table, which goes to
    // a dated file, and the file stays as Calc left it.
    void aFileRewrittenWhileOpenIsNeverMerged_data() {
        QTest::addColumn<QByteArray>("rewritten");
        QTest::addColumn<QString>("said");
        QByteArray utf8 = kTable;
        utf8.replace("P\xE9rou", "P\xC3\xA9rou");
        QTest::newRow("in UTF-8") << utf8 << QStringLiteral("en UTF-8");
        QByteArray quoted = kTable;
        quoted.replace("Note du Mali", "\"Note; du Mali\"");
        QTest::newRow("a note in quotes") << quoted << QStringLiteral("la ligne 3 a du texte");
        QByteArray bare = kTable;
        bare.replace("Note du Mali", "Note; du Mali");
        QTest::newRow("a bare \";\" in a note")
            << bare
            << QStringLiteral("la ligne 3 a 18 valeurs alors que la premi\u00E8re ligne nomme 17");
    }
    void aFileRewrittenWhileOpenIsNeverMerged() {
        QFETCH(QByteArray, rewritten);
        QFETCH(QString, said);
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        Write(QStringLiteral("Kelmorin.csv"), rewritten);
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("CHILI"));
        Run("tlbtnAjouter");
        QVERIFY(previews_.empty());
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), rewritten);
        QCOMPARE(Counter(), QStringLiteral("Enr : 5/5"));
        const QString last = messages_.back().text;
        QVERIFY2(last.contains(QStringLiteral("n'est pas lu")) && last.contains(said),
                 qPrintable(last));
        QVERIFY2(last.contains(DatedCopy()), qPrintable(last));
        const TTableData kept = TableOf(Read(DatedCopy()));
        QCOMPARE(kept.rows.size(), std::size_t{5});
        QCOMPARE(ValueOf(kept, "MALI", "NOTE"), std::string("Note du Mali"));
    }

    // The help's own Calc settings (Windows-1252, ";", no text delimiter) with a ";" in a
    // note: refused at start with the line, and the backup stays.
    void theHelpsCalcSettingsWithASemicolonAreRefusedAtStart() {
        QByteArray bare = kTable;
        bare.replace("Note du Mali", "Zone nord; saison des pluies");
        Write(QStringLiteral("Kelmorin.csv"), bare);
        Write(QStringLiteral("Kelmorin.bak"), kTable);
        Start();
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(QStringLiteral("la ligne 3 a 18 valeurs")),
                 qPrintable(messages_[0].text));
        QCOMPARE(Counter(), QStringLiteral("Enr : 0/0"));
        QCOMPARE(Read(QStringLiteral("Kelmorin.bak")), kTable);
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), bare);
    }

    // Another program changed a row that the window then removes: a conflict, asked; the
    // removal stays unless the other side is taken, which brings the changed row back.
    void aRowRemovedHereAndChangedThereIsAConflict_data() {
        QTest::addColumn<bool>("take");
        QTest::newRow("the removal kept") << false;
        QTest::newRow("the change taken") << true;
    }
    void aRowRemovedHereAndChangedThereIsAConflict() {
        QFETCH(bool, take);
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        QByteArray changed = kTable;
        changed.replace(Row("FRANCE", "Note de France"),
                        Row("FRANCE", "Note de France", "Ailleurs"));
        Write(QStringLiteral("Kelmorin.csv"), changed);
        if (take) taken_ = std::set<int>{0};
        Run("tlbtnEditer");
        Run("tlbtnRetirer");  // FRANCE, the row shown
        QCOMPARE(previews_.size(), std::size_t{1});
        QCOMPARE(previews_[0].size(), std::size_t{1});
        QVERIFY(previews_[0][0].kind == TTableChange::TKind::Conflict);
        QVERIFY(previews_[0][0].mineRemoved);
        const TTableData after = TableOf(Read(QStringLiteral("Kelmorin.csv")));
        QCOMPARE(ValueOf(after, "FRANCE", "RAGE"), std::string(take ? "Ailleurs" : "<no row>"));
        QCOMPARE(after.rows.size(), std::size_t{take ? 4u : 3u});
    }

    // The export never takes the place of a file of the data folder, whatever its name.
    void theExportNeverReplacesAFileOfTheDataFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the other names") << QStringLiteral("Kelmorin-noms.csv");
        QTest::newRow("a dated copy") << QStringLiteral("Kelmorin-2026-01-01.csv");
        QTest::newRow("the alerts") << QStringLiteral("Kelmorin-alertes.csv");
        QTest::newRow("the backup") << QStringLiteral("Kelmorin.bak");
    }
    void theExportNeverReplacesAFileOfTheDataFolder() {
        QFETCH(QString, name);
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        Write(name, "PAYS;PRECIEUX\r\n");
        chosen_ = QDir::current().filePath(name);
        Run("Exporterpouruntableur1");
        QVERIFY2(messages_.back().text.contains(QStringLiteral("autre nom")),
                 qPrintable(messages_.back().text));
        QCOMPARE(Read(name), QByteArray("PAYS;PRECIEUX\r\n"));
    }

    // The sheet command says an alerts file it cannot read whole, and makes no sheet that
    // would send the traveller off without its outbreaks; an empty table is said as such.
    void theSheetCommandSaysWhatItCannotRead_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("alerts");
        QTest::addColumn<QString>("said");
        QTest::newRow("alerts without their header")
            << kTable << QByteArray("PAYS;AUTRE\r\nMALI;x\r\n")
            << QStringLiteral("Kelmorin-alertes.csv n'est pas lu");
        QTest::newRow("alerts with a damaged line")
            << kTable << QByteArray(kAlertsHeader) + "\r\nMALI;Fi\xE8vre jaune\r\n"
            << QStringLiteral("illisibles");
        QTest::newRow("an empty table")
            << kHeader << QByteArray() << QStringLiteral("ne contient aucune destination");
    }
    void theSheetCommandSaysWhatItCannotRead() {
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, alerts);
        QFETCH(QString, said);
        Write(QStringLiteral("Kelmorin.csv"), table);
        if (!alerts.isEmpty()) Write(QStringLiteral("Kelmorin-alertes.csv"), alerts);
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        QVERIFY(RunSheetCommand({QStringLiteral("MALI")}, QStringLiteral("fiche.pdf"), out, err) !=
                0);
        QVERIFY2(errText.contains(said), qPrintable(errText));
        QVERIFY(!QFile::exists(QStringLiteral("fiche.pdf")));
    }

    // What is no regular file is refused at once, in the window and the command, and never
    // written over; a link to a regular file is read through.
    void oddFilesAreRefusedAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("said");
        QTest::newRow("a pipe") << QStringLiteral("fifo") << QStringLiteral("Enr : 0/0") << true;
        QTest::newRow("an endless device")
            << QStringLiteral("zero") << QStringLiteral("Enr : 0/0") << true;
        QTest::newRow("a link to the table")
            << QStringLiteral("link") << QStringLiteral("Enr : 1/4") << false;
    }
    void oddFilesAreRefusedAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, counter);
        QFETCH(bool, said);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo("Kelmorin.csv", 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("Kelmorin.csv")));
        } else {
            QVERIFY(QDir().mkdir(QStringLiteral("ailleurs")));
            Write(QStringLiteral("ailleurs/table.csv"), kTable);
            QVERIFY(
                QFile::link(QStringLiteral("ailleurs/table.csv"), QStringLiteral("Kelmorin.csv")));
        }
        // Nor are the backup and the other names: the start must not wait on them.
        QCOMPARE(::mkfifo("Kelmorin.bak", 0600), 0);
        QCOMPARE(::mkfifo("Kelmorin-noms.csv", 0600), 0);
        Start();
        QCOMPARE(Counter(), counter);
        const QString reason = QStringLiteral("ce n'est pas un fichier ordinaire");
        bool refused = false;
        for (const auto& message : messages_) {
            refused = refused || (message.text.contains(QStringLiteral("Kelmorin.csv")) &&
                                  message.text.contains(reason));
        }
        QCOMPARE(refused, said);
        window_.reset();

        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const int exit =
            RunSheetCommand({QStringLiteral("MALI")}, QStringLiteral("fiche.pdf"), out, err);
        if (said) QVERIFY(exit != 0);
        QVERIFY2(errText.contains(QStringLiteral("Kelmorin.csv : ") + reason) == said,
                 qPrintable(errText));
        QVERIFY2(errText.contains(QStringLiteral("Kelmorin-noms.csv")) != said,
                 qPrintable(errText));
    }

    // A lock this machine cannot judge: another machine's, or a file that names nobody. The
    // question says so, naming the machine and the user; taken over, the table is ours,
    // declined, the usual choice between reading only and quitting follows.
    void aLockThisMachineCannotJudgeIsOfferedForTakeOver_data() {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("take");
        const QByteArray elsewhere = "4242\nkelmorin\nposte-accueil\n";
        const QString machine = QStringLiteral("une autre machine, poste-accueil");
        QTest::newRow("another machine's, taken") << elsewhere << machine << true;
        QTest::newRow("another machine's, left") << elsewhere << machine << false;
        const QString unreadable = QStringLiteral("ne peut pas \u00EAtre lu");
        QTest::newRow("an empty lock file") << QByteArray() << unreadable << true;
        QTest::newRow("a lock file of garbage") << QByteArray("\x01\x02zz") << unreadable << false;
    }
    void aLockThisMachineCannotJudgeIsOfferedForTakeOver() {
        QFETCH(QByteArray, lock);
        QFETCH(QString, said);
        QFETCH(bool, take);
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin.lock"), lock);
        const QString owner = QFileInfo(QStringLiteral("Kelmorin.lock")).owner();
        answers_ = {take ? TMessageBox::TAnswer::Yes : TMessageBox::TAnswer::No,
                    TMessageBox::TAnswer::Yes};
        Start();
        QVERIFY(!messages_.empty());
        QVERIFY2(messages_[0].text.contains(said), qPrintable(messages_[0].text));
        // The user is the lock file's owner only when the file names a Kelmorin at all.
        QCOMPARE(messages_[0].text.contains(QStringLiteral("par ") + owner),
                 !lock.isEmpty() && lock.startsWith("4242"));
        QCOMPARE(messages_[0].yes, QStringLiteral("&Prendre la table"));
        QCOMPARE(window_->ReadOnly(), !take);
        QCOMPARE(messages_.size(), std::size_t{take ? 1u : 2u});
        QCOMPARE(Read(QStringLiteral("Kelmorin.lock")) == lock, !take);
    }

    // A change the table file cannot take (protected by its owner, or unread at start) is
    // said at once, and again before the window closes on it; staying keeps the window.
    void aChangeOnlyInMemoryIsAskedAboutBeforeClosing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("leave");
        QTest::newRow("a protected file, stay")
            << QStringLiteral("protected") << QStringLiteral("permission refus\u00E9e") << false;
        QTest::newRow("a protected file, leave")
            << QStringLiteral("protected") << QStringLiteral("permission refus\u00E9e") << true;
        QTest::newRow("unread at start")
            << QStringLiteral("folder") << QStringLiteral("n'a pas pu \u00EAtre lu") << false;
    }
    void aChangeOnlyInMemoryIsAskedAboutBeforeClosing() {
        QFETCH(QString, file);
        QFETCH(QString, said);
        QFETCH(bool, leave);
        if (file == QLatin1String("protected")) {
            Write(QStringLiteral("Kelmorin.csv"), kTable);
            QVERIFY(QFile::setPermissions(QStringLiteral("Kelmorin.csv"),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            QVERIFY(QDir().mkdir(QStringLiteral("Kelmorin.csv")));
        }
        Start();
        QVERIFY(window_->close());  // nothing changed yet: no question
        window_->show();
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("CHILI"));
        messages_.clear();
        Run("tlbtnAjouter");
        QCOMPARE(messages_.size(), std::size_t{2});  // the add's question, then the failure
        QVERIFY2(messages_[1].text.contains(said), qPrintable(messages_[1].text));
        answers_ = {leave ? TMessageBox::TAnswer::Yes : TMessageBox::TAnswer::No};
        QCOMPARE(window_->close(), leave);
        QCOMPARE(messages_.size(), std::size_t{3});
        QCOMPARE(messages_[2].yes, QStringLiteral("&Quitter sans enregistrer"));
        if (file == QLatin1String("protected"))
            QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable);
    }

private:
    std::vector<std::vector<TTableChange>> previews_;
    std::set<int> taken_;
    QString chosen_;
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TDataLossTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dataloss_test.moc"
