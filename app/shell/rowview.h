// TfrmProvenance: every field of the shown destination, whole, where the main window's
// fixed fields cut a long value: each column of the table's row in the table's order, named
// as the window names it, in French and, where the program knows it, in English (the
// destination's English name, a value's English words); then its provenance part by part
// and its outbreak alerts. Read-only text that the keyboard and a screen reader move
// through line by line. A top-level window owned by the main window (Qt parent).
#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "country/alerts.h"
#include "country/table.h"

class QTextBrowser;
class TMlb2;

// Returns the row (1-based) of table as the view shows it: an HTML table, every value
// escaped. english: each destination's English name.
QString RowFieldsHtml(const TMlb2& table, int row, const TCountryTable& model,
                      const TAlerts& alerts, const std::map<std::string, std::string>& english,
                      const TDay& today);

class TfrmProvenance final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmProvenance(QWidget* owner);
    // Puts html (RowFieldsHtml) under title.
    void Set(const QString& title, const QString& html);
    // Shows the window, brought to the front, the keyboard in its text.
    void Open();
    // What it shows, as given.
    const QString& Html() const { return html_; }

private:
    QTextBrowser* edChamps_ = nullptr;
    QString html_;
};
