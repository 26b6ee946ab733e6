#include "platform/choicebox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

TChoiceBox::THook& Hook() {
    static TChoiceBox::THook hook;
    return hook;
}

}  // namespace

int TChoiceBox::Choose(QWidget* owner, const TRequest& request, const QString& takeCaption,
                       const QString& cancelCaption) {
    if (Hook()) return Hook()(request);
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("choiceBox"));
    dialog.setWindowTitle(request.title);

    auto* text = new QLabel(request.text, &dialog);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("choiceList"));
    list->addItems(request.choices);
    list->setAccessibleName(request.text);
    text->setBuddy(list);
    if (list->count() > 0) {
        list->setCurrentRow(0);
        list->setMaximumHeight(list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    }

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* take = buttons->addButton(takeCaption, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancelCaption, QDialogButtonBox::RejectRole);
    take->setDefault(true);
    take->setEnabled(list->count() > 0);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(list);
    layout->addWidget(buttons);
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted) return -1;
    return list->currentRow();
}

void TChoiceBox::SetHook(THook hook) {
    Hook() = std::move(hook);
}
