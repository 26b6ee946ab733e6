// TfrmDestinations: every destination of the table at a glance, its advice in columns,
// filtered as the user types (folded names and other names, as the search finds them) and
// sorted by any column. Enter or a double-click on a line asks the main window to show
// that destination (Chosen).
//
// The window keeps a copy of the rows, one column per field of the table's model, and asks
// its owner's search for the finder; the owner calls Reload after the table changed. A
// top-level window owned by the main window (Qt parent).
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "country/table.h"

class QLineEdit;
class QTableView;
class TDestinationModel;
class TDestinationSearch;
class TNameFinder;

class TfrmDestinations final : public QWidget {
    Q_OBJECT
public:
    // search and table must outlive the window; search answers for the rows.
    TfrmDestinations(QWidget* owner, TDestinationSearch& search,
                     const TCountryTable& table = TCountryTable::Standard());
    ~TfrmDestinations() override;

    // Takes the table's rows and filters them again.
    void Reload(std::vector<TCountryRow> rows);

signals:
    // row: 0-based row of the table.
    void Chosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Filter();
    void FitPaysColumn();
    void ChooseCurrent();

    TDestinationSearch& search_;
    TDestinationModel* model_ = nullptr;
    QLineEdit* edFiltre_ = nullptr;
    QTableView* tvDestinations_ = nullptr;
    // The last filter's text and rows, in row order, and the finder that gave them: the
    // next keystroke narrows them instead of searching the whole table again.
    std::string filteredFor_;
    std::vector<int> filtered_;
    const TNameFinder* filteredBy_ = nullptr;
    unsigned filteredVersion_ = 0;
    // Each row's PAYS width as the view measures it, -1 until measured.
    std::vector<int> paysWidths_;
};
