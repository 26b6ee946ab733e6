// TfrmCorrection: the dialog in which the practitioner corrects the advice of the shown
// destination. It offers each advice field (a list of its vocabulary, in which a value may
// also be typed) and each detail (free text), filled with the row's values; Enregistrer
// refuses a changed value outside its field's vocabulary, naming the vocabulary, and
// otherwise hands the changes to the window through Saving. Leaving with changes asks
// first whether to abandon them.
//
// Modal to the whole application, so that nothing moves the row while it is open; shown
// with open(), so that the window's command returns at once. The window owns it as a Qt
// child; it owns its controls.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "country/table.h"

class QWidget;

class TfrmCorrection final : public QDialog {
    Q_OBJECT
public:
    // One field of the row.
    struct TField {
        std::string field;                                      // the table's column name
        QString caption;                                        // its label, with the colon
        QString name;                                           // as a screen reader names it
        std::string value;                                      // as the row holds it
        const std::vector<TAdviceValue>* vocabulary = nullptr;  // none for free text
    };
    // A changed field and its new value, as the table will hold them.
    using TChanges = std::vector<std::pair<std::string, std::string>>;
    // Receives the changes once they are acceptable; the dialog then closes.
    using TSaving = std::function<void(const TChanges&)>;

    TfrmCorrection(QWidget* owner, const std::string& pays, std::vector<TField> fields,
                   TSaving saving);

    // Returns the fields whose text differs from the row's value, in the dialog's order.
    TChanges Changes() const;

public slots:
    // Asks before changes are abandoned; stays open when the answer is No.
    void reject() override;

protected:
    // Enter in a list's line saves, as in a line of its own: the list would keep it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Save();

    std::vector<TField> fields_;
    // The editor of each field: a combo box's line or a line of its own.
    std::vector<QWidget*> editors_;
    TSaving saving_;
};
