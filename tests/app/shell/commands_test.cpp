// The window's commands beyond navigation: search, edit state, add, remove, and errors
// raised by a command.
#include <QDate>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <cstring>

#include "app/shell/application.h"
#include "app/shell/wrappedtip.h"
#include "country/sourcelabels.h"
#include "formats/reasons.h"
#include "platform/helpviewer.h"
#include "platform/text.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Read;
using fixture::Type;
using fixture::Write;

const QByteArray kHeader = support::kNineFieldsHeader;
const QByteArray kTable = kHeader +
                          "FRANCE;Non;\xC0 jour;Non;Non;Non;Non;Non;Non\r\n"
                          "PEROU;Recommand\xE9"
                          "e;\xC0 jour;Oui;Oui;Oui;Oui;Non;Non\r\n"
                          "FRANCE;Non;Rappel;Non;Non;Non;Non;Non;Non\r\n"
                          "mali;Obligatoire;\xC0 jour;Oui;Oui;Oui;Oui;Oui;Non\r\n"
                          "PEROU;Non;Non;Non;Non;Non;Non;Non;Non\r\n";

const QString kEndOfTable = QStringLiteral("Pas d'autre nom identique sur la Table ! ");

}  // namespace

class TCommandsTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() { EnterFolder(); }
    void cleanup() { LeaveFolder(); }

    // Each row searches from the first row, as many times as it says, for the typed text.
    // A fresh search shows the first match from the top; the same text again moves to the
    // next match, wrapping; the message only when no other row matches.
    void search_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("messages");
        QTest::newRow("the first row itself") << "FRANCE" << 1 << "Enr : 1/5" << 0;
        QTest::newRow("a later row of the same name") << "FRANCE" << 2 << "Enr : 3/5" << 0;
        QTest::newRow("wraps to the first match") << "FRANCE" << 3 << "Enr : 1/5" << 0;
        QTest::newRow("the last row") << "PEROU" << 2 << "Enr : 5/5" << 0;
        QTest::newRow("from the last row, wraps") << "PEROU" << 3 << "Enr : 2/5" << 0;
        QTest::newRow("one row only, again: the message") << "MALI" << 2 << "Enr : 4/5" << 1;
        QTest::newRow("one row only, twice more") << "MALI" << 3 << "Enr : 4/5" << 2;
        QTest::newRow("leading blanks") << "  FRANCE" << 1 << "Enr : 1/5" << 0;
        QTest::newRow("a trailing blank") << "PEROU " << 1 << "Enr : 2/5" << 0;
        QTest::newRow("typed in lower case") << "mali" << 1 << "Enr : 4/5" << 0;
        QTest::newRow("with an accent") << QStringLiteral("p\u00E9rou") << 1 << "Enr : 2/5" << 0;
        QTest::newRow("nothing typed") << "" << 1 << "Enr : 1/5" << 0;
    }
    void search() {
        QFETCH(QString, typed);
        QFETCH(int, times);
        QFETCH(QString, counter);
        QFETCH(int, messages);
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        auto* field = Find<QLineEdit>("edRechercher");
        Type(field, typed);
        for (int i = 0; i < times; ++i)
            Run(i % 2 == 0 ? "tlbtnRechercher" : "Rechercherenregistrement1");
        QCOMPARE(Counter(), counter);
        QCOMPARE(static_cast<int>(messages_.size()), messages);
        for (const TMessageBox::TRequest& message : messages_) {
            QCOMPARE(message.text, kEndOfTable);
            QCOMPARE(message.title, QStringLiteral("Fin de recherche... "));
            QVERIFY(message.kind == TMessageBox::TKind::Stop);
        }
        QVERIFY(choices_.empty());
        QCOMPARE(window_->focusWidget(), field);
    }

    // A name above the shown row is found; one found nowhere moves nothing, says so and
    // offers the nearest names, one of which can be shown.
    void searchAboveAndNotFound() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin-noms.csv"),
              "NOM;PAYS\r\nMalien;mali\r\nMarseille;FRANCE\r\n");
        Start();
        auto* field = Find<QLineEdit>("edRechercher");
        Run("tlbtnLast");
        Type(field, QStringLiteral("france"));
        Run("tlbtnRechercher");
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/5"));

        Run("tlbtnNew");
        Run("tlbtnNext");
        Type(field, QStringLiteral("xyzzy"));
        Run("tlbtnRechercher");
        QCOMPARE(Counter(), QStringLiteral("Enr : 2/5"));
        QVERIFY(messages_.empty());
        QCOMPARE(choices_.size(), std::size_t{1});
        QCOMPARE(choices_[0].title, QStringLiteral("Destination introuvable"));
        QVERIFY2(choices_[0].text.startsWith(QStringLiteral(
                     "Aucune destination ne correspond \u00E0 \u00AB\u00A0XYZZY\u00A0\u00BB.")),
                 qPrintable(choices_[0].text));
        QCOMPARE(choices_[0].choices.size(), 3);  // three destinations in all

        // A beginning that two destinations share offers them first.
        Run("tlbtnNew");
        Type(field, QStringLiteral("ma"));
        Run("tlbtnRechercher");
        QCOMPARE(choices_.size(), std::size_t{2});
        QCOMPARE(choices_[1].choices.mid(0, 2),
                 (QStringList{QStringLiteral("mali"), QStringLiteral("FRANCE (Marseille)")}));
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/5"));

        Run("tlbtnNew");
        Type(field, QStringLiteral("malienn"));
        choiceAnswers_ = {0};
        Run("tlbtnRechercher");
        QCOMPARE(choices_.size(), std::size_t{3});
        QCOMPARE(choices_[2].choices.front(), QStringLiteral("mali (Malien)"));
        QCOMPARE(Counter(), QStringLiteral("Enr : 4/5"));
        QCOMPARE(field->text(), QStringLiteral("mali"));
    }

    // Names a traveller would type, found in the shipped table with its other names, each
    // right after a new search.
    void searchFindsCountriesOfTheShippedTable() {
        for (const char* file : {"Kelmorin.csv", "Kelmorin-noms.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/") + QLatin1String(file),
                                QLatin1String(file)));
        }
        Start();
        auto* field = Find<QLineEdit>("edRechercher");
        const std::pair<QString, QString> cases[] = {
            {QStringLiteral("cote d'ivoire"), QStringLiteral("COTE D'IVOIRE")},
            {QStringLiteral("guyane francaise"), QStringLiteral("GUYANE FRANCAISE")},
            {QStringLiteral("  perou"), QStringLiteral("PEROU")},
            {QStringLiteral("france"), QStringLiteral("FRANCE")},
            {QStringLiteral("P\u00E9rou"), QStringLiteral("PEROU")},
            {QStringLiteral("C\u00F4te d'Ivoire"), QStringLiteral("COTE D'IVOIRE")},
            {QStringLiteral("cote d ivoire"), QStringLiteral("COTE D'IVOIRE")},
            {QStringLiteral("usa"), QStringLiteral("ETATS-UNIS")},
            {QStringLiteral("Birmanie"), QStringLiteral("BIRMANIE")},
            {QStringLiteral("Myanmar"), QStringLiteral("BIRMANIE")},
            {QStringLiteral("Tch\u00E9quie"), QStringLiteral("REPUBLIQUE TCHEQUE")},
            {QStringLiteral("cap vert"), QStringLiteral("CAP-VERT")},
            {QStringLiteral("Afghanistan"), QStringLiteral("AFGHANISTAN")},
            {QStringLiteral("guyane"), QStringLiteral("GUYANE FRANCAISE")},
            {QStringLiteral("r\u00E9union"), QStringLiteral("LA REUNION")},
            {QStringLiteral("thai"), QStringLiteral("THAILANDE")},
        };
        for (const auto& [typed, pays] : cases) {
            Run("tlbtnLast");
            Run("tlbtnNew");
            Type(field, typed);
            Run("tlbtnRechercher");
            QCOMPARE(Field("edPays"), pays);
            QVERIFY(!Field("edJaune").isEmpty());
        }
        QVERIFY(messages_.empty());
        QVERIFY(choices_.empty());
    }

    void searchAnEmptyTableShowsTheMessage() {
        Start();
        Type(Find<QLineEdit>("edRechercher"), QStringLiteral("FRANCE"));
        Run("tlbtnRechercher");
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(Counter(), QStringLiteral("Enr : 0/0"));
    }

    void noToAddOrRemoveChangesNothing() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        Run("tlbtnEditer");
        Type(Find<QLineEdit>("edPays"), QStringLiteral("X"));
        answers_ = {TMessageBox::TAnswer::No, TMessageBox::TAnswer::No};
        Run("tlbtnAjouter");
        Run("Retirerenregistrement1");
        QCOMPARE(messages_.size(), std::size_t{2});
        QCOMPARE(messages_[0].text,
                 QStringLiteral("Voulez-vous ajoutter l'enregistrement en cours ? "));
        QCOMPARE(messages_[1].text,
                 QStringLiteral("Voulez-vous supprimer l'enregistrement en cours ? "));
        for (const auto& message : messages_) {
            QCOMPARE(message.title, QStringLiteral(" Attention... "));
            QVERIFY(message.kind == TMessageBox::TKind::Question);
        }
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable);
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/5"));
        QVERIFY(Find<QAction>("Ajouterenregistrement1")->isEnabled());
        QVERIFY(!Find<QLineEdit>("edPays")->isReadOnly());
    }

    void confirmedAddAppendsTheFieldsAndReturnsToBrowsing() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        Run("Ecriresurlatable1");
        const QString values[] = {
            QStringLiteral("BR\u00C9SIL"), QStringLiteral("Obligatoire"), QStringLiteral("dtp"),
            QStringLiteral("hva"),         QStringLiteral("hvb"),         QStringLiteral("typh"),
            QStringLiteral("rage "),       QStringLiteral(" men"),        QStringLiteral("enc"),
        };
        for (std::size_t i = 0; i < std::size(kResultEdits); ++i) {
            Find<QLineEdit>(kResultEdits[i])->setText(values[i]);
        }
        Run("tlbtnAjouter");
        QCOMPARE(Counter(), QStringLiteral("Enr : 6/6"));
        for (std::size_t i = 0; i < std::size(kResultEdits); ++i) {
            QCOMPARE(Field(kResultEdits[i]), values[i]);
            QVERIFY(Find<QLineEdit>(kResultEdits[i])->isReadOnly());
        }
        for (const char* name : {"tlbtnAjouter", "tlbtnRetirer"}) {
            QVERIFY(!Find<QToolButton>(name)->isEnabled());
        }
        for (const char* name : {"Ajouterenregistrement1", "Retirerenregistrement1"}) {
            QVERIFY(!Find<QAction>(name)->isEnabled());
        }
        QVERIFY(Find<QToolButton>("tlbtnEditer")->isEnabled());
        QCOMPARE(window_->focusWidget(), Find<QLineEdit>("edPays"));
        // The table gains the later advice fields the window shows, empty where nothing
        // was typed.
        const QByteArray later = QByteArray(support::kLaterEmpty) + "\r\n";
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")),
                 QByteArray(support::kNineFields) + ";" + support::kLaterFields + "\r\n" +
                     "FRANCE;Non;\xC0 jour;Non;Non;Non;Non;Non;Non" + later +
                     "PEROU;Recommand\xE9"
                     "e;\xC0 jour;Oui;Oui;Oui;Oui;Non;Non" +
                     later + "FRANCE;Non;Rappel;Non;Non;Non;Non;Non;Non" + later +
                     "mali;Obligatoire;\xC0 jour;Oui;Oui;Oui;Oui;Oui;Non" + later +
                     "PEROU;Non;Non;Non;Non;Non;Non;Non;Non" + later +
                     "BR\xC9SIL;Obligatoire;dtp;hva;hvb;typh;rage ; men;enc" + later);
    }

    void confirmedRemoveOfTheOnlyRowLeavesTheHeader() {
        Write(QStringLiteral("Kelmorin.csv"), kHeader + "FRANCE;a;b;c;d;e;f;g;h\r\n");
        Start();
        Run("tlbtnEditer");
        Run("tlbtnRetirer");
        QCOMPARE(Counter(), QStringLiteral("Enr : 0/0"));
        QCOMPARE(Field("edPays"), QString());
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kHeader);
        QVERIFY(!Find<QToolButton>("tlbtnRetirer")->isEnabled());
    }

    void confirmedRemoveShowsTheFirstRow() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        Run("tlbtnLast");
        Run("tlbtnEditer");
        Run("tlbtnRetirer");
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/4"));
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable.left(kTable.lastIndexOf("PEROU")));
    }

    // Opening the menu itself opens the help, beside the window and not owned by it; the
    // window's end closes it.
    void helpMenuOpensTheViewerOnTheDefaultTopic() {
        QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/Kelmorin.chm"),
                            QStringLiteral("Kelmorin.chm")));
        Start();
        auto* menu = Find<QMenu>("Aide1");
        menu->popup(window_->mapToGlobal(QPoint(0, 0)));
        menu->close();
        QWidget* viewer = HelpViewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(viewer->parentWidget() == nullptr);
        const auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
        QVERIFY(browser->source().toString().endsWith(QStringLiteral("index.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Kelmorin")));
        window_.reset();
        QTRY_VERIFY(HelpViewer() == nullptr);
    }

    // Closing the window with the help open ends the event loop, and the help with it.
    void closingTheWindowEndsTheApplication() {
        QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/Kelmorin.chm"),
                            QStringLiteral("Kelmorin.chm")));
        Start();
        Run("tlbtnHelp");
        QVERIFY(HelpViewer() != nullptr);
        bool stuck = false;
        QTimer::singleShot(0, window_.get(), [this] { window_->close(); });
        QTimer::singleShot(5000, qApp, [&stuck] {
            stuck = true;
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
        QVERIFY(!stuck);
        window_.reset();
        QTRY_VERIFY(HelpViewer() == nullptr);
    }

    // On a first start there is no table, hence no field: the add creates the nine and the
    // later advice fields the window shows, so that the typed row is kept.
    void addOnAFirstStartKeepsTheTypedRow() {
        Start();
        Run("tlbtnEditer");
        Type(Find<QLineEdit>("edPays"), QStringLiteral("PEROU"));
        Type(Find<QLineEdit>("edJaune"), QStringLiteral("Recommand\u00E9e"));
        Type(Find<QLineEdit>("edEncJaponaise"), QStringLiteral("Non"));
        Run("tlbtnAjouter");
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), QByteArray(support::kNineFields) + ";" +
                                                           support::kLaterFields +
                                                           "\r\n"
                                                           "PEROU;Recommand\xE9"
                                                           "e;;;;;;;Non" +
                                                           support::kLaterEmpty + "\r\n");
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/1"));
        QCOMPARE(Field("edPays"), QStringLiteral("PEROU"));
    }

    // The suggestions follow the typing, are walked with the arrows and taken with Enter
    // or a click, while the keyboard stays in the search field.
    void suggestionsWhileTyping() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin-noms.csv"),
              "NOM;PAYS\r\nMalien;mali\r\nPer\xFA;PEROU\r\nFrankreich;FRANCE\r\n");
        Start();
        auto* field = Find<QLineEdit>("edRechercher");
        auto* list = Find<QListWidget>("lstSuggestions");
        field->setFocus();
        QVERIFY(list->isHidden());
        QTest::keyClicks(field, QStringLiteral("fr"));
        QCOMPARE(field->text(), QStringLiteral("FR"));  // still capitals as typed
        QVERIFY(list->isVisible());
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        // One line per row: the two FRANCE rows, then the other name.
        QCOMPARE(shown, (QStringList{QStringLiteral("FRANCE"), QStringLiteral("FRANCE")}));
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(list->isHidden());
        QCOMPARE(Counter(), QStringLiteral("Enr : 3/5"));
        QCOMPARE(field->text(), QStringLiteral("FRANCE"));
        QCOMPARE(QApplication::focusWidget(), field);

        field->clear();
        QTest::keyClicks(field, QStringLiteral("malie"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("mali (Malien)"));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(list->isHidden());
        QCOMPARE(Counter(), QStringLiteral("Enr : 3/5"));

        field->clear();
        QTest::keyClicks(field, QStringLiteral("pe"));
        QCOMPARE(list->count(), 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(Counter(), QStringLiteral("Enr : 5/5"));
        // Enter without a chosen line is the search: PEROU again moves to the next one.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(Counter(), QStringLiteral("Enr : 2/5"));
        QVERIFY(messages_.empty());
    }

    // Every destination in the list window, filtered by folded and other names, sorted by
    // a column; Enter shows the line's destination in the main window.
    void listOfDestinations() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin-noms.csv"), "NOM;PAYS\r\nMalien;mali\r\n");
        Start();
        Run("Listedesdestinations1");
        auto* list = window_->findChild<QWidget*>(QStringLiteral("frmDestinations"));
        QVERIFY(list != nullptr && list->isVisible());
        auto* filter = list->findChild<QLineEdit*>(QStringLiteral("edFiltre"));
        auto* view = list->findChild<QTableView*>(QStringLiteral("tvDestinations"));
        QCOMPARE(view->model()->rowCount(), 5);
        // The table's fields and the later advice.
        QCOMPARE(view->model()->columnCount(),
                 9 + static_cast<int>(std::strlen(support::kLaterEmpty)));
        QTest::keyClicks(filter, QStringLiteral("malie"));
        QCOMPARE(view->model()->rowCount(), 1);
        QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("Obligatoire"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(Counter(), QStringLiteral("Enr : 4/5"));

        // Sorted on folded values: "\u00C0 jour" among the A.
        filter->clear();
        view->sortByColumn(2, Qt::DescendingOrder);
        QStringList column;
        for (int line = 0; line < 5; ++line)
            column << view->model()->index(line, 2).data().toString();
        QCOMPARE(column, (QStringList{QStringLiteral("Rappel"), QStringLiteral("Non"),
                                      QStringLiteral("\u00C0 jour"), QStringLiteral("\u00C0 jour"),
                                      QStringLiteral("\u00C0 jour")}));
        // The line the user was on is still theirs after the sort.
        QCOMPARE(view->model()->index(view->currentIndex().row(), 0).data().toString(),
                 QStringLiteral("FRANCE"));
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(Counter(), QStringLiteral("Enr : 3/5"));

        // A change of the table reaches the open list.
        Run("tlbtnEditer");
        Run("tlbtnRetirer");
        QCOMPARE(view->model()->rowCount(), 4);
    }

    // Under the results: when and from what the row was checked; marked when a value is
    // to be confirmed, the check is over a year old, or nothing says where it comes from.
    void provenanceOfTheShownRow() {
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        Write(QStringLiteral("Kelmorin.csv"),
              QByteArray(support::kHeader) + "A;a;b;c;d;e;f;g;h;" + today.toLatin1() +
                  ";OMS-FJ, CDC;\r\n"
                  "B;a;b;c;d;e;f;g;h;" +
                  today.toLatin1() +
                  ";OMS-FJ;\xC0 confirmer : RAGE.\r\n"
                  "C;a;b;c;d;e;f;g;h;2020-01-01;OMS-FJ;Parcs nationaux.\r\n"
                  "D;a;b;c;d;e;f;g;h;;;\r\n");
        Start();
        auto* line = Find<QLabel>("lblProvenance");
        const auto shows = [&](const QString& start, bool marked) {
            QVERIFY2(line->accessibleDescription().startsWith(start),
                     qPrintable(line->accessibleDescription()));
            QCOMPARE(line->font().bold(), marked);
        };
        shows(QStringLiteral("V\u00E9rifi\u00E9e le ") + today +
                  QStringLiteral(" \u2013 Sources : OMS-FJ, CDC"),
              false);
        Run("tlbtnNext");
        shows(QStringLiteral("\u00C0 CONFIRMER \u2013 V\u00E9rifi\u00E9e le ") + today +
                  QStringLiteral(" \u2013 Note : \u00C0 confirmer : Rage."),
              true);
        Run("tlbtnNext");
        shows(QStringLiteral(
                  "V\u00C9RIFICATION DE PLUS D'UN AN \u2013 V\u00E9rifi\u00E9e le 2020-01-01"),
              true);
        Run("tlbtnNext");
        shows(QStringLiteral("Provenance non indiqu\u00E9e"), true);

        // A row of one's own is dated today and said to be a local entry.
        Run("tlbtnEditer");
        Run("tlbtnAjouter");
        QVERIFY(Read(QStringLiteral("Kelmorin.csv"))
                    .endsWith(";" + today.toLatin1() + ";Saisie locale;" + support::kLaterEmpty +
                              "\r\n"));
        shows(QStringLiteral("V\u00E9rifi\u00E9e le ") + today +
                  QStringLiteral(" \u2013 Sources : Saisie locale"),
              false);
    }

    // Each vaccination's sources and their dates, in the model's order, a value whose newest
    // source is over three years old or undated marked in its own part; the line itself is
    // marked only for the row's doubts. The tooltip has one part a line.
    void provenanceSaysEachValuesSource() {
        const QDate today = QDate::currentDate();
        const QByteArray shipped = sourcelabels::kSources[0].ref;
        const QString label = Text(sourcelabels::kSources[0].label);
        const QByteArray lastYear = QByteArray::number(today.year() - 1);
        Write(QStringLiteral("Kelmorin.csv"), QByteArray(support::kHeader) + "A;a;b;c;d;e;f;g;h;" +
                                                  today.toString(Qt::ISODate).toLatin1() +
                                                  ";FIEVREJ=" + shipped + " (" + lastYear +
                                                  "), DTPOLIO=" + shipped +
                                                  " (2020-02-01), HVA=GUIDE-X (non dat\xE9"
                                                  "e), HVB=NOBODY-KNOWS (" +
                                                  lastYear + "-05), OMS-FJ;\r\n");
        Start();
        const QString year = QString::fromLatin1(lastYear);
        const QString parts[] = {
            QStringLiteral("V\u00E9rifi\u00E9e le ") + today.toString(Qt::ISODate),
            QStringLiteral("Fi\u00E8vre jaune : ") + label + QStringLiteral(", ") + year,
            QStringLiteral("D.T.Polio : ") + label +
                QStringLiteral(", 2020-02-01 (source de plus de 3 ans)"),
            QStringLiteral("H\u00E9patite A : GUIDE-X (source non dat\u00E9e)"),
            QStringLiteral("H\u00E9patite B : NOBODY-KNOWS, ") + year + QStringLiteral("-05"),
            QStringLiteral("Sources : OMS-FJ (source non dat\u00E9e)"),
        };
        auto* line = Find<QLabel>("lblProvenance");
        QCOMPARE(line->accessibleDescription(),
                 QStringList(std::begin(parts), std::end(parts)).join(QStringLiteral(" \u2013 ")));
        QVERIFY(!line->font().bold());
        // One part a line, wrapped to stay on the screen.
        QCOMPARE(line->toolTip(),
                 WrappedToolTip(QStringList(std::begin(parts), std::end(parts)).join(u'\n')));
        // The window keeps its size: the line is cut where it ends.
        QVERIFY(line->text().endsWith(QChar(0x2026)));
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    }

    // A screen reader names each field after its label.
    void fieldsCarryAccessibleNames() {
        Start();
        QCOMPARE(Find<QLineEdit>("edPays")->accessibleName(), QStringLiteral("Destination"));
        QCOMPARE(Find<QLineEdit>("edJaune")->accessibleName(), QStringLiteral("Fi\u00E8vre jaune"));
        QCOMPARE(Find<QLineEdit>("edRechercher")->accessibleName(), QStringLiteral("Rechercher"));
        for (const char* name : kResultEdits) {
            QVERIFY(!Find<QLineEdit>(name)->accessibleDescription().isEmpty());
        }
    }

    void noHelpCallWithoutAViewer() {
        THtmlHelp::SetInstalled(false);
        Start();
        Run("tlbtnHelp");
        window_.reset();
        THtmlHelp::SetInstalled(true);
        QVERIFY(HelpViewer() == nullptr);
        QVERIFY(messages_.empty());
    }

    // A file that cannot be made is said, and the table keeps the change.
    void unwritableFileIsReported() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        QVERIFY(QDir().mkdir(QStringLiteral("Kelmorin.csv.d")));
        QVERIFY(QFile::remove(QStringLiteral("Kelmorin.csv")));
        // A folder where the file was: it cannot be replaced.
        QVERIFY(QDir().rename(QStringLiteral("Kelmorin.csv.d"), QStringLiteral("Kelmorin.csv")));
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("INDE"));
        Run("tlbtnAjouter");
        QCOMPARE(messages_.size(), std::size_t{2});
        QCOMPARE(messages_[1].title, QStringLiteral("Erreur de fichier"));
        QVERIFY(messages_[1].kind == TMessageBox::TKind::Stop);
        QVERIFY2(messages_[1].text.startsWith(
                     QStringLiteral("Impossible d'\u00E9crire le fichier Kelmorin.csv : ")),
                 qPrintable(messages_[1].text));
        // The reason in French.
        QVERIFY2(messages_[1].text.contains(QStringLiteral("c'est un dossier")),
                 qPrintable(messages_[1].text));
        QCOMPARE(Counter(), QStringLiteral("Enr : 6/6"));
        QCOMPARE(Field("edPays"), QStringLiteral("INDE"));
    }

    // A disk that fills while the file is written is said as a file that cannot be made:
    // the same message, naming Kelmorin.csv and the reason, and the command ends as after
    // any save, the new row kept in the table.
    void writeErrorIsAFileError() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        QVERIFY(QFile::remove(QStringLiteral("Kelmorin.csv")));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("Kelmorin.csv")));
        Run("tlbtnEditer");
        Find<QLineEdit>("edPays")->setText(QStringLiteral("INDE"));
        Run("tlbtnAjouter");
        QCOMPARE(messages_.size(), std::size_t{2});
        QCOMPARE(messages_[1].title, QStringLiteral("Erreur de fichier"));
        QVERIFY(messages_[1].kind == TMessageBox::TKind::Stop);
        QCOMPARE(messages_[1].text,
                 QStringLiteral("Impossible d'\u00E9crire le fichier Kelmorin.csv : ") +
                     QString::fromUtf8(
                         FrenchReason(std::make_error_code(std::errc::no_space_on_device))) +
                     QStringLiteral(".\nLa modification est gard\u00E9e en m\u00E9moire mais "
                                    "n'est pas enregistr\u00E9e."));
        QVERIFY(!messages_[1].text.contains(QStringLiteral("write")));
        // Back to browsing, on the new row, as after a save that worked.
        QVERIFY(!Find<QToolButton>("tlbtnAjouter")->isEnabled());
        QCOMPARE(Counter(), QStringLiteral("Enr : 6/6"));
        QCOMPARE(Field("edPays"), QStringLiteral("INDE"));
    }

    // An error that escapes the handling of an event ends that event only: it is shown
    // with the system's reason in French, without the internal words, and the application
    // goes on.
    void errorInAnEventIsShownAndTheApplicationGoesOn() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        class TThrowing final : public QObject {
        protected:
            bool event(QEvent* event) override {
                if (event->type() != QEvent::User) return QObject::event(event);
                throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                        "write Kelmorin.csv");
            }
        } throwing;
        QEvent event(QEvent::User);
        QVERIFY(QCoreApplication::sendEvent(&throwing, &event));
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].title, QStringLiteral("Erreur"));
        QCOMPARE(messages_[0].text, QStringLiteral("La commande n'a pas pu aboutir : ") +
                                        QString::fromUtf8(FrenchReason(
                                            std::make_error_code(std::errc::no_space_on_device))));
        QVERIFY(!messages_[0].text.contains(QStringLiteral("write")));
        Run("tlbtnNext");
        QCOMPARE(Counter(), QStringLiteral("Enr : 2/5"));
    }

private:
    static QWidget* HelpViewer() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("helpViewer") && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "commands_test.moc"
