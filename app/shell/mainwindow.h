// TfrmKelmoran: the application's one window. It shows one row of the country table at a
// time in read-only fields (the nine it always had, and any further advice field of the
// table's model in a group below), the record counter and the application's hint in the
// status bar, and carries the menu and the toolbar. Its fixed geometry is in
// app/shell/mainwindowlayout.h.
//
// Ownership: the window owns its table from construction to destruction, and its controls
// as Qt children. The data file's rules live in TDataFile (app/shell/datafile.h): construction
// reads "Kelmorin.csv" through it, and the backup "Kelmorin.bak" is written once the window
// is first drawn (FinishStart); destruction writes nothing.
//
// Names. The window's handlers, controls, menu items and components keep the names the
// application has always given them, so that tests and readers find them by those names:
// Kelmorane is the creation handler and FormDestroy the destruction handler,
// RefreshRecord shows the current row, tlbtn<Name>Click runs the command of toolbar button
// tlbtn<Name> (and of its menu item), Aproposde1Click the About item, ApplicationHint
// shows the hint of what is under the pointer. A member holding a control or an action is
// named after its objectName with a trailing underscore (edRechercher_, Quitter1_).
// Everything else follows Qt: camelCase overrides (showEvent) and builders
// (createActions), kConstants, members with a trailing underscore.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/search/destinationsearch.h"
#include "app/shell/datafile.h"
#include "app/shell/datalock.h"
#include "country/alerts.h"
#include "country/table.h"
#include "platform/helpviewer.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TAboutBox;
class TMlb2;
class TfrmAlerts;
class TfrmDestinations;
class TfrmItinerary;
class TfrmProvenance;
class TSuggestionList;

class TfrmKelmoran final : public QMainWindow {
    Q_OBJECT
public:
    // model: the fields the window shows; a test may give one with further advice fields.
    explicit TfrmKelmoran(QWidget* parent = nullptr,
                          const TCountryTable& model = TCountryTable::Standard());
    ~TfrmKelmoran() override;

    // The user chose to quit rather than open a table another window has: the window
    // read nothing and must not be shown.
    bool Quitting() const { return quitting_; }
    // The table is open read only: another window has it, or no lock could be made.
    bool ReadOnly() const { return readOnly_; }
    // What the start leaves until the window is on screen, since nothing the window first
    // shows depends on it: the backup of a table read as it should be, and the offer of the
    // shipped table's corrections. Runs once, by itself after the window's first frame (a
    // second after it is shown at the latest); later calls do nothing.
    void FinishStart();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Closing the window ends the application, whatever other windows are open.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void tlbtnNewClick();
    void tlbtnRechercherClick();
    void tlbtnFirstClick();
    void tlbtnPrevClick();
    void tlbtnNextClick();
    void tlbtnLastClick();
    void tlbtnEditerClick();
    void tlbtnAjouterClick();
    void tlbtnRetirerClick();
    void tlbtnHelpClick();
    void tlbtnQuitterClick();
    void Aproposde1Click();
    void ApplicationHint();
    void Listedesdestinations1Click();
    void Provenancedeladestination1Click();
    void Miseajourdelatable1Click();
    void Importerduntableur1Click();
    void Exporterpouruntableur1Click();
    void Ficheduvoyageur1Click();
    void Modifierladestination1Click();
    void Alertes1Click();

private:
    // A field of the table and the edit that shows it.
    struct TResult {
        std::string field;
        QLineEdit* edit;
    };

    void createActions();
    void createMenus();
    void createToolBar(QWidget* central);
    void createPanels(QWidget* central);
    // The advice fields without a place of their own, in a group under the results; the
    // client area grows to hold it.
    void createFurtherPanel(QWidget* central);
    void createStatusBar(QWidget* central);
    // Creates the window's components (Mlbc1, AboutBox1) from its form description.
    void createComponents();
    void AddResult(QWidget* group, const char* edit, const char* label, const QString& caption,
                   const QRect& labelRect, const QRect& editRect, const std::string& field);

    void Kelmorane();
    // Writes the backup of the table, saying when it could not.
    void WriteBackup();
    // Waits for the data folder's lock the constructor began to take; when another window
    // has it, asks whether to open the table read only or to quit.
    void AcquireLock();
    // Disables every command that changes the table, each saying why in its hint.
    void EnterReadOnly();
    void FormDestroy();
    void RefreshRecord();
    // What a screen reader hears of the shown row: the destination, its place, its doubts.
    QString ShownAnnouncement() const;
    // Replaces a typed a to z by its capital; returns whether the key was replaced.
    bool edRechercherKeyPress(QKeyEvent* event);
    // Edit state makes the result fields writable and enables add and remove.
    void SetEditState(bool editing);
    // Runs a command's handler; an error it raises ends it and is shown to the user.
    void RunCommand(void (TfrmKelmoran::*handler)());
    // Asks question with Yes and No; returns whether the answer is Yes.
    bool Confirm(TText question);
    // Returns whether the window may go: no change is only in memory and nothing typed
    // differs from the shown row, or the user says to leave them (one question for both).
    bool LeaveUnsaved();
    // Returns whether a result field holds text that the shown row does not.
    bool FieldsDiffer() const;
    // Returns whether what was typed may be replaced: nothing differs from the shown row, or
    // the user says to abandon it.
    bool LeaveTyped();
    // Rewrites the current row with changes (field, value), each changed value resting on
    // the practitioner's own entry of today, and saves the table.
    void Correct(const std::vector<std::pair<std::string, std::string>>& changes);
    // Writes the table to the data file, merging what changed on disk meanwhile, and tells
    // the user when it could not.
    void SaveData();
    // Shows the last row whose PAYS is pays, the last row when there is none.
    void ShowLast(const std::string& pays);
    // Gives the table the fields of the model it lacks, in their order, so that an add
    // keeps them.
    void AddMissingFields();

