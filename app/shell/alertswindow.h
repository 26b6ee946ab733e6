// TfrmAlerts: the outbreak alerts of Kelmorin-alertes.csv, one line each (destination,
// disease, situation, since, review day, state, sources, note), those past their review day
// said "À revérifier" in their state's column, not by colour alone. The practitioner adds
// an alert, renews one (a new review day and source) or ends one; each change is written at
// once through TAlertsFile (country/alerts.h), whole, never over what another program wrote
// meanwhile. The main window holds the data folder's lock; without it (read only) the
// window only lists. A top-level window owned by the main window (Qt parent).
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "country/alerts.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TfrmAlerts final : public QWidget {
    Q_OBJECT
public:
    struct TAccess {
        // The table's destinations, in its order, for a new alert's.
        std::function<std::vector<std::string>()> destinations;
        // The destination the main window shows, offered first.
        std::function<std::string()> shown;
        bool readOnly = false;
    };
    TfrmAlerts(QWidget* owner, TAccess access);

    // Reads the file again and lists it, saying what could not be read.
    void Reload();
    const TAlerts& Alerts() const { return file_.Alerts(); }

signals:
    // The file was written.
    void Changed();

private:
    void List();
    // The alert of the current line; nullptr when none is chosen.
    const TAlert* Chosen() const;
    void UpdateButtons();
    void Ajouter1Click();
    void Renouveler1Click();
    void Terminer1Click();
    // Says what a change gave; returns whether it was written.
    bool Report(const TAlertsFile::TResult& result, const TAlert& alert);

    TAccess access_;
    TAlertsFile file_;
    QLabel* lblResume_ = nullptr;
    QTableWidget* tvAlertes_ = nullptr;
    QPushButton* btnAjouter_ = nullptr;
    QPushButton* btnRenouveler_ = nullptr;
    QPushButton* btnTerminer_ = nullptr;
};

// The form of an alert: a new one (every field) or one renewed (its situation, a new source
// and review day). Modal; each returns what was accepted, checked against the file's rules.
class TAlertForm final {
public:
    // Returns the alert to add; nothing when the user cancelled. shown: offered first.
    static std::optional<TAlert> Add(QWidget* owner, const std::vector<std::string>& destinations,
                                     const std::string& shown);
    // Returns alert renewed; nothing when the user cancelled.
    static std::optional<TAlert> Renew(QWidget* owner, const TAlert& alert);
};
