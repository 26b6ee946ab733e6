// Correcting the shown destination in place, and the question asked before typed text is
// lost.
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include "app/shell/application.h"
#include "app/shell/correctiondialog.h"
#include "app/update/updatedialog.h"
#include "tests/app/fixture.h"
#include "tests/support/tableheader.h"

using fixture::Read;
using fixture::Type;
using fixture::Write;

namespace {

const QByteArray kFrance =
    "FRANCE;Non;\xC0 jour;Non;Non;Non;Non;Non;Non;2025-03-01;;;Non;Non;Non;;\r\n";
const QByteArray kMaliBefore =
    "MALI;Obligatoire;\xC0 jour;Recommand\xE9"
    "e;Recommand\xE9"
    "e;Recommand\xE9"
    "e;S\xE9jour \xE0 risque;Saison s\xE8"
    "che;Non;2024-01-01;";
const QByteArray kMaliSources =
    "FIEVREJ=OMS-FJ-2020 (2020-07-01), RAGE=CDC-RAGE-2023 (2023-01-24), "
    "FIEVREJ=SPF-ANNEXE1 (non dat\xE9"
    "e), OMS-FJ";
const QByteArray kMaliAfter =
    ";Note du Mali.;Non;Selon le s\xE9jour;Chimioprophylaxie "
    "recommand\xE9"
    "e;Tout le pays;AP, DOXY, MQ\r\n";
const QByteArray kPerou =
    "PEROU;Zones \xE0 risque;\xC0 jour;Recommand\xE9"
    "e;Recommand\xE9"
    "e;Recommand\xE9"
    "e;S\xE9jour \xE0 risque;Non;Non;2025-03-01;;;Non;Non;Non;;\r\n";
const QByteArray kTable =
    QByteArray(support::kHeader) + kFrance + kMaliBefore + kMaliSources + kMaliAfter + kPerou;

QByteArray Today() {
    return QDate::currentDate().toString(Qt::ISODate).toLatin1();
}

}  // namespace

