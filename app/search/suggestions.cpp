#include "app/search/suggestions.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "app/search/destinationsearch.h"
#include "app/search/searchtexts.h"
#include "platform/win1252.h"

namespace {

constexpr std::size_t kShown = 8;

}  // namespace

TSuggestionList::TSuggestionList(QLineEdit* field, QWidget* host,
                                 std::function<const TNameFinder&()> finder,
                                 const QString& objectName)
    : QObject(field), field_(field), host_(host), finder_(std::move(finder)) {
    list_ = new QListWidget(host);
    list_->setObjectName(objectName);
    list_->setAccessibleName(Text(texts::kSuggestionsName));
    // The keyboard stays in the field, which drives the list.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->hide();
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Choose(list_->row(item)); });
    connect(field_, &QLineEdit::textEdited, this, &TSuggestionList::Update);
    field_->installEventFilter(this);
}

bool TSuggestionList::IsShown() const {
    return list_ != nullptr && list_->isVisible();
}

void TSuggestionList::Update() {
    const std::string typed = win1252::FromUnicode(field_->text()).value_or(std::string());
    suggested_ = finder_().Suggest(typed, kShown);
    if (list_ == nullptr) return;
    list_->clear();
    if (suggested_.empty()) {
        list_->hide();
        return;
    }
    for (const TFound& found : suggested_) list_->addItem(TDestinationSearch::Caption(found));
    const QPoint below =
        field_->parentWidget()->mapTo(host_, field_->geometry().bottomLeft() + QPoint(0, 1));
    const int height = list_->sizeHintForRow(0) * list_->count() + 2 * list_->frameWidth();
    list_->setGeometry(below.x(), below.y(), field_->width(), height);
    list_->show();
    list_->raise();
}

bool TSuggestionList::Key(const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) return false;
    if (!IsShown()) return false;
    const int count = list_->count();
    const int current = list_->currentRow();
    switch (key.key()) {
        case Qt::Key_Down:
            list_->setCurrentRow(current < 0 ? 0 : std::min(current + 1, count - 1));
            return true;
        case Qt::Key_Up:
            list_->setCurrentRow(std::max(current - 1, 0));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current < 0) return false;
            Choose(current);
            return true;
        case Qt::Key_Escape:
            Hide();
            return true;
        default:
            return false;
    }
}

void TSuggestionList::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(suggested_.size())) return;
    const TFound found = suggested_[static_cast<std::size_t>(index)];
    Hide();
    emit Chosen(found);
}

void TSuggestionList::Hide() {
    suggested_.clear();
    if (list_ == nullptr) return;
    list_->hide();
    list_->clear();
}

bool TSuggestionList::eventFilter(QObject* watched, QEvent* event) {
    // Tabbing or clicking away closes the list; a menu opening over it does not.
    if (watched == field_ && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        Hide();
    }
    return QObject::eventFilter(watched, event);
}
