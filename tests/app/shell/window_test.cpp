#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <vector>

#include "about/about.h"
#include "about/fabout.h"
#include "engine/mlbc.h"
#include "tests/app/fixture.h"

namespace {

// Three countries, the columns out of the usual order and one the window does not show.
// Lines end in LF alone, so that any rewrite of the file shows in its bytes.
const QByteArray kTable =
    "RAGE;PAYS;NOTE;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;MENINGOAC;ENCEPHALJ\n"
    "rage 1;BR\xC9SIL;n1;Recommand\xE9"
    "e;dtp 1;hva 1;hvb 1;typho\xEF"
    "de 1;m\xE9ningite 1;\x80 1\n"
    "rage 2;CAMEROUN;n2;Obligatoire;dtp 2;hva 2;hvb 2;typh 2;men 2;enc 2\n"
    "rage 3;THA\xCFLANDE;n3;Non;dtp 3;hva 3;hvb 3;typh 3;men 3;enc 3\n";

const QString kNotice = QStringLiteral("(c) 2026 Les Ateliers Kelmorin");

}  // namespace

using fixture::Read;
using fixture::Type;
using fixture::WithCrLf;
using fixture::Write;

class TWindowTest : public TWindowFixture {
    Q_OBJECT
private slots:
    void init() { EnterFolder(); }
    void cleanup() { LeaveFolder(); }

    void startsEmptyWithoutDataFile() {
        Start();
        QCOMPARE(Counter(), QStringLiteral("Enr : 0/0"));
        for (const char* edit : kResultEdits) QCOMPARE(Field(edit), QString());
        QCOMPARE(Read(QStringLiteral("Kelmorin.bak")), QByteArray());
        QCOMPARE(Hint(), kNotice);
        QVERIFY(messages_.empty());
    }

