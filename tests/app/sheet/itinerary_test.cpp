// The itinerary window: opened from the tools menu, destinations added by the search and
// its suggestions or from the main window, reordered and removed by keyboard and mouse,
// a destination removed from the table kept as missing, the sheet saved as PDF, and a
// window that the keyboard alone can use.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "app/sheet/itinerary.h"
#include "platform/accessibility.h"
#include "app/sheet/sheet.h"
#include "app/sheet/sheetcommand.h"
#include "app/shell/application.h"
#include "country/merge.h"
#include "engine/mlb2.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Read;
using fixture::Write;

const QByteArray kTable =
    QByteArray(support::kTwelveFieldsHeader) +
    "BRESIL;Recommand\xE9"
    "e;\xC0 jour;Recommand\xE9"
    "e;Recommand\xE9"
    "e;Recommand\xE9"
    "e;"
    "S\xE9jour \xE0 risque;Non;Non;2026-12-16;OMS-FJ-RISQUE;\r\n"
    "EGYPTE;Si provenance;Rappel polio;Recommand\xE9"
    "e;Recommand\xE9"
    "e;Recommand\xE9"
    "e;"
    "S\xE9jour \xE0 risque;Non;Non;2026-12-16;SPF-ANNEXE1;\r\n"
    "FRANCE;Non;\xC0 jour;Non;Selon risque;Non;Non;Non;Non;2026-12-16;OMS-FJ-RISQUE;\r\n"
    "mali;Obligatoire;Rappel polio;Recommand\xE9"
    "e;Recommand\xE9"
    "e;Recommand\xE9"
    "e;"
    "S\xE9jour \xE0 risque;Saison s\xE8"
    "che;Non;2026-12-16;OMS-FJ-2017;\r\n"
    "PEROU;Zones \xE0 risque;\xC0 jour;Recommand\xE9"
    "e;Recommand\xE9"
    "e;Recommand\xE9"
    "e;"
    "S\xE9jour \xE0 risque;Non;Non;2026-12-16;CDC-YB-2018;\r\n";

}  // namespace

class TItineraryTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() {
        EnterFolder();
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Write(QStringLiteral("Kelmorin-noms.csv"), "NOM;PAYS\r\nMalien;mali\r\nEgypt;EGYPTE\r\n");
        Start();
    }
    void cleanup() { LeaveFolder(); }

    // The item follows the list of destinations in the tools menu, with an access key and
    // a hint; the window opens empty, its print buttons disabled and saying why.
    void menuOpensAnEmptyItinerary() {
        const QList<QAction*> tools = Find<QMenu>("Outils1")->actions();
        QCOMPARE(tools.size(), 7);
        QCOMPARE(tools[0]->objectName(), QStringLiteral("Listedesdestinations1"));
        QCOMPARE(tools[1]->objectName(), QStringLiteral("Ficheduvoyageur1"));
        QCOMPARE(tools[1]->text(), QStringLiteral("&Fiche du voyageur..."));
        QVERIFY(!tools[1]->statusTip().isEmpty());
        QCOMPARE(tools[1]->toolTip(), tools[1]->statusTip());

        TfrmItinerary* itinerary = Open();
        QVERIFY(itinerary->isVisible());
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>("edEtape"));
        for (const char* button : {"btnApercu", "btnImprimer", "btnPdf", "btnMonter",
                                   "btnDescendre", "btnRetirer", "btnVider", "btnAjouter"}) {
            QVERIFY2(!Child<QPushButton>(button)->isEnabled(), button);
        }
        QVERIFY(Child<QLabel>("lblEtat")->isVisible());
        QVERIFY(Child<QPushButton>("btnAjouterAffichee")->isEnabled());
    }

    // Enter adds what the field names, as the search finds it; a chosen suggestion is
    // added instead; a name found nowhere offers the nearest ones; the main window's
    // destination is one button away.
    void addsAsTheSearchFindsAndFromTheMainWindow() {
        TfrmItinerary* itinerary = Open();
        auto* field = Child<QLineEdit>("edEtape");
        auto* suggestions = Child<QListWidget>("lstSuggestionsEtape");

        fixture::Type(field, QStringLiteral("p\u00E9rou"));
        QVERIFY(suggestions->isVisible());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(suggestions->isHidden());
        QVERIFY(field->text().isEmpty());

        QTest::keyClicks(field, QStringLiteral("e"));
        QCOMPARE(suggestions->item(0)->text(), QStringLiteral("EGYPTE"));
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Return);

        QTest::keyClicks(field, QStringLiteral("malienne"));
        choiceAnswers_ = {0};
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(choices_.size(), std::size_t{1});
        QVERIFY2(choices_[0].text.startsWith(QStringLiteral(
                     "Aucune destination ne correspond \u00E0 \u00AB\u00A0malienne\u00A0\u00BB.")),
                 qPrintable(choices_[0].text));
        QCOMPARE(choices_[0].choices.front(), QStringLiteral("mali (Malien)"));

        QTest::keyClicks(field, QStringLiteral("zzz"));
        QTest::keyClick(field, Qt::Key_Return);  // cancelled: nothing added
        QCOMPARE(field->text(), QStringLiteral("zzz"));

        Run("tlbtnFirst");
        QTest::mouseClick(Child<QPushButton>("btnAjouterAffichee"), Qt::LeftButton);

        QCOMPARE(itinerary->Stops(),
                 (std::vector<std::string>{"PEROU", "EGYPTE", "mali", "BRESIL"}));
        QCOMPARE(Lines(), (QStringList{QStringLiteral("1. PEROU"), QStringLiteral("2. EGYPTE"),
                                       QStringLiteral("3. mali"), QStringLiteral("4. BRESIL")}));
        for (const char* button : {"btnApercu", "btnImprimer", "btnPdf", "btnVider"}) {
            QVERIFY2(Child<QPushButton>(button)->isEnabled(), button);
        }
        QVERIFY(Child<QLabel>("lblEtat")->isHidden());
        QVERIFY2(messages_.empty(), messages_.empty() ? "" : qPrintable(messages_[0].text));
    }

    // Ctrl+Up and Ctrl+Down move the chosen step, Delete removes it, the buttons do the
    // same, and a drag's new order is the itinerary's.
    void reordersAndRemovesByKeyboardAndMouse() {
        TfrmItinerary* itinerary = Open();
        for (const char* pays : {"PEROU", "BRESIL", "EGYPTE", "FRANCE"}) itinerary->AddStop(pays);
        auto* list = Child<QListWidget>("lstEtapes");
        list->setFocus();
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(itinerary->Stops(),
                 (std::vector<std::string>{"PEROU", "EGYPTE", "BRESIL", "FRANCE"}));
        QCOMPARE(list->currentRow(), 1);
        QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);  // already first: stays
        QCOMPARE(itinerary->Stops(),
                 (std::vector<std::string>{"EGYPTE", "PEROU", "BRESIL", "FRANCE"}));
        QVERIFY(!Child<QPushButton>("btnMonter")->isEnabled());
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(itinerary->Stops(),
                 (std::vector<std::string>{"PEROU", "EGYPTE", "BRESIL", "FRANCE"}));
        QCOMPARE(Lines().at(1), QStringLiteral("2. EGYPTE"));

        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(itinerary->Stops(), (std::vector<std::string>{"PEROU", "BRESIL", "FRANCE"}));
        QCOMPARE(list->currentRow(), 1);  // the next step takes the place

        QTest::mouseClick(Child<QPushButton>("btnDescendre"), Qt::LeftButton);
        QCOMPARE(itinerary->Stops(), (std::vector<std::string>{"PEROU", "FRANCE", "BRESIL"}));
        QTest::mouseClick(Child<QPushButton>("btnMonter"), Qt::LeftButton);  // BRESIL back
        QTest::mouseClick(Child<QPushButton>("btnRetirer"), Qt::LeftButton);
        QCOMPARE(itinerary->Stops(), (std::vector<std::string>{"PEROU", "FRANCE"}));

        // What a drag does to the list: its order becomes the itinerary's.
        QVERIFY(list->model()->moveRow(QModelIndex(), 1, QModelIndex(), 0));
        QTRY_COMPARE(itinerary->Stops(), (std::vector<std::string>{"FRANCE", "PEROU"}));
        QCOMPARE(Lines(), (QStringList{QStringLiteral("1. FRANCE"), QStringLiteral("2. PEROU")}));

        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Delete);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(itinerary->Stops().empty());
        QVERIFY(!Child<QPushButton>("btnPdf")->isEnabled());
        QVERIFY(Child<QLabel>("lblEtat")->isVisible());
    }

    // A destination removed from the table stays in the itinerary, marked, and the sheet
    // says it is missing; the sheet is written where asked, with the notes.
    void keepsADestinationTheTableLost() {
        TfrmItinerary* itinerary = Open();
        for (const char* pays : {"BRESIL", "mali", "EGYPTE"}) itinerary->AddStop(pays);
        Child<QPlainTextEdit>("edNotes")->setPlainText(
            QStringLiteral("Trois semaines <b>&</b> trek."));
        Run("tlbtnFirst");
        for (int i = 0; i < 3; ++i) Run("tlbtnNext");  // mali
        Run("tlbtnEditer");
        Run("tlbtnRetirer");
        QCOMPARE(Lines().at(1), QStringLiteral("2. mali (absente de la table)"));
        QCOMPARE(itinerary->Stops(), (std::vector<std::string>{"BRESIL", "mali", "EGYPTE"}));

        QVERIFY(itinerary->SavePdf(QStringLiteral("fiche.pdf")));
        QVERIFY(Read(QStringLiteral("fiche.pdf")).startsWith("%PDF-"));
        TMlb2 table;
        QVERIFY(table.LoadFromFile("Kelmorin.csv"));
        const QString text =
            TSheet(itinerary->Content(), TCountryTable::Standard().ReadRows(table)).PlainText();
        for (const QString& expected :
             {QStringLiteral("mali n'est pas dans la table de Kelmorin"),
              QStringLiteral("EGYPTE exige le certificat : vous arrivez de BRESIL"),
              QStringLiteral("Trois semaines <b>&</b> trek.")}) {
            QVERIFY2(text.contains(expected), qPrintable(text));
        }
        QVERIFY(messages_.size() == 1);  // the remove's question only
    }

    // A file that cannot be written is said, with the system's reason.
    void savingWhereNothingCanBeWrittenIsSaid() {
        TfrmItinerary* itinerary = Open();
        itinerary->AddStop("PEROU");
        QVERIFY(!itinerary->SavePdf(QStringLiteral("absent/fiche.pdf")));
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].title, QStringLiteral("Erreur de fichier"));
        QVERIFY(messages_[0].kind == TMessageBox::TKind::Stop);
        QVERIFY2(messages_[0].text.startsWith(
                     QStringLiteral("Impossible d'\u00E9crire le fichier absent/fiche.pdf : ")),
                 qPrintable(messages_[0].text));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                 4);  // the table, its other names, its backup and the window's lock
    }

    // Emptying asks first; Escape closes the window, which keeps the itinerary.
    void clearsOnlyWhenConfirmedAndClosesWithEscape() {
        TfrmItinerary* itinerary = Open();
        itinerary->AddStop("PEROU");
        answers_ = {TMessageBox::TAnswer::No};
        QTest::mouseClick(Child<QPushButton>("btnVider"), Qt::LeftButton);
        QCOMPARE(itinerary->Stops().size(), std::size_t{1});
        QTest::mouseClick(Child<QPushButton>("btnVider"), Qt::LeftButton);
        QVERIFY(itinerary->Stops().empty());
        QCOMPARE(messages_.size(), std::size_t{2});
        QVERIFY(messages_[0].kind == TMessageBox::TKind::Question);

        itinerary->AddStop("EGYPTE");
        auto* field = Child<QLineEdit>("edEtape");
        QTest::keyClicks(field, QStringLiteral("p"));
        QTest::keyClick(field, Qt::Key_Escape);  // first the suggestions
        QVERIFY(itinerary->isVisible());
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!itinerary->isVisible());
        QCOMPARE(Open(), itinerary);
        QCOMPARE(itinerary->Stops(), (std::vector<std::string>{"EGYPTE"}));
    }

    // Every control is named for a screen reader, the access keys differ, and Tab walks
    // the window in reading order.
    // The traveller's profile: the window shows what the rules say of them as the sheet
    // will, a date that does not read stops the sheet and says why, and the window and the
    // command give the same sheet for the same traveller.
    void travellerProfile() {
        for (const char* file : {"Kelmorin-regles.csv", "Kelmorin-schemas.csv"}) {
            QVERIFY(QFile::copy(QStringLiteral(KELMORIN_DATA_DIR "/") + QLatin1String(file),
                                QLatin1String(file)));
        }
        TfrmItinerary* itinerary = Open();
        itinerary->AddStop("mali");
        auto* warnings = Child<QPlainTextEdit>("edMisesEnGarde");
        QVERIFY(warnings->isReadOnly());
        QVERIFY2(warnings->toPlainText().startsWith(QStringLiteral("Sans profil")),
                 qPrintable(warnings->toPlainText()));

        const QDate departure = QDate::currentDate().addDays(5);
        Child<QSpinBox>("spAge")->setValue(70);
        Child<QLineEdit>("edDepart")->setText(departure.toString(Qt::ISODate));
        const QString said = warnings->toPlainText();
        for (const QString& expected :
             {QStringLiteral("\u00C2ge : 70 ans"),
              QStringLiteral("\u00C0 discuter avec votre m\u00E9decin :"),
              QStringLiteral("mali exige le certificat de tout voyageur"),
              QStringLiteral("(CDC (ACIP), 30 juillet 2010, autre autorit\u00E9, appliqu\u00E9e "
                             "faute de texte fran\u00E7ais lu)")}) {
            QVERIFY2(said.contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + said));
        }
        // A place of departure the table does not have is said; one it has counts.
        Child<QLineEdit>("edDepuis")->setText(QStringLiteral("Atlantide"));
        QVERIFY2(warnings->toPlainText().startsWith(
                     QStringLiteral("Pays de d\u00E9part : destination inconnue \u00AB Atlantide \u00BB.")),
                 qPrintable(warnings->toPlainText()));
        Child<QLineEdit>("edDepuis")->setText(QStringLiteral("bresil"));
        QVERIFY(!warnings->toPlainText().contains(QStringLiteral("Pays de d\u00E9part")));
        Child<QLineEdit>("edDepuis")->clear();

        // The window's sheet is the command's.
        QVERIFY(itinerary->SavePdf(QStringLiteral("window.pdf")));
        // A screen reader is told where the sheet went.
        if (itinerary->isVisible()) {
            QVERIFY2(accessibility::Notice(itinerary)->text().startsWith(
                         QStringLiteral("Fiche enregistr\u00E9e : ")),
                     qPrintable(accessibility::Notice(itinerary)->text()));
        }
        TProfile profile;
        profile.ageYears = 70;
        profile.departure = TDay{departure.year(), departure.month(), departure.day()};
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QCOMPARE(RunSheetCommand({QStringLiteral("mali")}, QStringLiteral("command.pdf"), outStream,
                                 errStream, profile),
                 0);
        if (PdfText("window.pdf").isNull()) QSKIP("pdftotext is not installed (poppler-utils)");
        QCOMPARE(PdfText("window.pdf"), PdfText("command.pdf"));
        QVERIFY(PdfText("window.pdf").contains(QStringLiteral("Le voyageur")));

        // A day that does not exist: said, and no sheet.
        Child<QLineEdit>("edDepart")->setText(QStringLiteral("2027-02-30"));
        QVERIFY2(warnings->toPlainText().startsWith(QStringLiteral("Jour du d\u00E9part : ")),
                 qPrintable(warnings->toPlainText()));
        messages_.clear();
        QVERIFY(!itinerary->SavePdf(QStringLiteral("bad.pdf")));
        QVERIFY(!QFile::exists(QStringLiteral("bad.pdf")));
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY(messages_[0].text.contains(QStringLiteral("ce jour n'existe pas")));

        // Clearing for the next traveller clears the profile too.
        itinerary->findChild<QPushButton*>(QStringLiteral("btnVider"))->click();
        QCOMPARE(Child<QSpinBox>("spAge")->value(), 0);
        QVERIFY(Child<QLineEdit>("edDepart")->text().isEmpty());
        QCOMPARE(Child<QSpinBox>("spPoids")->value(), 0);
    }

    void usableByKeyboardAlone() {
        TfrmItinerary* itinerary = Open();
        for (const char* pays : {"PEROU", "BRESIL", "EGYPTE"}) itinerary->AddStop(pays);
        Child<QListWidget>("lstEtapes")->setCurrentRow(1);
        Child<QPlainTextEdit>("edNotes")->setPlainText(QStringLiteral("x"));
        Child<QLineEdit>("edEtape")->setText(QStringLiteral("x"));

        QStringList keys;
        for (QWidget* widget :
             itinerary->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (widget->focusPolicy() != Qt::NoFocus && widget->isVisible()) {
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(!widget->accessibleDescription().isEmpty(),
                         qPrintable(widget->objectName()));
            }
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(widget)) caption = label->text();
            if (auto* button = qobject_cast<QPushButton*>(widget)) caption = button->text();
            const QRegularExpressionMatch key =
                QRegularExpression(QStringLiteral("&(\\w)")).match(caption);
            if (key.hasMatch()) keys << key.captured(1).toLower();
        }
        // The traveller's fields, in their group, have keys of their own too.
        for (QWidget* widget : itinerary->findChild<QGroupBox*>(QStringLiteral("grpVoyageur"))
                                   ->findChildren<QWidget*>()) {
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(widget)) caption = label->text();
            if (auto* box = qobject_cast<QCheckBox*>(widget)) caption = box->text();
            const QRegularExpressionMatch key =
                QRegularExpression(QStringLiteral("&(\\w)")).match(caption);
            if (key.hasMatch()) keys << key.captured(1).toLower();
            // The group's own controls; a spin box's inner field is named by the box.
            if (widget->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(widget) &&
                widget->parentWidget()->objectName() == QStringLiteral("grpVoyageur"))
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(keys.size(), 22);  // every control but Fermer, which Escape stands for
        keys.removeDuplicates();
        QCOMPARE(keys.size(), 22);

        QStringList order;
        QWidget* widget = Child<QLineEdit>("edEtape");
        widget->setFocus();
        for (int i = 0; i < 24; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList expected;
        for (const char* name : {"edEtape",
                                 "btnAjouter",
                                 "btnAjouterAffichee",
                                 "lstEtapes",
                                 "btnMonter",
                                 "btnDescendre",
                                 "btnRetirer",
                                 "btnVider",
                                 "edNotes",
                                 "edNaissance",
                                 "spAge",
                                 "chkGrossesse",
                                 "chkAllaitement",
                                 "chkImmunodepression",
                                 "spPoids",
                                 "spDuree",
                                 "edDepart",
                                 "edDepuis",
                                 "edMisesEnGarde",
                                 "cbLangue",
                                 "btnApercu",
                                 "btnImprimer",
                                 "btnPdf",
                                 "btnFermer"}) {
            expected << QLatin1String(name);
        }
        QCOMPARE(order, expected);
    }

private:
    // The text of a PDF file; null where pdftotext (poppler-utils) is missing.
    static QString PdfText(const char* file) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                    QLatin1String(file), QStringLiteral("-")});
        if (!process.waitForFinished() || process.exitCode() != 0) return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    TfrmItinerary* Open() {
        Run("Ficheduvoyageur1");
        auto* itinerary = window_->findChild<TfrmItinerary*>(QStringLiteral("frmItineraire"));
        if (itinerary == nullptr) qFatal("no itinerary window");
        if (!QTest::qWaitForWindowExposed(itinerary)) qFatal("the itinerary window is not shown");
        itinerary->activateWindow();
        QApplication::setActiveWindow(itinerary);
        return itinerary;
    }

    template <class T>
    T* Child(const char* name) const {
        auto* itinerary = window_->findChild<TfrmItinerary*>(QStringLiteral("frmItineraire"));
        T* child = itinerary ? itinerary->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        if (!child) qFatal("no %s in the itinerary window", name);
        return child;
    }

    QStringList Lines() const {
        auto* list = Child<QListWidget>("lstEtapes");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TItineraryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "itinerary_test.moc"
