#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace accessibility {

namespace {

constexpr char kValueField[] = "kelmorinValueField";
constexpr char kWindow[] = "kelmorinWindow";
constexpr char kNotice[] = "kelmorinNotice";
// Set while an announcement stands in a control's description: the description to give back.
constexpr char kKeptDescription[] = "kelmorinKeptDescription";

// The starts of text's items for boundary, 0 first, then the end of the text: each step of
// the finder moves forward, so there are at most as many as characters.
std::vector<int> Starts(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int size = static_cast<int>(text.size());
    std::vector<int> starts{0};
    const auto take = [&](QTextBoundaryFinder::BoundaryType type, bool startsOnly) {
        QTextBoundaryFinder finder(type, text);
        for (int position = finder.toNextBoundary(); position > 0 && position < size;
             position = finder.toNextBoundary()) {
            if (!startsOnly || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
                starts.push_back(position);
        }
    };
    switch (boundary) {
        case QAccessible::CharBoundary:
            take(QTextBoundaryFinder::Grapheme, false);
            break;
        case QAccessible::WordBoundary:
            take(QTextBoundaryFinder::Word, true);
            break;
        case QAccessible::SentenceBoundary:
            take(QTextBoundaryFinder::Sentence, false);
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            for (int i = 0; i + 1 < size; ++i) {
                if (text.at(i) == u'\n') starts.push_back(i + 1);
            }
            break;
        case QAccessible::NoBoundary:
            break;
    }
    starts.push_back(size);
    return starts;
}

TTextSpan At(const std::vector<int>& starts, int offset, bool character) {
    const int size = starts.back();
    // A character at the end is none; any other item there is the last one.
    if (character && offset >= size) return {size, size};
    const int inside = std::min(offset, size - 1);
    std::size_t item = 0;
    while (item + 2 < starts.size() && starts[item + 1] <= inside) ++item;
    return {starts[item], starts[item + 1]};
}

// A line edit. Qt's own interface calls every line edit editable, read only or not; this
// one says which it is. It gives the text, its caret and its selection to a screen reader,
// and no editing through the reader: typing goes through the keyboard, where the field
// checks what it accepts.
class TValueFieldAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TValueFieldAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return Piece(offset, boundary, TSide::At, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return Piece(offset, boundary, TSide::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return Piece(offset, boundary, TSide::After, start, end);
    }

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(kind);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Edit()->hasSelectedText()) return;
        *start = Edit()->selectionStart();
        *end = *start + Edit()->selectionLength();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0 && start >= 0 && end >= start) Edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        const QString value = Edit()->text();
        if (start < 0 || end < start || start > value.size()) return {};
        return value.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString value = Edit()->text();
        if (offset < 0 || offset >= value.size()) return {};
        // From the field's left margin: a value is shown from its beginning.
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect contents = Edit()->contentsRect();
        const int left = contents.left() + 2 + metrics.horizontalAdvance(value.left(offset));
        const QRect local(left, contents.top(), metrics.horizontalAdvance(value.at(offset)),
                          contents.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Edit()->mapFromGlobal(point);
        if (!Edit()->rect().contains(local)) return -1;
        return Edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int start, int) override { Edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        if (offset < 0 || offset > characterCount()) *start = *end = -1;
        return {};
    }

private:
    QString Piece(int offset, QAccessible::TextBoundaryType boundary, TSide side, int* start,
                  int* end) const {
        const QString value = Edit()->text();
        const TTextSpan span = TextAround(value, offset, boundary, side);
        *start = span.start;
        *end = span.end;
        return span.start < 0 ? QString() : value.mid(span.start, span.end - span.start);
    }
};

// A top-level widget that is a window of its own: named by its title.
class TWindowAccessible final : public QAccessibleWidget {
public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// The window's notice: shown anew for each announcement, which a screen reader speaks
// wherever the focus is.
class TNoticeAccessible final : public QAccessibleWidget {
public:
    explicit TNoticeAccessible(QLabel* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return new TValueFieldAccessible(edit);
    if (auto* notice = qobject_cast<QLabel*>(widget); notice && notice->property(kNotice).toBool())
        return new TNoticeAccessible(notice);
    if (widget->isWindow() && widget->property(kWindow).toBool())
        return new TWindowAccessible(widget);
    return nullptr;
}

// Gives a control its description back when focus leaves it.
class TRestorer final : public QObject {
public:
    static TRestorer& Instance() {
        static TRestorer restorer;
        return restorer;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            auto* widget = static_cast<QWidget*>(watched);
            const QVariant kept = widget->property(kKeptDescription);
            widget->setProperty(kKeptDescription, QVariant());
            widget->removeEventFilter(this);
            if (kept.isValid()) widget->setAccessibleDescription(kept.toString());
        }
        return false;
    }
};

// A widget's interface may be made as soon as the widget is, before it is marked: the
// next question makes it anew, through the factory.
void Forget(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

TTextSpan TextAround(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                     TSide side) {
    const int size = static_cast<int>(text.size());
    if (size == 0) return {};
    if (offset < 0 || offset > size) offset = size;
    const std::vector<int> starts = Starts(text, boundary);
    const bool character = boundary == QAccessible::CharBoundary;
    const TTextSpan at = At(starts, offset, character);
    switch (side) {
        case TSide::At:
            return at;
        case TSide::Before:
            if (at.start <= 0) return {};
            return At(starts, at.start - 1, character);
        case TSide::After:
            if (at.end >= size) return {};
            return At(starts, at.end, character);
    }
    return {};
}

void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void MarkValueField(QLineEdit* edit) {
    edit->setProperty(kValueField, true);
    Forget(edit);
}

void MarkWindow(QWidget* window) {
    window->setProperty(kWindow, true);
    Forget(window);
}

QLabel* Notice(QWidget* window) {
    auto* notice = window->findChild<QLabel*>(QLatin1String(kNotice), Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new QLabel(window);
        notice->setObjectName(QLatin1String(kNotice));
        notice->setProperty(kNotice, true);
        notice->setTextFormat(Qt::PlainText);
        // Heard, not seen: the window shows the same news in its fields.
        notice->setGeometry(0, 0, 0, 0);
    }
    return notice;
}

void Announce(QWidget* window, const QString& text) {
    if (window->isVisible()) {
        QLabel* notice = Notice(window);
        notice->setText(text);
        notice->hide();
        notice->show();
    }
    // The focused control of the window, even while another window is active: its new
    // description is read when focus comes back.
    QWidget* focused = window->focusWidget();
    if (focused == nullptr) return;
    if (!focused->property(kKeptDescription).isValid()) {
        focused->setProperty(kKeptDescription, focused->accessibleDescription());
        focused->installEventFilter(&TRestorer::Instance());
    }
    focused->setAccessibleDescription(text);
}

void SetDescription(QWidget* widget, const QString& text) {
    if (widget->property(kKeptDescription).isValid()) {
        widget->setProperty(kKeptDescription, text);
    } else if (widget->accessibleDescription() != text) {
        widget->setAccessibleDescription(text);
    }
}

QString Description(const QWidget* widget) {
    const QVariant kept = widget->property(kKeptDescription);
    return kept.isValid() ? kept.toString() : widget->accessibleDescription();
}

}  // namespace accessibility
