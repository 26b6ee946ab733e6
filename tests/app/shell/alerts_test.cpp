// Outbreak alerts in the window: a destination's current alerts are shown with their date,
// an alert past its review day is shown as to re-check, never as current; damaged lines
// and alerts for a destination the table lacks are said once at start.
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "app/shell/alertswindow.h"
#include "app/shell/application.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Write;

const QByteArray kTable = QByteArray(support::kTwelveFieldsHeader) +
                          "BRESIL;a;b;c;d;e;f;g;h;2026-12-01;S;\r\n"
                          "FRANCE;a;b;c;d;e;f;g;h;2026-12-01;S;\r\n";

QByteArray Day(int fromToday) {
    return QDate::currentDate().addDays(fromToday).toString(Qt::ISODate).toLatin1();
}

const QByteArray kHeaderLine = "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE\r\n";

// What the form is given: the fields of a new alert, or of a renewal (destination and
// disease then unused).
struct TForm {
    QString pays;
    QString disease;
    QString situation;
    QString source;
    int sourceDay = 0;  // from today
    int review = 90;    // from today
    QString note = {};
};

}  // namespace

class TAlertsTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() { EnterFolder(); }
    void cleanup() { LeaveFolder(); }

    void aDestinationShowsItsAlerts() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin-alertes.csv"),
              "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE\r\n"
              "BRESIL;Dengue;\xE9pid\xE9mie en cours;" +
                  Day(-30) + ";" + Day(0) + ";OMS-DENGUE (" + Day(-30) +
                  ");\r\n"
                  "BRESIL;Chikungunya;cas signal\xE9s;2025-01-10;2025-04-10;<b>X</b> (2025);\r\n"
                  "BRESIL;Chol\xE9ra;cas;2025-01-10;pas de date;S;\r\n"
                  "PEROU;Dengue;\xE9pid\xE9mie;2026-01-10;2026-04-10;S;\r\n");
        Start();
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(
                     QStringLiteral("illisibles et sont ignor\u00E9es (lignes 4)")),
                 qPrintable(messages_[0].text));
        QVERIFY2(messages_[0].text.contains(QStringLiteral("que la table n'a pas ; elles ne sont "
                                                           "montr\u00E9es nulle part (lignes 5)")),
                 qPrintable(messages_[0].text));

        auto* alerts = Find<QLineEdit>("edAlertes");
        QCOMPARE(alerts->accessibleName(), QStringLiteral("Alertes"));
        QVERIFY(alerts->isReadOnly());
        // Current up to its review day, today included; the older one is to re-check.
        QCOMPARE(alerts->text(),
                 QStringLiteral("Dengue : \u00E9pid\u00E9mie en cours (depuis le %1) ; "
                                "Chikungunya : cas signal\u00E9s \u2014 \u00E0 rev\u00E9rifier "
                                "(alerte du 2025-01-10)")
                     .arg(QString::fromLatin1(Day(-30))));
        // The sources in the tooltip, never taken for markup.
        QVERIFY2(alerts->toolTip().contains(QStringLiteral("&lt;b&gt;X&lt;/b&gt;")),
                 qPrintable(alerts->toolTip()));
        const QString tip = alerts->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("revoir le %1").arg(QString::fromLatin1(Day(0)))),
                 tip.toUtf8().toHex(' ').constData());

        Run("tlbtnNext");
        QCOMPARE(Field("edPays"), QStringLiteral("FRANCE"));
        QCOMPARE(alerts->text(), QStringLiteral("Aucune alerte"));
        QCOMPARE(alerts->toolTip(), QString());
        // Editing the table leaves the alerts alone.
        Run("tlbtnEditer");
        QVERIFY(alerts->isReadOnly());
    }

    // A release's alerts reach the practitioner's file at start, once; their own stay.
    void aReleaseBringsItsAlerts() {
        QVERIFY(QDir().mkdir(QStringLiteral("livree")));
        qputenv("KELMORIN_SHIPPED_DIR",
                QDir::current().filePath(QStringLiteral("livree")).toLocal8Bit());
        const QByteArray header = "PAYS;MALADIE;SITUATION;DEPUIS;A_REVOIR_LE;SOURCES;NOTE\r\n";
        const QByteArray old = "BRESIL;Dengue;ancienne;2026-01-01;2026-04-01;S;\r\n";
        const QByteArray fresh = "BRESIL;Dengue;nouvelle;" + Day(-10) + ";" + Day(80) + ";S;\r\n";
        const QByteArray own =
            "FRANCE;Dengue;cas autochtones;" + Day(-5) + ";" + Day(60) + ";;\r\n";
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("livree/Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin-alertes-base.csv"), header + old);
        Write(QStringLiteral("Kelmorin-alertes.csv"), header + old + own);
        Write(QStringLiteral("livree/Kelmorin-alertes.csv"), header + fresh);
        Start();
        qunsetenv("KELMORIN_SHIPPED_DIR");
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(QStringLiteral("1 nouvelle(s), 1 retir\u00E9e(s)")),
                 qPrintable(messages_[0].text));
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")), header + fresh + own);
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes-base.csv")), header + fresh);
        QVERIFY(Field("edAlertes").startsWith(QStringLiteral("Dengue : nouvelle")));
    }

    // The practitioner keeps the alerts in the window: each change is in the file at once,
    // and the main window and its status bar follow.
    void theWindowAddsRenewsAndEndsAlerts() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        const QByteArray expired =
            "BRESIL;Dengue;\xE9pid\xE9mie en cours;2025-01-10;2025-04-10;S;\r\n";
        const QByteArray comment = "# les miennes\r\n";
        Write(QStringLiteral("Kelmorin-alertes.csv"), kHeaderLine + comment + expired);
        Start();
        auto* toRecheck = Find<QLabel>("StatusPanel3");
        QVERIFY(toRecheck->isVisible());
        QCOMPARE(toRecheck->text(), QStringLiteral("1 alerte(s) \u00E0 rev\u00E9rifier"));
        TfrmAlerts* alerts = OpenAlerts();
        auto* list = alerts->findChild<QTableWidget*>(QStringLiteral("tvAlertes"));
        QCOMPARE(list->rowCount(), 1);
        // Said in words in its own column, for a screen reader as for the eye.
        QCOMPARE(list->item(0, 5)->text(), QStringLiteral("\u00C0 rev\u00E9rifier"));

        Fill(alerts, "btnAjouter",
             {QStringLiteral("FRANCE"), QStringLiteral("Dengue"), QStringLiteral("cas autochtones"),
              QStringLiteral("SPF-DENGUE"), -2, 60});
        const QByteArray france = "FRANCE;Dengue;cas autochtones;" + Day(-2) + ";" + Day(60) +
                                  ";SPF-DENGUE (" + Day(-2) + ");\r\n";
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")),
                 kHeaderLine + comment + expired + france);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(1, 5)->text(), QStringLiteral("En cours"));

        list->setCurrentCell(0, 0);
        Fill(alerts, "btnRenouveler",
             {{},
              {},
              QStringLiteral("\u00E9pid\u00E9mie en cours"),
              QStringLiteral("OMS-DENGUE"),
              0,
              90,
              QStringLiteral("vu")});
        const QByteArray renewed = "BRESIL;Dengue;\xE9pid\xE9mie en cours;2025-01-10;" + Day(90) +
                                   ";OMS-DENGUE (" + Day(0) + "), S;vu\r\n";
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")),
                 kHeaderLine + comment + renewed + france);
        // Nothing left to re-check: the status bar says nothing more, the window the alert.
        QVERIFY(!toRecheck->isVisible());
        QVERIFY2(Field("edAlertes")
                     .startsWith(QStringLiteral("Dengue : \u00E9pid\u00E9mie en cours (depuis")),
                 qPrintable(Field("edAlertes")));

        list->setCurrentCell(1, 0);
        QTest::mouseClick(alerts->findChild<QPushButton*>(QStringLiteral("btnTerminer")),
                          Qt::LeftButton);
        QVERIFY(messages_.back().text.contains(QStringLiteral("FRANCE")));
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")),
                 kHeaderLine + comment + renewed);
        QCOMPARE(list->rowCount(), 1);
    }

    // What the form refuses leaves the file as it was, and says why.
    void theFormRefusesWhatTheFileCannotHold_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("sourceDay");
        QTest::addColumn<int>("review");
        QTest::addColumn<QString>("disease");
        QTest::addColumn<QString>("said");
        QTest::newRow("a semicolon") << "cas; signal\u00E9s" << 0 << 60 << "Mpox"
                                     << "\u00AB ; \u00BB";
        QTest::newRow("no situation") << "" << 0 << 60 << "Mpox"
                                      << "la situation";
        QTest::newRow("a source of tomorrow") << "cas" << 1 << 60 << "Mpox"
                                              << "apr\u00E8s aujourd'hui";
        QTest::newRow("a review already past") << "cas" << -30 << -1 << "Mpox"
                                               << "plus tard";
        QTest::newRow("over six months") << "cas" << -10 << 200 << "Mpox"
                                         << "six mois";
        QTest::newRow("a second alert of a key") << "cas" << 0 << 60 << "Dengue"
                                                 << "renouvelez";
    }
    void theFormRefusesWhatTheFileCannotHold() {
        QFETCH(QString, situation);
        QFETCH(int, sourceDay);
        QFETCH(int, review);
        QFETCH(QString, disease);
        QFETCH(QString, said);
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        const QByteArray file =
            kHeaderLine + "BRESIL;Dengue;cas;" + Day(-5) + ";" + Day(50) + ";S;\r\n";
        Write(QStringLiteral("Kelmorin-alertes.csv"), file);
        Start();
        TfrmAlerts* alerts = OpenAlerts();
        Fill(alerts, "btnAjouter",
             {QStringLiteral("BRESIL"), disease, situation, QStringLiteral("OMS"), sourceDay,
              review});
        QVERIFY(!messages_.empty());
        QVERIFY2(messages_.back().text.contains(said), qPrintable(messages_.back().text));
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")), file);
        // The mirror: the same alert within the rules is written.
        if (disease == QStringLiteral("Mpox")) {
            Fill(alerts, "btnAjouter",
                 {QStringLiteral("BRESIL"), disease, QStringLiteral("cas"), QStringLiteral("OMS"),
                  0, 60});
            QVERIFY(fixture::Read(QStringLiteral("Kelmorin-alertes.csv"))
                        .endsWith("BRESIL;Mpox;cas;" + Day(0) + ";" + Day(60) + ";OMS (" + Day(0) +
                                  ");\r\n"));
        }
    }

    // A renewed alert is the practitioner's: a release's alert of the same destination and
    // disease does not take its place, and the start says so.
    void aRenewedAlertStaysAcrossARelease() {
        QVERIFY(QDir().mkdir(QStringLiteral("livree")));
        const QByteArray old = "BRESIL;Dengue;ancienne;2026-01-01;2026-04-01;S;\r\n";
        const QByteArray other = "FRANCE;Mpox;cas;2026-01-01;2026-04-01;S;\r\n";
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("livree/Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin-alertes-base.csv"), kHeaderLine + old + other);
        Write(QStringLiteral("Kelmorin-alertes.csv"), kHeaderLine + old + other);
        Start();
        TfrmAlerts* alerts = OpenAlerts();
        alerts->findChild<QTableWidget*>(QStringLiteral("tvAlertes"))->setCurrentCell(0, 0);
        Fill(alerts, "btnRenouveler",
             {{}, {}, QStringLiteral("ancienne"), QStringLiteral("MOI"), 0, 30});
        const QByteArray renewed =
            "BRESIL;Dengue;ancienne;2026-01-01;" + Day(30) + ";MOI (" + Day(0) + "), S;\r\n";
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")),
                 kHeaderLine + renewed + other);
        window_.reset();

        const QByteArray fresh = "BRESIL;Dengue;nouvelle;" + Day(-10) + ";" + Day(80) + ";T;\r\n";
        const QByteArray otherFresh = "FRANCE;Mpox;cas;" + Day(-10) + ";" + Day(80) + ";T;\r\n";
        Write(QStringLiteral("livree/Kelmorin-alertes.csv"), kHeaderLine + fresh + otherFresh);
        qputenv("KELMORIN_SHIPPED_DIR",
                QDir::current().filePath(QStringLiteral("livree")).toLocal8Bit());
        messages_.clear();
        Start();
        qunsetenv("KELMORIN_SHIPPED_DIR");
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")),
                 kHeaderLine + otherFresh + renewed);
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.contains(QStringLiteral("1 nouvelle(s), 1 retir\u00E9e(s)")) &&
                     messages_[0].text.contains(
                         QStringLiteral("1 alerte(s) de cette version ne sont pas reprises")),
                 qPrintable(messages_[0].text));
    }

    // Another program wrote the file while the window was open: its change stays, the
    // window's goes on top and says so; an alert it changed is not ended blindly.
    void anotherProgramsChangeIsKept() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        const QByteArray a = "BRESIL;Dengue;cas;" + Day(-5) + ";" + Day(50) + ";S;\r\n";
        const QByteArray b = "FRANCE;Dengue;cas;" + Day(-5) + ";" + Day(50) + ";S;\r\n";
        Write(QStringLiteral("Kelmorin-alertes.csv"), kHeaderLine + a + b);
        Start();
        TfrmAlerts* alerts = OpenAlerts();
        auto* list = alerts->findChild<QTableWidget*>(QStringLiteral("tvAlertes"));
        auto* end = alerts->findChild<QPushButton*>(QStringLiteral("btnTerminer"));
        const QByteArray theirs = "FRANCE;Mpox;cas;" + Day(-1) + ";" + Day(40) + ";T;\r\n";
        Write(QStringLiteral("Kelmorin-alertes.csv"), kHeaderLine + a + b + theirs);
        list->setCurrentCell(0, 0);
        QTest::mouseClick(end, Qt::LeftButton);
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")), kHeaderLine + b + theirs);
        QVERIFY2(messages_.back().text.contains(QStringLiteral("sans rien perdre")),
                 qPrintable(messages_.back().text));
        QCOMPARE(list->rowCount(), 2);

        // Changed by the other program: not ended.
        const QByteArray changed = "FRANCE;Dengue;cas;" + Day(-5) + ";" + Day(60) + ";S;\r\n";
        Write(QStringLiteral("Kelmorin-alertes.csv"), kHeaderLine + changed + theirs);
        list->setCurrentCell(0, 0);
        QTest::mouseClick(end, Qt::LeftButton);
        QCOMPARE(fixture::Read(QStringLiteral("Kelmorin-alertes.csv")),
                 kHeaderLine + changed + theirs);
        QVERIFY2(messages_.back().text.contains(QStringLiteral("rien n'est \u00E9crit")),
                 qPrintable(messages_.back().text));
    }

    void withoutAFileNothingIsSaid() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        QVERIFY(messages_.empty());
        QCOMPARE(Field("edAlertes"), QStringLiteral("Aucune alerte"));
        window_.reset();

        Write(QStringLiteral("Kelmorin-alertes.csv"), "PAYS;MALADIE\r\n");
        Start();
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY(messages_[0].text.contains(QStringLiteral("n'est pas lu")));
    }

