// Outbreak alerts in the window: a destination's current alerts are shown with their date,
// an alert past its review day is shown as to re-check, never as current; damaged lines
// and alerts for a destination the table lacks are said once at start.
#include <QDate>
#include <QDir>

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
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TAlertsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "alerts_test.moc"
