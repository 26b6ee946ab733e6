#include "app/shell/savetable.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/shell/datafile.h"
#include "app/shell/texts.h"
#include "app/tableproblem.h"
#include "app/update/updatedialog.h"
#include "platform/messagebox.h"
#include "platform/reason.h"

bool SaveTable(QWidget* owner, TDataFile& dataFile, TMlb2& table, const TCountryTable& model) {
    TDataFile::TSaveResult saved = dataFile.Save(table);
    bool merged = false;
    while (saved.state == TDataFile::TSaveState::Changed) {
        // Another window or program changed the file: its changes join ours, and only a
        // conflict asks which value to keep.
        const bool conflicts = std::any_of(
            saved.changes.begin(), saved.changes.end(),
            [](const TTableChange& c) { return c.kind == TTableChange::TKind::Conflict; });
        std::optional<std::set<int>> taken = std::set<int>();
        if (conflicts) {
            taken = TUpdateDialog::Ask(owner, saved.changes, model, TUpdateDialog::TSource::Disk);
        }
        if (!taken) {
            TMessageBox::Show(owner, Text(texts::kDiskNotSaved), Text(texts::kFileErrorTitle),
                              TMessageBox::TKind::Stop);
            dataFile.SetUnsaved(true);
            return false;
        }
        saved = dataFile.SaveMerged(table, *taken);
        if (saved.state == TDataFile::TSaveState::Saved) {
            merged = true;
            TMessageBox::Show(owner,
                              Text(texts::kDiskMerged).arg(QString::fromStdString(saved.copy)),
                              Text(texts::kDiskMergedTitle), TMessageBox::TKind::Information);
        }
    }
    // Only in memory: quitting would lose it, so the window asks first.
    dataFile.SetUnsaved(saved.state == TDataFile::TSaveState::Kept ||
                        saved.state == TDataFile::TSaveState::Failed);
    switch (saved.state) {
        case TDataFile::TSaveState::Kept:
            TMessageBox::Show(owner, Text(texts::kDataKept), Text(texts::kFileErrorTitle),
                              TMessageBox::TKind::Stop);
            break;
        case TDataFile::TSaveState::Failed:
            // The change stays in the table; the user must know that the file does not have it.
            TMessageBox::Show(owner, Text(texts::kDataWriteError).arg(SystemReason(saved.reason)),
                              Text(texts::kFileErrorTitle), TMessageBox::TKind::Stop);
            break;
        case TDataFile::TSaveState::KeptAside: {
            // A file a spreadsheet rewrote is said as start would say it, with its line.
            const QString copy = QString::fromStdString(saved.copy);
            const QString text =
                saved.check.problem == TTableCheck::TProblem::None
                    ? Text(texts::kDataKeptAside).arg(copy)
                    : TableProblemText(QString::fromLatin1(TDataFile::kDataFile), saved.check) +
                          Text(texts::kDataKeptAsideCopy).arg(copy);
            TMessageBox::Show(owner, text, Text(texts::kFileErrorTitle), TMessageBox::TKind::Stop);
            break;
        }
        case TDataFile::TSaveState::Saved:
        case TDataFile::TSaveState::Changed:
            break;
    }
    return merged;
}