    void startsOnTheFirstRow() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/3"));
        const std::pair<const char*, QString> shown[] = {
            {"edPays", QStringLiteral("BR\u00C9SIL")},
            {"edJaune", QStringLiteral("Recommand\u00E9e")},
            {"edDTP", QStringLiteral("dtp 1")},
            {"edHVA", QStringLiteral("hva 1")},
            {"edHVB", QStringLiteral("hvb 1")},
            {"edTyphoide", QStringLiteral("typho\u00EFde 1")},
            {"edRage", QStringLiteral("rage 1")},
            {"edMeningite", QStringLiteral("m\u00E9ningite 1")},
            {"edEncJaponaise", QStringLiteral("\u20AC 1")},
        };
        for (const auto& [edit, text] : shown) QCOMPARE(Field(edit), text);
        // The backup is the table as read, in the writer's form.
        QCOMPARE(Read(QStringLiteral("Kelmorin.bak")), WithCrLf(kTable));
    }

    void aMissingColumnShowsEmptyOnEveryRow() {
        Write(QStringLiteral("Kelmorin.csv"), "PAYS;RAGE\r\nA;r1\r\nB;r2\r\n");
        Start();
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(Field("edRage"), QStringLiteral("r%1").arg(row + 1));
            QCOMPARE(Field("edHVB"), QString());
            Find<QAction>("Enregistrementsuivant1")->trigger();
        }
    }

    void navigatesAndStopsAtBothEnds() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        struct TStep {
            const char* command;  // a toolbar button, or else a menu item
            const char* counter;
            const char* pays;
        };
        const TStep steps[] = {
            {"tlbtnPrev", "Enr : 1/3", "BR\u00C9SIL"},
            {"tlbtnNext", "Enr : 2/3", "CAMEROUN"},
            {"Enregistrementsuivant1", "Enr : 3/3", "THA\u00CFLANDE"},
            {"tlbtnNext", "Enr : 3/3", "THA\u00CFLANDE"},
            {"tlbtnFirst", "Enr : 1/3", "BR\u00C9SIL"},
            {"Enregistrementprcdent1", "Enr : 1/3", "BR\u00C9SIL"},
            {"Dernierenregistrement1", "Enr : 3/3", "THA\u00CFLANDE"},
            {"tlbtnPrev", "Enr : 2/3", "CAMEROUN"},
            {"tlbtnLast", "Enr : 3/3", "THA\u00CFLANDE"},
            {"Premierenregistrement1", "Enr : 1/3", "BR\u00C9SIL"},
        };
        for (const TStep& step : steps) {
            Run(step.command);
            QCOMPARE(Counter(), QString::fromUtf8(step.counter));
            QCOMPARE(Field("edPays"), QString::fromUtf8(step.pays));
        }
        QVERIFY(messages_.empty());
    }

    void navigatesAnEmptyTable() {
        Start();
        for (const char* command : {"tlbtnFirst", "tlbtnPrev", "tlbtnNext", "tlbtnLast"}) {
            Run(command);
            QCOMPARE(Counter(), QStringLiteral("Enr : 0/0"));
            QCOMPARE(Field("edPays"), QString());
        }
    }

    void newSearchEmptiesTheFieldAndGoesToTheFirstRow() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        Run("tlbtnLast");
        Type(Find<QLineEdit>("edRechercher"), QStringLiteral("X"));
        Find<QAction>("Nouvellerecherche1")->trigger();
        QCOMPARE(Field("edRechercher"), QString());
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/3"));
        QCOMPARE(window_->focusWidget(), Find<QLineEdit>("edRechercher"));
    }

    void searchFieldCapitalisesTypedLettersOnly() {
        Start();
        auto* search = Find<QLineEdit>("edRechercher");
        Type(search, QStringLiteral("abz AZ1-\u00E9\u00E0\u00FF\u0153"));
        QCOMPARE(search->text(), QStringLiteral("ABZ AZ1-\u00E9\u00E0\u00FF\u0153"));
        QTest::keyClick(search, Qt::Key_Q);
        // What the table cannot hold is refused.
        Type(search, QStringLiteral("\u4E2D"));
        QCOMPARE(search->text(), QStringLiteral("ABZ AZ1-\u00E9\u00E0\u00FF\u0153Q"));
        search->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("p\u00E9rou"));
        search->paste();
        QCOMPARE(search->text(), QStringLiteral("p\u00E9rou"));
    }

    void statusBarShowsTheHintUnderThePointer() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        const QString next = QStringLiteral("Enregistrement suivant de la table.");
        auto* button = Find<QToolButton>("tlbtnNext");
        QTest::mouseMove(button);
        QCOMPARE(Hint(), next);
        QCOMPARE(button->toolTip(), next);

        QTest::mouseMove(Find<QToolButton>("tlbtnAjouter"));  // disabled, yet it has a hint
        QCOMPARE(Hint(), QStringLiteral("Ajouter enregistrement."));

        QTest::mouseMove(Find<QGroupBox>("GroupBox1"), QPoint(4, 100));
        QCOMPARE(Hint(), kNotice);
        QTest::mouseMove(Find<QLineEdit>("edPays"));
        QCOMPARE(Hint(), kNotice);

        QTest::mouseMove(button);
        QMenuBar* bar = window_->menuBar();
        QTest::mouseMove(bar, bar->actionGeometry(Find<QMenu>("Fichier1")->menuAction()).center());
        QCOMPARE(Hint(), QString());

        auto* edition = Find<QMenu>("Edition1");
        bar->setActiveAction(edition->menuAction());
        QTRY_VERIFY(edition->isVisible());
        edition->setActiveAction(Find<QAction>("Enregistrementprcdent1"));
        QCOMPARE(Hint(), QStringLiteral("Enregistrement pr\u00E9c\u00E9dent de la table."));
        edition->close();
        QCOMPARE(Hint(), QString());

        QTest::mouseMove(button);
        QCursor::setPos(window_->frameGeometry().topLeft() - QPoint(5, 5));
        QCoreApplication::processEvents();
        QCOMPARE(Hint(), QString());
        QCOMPARE(Counter(), QStringLiteral("Enr : 1/3"));
    }

    void onlyToolbarButtonsShowTooltips() {
        Start();
        const auto* toolBar = Find<QWidget>("ToolBar1");
        int buttons = 0;
        for (const QWidget* widget : window_->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QToolButton*>(widget);
            if (button && button->parentWidget() != toolBar) button = nullptr;
            QCOMPARE(widget->toolTip().isEmpty(), button == nullptr);
            if (button) {
                QCOMPARE(button->toolTip(), button->statusTip());
                ++buttons;
            }
        }
        QCOMPARE(buttons, 11);
        QCOMPARE(window_->toolTip(), QString());
    }

    void startsInBrowseStateAndSwitchesToEdit() {
        Start();
        const auto check = [this](bool editing) {
            QCOMPARE(Find<QAction>("Ajouterenregistrement1")->isEnabled(), editing);
            QCOMPARE(Find<QAction>("Retirerenregistrement1")->isEnabled(), editing);
            QCOMPARE(Find<QToolButton>("tlbtnAjouter")->isEnabled(), editing);
            QCOMPARE(Find<QToolButton>("tlbtnRetirer")->isEnabled(), editing);
            QCOMPARE(Find<QToolButton>("tlbtnEditer")->isEnabled(), !editing);
            QVERIFY(Find<QAction>("Ecriresurlatable1")->isEnabled());
            for (const char* edit : kResultEdits) {
                QCOMPARE(Find<QLineEdit>(edit)->isReadOnly(), !editing);
            }
            QVERIFY(!Find<QLineEdit>("edRechercher")->isReadOnly());
        };
        check(false);
        QCOMPARE(window_->focusWidget(), Find<QLineEdit>("edRechercher"));
        QTest::mouseClick(Find<QToolButton>("tlbtnEditer"), Qt::LeftButton);
        check(true);
        QCOMPARE(window_->focusWidget(), Find<QLineEdit>("edPays"));
        // The menu item repeats the switch.
        Find<QAction>("Ecriresurlatable1")->trigger();
        check(true);
    }

    void windowStandsAsDrawn() {
        Start();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Kelmorin 1.0"));
        QVERIFY(window_->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(window_->font().pixelSize(), 11);
        // The original window stands as drawn; the further group (the alerts, later advice)
        // only adds height below the results, and the status bar stays at the bottom.
        const QSize client = window_->centralWidget()->size();
        QCOMPARE(client.width(), 417);
        QVERIFY(client.height() >= 324);
        QCOMPARE(Find<QWidget>("StatusBar1")->geometry(), QRect(0, client.height() - 19, 417, 19));
        QVERIFY(Find<QWidget>("Panel3")->geometry().top() >
                Find<QWidget>("Panel2")->geometry().bottom());
        QCOMPARE(window_->centralWidget()->y(), window_->menuBar()->geometry().bottom() + 1);
        QCOMPARE(window_->frameGeometry().center(),
                 window_->screen()->availableGeometry().center());

        const std::pair<const char*, QRect> controls[] = {
            {"ControlBar1", {0, 0, 417, 30}},
            {"ToolBar1", {11, 2, 400, 22}},
            {"Panel1", {8, 40, 401, 38}},
            {"edRechercher", {88, 8, 305, 21}},
            {"Panel2", {8, 88, 401, 209}},
            {"GroupBox1", {8, 8, 385, 193}},
            {"edPays", {88, 20, 277, 21}},
            {"edJaune", {88, 56, 89, 21}},
            {"edDTP", {88, 88, 89, 21}},
            {"edHVA", {88, 120, 89, 21}},
            {"edHVB", {88, 152, 89, 21}},
            {"edTyphoide", {276, 56, 89, 21}},
            {"edRage", {276, 88, 89, 21}},
            {"edMeningite", {276, 120, 89, 21}},
            {"edEncJaponaise", {276, 152, 89, 21}},
            {"tlbtnNew", {0, 0, 23, 22}},
            {"tlbtnRechercher", {23, 0, 23, 22}},
            {"tlbtnFirst", {54, 0, 23, 22}},
            {"tlbtnPrev", {77, 0, 23, 22}},
            {"tlbtnNext", {100, 0, 23, 22}},
            {"tlbtnLast", {123, 0, 23, 22}},
            {"tlbtnEditer", {154, 0, 23, 22}},
            {"tlbtnAjouter", {177, 0, 23, 22}},
            {"tlbtnRetirer", {200, 0, 23, 22}},
            {"tlbtnHelp", {231, 0, 23, 22}},
            {"tlbtnQuitter", {254, 0, 23, 22}},
        };
        for (const auto& [name, rect] : controls) {
            QCOMPARE(Find<QWidget>(name)->geometry(), rect);
        }
        for (const char* name : {"ToolButton3", "ToolButton8", "ToolButton12"}) {
            QCOMPARE(Find<QWidget>(name)->width(), 8);
        }
        for (auto* button : window_->findChildren<QToolButton*>()) {
            QVERIFY(!button->icon().pixmap(16, 16).isNull());
        }

        // Labels end 8 pixels before their field; none is narrower than its caption.
        const std::pair<const char*, int> labels[] = {
            {"Label1", 78}, {"Label2", 80},  {"Label3", 80},  {"Label4", 80},  {"Label5", 80},
            {"Label6", 80}, {"Label7", 268}, {"Label8", 268}, {"Label9", 268}, {"Label10", 268},
        };
        for (const auto& [name, right] : labels) {
            const auto* label = Find<QLabel>(name);
            QCOMPARE(label->geometry().right() + 1, right);
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
            QCOMPARE(label->height(), 13);
        }
        QCOMPARE(Find<QLabel>("Label3")->text(), QStringLiteral("Fi\u00E8vre jaune :"));
        QCOMPARE(Find<QGroupBox>("GroupBox1")->title(), QStringLiteral("R\u00E9sultats : "));
        QCOMPARE(Find<QLabel>("StatusPanel0")->width(), 75);

        // The search field, then the result fields in the order of the table.
        QStringList order;
        QWidget* widget = Find<QLineEdit>("edRechercher");
        do {
            if (qobject_cast<QLineEdit*>(widget)) order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != Find<QLineEdit>("edRechercher"));
        QStringList expected{QStringLiteral("edRechercher")};
        for (const char* edit : kResultEdits) expected << QString::fromLatin1(edit);
        // Then the further group's fields, the alerts last.
        QCOMPARE(order.mid(0, expected.size()), expected);
        QCOMPARE(order.last(), QStringLiteral("edAlertes"));
    }

    void menusHoldTheirItemsInOrder() {
        Start();
        struct TItem {
            const char* name;
            const char* caption;  // empty for a separator
            const char* hint;
            bool enabled;
        };
        const std::pair<const char*, std::vector<TItem>> menus[] = {
            {"Fichier1",
             {{"Nouvellerecherche1", "&Nouvelle recherche", "Nouvelle recherche.", true},
              {"Rechercherenregistrement1", "&Rechercher enregistrement",
               "Rechercher dans la table.", true},
              {"N1", "", "", true},
              {"Quitter1", "&Quitter", "Quitter application.", true}}},
            {"Edition1",
             {{"Ecriresurlatable1", "E&crire sur la table", "Modifier la table.", true},
              {"N2", "", "", true},
              {"Ajouterenregistrement1", "&Ajouter enregistrement", "Ajouter enregistrement.",
               false},
              {"Retirerenregistrement1", "&Retirer enregistrement", "Retirer enregistrement.",
               false},
              {"N3", "", "", true},
              {"Premierenregistrement1", "&Premier enregistrement",
               "Premier enregistrement de la table.", true},
              {"Enregistrementprcdent1", "Enregistrement pr\u00E9c\u00E9de&nt",
               "Enregistrement pr\u00E9c\u00E9dent de la table.", true},
              {"Enregistrementsuivant1", "Enregistrement suivan&t",
               "Enregistrement suivant de la table.", true},
              {"Dernierenregistrement1", "&Dernier enregistrement",
               "Dernier enregistrement de la table.", true}}},
            {"Aide1",
             {{"Rubriquesdelaide1", "&Rubriques de l'aide", "Aide application.", true},
              {"N4", "", "", true},
              {"Aproposde1", "A &propos de...", "Boite a propos.", true}}},
        };
        const QList<QAction*> bar = window_->menuBar()->actions();
        // The original three first; our own menu after them.
        QCOMPARE(bar.size(), 4);
        QCOMPARE(bar[3]->menu()->objectName(), QStringLiteral("Outils1"));
        QCOMPARE(bar[3]->text(), QStringLiteral("&Outils"));
        for (qsizetype m = 0; m < 3; ++m) {
            const auto& [menuName, items] = menus[m];
            QMenu* menu = bar[m]->menu();
            QCOMPARE(menu->objectName(), QString::fromLatin1(menuName));
            QCOMPARE(bar[m]->statusTip(), QString());
            const QList<QAction*> actions = menu->actions();
            // The original items first; ours only after them, in the file and edition menus.
            QCOMPARE(actions.size(), static_cast<qsizetype>(items.size()) + (m == 0   ? 3
                                                                             : m == 1 ? 2
                                                                                      : 0));
            for (std::size_t i = 0; i < items.size(); ++i) {
                const QAction* action = actions[static_cast<qsizetype>(i)];
                QCOMPARE(action->objectName(), QString::fromLatin1(items[i].name));
                QCOMPARE(action->isSeparator(), items[i].caption[0] == '\0');
                if (action->isSeparator()) continue;
                QCOMPARE(action->text(), QString::fromUtf8(items[i].caption));
                QCOMPARE(action->statusTip(), QString::fromUtf8(items[i].hint));
                QCOMPARE(action->isEnabled(), items[i].enabled);
            }
        }
        const QList<QAction*> ours = bar[0]->menu()->actions().mid(4);
        QVERIFY(ours[0]->isSeparator());
        QCOMPARE(ours[1]->objectName(), QStringLiteral("Importerduntableur1"));
        QCOMPARE(ours[1]->text(), QStringLiteral("&Importer d'un tableur..."));
        QCOMPARE(ours[2]->objectName(), QStringLiteral("Exporterpouruntableur1"));
        QCOMPARE(ours[2]->text(), QStringLiteral("E&xporter pour un tableur..."));
        for (const QAction* action : {ours[1], ours[2]}) {
            QVERIFY(!action->statusTip().isEmpty());
            QVERIFY(action->isEnabled());
        }
        const QList<QAction*> edition = bar[1]->menu()->actions().mid(9);
        QVERIFY(edition[0]->isSeparator());
        QCOMPARE(edition[1]->objectName(), QStringLiteral("Modifierladestination1"));
        QCOMPARE(edition[1]->text(), QStringLiteral("&Modifier la destination"));
        QVERIFY(!edition[1]->statusTip().isEmpty());
        QCOMPARE(bar[0]->text(), QStringLiteral("&Fichier"));
        QCOMPARE(bar[1]->text(), QStringLiteral("&Edition"));
        QCOMPARE(bar[2]->text(), QStringLiteral("&Aide"));
    }

    void sizeStaysFixed() {
        Start();
        const QSize size = window_->size();
        QCOMPARE(size.width(), 417);
        QCOMPARE(window_->minimumSize(), size);
        QCOMPARE(window_->maximumSize(), size);
        // What a window manager is told, and honours when a border or corner is dragged.
        QCOMPARE(window_->windowHandle()->minimumSize(), size);
        QCOMPARE(window_->windowHandle()->maximumSize(), size);
        for (const QSize& asked : {size + QSize(40, 30), size - QSize(40, 30), QSize(417, 600)}) {
            window_->resize(asked);
            QCoreApplication::processEvents();
            QCOMPARE(window_->size(), size);
        }
    }

    void closingWritesNothing() {
        Write(QStringLiteral("Kelmorin.csv"), kTable);
        Start();
        const QByteArray backup = Read(QStringLiteral("Kelmorin.bak"));
        Run("tlbtnLast");
        Run("tlbtnEditer");
        Type(Find<QLineEdit>("edPays"), QStringLiteral("NOUVEAU"));
        QVERIFY(window_->close());
        window_.reset();
        QCOMPARE(Read(QStringLiteral("Kelmorin.csv")), kTable);
        QCOMPARE(Read(QStringLiteral("Kelmorin.bak")), backup);
    }

    void quitEndsTheEventLoop() {
        Start();
        QTimer::singleShot(0, Find<QAction>("Quitter1"), &QAction::trigger);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // A data file that cannot be read leaves an existing backup alone: it may be the only
    // copy left.
    void backupIsKeptWhenTheDataFileIsMissing_data() {
        QTest::addColumn<bool>("withData");
        QTest::addColumn<bool>("withBackup");
        QTest::addColumn<QByteArray>("backupAfter");
        const QByteArray old = "PAYS\r\nANCIEN\r\n";
        QTest::newRow("no data, old backup") << false << true << old;
        QTest::newRow("no data, no backup") << false << false << QByteArray();
        QTest::newRow("data, old backup") << true << true << WithCrLf(kTable);
        QTest::newRow("data, no backup") << true << false << WithCrLf(kTable);
    }
    void backupIsKeptWhenTheDataFileIsMissing() {
        QFETCH(bool, withData);
        QFETCH(bool, withBackup);
        QFETCH(QByteArray, backupAfter);
        if (withData) Write(QStringLiteral("Kelmorin.csv"), kTable);
        if (withBackup) Write(QStringLiteral("Kelmorin.bak"), "PAYS\r\nANCIEN\r\n");
        Start();
        QCOMPARE(Read(QStringLiteral("Kelmorin.bak")), backupAfter);
        QCOMPARE(Counter(), withData ? QStringLiteral("Enr : 1/3") : QStringLiteral("Enr : 0/0"));
    }

    void startUpFileErrorsAreReportedAndSurvived_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("counter");
        // Reading a process's own memory at address 0 fails after the open succeeded.
        QTest::newRow("data unreadable")
            << QStringLiteral("/proc/self/mem") << QString()
            << QStringLiteral("Impossible de lire le fichier Kelmorin.csv : ")
            << QStringLiteral("Enr : 0/0");
        QTest::newRow("backup device full")
            << QString() << QStringLiteral("/dev/full")
            << QStringLiteral("Impossible d'\u00E9crire la copie de sauvegarde Kelmorin.bak : ")
            << QStringLiteral("Enr : 1/3");
    }
    void startUpFileErrorsAreReportedAndSurvived() {
        QFETCH(QString, data);
        QFETCH(QString, backup);
        QFETCH(QString, message);
        QFETCH(QString, counter);
        if (data.isEmpty()) {
            Write(QStringLiteral("Kelmorin.csv"), kTable);
        } else {
            QVERIFY(QFile::link(data, QStringLiteral("Kelmorin.csv")));
            Write(QStringLiteral("Kelmorin.bak"), "PAYS\r\nANCIEN\r\n");
        }
        if (!backup.isEmpty()) QVERIFY(QFile::link(backup, QStringLiteral("Kelmorin.bak")));
        Start();
        QCOMPARE(messages_.size(), std::size_t{1});
        QVERIFY2(messages_[0].text.startsWith(message), qPrintable(messages_[0].text));
        QVERIFY(messages_[0].text.size() > message.size());  // the system's reason follows
        QVERIFY(messages_[0].kind == TMessageBox::TKind::Stop);
        QCOMPARE(Counter(), counter);
        if (!data.isEmpty()) {
            QCOMPARE(Read(QStringLiteral("Kelmorin.bak")), QByteArray("PAYS\r\nANCIEN\r\n"));
        }
        Run("tlbtnNext");
    }

    void carriesItsComponentsFromItsDescription() {
        Start();
        const auto* table = window_->findChild<TMlbc*>(QStringLiteral("Mlbc1"));
        QVERIFY(table != nullptr);
        QCOMPARE(table->CSVSeparator(), std::string(";"));
        QCOMPARE(table->QuoteSeparator(), std::string("\""));
        QVERIFY(!table->Distinct());
        QVERIFY(table->BeginningOfFile() && table->EndOfFile());
        QCOMPARE(table->FileName(), std::string());
        const auto* about = window_->findChild<TAboutBox*>(QStringLiteral("AboutBox1"));
        QVERIFY(about != nullptr);
        QCOMPARE(about->ProductName(), std::string("Kelmorin"));
        QCOMPARE(about->Version(), std::string("Version 1.00"));
        QCOMPARE(about->Copyright(), std::string("(c) 2026 Les Ateliers Kelmorin"));
    }

    void aboutShowsTheProductAndVersion() {
        Start();
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<TFAbout*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            shown = dialog->Label1->text() + QLatin1Char('|') + dialog->Label2->text();
            dialog->Button1->click();
        });
        Find<QAction>("Aproposde1")->trigger();
        QCOMPARE(shown, QStringLiteral("Kelmorin|Version 1.00"));
    }
};

QTEST_MAIN(TWindowTest)
#include "window_test.moc"
