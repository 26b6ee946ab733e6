// Every field readable whole: a long value's tooltip wraps within the smallest screen the
// program is used on, the provenance view shows each field of the row whole in French and
// English, and the record counter fits in either language while the French keeps its width.
#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolTip>

#include "app/shell/application.h"
#include "app/shell/rowview.h"
#include "platform/language.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Write;

constexpr int kScreenWidth = 1024;

QByteArray Words(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += "zone" + QByteArray::number(i) + " ";
    return text.trimmed();
}

// A note and areas far longer than a line, a run without blanks, markup in a column the
// model does not know.
const QByteArray kNote = "Note " + Words(300);
const QByteArray kAreas = "Zones " + Words(150);
const QByteArray kRun = QByteArray(300, 'X');
const QByteArray kTable = QByteArray(support::kHeader).replace("\r\n", ";EXTRA\r\n") +
                          "ZAMBIE;Obligatoire;A jour;Recommand\xE9"
                          "e;b;c;d;e;f;2026-12-01;S;" +
                          kNote +
                          ";Non;Non;Chimioprophylaxie recommand\xE9"
                          "e;" +
                          kAreas + ";" + kRun + ";<b>gras</b>\r\n" +
                          "MALI;a;b;c;d;e;f;g;h;2026-12-01;S;;;;;;;\r\n";

// The tooltip on screen, once shown.
QWidget* ShownTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
    }
    return nullptr;
}

QString PlainOf(const QString& richText) {
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().remove(QChar(0x200B));
}

}  // namespace

class TWholeFieldsTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() { EnterFolder(); }
    void cleanup() {
        LeaveFolder();
        InstallOwnTranslation(QLocale(QLocale::French));
    }

    void tooltipsStayOnTheScreen() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        // The fixture's note in a tooltip that does not wrap would run off the screen.
        QToolTip::showText(window_->pos(), Qt::convertFromPlainText(QString::fromLatin1(kNote)),
                           window_.get());
        QVERIFY(ShownTip() != nullptr);
        QVERIFY(ShownTip()->width() > kScreenWidth);

        QStringList shown;
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if (widget->toolTip().isEmpty() || !widget->isVisible()) continue;
            QToolTip::showText(widget->mapToGlobal(QPoint(2, 2)), widget->toolTip(), widget);
            QWidget* tip = ShownTip();
            QVERIFY2(tip != nullptr, qPrintable(widget->objectName()));
            QVERIFY2(tip->width() <= kScreenWidth,
                     qPrintable(widget->objectName() + QStringLiteral(" %1").arg(tip->width())));
            shown << widget->objectName();
        }
        for (const char* cut : {"edPALU_ZONES", "edPALU_MEDIC", "lblProvenance"})
            QVERIFY2(shown.contains(QLatin1String(cut)), qPrintable(shown.join(u',')));
        // Whole, and never taken for markup.
        QCOMPARE(PlainOf(Find<QLineEdit>("edPALU_ZONES")->toolTip()), QString::fromLatin1(kAreas));
        QCOMPARE(PlainOf(Find<QLineEdit>("edPALU_MEDIC")->toolTip()), QString::fromLatin1(kRun));
        QToolTip::hideText();
    }

    void everyFieldWhole() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        Run("Provenancedeladestination1");
        auto* view = window_->findChild<TfrmProvenance*>(QStringLiteral("frmProvenance"));
        QVERIFY(view != nullptr);
        QCOMPARE(view->windowTitle(), QStringLiteral("Provenance de ZAMBIE"));
        auto* text = view->findChild<QTextBrowser*>(QStringLiteral("edChamps"));
        const QString shown = text->toPlainText();
        for (const QByteArray& value : {kNote, kAreas, kRun, QByteArray("<b>gras</b>")})
            QVERIFY2(shown.contains(QString::fromLatin1(value)), value.left(40).constData());
        // French and English where both exist; the column the model does not know by name.
        for (const char* words : {"Obligatoire\nRequired", "Chimioprophylaxie recommand\u00E9e\n",
                                  "Note\n", "EXTRA\n<b>gras</b>"})
            QVERIFY2(shown.contains(QString::fromUtf8(words)), words);
        QVERIFY(shown.contains(QStringLiteral("Aucune alerte")));
        // An open view follows the shown row.
        Run("tlbtnNext");
        QCOMPARE(view->windowTitle(), QStringLiteral("Provenance de MALI"));
        QVERIFY(!text->toPlainText().contains(QString::fromLatin1(kNote)));
    }

    void theCounterFitsInEitherLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("French") << false;
        QTest::newRow("English") << true;
    }
    void theCounterFitsInEitherLanguage() {
        QFETCH(bool, english);
        QVERIFY(InstallOwnTranslation(QLocale(english ? QLocale::English : QLocale::French)));
        QByteArray table = support::kNineFieldsHeader;
        for (int row = 1; row <= 250; ++row)
            table += "P" + QByteArray::number(row) + ";;;;;;;;\r\n";
        Write(QStringLiteral("Kelmorin.csv"), table);
        Start();
        Run("tlbtnLast");
        auto* counter = Find<QLabel>("StatusPanel0");
        QCOMPARE(counter->text(),
                 english ? QStringLiteral("Record: 250/250") : QStringLiteral("Enr : 250/250"));
        const int needed = counter->fontMetrics().horizontalAdvance(counter->text()) +
                           counter->indent() + 2 * counter->frameWidth();
        QVERIFY2(needed <= counter->width(), qPrintable(QString::number(counter->width())));
        // The French window keeps its panel's width; the English one needs more.
        if (english) {
            QVERIFY(counter->width() > 75);
        } else {
            QCOMPARE(counter->width(), 75);
        }
    }
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TWholeFieldsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wholefields_test.moc"