class TCorrectionTest final : public TWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        EnterFolder();
        Write(QStringLiteral("Kelmorin.csv"), kTable);
    }
    void cleanup() {
        TUpdateDialog::SetHook({});
        LeaveFolder();
    }

    // The dialog offers every advice field and detail of the shown row, with the values it
    // holds, the vocabulary in a list.
    void dialogShowsTheRow() {
        Start();
        Run("tlbtnNext");
        TfrmCorrection* dialog = Open();
        QVERIFY(dialog->isModal());
        QCOMPARE(Editor(dialog, "FIEVREJ"), QStringLiteral("Obligatoire"));
        QCOMPARE(Editor(dialog, "RAGE"), QStringLiteral("S\u00E9jour \u00E0 risque"));
        QCOMPARE(Editor(dialog, "PALU_MEDIC"), QStringLiteral("AP, DOXY, MQ"));
        QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("edFIEVREJ"))->accessibleName(),
                 QStringLiteral("Fi\u00E8vre jaune"));
        // The destination itself is not among them: a correction keeps the row's name.
        QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("edPAYS")) == nullptr);
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("edFIEVREJ"));
        QCOMPARE(list->count(), 6);
        // Unchanged, Annuler closes without a question and writes nothing.
        Click(dialog, "btnAnnuler");
        QTRY_VERIFY(Dialog() == nullptr);
        QVERIFY(messages_.empty());
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable);
    }

    // One value corrected: the row keeps its place and its note, the corrected value alone
    // rests on the day's own entry, the other values keep their sources; a restart reads
    // it back.
    void correctAValueAndRestart() {
        Start();
        Run("tlbtnNext");
        TfrmCorrection* dialog = Open();
        SetEditor(dialog, "FIEVREJ", QStringLiteral("Recommand\u00E9e"));
        // Enter in the list's line saves, as the default button would.
        QTest::keyClick(dialog->findChild<QComboBox*>(QStringLiteral("edFIEVREJ")), Qt::Key_Return);
        QTRY_VERIFY(Dialog() == nullptr);
        QVERIFY(messages_.empty());
        const QByteArray corrected =
            "MALI;Recommand\xE9"
            "e;\xC0 jour;Recommand\xE9"
            "e;Recommand\xE9"
            "e;Recommand\xE9"
            "e;S\xE9jour \xE0 risque;Saison s\xE8"
            "che;Non;" +
            Today() + ";FIEVREJ=Saisie locale (" + Today() +
            "), RAGE=CDC-RAGE-2023 (2023-01-24), OMS-FJ" + kMaliAfter;
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")),
                 QByteArray(support::kHeader) + kFrance + corrected + kPerou);
        QCOMPARE(Counter(), QStringLiteral("Enr : 2/3"));
        QCOMPARE(Field("edJaune"), QStringLiteral("Recommand\u00E9e"));

        window_.reset();
        Start();
        Run("tlbtnNext");
        QCOMPARE(Field("edPays"), QStringLiteral("MALI"));
        QCOMPARE(Field("edJaune"), QStringLiteral("Recommand\u00E9e"));
        const QString provenance = Find<QLabel>("lblProvenance")->accessibleDescription();
        QVERIFY2(provenance.contains(QStringLiteral("Fi\u00E8vre jaune : Saisie locale, ") +
                                     QString::fromLatin1(Today())),
                 qPrintable(provenance));
        QVERIFY2(provenance.contains(QStringLiteral("Note : Note du Mali.")),
                 qPrintable(provenance));
    }

    // A changed value outside its field's vocabulary is refused, the vocabulary named, and
    // nothing is written; a value of the vocabulary, or any text in a detail, is taken.
    void valuesOutsideTheVocabularyAreRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");  // empty: taken
        const QString yellowFever = QStringLiteral(
            "Obligatoire, Recommand\u00E9e, Zones \u00E0 risque, Au cas par cas, "
            "Si provenance, Non.");
        QTest::newRow("a value of no vocabulary")
            << "FIEVREJ"
            << "Oui"
            << QStringLiteral(
                   "\u00AB Oui \u00BB n'est pas une valeur du vocabulaire de "
                   "Fi\u00E8vre jaune : rien n'est enregistr\u00E9.\nValeurs "
                   "possibles : ") +
                   yellowFever;
        QTest::newRow("another field's value")
            << "RAGE"
            << "Obligatoire"
            << QStringLiteral(
                   "\u00AB Obligatoire \u00BB n'est pas une valeur du vocabulaire de "
                   "Rage : rien n'est enregistr\u00E9.\nValeurs possibles : "
                   "S\u00E9jour \u00E0 risque, Si exposition, Non.");
        QTest::newRow("written in lower case")
            << "FIEVREJ"
            << "recommand\u00E9e"
            << QStringLiteral(
                   "\u00AB recommand\u00E9e \u00BB n'est pas une valeur du "
                   "vocabulaire de Fi\u00E8vre jaune : rien n'est enregistr\u00E9.\n"
                   "Valeurs possibles : ") +
                   yellowFever;
        QTest::newRow("left empty") << "FIEVREJ"
                                    << ""
                                    << QStringLiteral(
                                           "Fi\u00E8vre jaune ne peut pas rester vide : rien n'est "
                                           "enregistr\u00E9.\nValeurs possibles : ") +
                                           yellowFever;
        QTest::newRow("a value of the vocabulary") << "RAGE"
                                                   << "Non" << QString();
        QTest::newRow("a detail is free text") << "PALU_ZONES"
                                               << "Sous 2 000 m" << QString();
        QTest::newRow("a detail may be emptied") << "PALU_ZONES"
                                                 << "" << QString();
    }
    void valuesOutsideTheVocabularyAreRefused() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        Start();
        Run("tlbtnNext");
        TfrmCorrection* dialog = Open();
        SetEditor(dialog, field.toLatin1().constData(), typed);
        Click(dialog, "btnEnregistrer");
        if (refusal.isEmpty()) {
            QVERIFY(messages_.empty());
            QTRY_VERIFY(Dialog() == nullptr);
            const QByteArray saved = Read(QStringLiteral("Kelmorin.csv"));
            QVERIFY(saved.contains(field.toLatin1() + "=Saisie locale (" + Today() + ")"));
            return;
        }
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].text, refusal);
        QCOMPARE(messages_[0].title, QStringLiteral("Valeur refus\u00E9e"));
        QVERIFY(messages_[0].kind == TMessageBox::TKind::Stop);
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable);
        // Still open, the refused value in place to be mended.
        QCOMPARE(Dialog(), dialog);
        QCOMPARE(Editor(dialog, field.toLatin1().constData()), typed);
        QCOMPARE(Field("edRage"), QStringLiteral("S\u00E9jour \u00E0 risque"));
    }

    // Another program changed the file meanwhile: its new row and its change to the same
    // destination's note join the correction, as they join an add, with no question, and
    // the file as found is kept.
    void correctionMergesWhatChangedOnDisk() {
        Start();
        const QByteArray disk = QByteArray(support::kHeader) + kFrance + kMaliBefore +
                                kMaliSources + ";Note revue." +
                                kMaliAfter.mid(kMaliAfter.indexOf(";Non;")) + kPerou +
                                "INDE;Non;Non;Non;Non;Non;Non;Non;Non;2025-01-01;;;;;;;\r\n";
        Write(QStringLiteral("Kelmorin.csv"), disk);
        int asked = 0;
        TUpdateDialog::SetHook([&asked](const std::vector<TTableChange>&) {
            ++asked;
            return std::optional<std::set<int>>(std::set<int>{});
        });
        Run("tlbtnNext");
        TfrmCorrection* dialog = Open();
        SetEditor(dialog, "HVB", QStringLiteral("Selon risque"));
        Click(dialog, "btnEnregistrer");
        QTRY_VERIFY(Dialog() == nullptr);
        QCOMPARE(asked, 0);
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].title, QStringLiteral("La table a chang\u00E9 sur le disque"));
        const QByteArray saved = Read(QStringLiteral("Kelmorin.csv"));
        const QByteArray mali =
            "MALI;Obligatoire;\xC0 jour;Recommand\xE9"
            "e;Selon risque;Recommand\xE9"
            "e;S\xE9jour \xE0 risque;Saison s\xE8"
            "che;Non;" +
            Today() +
            ";FIEVREJ=OMS-FJ-2020 (2020-07-01), RAGE=CDC-RAGE-2023 "
            "(2023-01-24), FIEVREJ=SPF-ANNEXE1 (non dat\xE9"
            "e), OMS-FJ, HVB=Saisie locale (" +
            Today() + ");Note revue.;Non;";
        QVERIFY2(saved.startsWith(QByteArray(support::kHeader) + kFrance + mali),
                 saved.constData());
        QVERIFY2(
            saved.endsWith(kPerou + "INDE;Non;Non;Non;Non;Non;Non;Non;Non;2025-01-01;;;;;;;\r\n"),
            saved.constData());
        QCOMPARE(Read(QStringLiteral("Kelmorin-%1.csv").arg(QString::fromLatin1(Today()))), disk);
        // Still on the corrected destination, in the merged table.
        QCOMPARE(Field("edPays"), QStringLiteral("MALI"));
        QCOMPARE(Field("edHVB"), QStringLiteral("Selon risque"));
        QCOMPARE(Counter(), QStringLiteral("Enr : 2/4"));
    }

    // In edit state, each way of showing another row (or the same row anew) asks before
    // typed text goes, No the default; No keeps the text and the row, Yes goes on as
    // before. With nothing typed, nothing is asked.
    void typedTextIsNotLostSilently_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("after");  // the counter once the command went on
        const std::pair<const char*, const char*> commands[] = {
            {"tlbtnFirst", "Enr : 1/3"},      {"tlbtnPrev", "Enr : 1/3"},
            {"tlbtnNext", "Enr : 3/3"},       {"tlbtnLast", "Enr : 3/3"},
            {"tlbtnNew", "Enr : 1/3"},        {"search", "Enr : 3/3"},
            {"search by Enter", "Enr : 3/3"}, {"list of destinations", "Enr : 3/3"},
            {"suggestion", "Enr : 3/3"},      {"Modifierladestination1", "Enr : 2/3"},
        };
        for (const auto& [command, after] : commands) {
            for (const bool typed : {true, false}) {
                QTest::addRow("%s, %s", command, typed ? "typed" : "nothing typed")
                    << QString::fromLatin1(command) << typed << QString::fromLatin1(after);
            }
        }
    }
    void typedTextIsNotLostSilently() {
        QFETCH(QString, command);
        QFETCH(bool, typed);
        QFETCH(QString, after);
        Start();
        Run("tlbtnNext");
        Run("tlbtnEditer");
        auto* yellowFever = Find<QLineEdit>("edJaune");
        if (typed) {
            // Typed, then typed back: the same text asks nothing.
            yellowFever->end(false);
            Type(yellowFever, QStringLiteral("x"));
            yellowFever->backspace();
            QVERIFY(Command(command));
            QVERIFY(messages_.empty());
            Close();
            Run("tlbtnFirst");
            Run("tlbtnNext");
            QCOMPARE(Counter(), QStringLiteral("Enr : 2/3"));
            yellowFever->end(false);
            Type(yellowFever, QStringLiteral(" ?"));
            answers_ = {TMessageBox::TAnswer::No};
            Command(command);
            QCOMPARE(messages_.size(), std::size_t{1});
            QCOMPARE(messages_[0].text, QStringLiteral("Abandonner la saisie en cours ?"));
            QVERIFY(messages_[0].kind == TMessageBox::TKind::Question);
            QVERIFY(messages_[0].byDefault == TMessageBox::TAnswer::No);
            QCOMPARE(Counter(), QStringLiteral("Enr : 2/3"));
            QCOMPARE(yellowFever->text(), QStringLiteral("Obligatoire ?"));
            QVERIFY(Dialog() == nullptr);
            messages_.clear();
            answers_ = {TMessageBox::TAnswer::Yes};
        }
        QVERIFY(Command(command));
        QCOMPARE(messages_.size(), std::size_t{typed ? 1u : 0u});
        QCOMPARE(Counter(), after);
        QVERIFY(!yellowFever->text().endsWith(QStringLiteral(" ?")));
        Close();
    }

    // Quitting or closing asks as well; with a change only in memory besides (a protected
    // file), one question says both and keeps the window by default.
    void quittingAsksOnce_data() {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("question");  // empty: none
        QTest::newRow("nothing") << false << false << QString();
        QTest::newRow("typed") << true << false
                               << QStringLiteral("Abandonner la saisie en cours ?");
        QTest::newRow("unsaved")
            << false << true
            << QStringLiteral(
                   "Des modifications de la table ne sont pas enregistr\u00E9es dans "
                   "Kelmorin.csv : elles seront perdues en quittant.\n\nQuitter "
                   "quand m\u00EAme ?");
        QTest::newRow("typed and unsaved")
            << true << true
            << QStringLiteral(
                   "Abandonner la saisie en cours ?\n\nDes modifications de la table "
                   "ne sont pas non plus enregistr\u00E9es dans Kelmorin.csv : elles "
                   "seront perdues en quittant.");
    }
    void quittingAsksOnce() {
        QFETCH(bool, typed);
        QFETCH(bool, unsaved);
        QFETCH(QString, question);
        if (unsaved) {
            QVERIFY(QFile::setPermissions(QStringLiteral("Kelmorin.csv"),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        Start();
        Run("tlbtnEditer");
        if (unsaved) {
            Run("tlbtnAjouter");
            Run("tlbtnEditer");
        }
        if (typed) Type(Find<QLineEdit>("edJaune"), QStringLiteral("!"));
        messages_.clear();
        for (const bool leave : {false, true}) {
            answers_ = {leave ? TMessageBox::TAnswer::Yes : TMessageBox::TAnswer::No};
            const bool closed = window_->close();
            if (question.isEmpty()) {
                QVERIFY(closed);
                QVERIFY(messages_.empty());
                return;
            }
            QCOMPARE(closed, leave);
            QCOMPARE(messages_.size(), std::size_t{1});
            QCOMPARE(messages_[0].text, question);
            QVERIFY(messages_[0].byDefault ==
                    (typed ? TMessageBox::TAnswer::No : TMessageBox::TAnswer::Yes));
            if (!leave) {
                // The quit command asks the same.
                Run("tlbtnQuitter");
                QCOMPARE(messages_.size(), std::size_t{2});
                QCOMPARE(messages_[1].text, question);
                window_->show();
            }
            messages_.clear();
        }
    }

    // Leaving the dialog with a change asks too; No keeps the dialog and what was typed.
    void leavingTheDialogWithAChangeAsks() {
        Start();
        TfrmCorrection* dialog = Open();
        SetEditor(dialog, "PALU_ZONES", QStringLiteral("Nulle part"));
        answers_ = {TMessageBox::TAnswer::No};
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(messages_.size(), std::size_t{1});
        QCOMPARE(messages_[0].text, QStringLiteral("Abandonner la saisie en cours ?"));
        QVERIFY(messages_[0].byDefault == TMessageBox::TAnswer::No);
        QCOMPARE(Dialog(), dialog);
        QCOMPARE(Editor(dialog, "PALU_ZONES"), QStringLiteral("Nulle part"));
        answers_ = {TMessageBox::TAnswer::Yes};
        Click(dialog, "btnAnnuler");
        QTRY_VERIFY(Dialog() == nullptr);
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable);
    }

    // An empty table has no destination to correct.
    void noCorrectionOfAnEmptyTable() {
        Write(QStringLiteral("Kelmorin.csv"), support::kHeader);
        Start();
        QVERIFY(!Find<QAction>("Modifierladestination1")->isEnabled());
        Run("Modifierladestination1");
        QVERIFY(Dialog() == nullptr);
    }

private:
    TfrmCorrection* Dialog() const { return window_->findChild<TfrmCorrection*>(); }

    TfrmCorrection* Open() {
        Run("Modifierladestination1");
        TfrmCorrection* dialog = Dialog();
        if (dialog == nullptr) qFatal("no correction dialog");
        return dialog;
    }

    static QString Editor(TfrmCorrection* dialog, const char* field) {
        QWidget* editor = dialog->findChild<QWidget*>(QStringLiteral("ed") + QLatin1String(field));
        if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->currentText();
        return qobject_cast<QLineEdit*>(editor)->text();
    }

    // As typed: the field emptied, then the text.
    static void SetEditor(TfrmCorrection* dialog, const char* field, const QString& text) {
        QWidget* editor = dialog->findChild<QWidget*>(QStringLiteral("ed") + QLatin1String(field));
        QLineEdit* line = qobject_cast<QLineEdit*>(editor);
        if (auto* combo = qobject_cast<QComboBox*>(editor)) line = combo->lineEdit();
        line->selectAll();
        line->del();
        line->insert(text);
    }

    static void Click(TfrmCorrection* dialog, const char* button) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    // Closes what a command left open: the correction dialog, the list.
    void Close() {
        if (TfrmCorrection* dialog = Dialog()) {
            answers_ = {TMessageBox::TAnswer::Yes};
            dialog->reject();
            QTRY_VERIFY(Dialog() == nullptr);
        }
        messages_.clear();
    }

    // Runs one of the ways to show a row; returns false when it could not be run.
    bool Command(const QString& command) {
        auto* search = Find<QLineEdit>("edRechercher");
        if (command == QLatin1String("search") || command == QLatin1String("search by Enter")) {
            search->setText(QStringLiteral("PEROU"));
            if (command == QLatin1String("search")) {
                Run("tlbtnRechercher");
            } else {
                QTest::keyClick(search, Qt::Key_Return);
            }
        } else if (command == QLatin1String("list of destinations")) {
            Run("Listedesdestinations1");
            auto* list = window_->findChild<QWidget*>(QStringLiteral("frmDestinations"));
            auto* filter = list->findChild<QLineEdit*>(QStringLiteral("edFiltre"));
            filter->clear();
            QTest::keyClicks(filter, QStringLiteral("perou"));
            QTest::keyClick(filter, Qt::Key_Return);
        } else if (command == QLatin1String("suggestion")) {
            search->clear();
            search->setFocus();
            QTest::keyClicks(search, QStringLiteral("pe"));
            auto* suggestions = Find<QListWidget>("lstSuggestions");
            if (!suggestions->isVisible()) return false;
            QTest::keyClick(search, Qt::Key_Down);
            QTest::keyClick(search, Qt::Key_Return);
        } else {
            Run(command.toLatin1().constData());
        }
        return true;
    }
};

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TCorrectionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "correction_test.moc"
