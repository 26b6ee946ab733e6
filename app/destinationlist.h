// TfrmDestinations: every destination of the table at a glance, its nine values in columns,
// filtered as the user types (folded names and other names, as the search finds them) and
// sorted by any column. Enter or a double-click on a line asks the main window to show
// that destination (Chosen).
//
// The window keeps a copy of the rows and a finder given by its owner; the owner calls
// Reload after the table changed. A top-level window owned by the main window (Qt parent).
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QLineEdit;
class QTableView;
class TDestinationModel;
class TNameFinder;

class TfrmDestinations final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 9;
    using TRow = std::array<std::string, kColumns>;

    // finder must outlive the window and answer for rows.
    TfrmDestinations(QWidget* owner, const TNameFinder& finder);
    ~TfrmDestinations() override;

    // Takes the table's rows (one value per column, Windows-1252) and filters them again.
    void Reload(std::vector<TRow> rows);

signals:
    // row: 0-based row of the table.
    void Chosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Filter();
    void ChooseCurrent();

    const TNameFinder& finder_;
    TDestinationModel* model_ = nullptr;
    QLineEdit* edFiltre_ = nullptr;
    QTableView* tvDestinations_ = nullptr;
};
