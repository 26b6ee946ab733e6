#include "app/update/updatedialog.h"

#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <utility>

#include "app/update/update.h"
#include "app/update/updatetexts.h"
#include "platform/messagebox.h"
#include "platform/reason.h"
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
QString FieldCaption(const TCountryTable& table, const std::string& field) {
    const std::u8string name = table.FieldName(field);
    return name.empty() ? Bytes(field) : Text(name.c_str());
}

// What the dialog says for each source of changes.
struct TDialogTexts {
    const char* name;
    TText title;
    TText intro;
    TText listName;
    TText listDescription;
    const TText* columns;
    TText changed;
    TText apply;
    TText cancel;
};

TDialogTexts DialogTexts(TUpdateDialog::TSource source) {
    switch (source) {
        case TUpdateDialog::TSource::Disk:
            return {"diskDialog",
                    texts::kDiskTitle,
                    texts::kDiskIntro,
                    texts::kDiskListName,
                    texts::kDiskListDescription,
                    texts::kDiskColumns,
                    texts::kDiskChanged,
                    texts::kDiskSave,
                    texts::kDiskCancel};
        case TUpdateDialog::TSource::Import:
            return {"importDialog",         texts::kImportTitle,           texts::kImportIntro,
                    texts::kImportListName, texts::kImportListDescription, texts::kImportColumns,
                    texts::kDiskChanged,    texts::kImportApply,           texts::kImportCancel};
        case TUpdateDialog::TSource::Release:
            break;
    }
    return {"updateDialog",         texts::kUpdateTitle,           texts::kUpdateIntro,
            texts::kUpdateListName, texts::kUpdateListDescription, texts::kUpdateColumns,
            texts::kUpdateChanged,  texts::kUpdateApply,           texts::kUpdateLater};
}

}  // namespace

std::optional<std::set<int>> TUpdateDialog::Ask(QWidget* owner,
                                                const std::vector<TTableChange>& changes,
                                                const TCountryTable& table, TSource source) {
    if (Hook()) return Hook()(changes);
    using TKind = TTableChange::TKind;
    const TDialogTexts words = DialogTexts(source);
    QDialog dialog(owner);
    dialog.setObjectName(QLatin1String(words.name));
    dialog.setWindowTitle(Text(words.title));
    dialog.resize(820, 460);

    auto* intro = new QLabel(Text(words.intro), &dialog);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);

    auto* list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("updateChanges"));
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setAccessibleName(Text(words.listName));
    list->setAccessibleDescription(Text(words.listDescription));
    QStringList headers;
    for (std::size_t i = 0; i < std::size(texts::kUpdateColumns); ++i) {
        headers << Text(words.columns[i]);
    }
    list->setHeaderLabels(headers);
    std::vector<QTreeWidgetItem*> conflicts(changes.size(), nullptr);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const TTableChange& change = changes[i];
        auto* item = new QTreeWidgetItem(list);
        TText kind = change.kind == TKind::AddRow      ? texts::kUpdateAdded
                     : change.kind == TKind::RemoveRow ? texts::kUpdateRemoved
                     : change.kind == TKind::Field     ? words.changed
                                                       : texts::kUpdateConflict;
        item->setText(0, Text(kind));
        item->setText(1, Bytes(change.pays));
        item->setText(2, FieldCaption(table, change.field));
        item->setText(3, Bytes(change.base));
        item->setText(4, change.mineRemoved ? Text(texts::kUpdateTheirRow) : Bytes(change.shipped));
        if (change.kind == TKind::Conflict) {
            item->setText(5, change.mineRemoved     ? Text(texts::kUpdateYourRemoval)
                             : change.field.empty() ? Text(texts::kUpdateYourRow)
                                                    : Bytes(change.mine));
            // Unchecked: the practitioner's value stays unless they choose the shipped one.
            item->setCheckState(0, Qt::Unchecked);
            QFont bold = item->font(0);
            bold.setBold(true);
            for (int column = 0; column < 6; ++column) item->setFont(column, bold);
            conflicts[i] = item;
        } else {
            // Only a conflict has a box: a screen reader would say "not checked" of the rest.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
        // A cell is read with its column, and an empty one says so: the columns never
        // seem to shift by one when a value is missing.
        for (int column = 0; column < headers.size(); ++column) {
            item->setData(column, Qt::AccessibleDescriptionRole, headers[column]);
            if (item->text(column).isEmpty()) {
                item->setData(column, Qt::AccessibleTextRole, Text(texts::kUpdateEmptyCell));
            }
        }
    }
    // Qt says nothing when Space ticks a box: the cell tells a screen reader it changed.
    QObject::connect(
        list, &QTreeWidget::itemChanged, list, [list](QTreeWidgetItem* item, int column) {
            if (column != 0 || !(item->flags() & Qt::ItemIsUserCheckable)) return;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
            QAccessibleTableInterface* cells = face != nullptr ? face->tableInterface() : nullptr;
            if (cells == nullptr) return;
            QAccessibleInterface* cell = cells->cellAt(list->indexOfTopLevelItem(item), 0);
            if (cell == nullptr) return;
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(cell, changed);
            QAccessible::updateAccessibility(&event);
        });
    // A long value (a note) would push the next columns out of sight: the column stays
    // readable and the cell's tooltip holds the whole text.
    constexpr int kWidestValue = 260;
    for (int column = 0; column < 6; ++column) {
        list->resizeColumnToContents(column);
        if (column >= 3 && list->columnWidth(column) > kWidestValue) {
            list->setColumnWidth(column, kWidestValue);
        }
    }
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        for (int column = 3; column < 6; ++column) item->setToolTip(column, item->text(column));
    }
    // An import has no conflicts: the table becomes the file; no column for them.
    if (source == TSource::Import) list->hideColumn(5);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* apply = buttons->addButton(Text(words.apply), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(words.cancel), QDialogButtonBox::RejectRole);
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

bool TUpdateDialog::Offer(QWidget* owner, TMlb2& table, bool startUp,
                          const std::function<std::error_code()>& beforeWrite) {
    TTableUpdate update;
    const QString title = Text(texts::kUpdateTitle);
    switch (update.Check(table)) {
        case TTableUpdate::TState::None:
            if (!startUp) {
                const char* variable = std::getenv(TTableUpdate::kShippedDirVariable);
                const bool known = variable != nullptr && *variable != '\0';
                TMessageBox::Show(owner,
                                  Text(known ? texts::kUpdateNothing : texts::kUpdateUnavailable),
                                  title, TMessageBox::TKind::Information);
            }
            return false;
        case TTableUpdate::TState::BadShipped:
            TMessageBox::Show(owner, Text(texts::kUpdateBadShipped), title,
                              TMessageBox::TKind::Stop);
            return false;
        case TTableUpdate::TState::BadBase:
            TMessageBox::Show(owner, Text(texts::kUpdateBadBase), title, TMessageBox::TKind::Stop);
            return false;
        case TTableUpdate::TState::Declined:
            if (startUp) return false;
            break;
        case TTableUpdate::TState::Offer:
            break;
    }
    const std::optional<std::set<int>> taken = Ask(owner, update.Changes());
    if (!taken) {
        update.Decline();
        return false;
    }
    std::string copyName;
    std::error_code error = beforeWrite ? beforeWrite() : std::error_code();
    if (!error) error = update.Apply(table, *taken, copyName);
    if (error) {
        TMessageBox::Show(owner, Text(texts::kUpdateFailed).arg(SystemReason(error)), title,
                          TMessageBox::TKind::Stop);
        return false;
    }
    return true;
}
