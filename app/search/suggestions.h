// TSuggestionList: the destinations that the text of a field may name, listed under the
// field while the user types (TNameFinder::Suggest), one line per row of the table, the
// other name that led to it in brackets.
//
// The keyboard stays in the field, which drives the list: the field's owner passes each
// key pressed in the field to Key first. The arrows walk the list, Enter takes the chosen
// line, Escape closes the list; a key with a modifier other than the keypad's is never
// taken, so that Alt and the menus' keys keep working. A click on a line takes it too.
// Leaving the field closes the list, unless a menu opens over it.
//
// The list is a child of host, drawn over host's other controls; host must hold the field
// (at any depth). Owned by field (Qt parent); the list widget by host.
#pragma once

#include <QListWidget>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "app/search/names.h"

class QKeyEvent;
class QLineEdit;
class QString;

class TSuggestionList final : public QObject {
    Q_OBJECT
public:
    // finder is asked for the finder each time the list is filled, so that its owner may
    // build it again after a change; what it returns must live until the next call.
    // objectName names the list widget.
    TSuggestionList(QLineEdit* field, QWidget* host, std::function<const TNameFinder&()> finder,
                    const QString& objectName);

    // Returns whether key was used: an arrow or Escape while the list shows, or Enter while
    // a line of it is chosen. Enter with no chosen line is left to the owner.
    bool Key(const QKeyEvent& key);
    // Empties and hides the list.
    void Hide();
    bool IsShown() const;
    QListWidget* List() const { return list_.data(); }

signals:
    // A line was taken; the list is already hidden.
    void Chosen(const TFound& found);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();
    void Choose(int index);

    QLineEdit* field_;
    QWidget* host_;
    std::function<const TNameFinder&()> finder_;
    // Guarded: host may destroy the list before the field goes.
    QPointer<QListWidget> list_;
    std::vector<TFound> suggested_;
};
