// TfrmItinerary: the itinerary of a consultation and the traveller's sheet made from it.
// The practitioner builds an ordered list of destinations (typed with the main window's
// forgiving search and suggestions, or the one the main window shows), reorders and
// removes them by keyboard or mouse, writes free notes on the journey, then previews,
// prints or saves the sheet as PDF (app/sheet/sheet.h). The print buttons are disabled while
// the itinerary is empty.
//
// The itinerary keeps PAYS texts, not rows: the rows are read when the sheet is made, so a
// destination removed from the table meanwhile shows as missing, never dropped. Nothing
// about the traveller is written anywhere unless the practitioner saves the sheet: the
// profile (age, pregnancy, breastfeeding, weakened immunity, stay, departure) lives in the
// window's fields, and the window shows what the rules say of it as the sheet will.
//
// A top-level window owned by the main window (Qt parent); closing it hides it and keeps
// the itinerary. The search belongs to the owner, which tells it and then this window when
// the table changes (TableChanged).
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sheet/profilefiles.h"
#include "app/sheet/sheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TDestinationSearch;
class TSuggestionList;
struct TFound;

class TfrmItinerary final : public QWidget {
    Q_OBJECT
public:
    // What the window reads from its owner's table, when it needs it.
    struct TTableAccess {
        std::function<std::vector<TCountryRow>()> rows;  // the table's rows as they are now
        std::function<std::string()> shown;  // PAYS of the row the owner shows; empty for none
        std::function<TAlerts()> alerts;     // the outbreak alerts the owner read
    };

    // search must outlive the window.
    TfrmItinerary(QWidget* owner, TDestinationSearch& search, TTableAccess access);
    ~TfrmItinerary() override;

    // Marks again the destinations the table no longer has.
    void TableChanged();

    // Returns the itinerary: PAYS texts in the order of the journey.
    const std::vector<std::string>& Stops() const { return stops_; }
    // Adds pays at the end of the itinerary and makes it the chosen step.
    void AddStop(const std::string& pays);
    // Returns what the sheet is made of now: the itinerary, the notes, today, the sheet's
    // language, and the traveller when the profile is filled in and reads (without its
    // rules and the English names: see ReadyContent).
    TSheetContent Content() const;
    // The traveller as the profile gives them: nothing when the profile is empty or does not
    // read, problem then saying why in French.
    std::optional<TProfile> Profile(QString* problem = nullptr) const;
    // PAYS the journey starts from as the field names it: mainland France when empty,
    // nothing (problem saying why) for a name no destination has.
    std::optional<std::string> Origin(QString* problem = nullptr) const;
    // Writes the sheet to path; tells the user why when it cannot. Returns whether written.
    bool SavePdf(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddTyped();
    void AddShown();
    void AddFound(const TFound& found);
    void Move(int by);
    void RemoveCurrent();
    void Clear();
    void Preview();
    void Print();
    void AskPdf();
    // Shows the itinerary again, current the step chosen (-1 for none).
    void Refresh(int current);
    // Takes the order the user left in the list after a drag.
    void TakeListOrder();
    void UpdateButtons();
    // The content of the sheet to make, with the traveller's rules and, for an English
    // sheet, the English names; tells the user and returns nothing when the profile does
    // not read or its rules cannot be read.
    std::optional<TSheetContent> ReadyContent();
    // Shows what the rules say of the traveller on this itinerary, as the sheet will.
    void RefreshWarnings();
    void ClearProfile();

    TDestinationSearch& search_;
    TTableAccess access_;
    // The traveller's rules as last read: read once for the warnings, again for each sheet.
    std::optional<TProfileFiles> files_;
    // The warnings as last shown, to announce only what changed.
    QStringList shownWarnings_;
    std::vector<std::string> stops_;

    QLineEdit* edEtape_ = nullptr;
    TSuggestionList* suggestions_ = nullptr;
    QPushButton* btnAjouter_ = nullptr;
    QPushButton* btnAjouterAffichee_ = nullptr;
    QListWidget* lstEtapes_ = nullptr;
    QPushButton* btnMonter_ = nullptr;
    QPushButton* btnDescendre_ = nullptr;
    QPushButton* btnRetirer_ = nullptr;
    QPushButton* btnVider_ = nullptr;
    QPlainTextEdit* edNotes_ = nullptr;
    QLineEdit* edNaissance_ = nullptr;
    QSpinBox* spAge_ = nullptr;
    QCheckBox* chkGrossesse_ = nullptr;
    QCheckBox* chkAllaitement_ = nullptr;
    QCheckBox* chkImmunodepression_ = nullptr;
    QSpinBox* spPoids_ = nullptr;
    QSpinBox* spDuree_ = nullptr;
    QLineEdit* edDepuis_ = nullptr;
    QLineEdit* edDepart_ = nullptr;
    QPlainTextEdit* edMisesEnGarde_ = nullptr;
    QComboBox* cbLangue_ = nullptr;
    QPushButton* btnApercu_ = nullptr;
    QPushButton* btnImprimer_ = nullptr;
    QPushButton* btnPdf_ = nullptr;
    QPushButton* btnFermer_ = nullptr;
    QLabel* lblEtat_ = nullptr;
    bool placed_ = false;
};
