// One table, two writers: a second window on a data folder opens it read only or quits,
// a lock left by a killed process is taken over, and a save merges what another program
// changed in the file meanwhile.
#include <QDate>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <csignal>

#include "app/shell/application.h"
#include "app/update/updatedialog.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

using fixture::Read;
using fixture::Type;
using fixture::Write;

namespace {

const QByteArray kTable = QByteArray(support::kNineFieldsHeader) +
                          "FRANCE;a;b;c;d;e;f;g;h\r\n"
                          "MALI;a;b;c;d;e;f;g;h\r\n";

}  // namespace

class TSharingTest final : public TWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        EnterFolder();
        Write(QStringLiteral("Kelmorin.csv"), kTable);
    }
    void cleanup() {
        if (other_.state() != QProcess::NotRunning) {
            other_.kill();
            other_.waitForFinished();
        }
        TUpdateDialog::SetHook({});
        LeaveFolder();
    }

    // Another Kelmorin has the folder: this window says who and opens the table read only,
    // every command that would change it disabled and saying why; reading still works, and
    // nothing is written in the folder.
    void secondWindowOpensReadOnly() {
        StartOther();
        QVERIFY(QFile::remove(QStringLiteral("Kelmorin.bak")));
        Start();
        QCOMPARE(messages_.size(), std::size_t{1});
        const TMessageBox::TRequest& asked = messages_[0];
        QCOMPARE(asked.title, QStringLiteral("Table d\u00E9j\u00E0 ouverte"));
        QCOMPARE(asked.yes, QStringLiteral("Ouvrir en &lecture seule"));
        QCOMPARE(asked.no, QStringLiteral("&Quitter"));
        QVERIFY2(asked.text.startsWith(QStringLiteral("Kelmorin est d\u00E9j\u00E0 ouvert sur "
                                                      "cette table (")),
                 qPrintable(asked.text));
        QVERIFY2(asked.text.contains(QStringLiteral("processus %1").arg(other_.processId())),
                 qPrintable(asked.text));
        QVERIFY(window_->ReadOnly());
        for (const char* command :
             {"Ecriresurlatable1", "Ajouterenregistrement1", "Retirerenregistrement1",
              "Miseajourdelatable1", "Modifierladestination1"}) {
            QVERIFY2(!Find<QAction>(command)->isEnabled(), command);
            QCOMPARE(Find<QAction>(command)->statusTip(),
                     QStringLiteral("Lecture seule : la table est ouverte dans une autre "
                                    "fen\u00EAtre de Kelmorin."));
        }
        QVERIFY(!Find<QToolButton>("tlbtnEditer")->isEnabled());
        QVERIFY(Find<QLabel>("StatusPanel2")->isVisible());
        QCOMPARE(Find<QLabel>("StatusPanel2")->text(), QStringLiteral("Lecture seule"));
        for (const char* command :
             {"Listedesdestinations1", "Ficheduvoyageur1", "Provenancedeladestination1"}) {
            QVERIFY2(Find<QAction>(command)->isEnabled(), command);
        }
        // The alerts are listed, not changed: the other window holds the folder.
        Run("Alertes1");
        auto* alerts = window_->findChild<QWidget*>(QStringLiteral("frmAlertes"));
        QVERIFY(alerts != nullptr);
        for (const char* button : {"btnAjouter", "btnRenouveler", "btnTerminer"})
            QVERIFY2(!alerts->findChild<QPushButton*>(QLatin1String(button))->isEnabled(), button);
        alerts->close();
        Type(Find<QLineEdit>("edRechercher"), QStringLiteral("mali"));
        Run("tlbtnRechercher");
        QCOMPARE(Field("edPays"), QStringLiteral("MALI"));
        QVERIFY(!QFile::exists(QStringLiteral("Kelmorin.bak")));
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable);
    }

    // Quit reads nothing: the window is not to be shown.
    void secondWindowMayQuit() {
        StartOther();
        answers_.push_back(TMessageBox::TAnswer::No);
        window_ = std::make_unique<TfrmKelmoran>();
        QVERIFY(window_->Quitting());
        QCOMPARE(messages_.size(), std::size_t{1});
    }

    // A lock whose process was killed is taken over at the next start, with no question.
    void lockOfAKilledProcessIsTakenOver() {
        StartOther();
        QCOMPARE(::kill(static_cast<pid_t>(other_.processId()), SIGKILL), 0);
        QVERIFY(other_.waitForFinished());
        QVERIFY(QFile::exists(QStringLiteral("Kelmorin.lock")));
        Start();
        QVERIFY(messages_.empty());
        QVERIFY(!window_->ReadOnly());
        QVERIFY(Find<QAction>("Ecriresurlatable1")->isEnabled());
        QVERIFY(!Find<QLabel>("StatusPanel2")->isVisible());
    }

    // Another program added rows and the same destination as the window: its rows join
    // the window's, the conflict keeps the practitioner's values unless ticked, and the
    // file as found is kept in a dated copy.
    void saveMergesWhatChangedOnDisk() {
        Start();
        Write(QStringLiteral("Kelmorin.csv"),
              kTable + "INDE;1;2;3;4;5;6;7;8\r\nPEROU;disque;2;3;4;5;6;7;8\r\n");
        std::vector<TTableChange> asked;
        TUpdateDialog::SetHook([&asked](const std::vector<TTableChange>& changes) {
            asked = changes;
            return std::optional<std::set<int>>(std::set<int>{});
        });
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("PEROU"));
        Find<QLineEdit>("edJaune")->setText(QStringLiteral("fen\u00EAtre"));
        Run("tlbtnAjouter");
        // INDE comes in; PEROU differs field by field, each a conflict.
        QCOMPARE(asked.size(), std::size_t{9});
        QVERIFY(asked[0].kind == TTableChange::TKind::AddRow);
        QCOMPARE(asked[0].pays, std::string("INDE"));
        for (std::size_t i = 1; i < asked.size(); ++i) {
            QVERIFY(asked[i].kind == TTableChange::TKind::Conflict);
            QCOMPARE(asked[i].pays, std::string("PEROU"));
        }
        const QByteArray saved = Read(QStringLiteral("Kelmorin.csv"));
        // With the later advice fields the window shows, which the add gave the table.
        const QByteArray later = QByteArray(support::kLaterEmpty) + "\r\n";
        QVERIFY2(saved.startsWith(QByteArray(support::kNineFields) + ";" + support::kLaterFields +
                                  "\r\nFRANCE;a;b;c;d;e;f;g;h" + later + "MALI;a;b;c;d;e;f;g;h" +
                                  later + "INDE;1;2;3;4;5;6;7;8" + later + "PEROU;fen\xEAtre;"),
                 saved.constData());
        const QString copy =
            QStringLiteral("Kelmorin-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(Read(copy), kTable + "INDE;1;2;3;4;5;6;7;8\r\nPEROU;disque;2;3;4;5;6;7;8\r\n");
        // The window shows its own row, and the merged table.
        QCOMPARE(Field("edPays"), QStringLiteral("PEROU"));
        QCOMPARE(Field("edJaune"), QStringLiteral("fen\u00EAtre"));
        QCOMPARE(Counter(), QStringLiteral("Enr : 4/4"));
        QCOMPARE(messages_.back().title, QStringLiteral("La table a chang\u00E9 sur le disque"));
    }

    // An update writes the table whole: with the file changed on disk, it is not made.
    void updateWaitsForAFileChangedOnDisk() {
        Start();
        const QByteArray changed = kTable + "INDE;1;2;3;4;5;6;7;8\r\n";
        Write(QStringLiteral("Kelmorin.csv"), changed);
        Run("Miseajourdelatable1");
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(QStringLiteral("la mise \u00E0 jour de la table "
                                                           "n'est pas faite")),
                 qPrintable(messages_[0].text));
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), changed);
    }

private:
    // Starts the program itself in the folder, and waits until it holds the lock.
    void StartOther() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("KELMORIN_SHIPPED_DIR"));
        other_.setProcessEnvironment(environment);
        other_.setProgram(QStringLiteral(KELMORIN_PROGRAM));
        other_.start();
        QVERIFY(other_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("Kelmorin.bak")), 20000);
        QVERIFY(QFile::exists(QStringLiteral("Kelmorin.lock")));
    }

    QProcess other_;
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TSharingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sharing_test.moc"
