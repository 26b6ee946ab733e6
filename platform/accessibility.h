// What a screen reader hears, beyond what Qt's widgets say of themselves.
//
// Qt 6.4 has no announcement of its own on this platform, and a screen reader speaks only
// the focused object, notifications and alerts: a change to an unfocused field is silent.
// Announce() therefore shows the news in a notification of the window, and puts it in the
// focused control's accessible description, which a screen reader reads when it changes or
// when focus comes back; the control gets its own description back when focus leaves it.
//
// Install() also makes two kinds of widget say what they are: a value field (a QLineEdit
// marked with MarkValueField) is read only or editable, never both as Qt's own line edit
// says; a top-level widget marked with MarkWindow is a window with its title, not a filler.
// Every line edit gets an interface of ours: Qt 6.4's own answers a screen reader's word at
// the end of the text by looping for ever, and reads a plain field one character short.
#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace accessibility {

// Where a piece of text lies: [start, end), both -1 when there is none.
struct TTextSpan {
    int start = -1;
    int end = -1;
    bool operator==(const TTextSpan&) const = default;
};
enum class TSide { At, Before, After };

// Returns the character, word, sentence, line or paragraph of text at, before or after
// offset, as a screen reader asks for them; an offset of -1 or past the end is the end.
// A word runs from its first letter to the next word's; at the end of the text, the last
// one. Every question is answered in steps bounded by the text's length.
TTextSpan TextAround(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                     TSide side);

// Installs the factory for marked widgets; once per application, later calls do nothing.
void Install();

// Marks edit as a field that shows a value, at construction: an interface made before is
// field's accessible interface, at construction.
void MarkValueField(QLineEdit* edit);
// Marks window, a top-level QWidget, as a window for screen readers; before it is shown.
void MarkWindow(QWidget* window);

// Tells a screen reader text: through the window's notice, shown anew, and through the
// description of the control of window that has or will have the focus.
void Announce(QWidget* window, const QString& text);
// The label a window announces through (created at the first announcement); for tests.
QLabel* Notice(QWidget* window);
// Sets widget's accessible description; while an announcement stands in its place, the
// description is kept for when focus leaves.
void SetDescription(QWidget* widget, const QString& text);
// The description widget has, or will have again once focus leaves it.
QString Description(const QWidget* widget);

}  // namespace accessibility
