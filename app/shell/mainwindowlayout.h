// The main window's fixed geometry: the size of its client area, the place and name of
// every control, and the classic-looking pieces it is drawn with. The window's own controls
// stand exactly where they always have; advice fields beyond those (fields the table's model
// gains later) go into a second group below, which the window grows to hold, so that
// nothing of the original moves.
#pragma once

#include <QGroupBox>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;

namespace layout {

// The area below the menu bar; every control stands at a fixed place inside it.
inline constexpr QSize kClientSize(417, 324);
inline constexpr QSize kButtonSize(23, 22);
inline constexpr int kSeparatorWidth = 8;
inline constexpr int kEditHeight = 21;
inline constexpr int kLabelHeight = 13;
inline constexpr int kStatusBarHeight = 19;
// The record counter's panel; wider only where a language's counter needs more.
inline constexpr int kCounterWidth = 75;
// The system colour for inactive caption text of the desktop the window was drawn on;
// it sets the result fields apart from the search field.
inline constexpr QColor kInactiveCaptionText(216, 228, 248);

inline constexpr QRect kSearchPanel(8, 40, 401, 38);
inline constexpr QRect kSearchLabel(16, 12, 62, kLabelHeight);
inline constexpr QRect kSearchEdit(88, 8, 305, kEditHeight);
inline constexpr QRect kResultsPanel(8, 88, 401, 209);
inline constexpr QRect kResultsGroup(8, 8, 385, 193);
inline constexpr QRect kProvenanceLine(16, 176, 353, 14);

// A field of the table with a place of its own in the results group: its edit and label,
// named as they always were.
struct TFixedField {
    std::string_view field;
    const char* edit;
    const char* label;
    QRect labelRect;
    QRect editRect;
};

// The fixed fields in the order they are shown and tabbed through: PAYS, then the advice.
const std::vector<TFixedField>& FixedFields();
// Returns the fixed place of field; nothing for a field shown in the further group.
std::optional<TFixedField> FixedPlace(std::string_view field);

// The place of a field in the further group.
struct TFurtherPlace {
    QRect label;
    QRect edit;
};
// The further advice group, below the results: the places of its fields in order, two to a
// line as in the results, except a wide field (one with details, and each detail: their
// texts are long), which has a line of its own as wide as the destination's.
std::vector<TFurtherPlace> FurtherPlaces(const std::vector<bool>& wide);
// The group's panel, the group in it, and the client area, for lines lines of fields (none:
// kClientSize).
QRect FurtherPanel(int lines);
QRect FurtherGroup(int lines);
QSize ClientSize(int lines);
// Returns the lines places take.
int FurtherLines(const std::vector<TFurtherPlace>& places);

// A label right-aligned so that its right end stays where it is planned, whatever width
// the font needs.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, const QRect& planned);
// A one-line field that takes any length and only what Windows-1252 holds.
QLineEdit* AddEdit(QWidget* parent, const char* name, const QRect& rect);
QFrame* AddPanel(QWidget* parent, const char* name, const QRect& rect);

// The band host under the toolbar: a raised band with a grip at its left end.
class TBandHost final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A group box drawn the classic way: an etched frame whose top line runs through the
// middle of the caption, so that the controls placed inside keep clear of it.
class TEtchedGroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace layout
