#include "app/updatedialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "app/texts.h"
#include "platform/win1252.h"

namespace {

TUpdateDialog::THook& Hook() {
    static TUpdateDialog::THook hook;
    return hook;
}

QString Bytes(const std::string& value) {
    return win1252::ToUnicode(value);
}

// A field as the window names it; a field of the practitioner's own by its name.
QString FieldCaption(const std::string& field) {
    static constexpr const char* kFields[] = {"PAYS",      "FIEVREJ", "DTPOLIO", "HVA",
                                              "HVB",       "TYPHIM",  "RAGE",    "MENINGOAC",
                                              "ENCEPHALJ", "MAJ",     "SOURCES", "NOTE"};
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        if (field == kFields[i]) return Text(texts::kUpdateFields[i]);
    }
    return Bytes(field);
}

}  // namespace

std::optional<std::set<int>> TUpdateDialog::Ask(QWidget* owner,
                                                const std::vector<TTableChange>& changes) {
    if (Hook()) return Hook()(changes);
    using TKind = TTableChange::TKind;
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("updateDialog"));
    dialog.setWindowTitle(Text(texts::kUpdateTitle));
    dialog.resize(820, 460);

    auto* intro = new QLabel(Text(texts::kUpdateIntro), &dialog);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);

    auto* list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("updateChanges"));
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setAccessibleName(Text(texts::kUpdateListName));
    list->setAccessibleDescription(Text(texts::kUpdateListDescription));
    QStringList headers;
    for (const char8_t* header : texts::kUpdateColumns) headers << Text(header);
    list->setHeaderLabels(headers);
    std::vector<QTreeWidgetItem*> conflicts(changes.size(), nullptr);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const TTableChange& change = changes[i];
        auto* item = new QTreeWidgetItem(list);
        const char8_t* kind = change.kind == TKind::AddRow      ? texts::kUpdateAdded
                              : change.kind == TKind::RemoveRow ? texts::kUpdateRemoved
                              : change.kind == TKind::Field     ? texts::kUpdateChanged
                                                                : texts::kUpdateConflict;
        item->setText(0, Text(kind));
        item->setText(1, Bytes(change.pays));
        item->setText(2, FieldCaption(change.field));
        item->setText(3, Bytes(change.base));
        item->setText(4, Bytes(change.shipped));
        if (change.kind == TKind::Conflict) {
            item->setText(5,
                          change.field.empty() ? Text(texts::kUpdateYourRow) : Bytes(change.mine));
            // Unchecked: the practitioner's value stays unless they choose the shipped one.
            item->setCheckState(0, Qt::Unchecked);
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int column = 0; column < 6; ++column) item->setFont(column, bold);
            conflicts[i] = item;
        }
    }
    for (int column = 0; column < 6; ++column) list->resizeColumnToContents(column);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* apply =
        buttons->addButton(Text(texts::kUpdateApply), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(texts::kUpdateLater), QDialogButtonBox::RejectRole);
    apply->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(intro);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    list->setFocus();
    if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    std::set<int> taken;
    for (std::size_t i = 0; i < conflicts.size(); ++i) {
        if (conflicts[i] != nullptr && conflicts[i]->checkState(0) == Qt::Checked) {
            taken.insert(static_cast<int>(i));
        }
    }
    return taken;
}

void TUpdateDialog::SetHook(THook hook) {
    Hook() = std::move(hook);
}
