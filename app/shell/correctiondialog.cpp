#include "app/shell/correctiondialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "app/shell/correctiontexts.h"
#include "platform/messagebox.h"
#include "platform/win1252.h"

namespace {

QString Values(const std::vector<TAdviceValue>& vocabulary) {
    QStringList values;
    for (const TAdviceValue& entry : vocabulary) values << win1252::ToUnicode(entry.value);
    return values.join(QStringLiteral(", "));
}

QString EditorText(const QWidget* editor) {
    if (const auto* combo = qobject_cast<const QComboBox*>(editor)) return combo->currentText();
    return static_cast<const QLineEdit*>(editor)->text();
}

}  // namespace

TfrmCorrection::TfrmCorrection(QWidget* owner, const std::string& pays, std::vector<TField> fields,
                               TSaving saving)
    : QDialog(owner), fields_(std::move(fields)), saving_(std::move(saving)) {
    setObjectName(QStringLiteral("frmCorrection"));
    setWindowTitle(Text(texts::kCorrectTitle));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    auto* destination =
        new QLabel(Text(texts::kCorrectDestination).arg(win1252::ToUnicode(pays)), this);
    destination->setObjectName(QStringLiteral("lblCorrectionPays"));
    destination->setTextFormat(Qt::PlainText);
    QFont bold = destination->font();
    bold.setBold(true);
    destination->setFont(bold);
    layout->addWidget(destination);
    auto* explain = new QLabel(Text(texts::kCorrectExplain), this);
    explain->setTextFormat(Qt::PlainText);
    explain->setWordWrap(true);
    layout->addWidget(explain);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    for (const TField& field : fields_) {
        const QString value = win1252::ToUnicode(field.value);
        QWidget* editor = nullptr;
        QString description;
        if (field.vocabulary != nullptr) {
            auto* combo = new QComboBox(this);
            combo->setEditable(true);
            // A value typed is checked on Enregistrer, never added to the list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            for (const TAdviceValue& entry : *field.vocabulary)
                combo->addItem(win1252::ToUnicode(entry.value));
            combo->lineEdit()->setValidator(new TWin1252Validator(combo));
            combo->installEventFilter(this);
            combo->lineEdit()->installEventFilter(this);
            combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly));
            // A value outside the vocabulary is shown as the row holds it.
            combo->setEditText(value);
            description = Text(texts::kCorrectValues).arg(Values(*field.vocabulary));
            editor = combo;
        } else {
            auto* line = new QLineEdit(value, this);
            line->setMaxLength(std::numeric_limits<int>::max());
            line->setValidator(new TWin1252Validator(line));
            line->setCursorPosition(0);
            line->setMinimumWidth(360);
            description = Text(texts::kCorrectFreeText);
            editor = line;
        }
        editor->setObjectName(QStringLiteral("ed") + QString::fromStdString(field.field));
        editor->setAccessibleName(field.name);
        editor->setAccessibleDescription(description);
        editor->setToolTip(description);
        auto* label = new QLabel(field.caption, this);
        label->setBuddy(editor);
        form->addRow(label, editor);
        editors_.push_back(editor);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(Text(texts::kCorrectSave), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("btnEnregistrer"));
    save->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(Text(texts::kCancelButton), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnAnnuler"));
    connect(save, &QPushButton::clicked, this, &TfrmCorrection::Save);
    connect(cancel, &QPushButton::clicked, this, &TfrmCorrection::reject);
    layout->addWidget(buttons);
    if (!editors_.empty()) editors_.front()->setFocus();
}

TfrmCorrection::TChanges TfrmCorrection::Changes() const {
    TChanges changes;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // The editors take only what Windows-1252 holds, so the conversion cannot fail.
        std::string typed = win1252::FromUnicode(EditorText(editors_[i])).value_or(std::string());
        if (typed != fields_[i].value) changes.emplace_back(fields_[i].field, std::move(typed));
    }
    return changes;
}

void TfrmCorrection::Save() {
    const TChanges changes = Changes();
    for (const auto& [field, value] : changes) {
        const auto at = std::find_if(fields_.begin(), fields_.end(),
                                     [&](const TField& f) { return f.field == field; });
        const std::vector<TAdviceValue>* vocabulary = at->vocabulary;
        if (vocabulary == nullptr || vocabulary->empty()) continue;
        const bool known = std::any_of(vocabulary->begin(), vocabulary->end(),
                                       [&](const TAdviceValue& v) { return v.value == value; });
        if (known) continue;
        const QString values = Values(*vocabulary);
        const QString text =
            value.empty()
                ? Text(texts::kCorrectEmpty).arg(at->name, values)
                : Text(texts::kCorrectRefused).arg(win1252::ToUnicode(value), at->name, values);
        TMessageBox::Show(this, text, Text(texts::kCorrectRefusedTitle), TMessageBox::TKind::Stop);
        editors_[static_cast<std::size_t>(at - fields_.begin())]->setFocus();
        return;
    }
    if (!changes.empty()) saving_(changes);
    QDialog::accept();
}

bool TfrmCorrection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (combo == nullptr) combo = qobject_cast<QComboBox*>(watched->parent());
        // With its list open, Enter takes the value highlighted.
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            combo != nullptr && !combo->view()->isVisible()) {
            Save();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCorrection::reject() {
    if (!Changes().empty() &&
        TMessageBox::Show(this, Text(texts::kAbandonTyped), Text(texts::kAttentionTitle),
                          TMessageBox::TKind::Question,
                          TMessageBox::TAnswer::No) != TMessageBox::TAnswer::Yes) {
        return;
    }
    QDialog::reject();
}