    // The table's rows changed: the search, the list and the itinerary follow.
    void TableChanged();
    // Shows row (0-based) as the current row.
    void ShowRow(int row);
    // Shows found in the search field and its row.
    void ShowFound(const TFound& found);
    void createSuggestions(QWidget* central);
    void HideSuggestions();
    // Handles the keys that drive the suggestion list, and Enter as the search; returns
    // whether key was used.
    bool SuggestionKey(const QKeyEvent& key);

    // The provenance of the current row: its line under the results, and its box.
    void RefreshProvenance(const TProvenance& provenance);
    // Says at start that the table read looks like less than the backup, and where the
    // backup it replaced was kept.
    void ReportThinTable(const TDataFile::TLoadResult& loaded);
    // Reads the outbreak alerts beside the table, saying once what could not be read.
    void ReadAlerts();
    void RefreshAlerts();
    // Says in the status bar how many alerts are past their review day; nothing when none.
    void RefreshToRecheck();
    // The view of every field of the shown row, when one was opened.
    void RefreshRowFields();
    // The record counter's panel: as wide as its longest text needs, never narrower than
    // the window always had it.
    void FitCounter();
    // Offers the corrections of the shipped table; at start-up, quietly when there is
    // nothing new or the practitioner declined this release.
    void CheckUpdate(bool startUp);
    // Tells the user that a file could not be read or written: message holds %1 for the
    // system's reason.
    void ReportFileError(TText message, const std::error_code& error);

    const TCountryTable& model_;
    std::unique_ptr<TMlb2> table_;
    TDataFile dataFile_;
    TDataLock lock_;
    // What taking the lock gave, in the thread the constructor started; read once, by
    // AcquireLock.
    std::future<TDataLock::TState> lockTaken_;
    bool readOnly_ = false;
    bool quitting_ = false;
    // What FinishStart has still to do.
    bool startPending_ = false;
    bool backupPending_ = false;

    QAction* Nouvellerecherche1_ = nullptr;
    QAction* Rechercherenregistrement1_ = nullptr;
    QAction* Quitter1_ = nullptr;
    QAction* Ecriresurlatable1_ = nullptr;
    QAction* Ajouterenregistrement1_ = nullptr;
    QAction* Retirerenregistrement1_ = nullptr;
    QAction* Premierenregistrement1_ = nullptr;
    QAction* Enregistrementprcdent1_ = nullptr;
    QAction* Enregistrementsuivant1_ = nullptr;
    QAction* Dernierenregistrement1_ = nullptr;
    QAction* Rubriquesdelaide1_ = nullptr;
    QAction* Aproposde1_ = nullptr;
    QAction* AproposdeKelmorin1_ = nullptr;
    QAction* Listedesdestinations1_ = nullptr;
    QAction* Provenancedeladestination1_ = nullptr;
    QAction* Miseajourdelatable1_ = nullptr;
    QAction* Importerduntableur1_ = nullptr;
    QAction* Exporterpouruntableur1_ = nullptr;
    QAction* Ficheduvoyageur1_ = nullptr;
    QAction* Modifierladestination1_ = nullptr;
    QAction* Alertes1_ = nullptr;
    // The help command has a toolbar button but no menu item: opening the menu runs it.
    QAction* helpAction_ = nullptr;

    QToolButton* tlbtnEditer_ = nullptr;
    QLineEdit* edRechercher_ = nullptr;
    // PAYS first, then every advice field of the model.
    std::vector<TResult> results_;
    QLabel* counterPanel_ = nullptr;
    QLabel* hintPanel_ = nullptr;
    QLabel* readOnlyPanel_ = nullptr;
    QLabel* toRecheckPanel_ = nullptr;
    QLabel* lblProvenance_ = nullptr;
    // The last control of the tab chain while the window is built.
    QWidget* lastInTabOrder_ = nullptr;
    // The current outbreak alerts of the shown destination, from Kelmorin-alertes.csv.
    QLineEdit* edAlertes_ = nullptr;
    TAlerts alerts_;
    TAboutBox* AboutBox1_ = nullptr;
    // The help viewer's entry point, looked up once; null when there is no viewer.
    THtmlHelpEntry htmlHelp_ = nullptr;
    // The help window this window opened, while it is open.
    QPointer<QWidget> help_;
    // The control that had the focus when the help opened, to give it back.
    QPointer<QWidget> focusBeforeHelp_;
    bool centred_ = false;

    TDestinationSearch search_;
    // The text of the last search, until a new search: the same text again moves on.
    std::optional<std::string> lastSearch_;
    TSuggestionList* suggestions_ = nullptr;
    TfrmDestinations* destinations_ = nullptr;
    TfrmItinerary* itinerary_ = nullptr;
    TfrmAlerts* alertsWindow_ = nullptr;
    TfrmProvenance* provenance_ = nullptr;
};
