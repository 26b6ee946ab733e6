#include "app/search/destinationlist.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "app/search/destinationsearch.h"
#include "app/search/names.h"
#include "app/search/searchtexts.h"
#include "platform/accessibility.h"
#include "platform/win1252.h"

// The rows that pass the filter, in the order of the last sort.
class TDestinationModel final : public QAbstractTableModel {
public:
    TDestinationModel(QObject* parent, const TCountryTable& table)
        : QAbstractTableModel(parent), table_(table) {
        // PAYS, then each advice field followed by its details.
        columns_.push_back({-1, -1, table.FieldName(TCountryTable::kPays)});
        for (int i = 0; i < table.AdviceCount(); ++i) {
            const TAdviceField& advice = table.Advice()[static_cast<std::size_t>(i)];
            columns_.push_back({i, -1, advice.Name()});
            for (std::size_t d = 0; d < advice.details.size(); ++d) {
                columns_.push_back(
                    {i, static_cast<int>(d), table.FieldName(advice.details[d].field)});
            }
        }
    }

    void SetRows(std::vector<TCountryRow> rows) {
        rows_ = std::move(rows);
        folded_.clear();
    }
    void SetShown(std::vector<int> shown) {
        beginResetModel();
        shown_ = std::move(shown);
        SortShown();
        endResetModel();
    }
    int RowAt(int line) const { return shown_[static_cast<std::size_t>(line)]; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
        return win1252::ToUnicode(
            Value(rows_[static_cast<std::size_t>(RowAt(index.row()))], index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return Text(columns_[static_cast<std::size_t>(section)].name.c_str());
    }
    // The line the user is on stays theirs: persistent indexes follow their rows.
    void sort(int column, Qt::SortOrder order) override {
        column_ = column;
        order_ = order;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        std::vector<int> rows;
        for (const QModelIndex& index : before) rows.push_back(RowAt(index.row()));
        SortShown();
        std::vector<int> lineOf(rows_.size(), -1);
        for (std::size_t line = 0; line < shown_.size(); ++line) {
            lineOf[static_cast<std::size_t>(shown_[line])] = static_cast<int>(line);
        }
        QModelIndexList after;
        for (qsizetype i = 0; i < before.size(); ++i) {
            after << index(lineOf[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)])],
                           before[i].column());
        }
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    // Sorted on folded values, so that accents do not send a name to the end; row order
    // breaks ties.
    void SortShown() {
        if (column_ < 0) return;
        if (folded_.size() != rows_.size() || foldedColumn_ != column_) {
            folded_.resize(rows_.size());
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                folded_[i] = FoldName(Value(rows_[i], column_));
            }
            foldedColumn_ = column_;
        }
        const auto before = [this](int a, int b) {
            const std::string& x = folded_[static_cast<std::size_t>(a)];
            const std::string& y = folded_[static_cast<std::size_t>(b)];
            return x != y ? x < y : a < b;
        };
        if (order_ == Qt::AscendingOrder) {
            std::stable_sort(shown_.begin(), shown_.end(), before);
        } else {
            std::stable_sort(shown_.begin(), shown_.end(),
                             [&](int a, int b) { return before(b, a); });
        }
    }

    // Column 0 is PAYS, then the advice in the model's order.
    const std::string& Value(const TCountryRow& row, int column) const {
        const TColumn& shown = columns_[static_cast<std::size_t>(column)];
        if (shown.advice < 0) return row.pays;
        return shown.detail < 0 ? row.Value(shown.advice) : row.Detail(shown.advice, shown.detail);
    }

    struct TColumn {
        int advice;  // -1 for PAYS
        int detail;  // -1 for the advice field itself
        std::u8string name;
    };
    const TCountryTable& table_;
    std::vector<TColumn> columns_;
    std::vector<TCountryRow> rows_;
    std::vector<int> shown_;
    std::vector<std::string> folded_;
    int foldedColumn_ = -1;
    int column_ = -1;
    Qt::SortOrder order_ = Qt::AscendingOrder;
};