private:
    TfrmAlerts* OpenAlerts() {
        Run("Alertes1");
        auto* alerts = window_->findChild<TfrmAlerts*>(QStringLiteral("frmAlertes"));
        if (alerts == nullptr) qFatal("no alerts window");
        return alerts;
    }

    // Clicks button of the alerts window and fills the form it opens, then saves; a form
    // still open after (refused) is cancelled.
    void Fill(TfrmAlerts* alerts, const char* button, const TForm& form) {
        bool filled = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            filled = true;
            const auto combo = [dialog](const char* name) {
                return dialog->findChild<QComboBox*>(QLatin1String(name));
            };
            if (QComboBox* pays = combo("cbDestination")) pays->setCurrentText(form.pays);
            if (QComboBox* disease = combo("cbMaladie")) disease->setEditText(form.disease);
            combo("cbSituation")->setEditText(form.situation);
            dialog->findChild<QLineEdit*>(QStringLiteral("edSource"))->setText(form.source);
            dialog->findChild<QLineEdit*>(QStringLiteral("edNote"))->setText(form.note);
            dialog->findChild<QDateEdit*>(QStringLiteral("deSource"))
                ->setDate(QDate::currentDate().addDays(form.sourceDay));
            dialog->findChild<QDateEdit*>(QStringLiteral("deRevoir"))
                ->setDate(QDate::currentDate().addDays(form.review));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnEnregistrer")),
                              Qt::LeftButton);
            if (dialog->isVisible()) dialog->reject();
        });
        QTest::mouseClick(alerts->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        QVERIFY2(filled, "no form");
    }
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TAlertsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "alerts_test.moc"
