// What a screen reader receives from the main window, through Qt's own accessibility
// interfaces: each move is said to the focused control and in the window's notice, a doubt
// is said in the field it concerns, read-only fields are not editable, and the other
// windows are windows with their titles.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTableView>

#include "app/search/destinationlist.h"
#include "app/sheet/itinerary.h"
#include "platform/accessibility.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

namespace {

using fixture::Write;

// PEROU's rabies value is a guess; its row was checked long ago.
const QByteArray kTable =
    QByteArray(support::kHeader) +
    "FRANCE;Non;A jour;Non;Non;Non;Non;Non;Non;2026-12-01;OMS (2026-11-01);;;\r\n"
    "PEROU;Oui;A jour;Oui;Oui;Oui;Oui;Non;Non;2019-01-01;OMS (2026-11-01);"
    "\xC0 confirmer : RAGE (une seule source);;\r\n"
    "TOGO;Oui;A jour;Oui;Oui;Oui;Oui;Oui;Non;2026-12-01;OMS (2026-11-01);;;\r\n";

// What a screen reader hears of the window's notice: its text each time it is shown anew.
// (The bus's own events are checked by the test that runs a screen reader's bus.)
class TNoticeListener final : public QObject {
public:
    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) heard << static_cast<QLabel*>(watched)->text();
        return false;
    }
};

QAccessible::State StateOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->state();
}

}  // namespace

class TAccessibilityTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() {
        EnterFolder();
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        listener_.heard.clear();
        accessibility::Notice(window_.get())->installEventFilter(&listener_);
    }
    void cleanup() { LeaveFolder(); }

    // A search by Enter keeps the focus in the search field and says what it shows, with
    // the doubts of the row; a move says where it went.
    void everyMoveIsSaid() {
        auto* search = Find<QLineEdit>("edRechercher");
        search->setFocus();
        fixture::Type(search, QStringLiteral("perou"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search);
        const QString perou = QStringLiteral(
            "Destination affich\u00E9e : PEROU, 2 sur 3. \u00C0 confirmer : Rage. "
            "V\u00E9rifi\u00E9e il y a plus d'un an.");
        QCOMPARE(Heard(), QStringList{perou});
        // The focused control says it too, and a screen reader is told it changed.
        QCOMPARE(search->accessibleDescription(), perou);

        Run("Enregistrementsuivant1");
        QCOMPARE(Heard(),
                 QStringList{QStringLiteral("Destination affich\u00E9e : TOGO, 3 sur 3.")});
        Run("Premierenregistrement1");
        QCOMPARE(Heard(),
                 QStringList{QStringLiteral("Destination affich\u00E9e : FRANCE, 1 sur 3.")});

        // Leaving the field gives it back its own description.
        Find<QLineEdit>("edPays")->setFocus();
        QCOMPARE(search->accessibleDescription(),
                 QStringLiteral("Tapez un nom de destination ; les fl\u00E8ches choisissent une "
                                "suggestion, Entr\u00E9e recherche."));

        // A name that leads nowhere, its choice declined: said, and nothing moved.
        search->setFocus();
        search->setText(QStringLiteral("ZZZZ"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(Heard(), QStringList{QStringLiteral(
                              "Aucune destination trouv\u00E9e pour \u00AB ZZZZ \u00BB. "
                              "Destination affich\u00E9e : FRANCE, 1 sur 3.")});

        // Edit mode is said where the focus goes.
        Run("Ecriresurlatable1");
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>("edPays"));
        QVERIFY(Heard().value(0).startsWith(QStringLiteral("Mode \u00E9dition : ")));
    }

    // A guess and an old check are said in the field they concern.
    void doubtsAreInTheirFields() {
        Run("Enregistrementsuivant1");
        const QString base = QStringLiteral("Valeur pour la destination affich\u00E9e.");
        const QString stale = QStringLiteral(" V\u00E9rifi\u00E9e il y a plus d'un an.");
        const QString rage = Find<QLineEdit>("edRage")->accessibleDescription();
        QVERIFY2(
            rage.startsWith(base + QStringLiteral(" \u00C0 confirmer.")) && rage.endsWith(stale),
            qPrintable(rage));
        const QString hva = Find<QLineEdit>("edHVA")->accessibleDescription();
        QVERIFY2(!hva.contains(QStringLiteral("confirmer")) && hva.endsWith(stale),
                 qPrintable(hva));
        Run("Enregistrementsuivant1");
        QVERIFY(!Find<QLineEdit>("edRage")->accessibleDescription().contains(
            QStringLiteral("confirmer")));
        QVERIFY(!Find<QLineEdit>("edRage")->accessibleDescription().endsWith(stale));

        // The provenance line is reached by Tab after the fields and holds its whole text.
        auto* provenance = Find<QLabel>("lblProvenance");
        QCOMPARE(provenance->focusPolicy(), Qt::TabFocus);
        QCOMPARE(Find<QLineEdit>("edEncJaponaise")->nextInFocusChain(), provenance);
        QVERIFY(provenance->accessibleDescription().startsWith(
            QStringLiteral("V\u00E9rifi\u00E9e le")));
        QVERIFY(provenance->accessibleDescription().size() >= provenance->text().size());
    }

    // Tab on the provenance line says its text, marks first: a label's description is not
    // read, its name is. No row shown, the line is only named.
    void provenanceIsReadWhole() {
        auto* provenance = Find<QLabel>("lblProvenance");
        const auto name = [provenance] {
            return QAccessible::queryAccessibleInterface(provenance)->text(QAccessible::Name);
        };
        QCOMPARE(name(), QStringLiteral("Provenance : ") + provenance->accessibleDescription());
        Run("Enregistrementsuivant1");
        QVERIFY2(name().startsWith(QStringLiteral("Provenance : \u00C0 CONFIRMER \u2013 ")),
                 qPrintable(name()));
        QCOMPARE(name(), QStringLiteral("Provenance : ") + provenance->accessibleDescription());
        // The note names the rabies field by its title, not its column.
        QVERIFY2(name().contains(QStringLiteral("\u00C0 confirmer : Rage (une seule source)")),
                 qPrintable(name()));
        // The window still shows the line itself.
        QVERIFY(provenance->text().startsWith(QStringLiteral("\u00C0 CONFIRMER")));
    }

    // Read only or editable, never both; the state follows edit mode.
    void fieldsAreReadOnlyOrEditable() {
        for (const char* name : {"edPays", "edRage", "edAlertes"}) {
            const QAccessible::State state = StateOf(Find<QLineEdit>(name));
            QVERIFY2(state.readOnly && !state.editable, name);
        }
        QVERIFY(StateOf(Find<QLineEdit>("edRechercher")).editable);
        Run("Ecriresurlatable1");
        const QAccessible::State editing = StateOf(Find<QLineEdit>("edRage"));
        QVERIFY(editing.editable && !editing.readOnly);
        QVERIFY(StateOf(Find<QLineEdit>("edAlertes")).readOnly);
        // The value is read through the text interface.
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(Find<QLineEdit>("edPays"));
        QVERIFY(face->textInterface() != nullptr);
        QCOMPARE(face->textInterface()->text(0, 3), QStringLiteral("FRA"));
    }

    // A choice in the list shows the destination and names it in the search field; the list
    // and the sheet's window are windows with their titles.
    void otherWindowsAreWindows() {
        Run("Listedesdestinations1");
        auto* list = window_->findChild<TfrmDestinations*>();
        QVERIFY(list != nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Liste des destinations"));
        auto* view = list->findChild<QTableView*>();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(2, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(Field("edPays"), QStringLiteral("TOGO"));
        QCOMPARE(Field("edRechercher"), QStringLiteral("TOGO"));

        Run("Ficheduvoyageur1");
        auto* itinerary = window_->findChild<TfrmItinerary*>();
        QVERIFY(itinerary != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(itinerary)->role(), QAccessible::Window);
    }

    // The sheet's language says its value: as the combo's name and value, and as the
    // selected item of its list, where a screen reader looks for it, also once changed.
    void sheetLanguageSaysItsValue() {
        Run("Ficheduvoyageur1");
        auto* itinerary = window_->findChild<TfrmItinerary*>();
        QVERIFY(itinerary != nullptr);
        auto* language = itinerary->findChild<QComboBox*>(QStringLiteral("cbLangue"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(language);
        for (const QString& chosen : {QStringLiteral("Fran\u00E7ais"), QStringLiteral("English"),
                                      QStringLiteral("Fran\u00E7ais")}) {
            language->setCurrentText(chosen);
            QCOMPARE(face->text(QAccessible::Value), chosen);
            QCOMPARE(face->text(QAccessible::Name), chosen);
            QAccessibleInterface* list = face->child(0);
            QVERIFY(list != nullptr && list->role() == QAccessible::List);
            QStringList selected;
            for (int i = 0; i < list->childCount(); ++i) {
                if (list->child(i)->state().selected)
                    selected << list->child(i)->text(QAccessible::Name);
            }
            QCOMPARE(selected, QStringList{chosen});
        }
    }

    // The About box without the help: an item of its own after the tools.
    void aboutWithoutHelp() {
        const QList<QAction*> tools = Find<QMenu>("Outils1")->actions();
        QCOMPARE(tools.last(), Find<QAction>("AproposdeKelmorin1"));
        QCOMPARE(tools.last()->text(), QStringLiteral("\u00C0 propos de &Kelmorin..."));
        QVERIFY(!tools.last()->statusTip().isEmpty());
    }

private:
    // The announcements since the last call.
    QStringList Heard() {
        const QStringList heard = listener_.heard;
        listener_.heard.clear();
        return heard;
    }

    TNoticeListener listener_;
};

QTEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