TfrmDestinations::TfrmDestinations(QWidget* owner, TDestinationSearch& search,
                                   const TCountryTable& table)
    : QWidget(owner, Qt::Window), search_(search) {
    setObjectName(QStringLiteral("frmDestinations"));
    // A window with its title to a screen reader, not a plain pane.
    accessibility::MarkWindow(this);
    setWindowTitle(Text(texts::kListTitle));
    resize(760, 440);

    auto* label = new QLabel(Text(texts::kListFilterLabel), this);
    edFiltre_ = new QLineEdit(this);
    edFiltre_->setObjectName(QStringLiteral("edFiltre"));
    edFiltre_->setValidator(new TWin1252Validator(edFiltre_));
    edFiltre_->setAccessibleName(Text(texts::kListFilterName));
    edFiltre_->setAccessibleDescription(Text(texts::kListFilterDescription));
    label->setBuddy(edFiltre_);
    edFiltre_->installEventFilter(this);

    model_ = new TDestinationModel(this, table);
    tvDestinations_ = new QTableView(this);
    tvDestinations_->setObjectName(QStringLiteral("tvDestinations"));
    tvDestinations_->setModel(model_);
    tvDestinations_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvDestinations_->setSelectionMode(QAbstractItemView::SingleSelection);
    tvDestinations_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvDestinations_->setSortingEnabled(true);
    tvDestinations_->sortByColumn(-1, Qt::AscendingOrder);
    tvDestinations_->setTabKeyNavigation(false);
    tvDestinations_->verticalHeader()->hide();
    tvDestinations_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    tvDestinations_->horizontalHeader()->setStretchLastSection(true);
    tvDestinations_->setAccessibleName(Text(texts::kListTableName));
    tvDestinations_->setAccessibleDescription(Text(texts::kListTableDescription));
    tvDestinations_->installEventFilter(this);
    connect(tvDestinations_, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit Chosen(model_->RowAt(index.row())); });

    auto* layout = new QVBoxLayout(this);
    auto* filterLine = new QHBoxLayout;
    filterLine->addWidget(label);
    filterLine->addWidget(edFiltre_, 1);
    layout->addLayout(filterLine);
    layout->addWidget(tvDestinations_, 1);

    connect(edFiltre_, &QLineEdit::textChanged, this, &TfrmDestinations::Filter);
    setTabOrder(edFiltre_, tvDestinations_);
    edFiltre_->setFocus();
}

TfrmDestinations::~TfrmDestinations() = default;

void TfrmDestinations::Reload(std::vector<TCountryRow> rows) {
    paysWidths_.assign(rows.size(), -1);
    model_->SetRows(std::move(rows));
    filteredBy_ = nullptr;
    Filter();
}

void TfrmDestinations::Filter() {
    const std::string typed = win1252::FromUnicode(edFiltre_->text()).value_or(std::string());
    const TNameFinder& finder = search_.Finder();
    if (filteredBy_ == &finder && filteredVersion_ == finder.Version()) {
        filtered_ = finder.Refine(filteredFor_, filtered_, typed);
    } else {
        filtered_ = finder.Filter(typed);
    }
    filteredFor_ = typed;
    filteredBy_ = &finder;
    filteredVersion_ = finder.Version();
    model_->SetShown(filtered_);
    if (model_->rowCount({}) > 0) tvDestinations_->selectRow(0);
    FitPaysColumn();
}

// What QTableView::resizeColumnToContents(0) gives, with each name measured once: measuring
// lays the text out, which took more than the filter itself at each keystroke in a long list.
// Like the view, it measures the lines shown, then those below, then above, up to the
// header's precision.
void TfrmDestinations::FitPaysColumn() {
    QHeaderView* header = tvDestinations_->horizontalHeader();
    const int lines = model_->rowCount({});
    const int top = std::max(0, tvDestinations_->verticalHeader()->visualIndexAt(0));
    const int most =
        header->resizeContentsPrecision() > 0 ? header->resizeContentsPrecision() : lines;
    int widest = 0;
    const auto measure = [&](int line) {
        int& width = paysWidths_[static_cast<std::size_t>(model_->RowAt(line))];
        if (width < 0) width = tvDestinations_->sizeHintForIndex(model_->index(line, 0)).width();
        widest = std::max(widest, width);
    };
    int measured = 0;
    for (int line = top; line < lines && measured < most; ++line, ++measured) measure(line);
    for (int line = top - 1; line >= 0 && measured < most; --line, ++measured) measure(line);
    if (tvDestinations_->showGrid()) ++widest;
    header->resizeSection(0, std::max(widest, header->sectionSizeHint(0)));
}

void TfrmDestinations::changeEvent(QEvent* event) {
    // The widths measured hold for one font and style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        std::fill(paysWidths_.begin(), paysWidths_.end(), -1);
    }
    QWidget::changeEvent(event);
}

void TfrmDestinations::ChooseCurrent() {
    const QModelIndex current = tvDestinations_->currentIndex();
    if (current.isValid()) emit Chosen(model_->RowAt(current.row()));
}

bool TfrmDestinations::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseCurrent();
            return true;
        }
        // From the filter, the arrows walk the list without leaving the field.
        if (watched == edFiltre_ && (key == Qt::Key_Down || key == Qt::Key_Up ||
                                     key == Qt::Key_PageDown || key == Qt::Key_PageUp)) {
            QCoreApplication::sendEvent(tvDestinations_, event);
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
