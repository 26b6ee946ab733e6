#include "app/shell/importtable.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <string>

#include "app/shell/datafile.h"
#include "app/shell/importtexts.h"
#include "app/tableproblem.h"
#include "app/update/update.h"
#include "app/update/updatedialog.h"
#include "country/sources.h"
#include "country/spreadsheet.h"
#include "country/table.h"
#include "country/tablefile.h"
#include "engine/mlb2.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "platform/reason.h"
#include "platform/win1252.h"

namespace {

using TProblem = TSpreadsheetRead::TProblem;

// Returns why read cannot be imported, worded for the user; empty when it can.
QString Problem(const TSpreadsheetRead& read, const TCountryTable& model) {
    const QString line = QString::number(read.line);
    switch (read.problem) {
        case TProblem::None:
            break;
        case TProblem::Empty:
            return Text(texts::kImportEmpty);
        case TProblem::NoPays:
            return Text(texts::kImportNoPays);
        case TProblem::BadFieldName:
            return Text(texts::kImportBadFieldName).arg(win1252::ToUnicode(read.name));
        case TProblem::OpenQuote:
            return Text(texts::kImportOpenQuote).arg(line);
        case TProblem::AfterQuote:
            return Text(texts::kImportAfterQuote).arg(line);
        case TProblem::FieldCount:
            return Text(texts::kImportFieldCount).arg(line);
        case TProblem::NoDestination:
            return Text(texts::kImportNoDestination).arg(line);
        case TProblem::Repeated:
            return Text(texts::kImportRepeated).arg(line, win1252::ToUnicode(read.name));
        case TProblem::BadUtf8:
            return Text(texts::kImportBadUtf8).arg(line);
        case TProblem::Character: {
            const QString character = QString::fromUtf8(read.character);
            const char32_t code = character.toUcs4().value(0);
            return Text(texts::kImportCharacter)
                .arg(line, character,
                     QStringLiteral("U+%1")
                         .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'))
                         .toUpper());
        }
        case TProblem::Control:
            return Text(texts::kImportControl).arg(line);
    }
    for (const std::string& field : model.RequiredFields()) {
        const auto& fields = read.table.fields;
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) {
            return Text(texts::kImportMissingField).arg(QString::fromLatin1(field));
        }
    }
    return {};
}

QString FileName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Replaces table with imported and says how it went. Returns whether it did.
bool Import(QWidget* owner, TDataFile& dataFile, TMlb2& table, const TTableData& imported) {
    const QString title = Text(texts::kSpreadsheetImportTitle);
    const TDataFile::TSaveResult result = dataFile.Import(table, imported);
    if (result.state != TDataFile::TSaveState::Saved) {
        TMessageBox::Show(owner, Text(texts::kImportWriteError).arg(SystemReason(result.reason)),
                          title, TMessageBox::TKind::Stop);
        return false;
    }
    TMessageBox::Show(owner,
                      result.copy.empty()
                          ? Text(texts::kImportDoneNoCopy)
                          : Text(texts::kImportDone).arg(QString::fromStdString(result.copy)),
                      title, TMessageBox::TKind::Information);
    return true;
}

// Returns imported with what the practitioner typed over shipped values said to be theirs.
TTableData Marked(const TTableData& base, TTableData imported, const TCountryTable& model) {
    const QDate today = QDate::currentDate();
    MarkChangedValuesLocal(base, imported, model, {today.year(), today.month(), today.day()});
    return imported;
}

// Returns imported with the columns of base it lacks, their values kept; says which, and
// returns nothing when the user does not want it imported that way.
std::optional<TTableData> WithMissingFields(QWidget* owner, const QString& file,
                                            const TTableData& base, const TTableData& imported) {
    std::vector<std::string> missing;
    TTableData kept = KeepMissingFields(base, imported, missing);
    if (missing.empty()) return kept;
    QStringList names;
    for (const std::string& field : missing) names << win1252::ToUnicode(field);
    if (TMessageBox::Ask(
            owner, Text(texts::kImportKeepsColumns).arg(file, names.join(QStringLiteral(", "))),
            Text(texts::kSpreadsheetImportTitle), Text(texts::kImportOfferYes),
            Text(texts::kImportOfferNo)) != TMessageBox::TAnswer::Yes) {
        return std::nullopt;
    }
    return kept;
}

// Shows what imported changes from base; returns whether the user wants it imported.
bool Preview(QWidget* owner, const TTableData& base, const TTableData& imported,
             const TCountryTable& model) {
    const std::vector<TTableChange> changes = DiffTables(base, base, imported);
    if (changes.empty()) return true;
    return TUpdateDialog::Ask(owner, changes, model, TUpdateDialog::TSource::Import).has_value();
}

// Whether path is one of the table's own files in the data folder, which an export must not
// replace with a file of another form.
bool IsTableFile(const QString& path) {
    const QFileInfo chosen(path);
    for (const char* name :
         {kDataFile, kBackupFile, TTableUpdate::kBaseFile, TTableUpdate::kDeclinedFile}) {
        const QFileInfo own(QDir::current().filePath(QLatin1String(name)));
        if (chosen.absoluteFilePath() == own.absoluteFilePath()) return true;
        if (chosen.exists() && own.exists() &&
            chosen.canonicalFilePath() == own.canonicalFilePath()) {
            return true;
        }
    }
    return false;
}

// Whether path names a file already in the data folder, or leads to one through a link:
// the table's side files, its dated copies and its backup are the practitioner's, and an
// export never replaces them.
bool IsDataFolderFile(const QString& path) {
    const QFileInfo chosen(path);
    if (!chosen.exists() && !chosen.isSymLink()) return false;
    const QString data = QDir::current().canonicalPath();
    if (QFileInfo(chosen.absolutePath()).canonicalFilePath() == data) return true;
    return chosen.exists() && QFileInfo(chosen.canonicalFilePath()).absolutePath() == data;
}

}  // namespace

bool OfferImportAtStart(QWidget* owner, TDataFile& dataFile, TMlb2& table,
                        const TCountryTable& model, const TTableCheck& check) {
    const QString title = Text(texts::kFileErrorTitle);
    const QString refusal = TableProblemText(QString::fromLatin1(kDataFile), check);
    std::string bytes;
    if (ReadBytesFile(kDataFile, bytes)) {
        TMessageBox::Show(owner, refusal, title, TMessageBox::TKind::Stop);
        return false;
    }
    const TSpreadsheetRead read = ReadSpreadsheet(bytes);
    if (const QString problem = Problem(read, model); !problem.isEmpty()) {
        TMessageBox::Show(owner, Text(texts::kImportNotEither).arg(refusal, problem), title,
                          TMessageBox::TKind::Stop);
        return false;
    }
    if (TMessageBox::Ask(owner, Text(texts::kImportOffer).arg(refusal), title,
                         Text(texts::kImportOfferYes),
                         Text(texts::kImportOfferNo)) != TMessageBox::TAnswer::Yes) {
        return false;
    }
    // The backup is the table as last read: what the spreadsheet's changes are seen against.
    TMlb2 backup;
    const TTableRead backupRead = ReadTableFile(backup, kBackupFile);
    TTableData base{read.table.fields, {}};
    if (!backupRead.reason && backupRead.check.problem == TTableCheck::TProblem::None) {
        base = ReadTable(backup);
    }
    // A column the file lost keeps the backup's values: nothing goes unseen.
    const std::optional<TTableData> whole =
        WithMissingFields(owner, QString::fromLatin1(kDataFile), base, read.table);
    if (!whole) return false;
    const TTableData imported = Marked(base, *whole, model);
    if (!Preview(owner, base, imported, model)) return false;
    return Import(owner, dataFile, table, imported);
}

bool ImportTable(QWidget* owner, TDataFile& dataFile, TMlb2& table, const TCountryTable& model) {
    const QString title = Text(texts::kSpreadsheetImportTitle);
    // The import writes the table whole: never over changes it has not seen.
    if (dataFile.ChangedOnDisk()) {
        TMessageBox::Show(owner, Text(texts::kImportDiskChanged), title, TMessageBox::TKind::Stop);
        return false;
    }
    const QString path = TFileDialog::Open(owner, title, TFileDialog::DocumentsFolder(),
                                           Text(texts::kSpreadsheetFilter));
    if (path.isEmpty()) return false;
    std::string bytes;
    if (const std::error_code error = ReadBytesFile(QFile::encodeName(path).toStdString(), bytes)) {
        TMessageBox::Show(owner,
                          Text(texts::kImportReadError).arg(FileName(path), SystemReason(error)),
                          title, TMessageBox::TKind::Stop);
        return false;
    }
    const TSpreadsheetRead read = ReadImport(bytes);
    if (const QString problem = Problem(read, model); !problem.isEmpty()) {
        TMessageBox::Show(owner, Text(texts::kImportRefused).arg(FileName(path), problem), title,
                          TMessageBox::TKind::Stop);
        return false;
    }
    const TTableData base = ReadTable(table);
    const std::optional<TTableData> whole =
        WithMissingFields(owner, FileName(path), base, read.table);
    if (!whole) return false;
    if (base.fields == whole->fields && base.rows == whole->rows && !dataFile.Unread()) {
        TMessageBox::Show(owner, Text(texts::kImportNothing).arg(FileName(path)), title,
                          TMessageBox::TKind::Information);
        return false;
    }
    const TTableData imported = Marked(base, *whole, model);
    if (!Preview(owner, base, imported, model)) return false;
    return Import(owner, dataFile, table, imported);
}

void ExportTable(QWidget* owner, TMlb2& table) {
    const QString title = Text(texts::kSpreadsheetExportTitle);
    QString path = TFileDialog::Save(
        owner, title, QDir(TFileDialog::DocumentsFolder()).filePath(Text(texts::kExportName)),
        Text(texts::kExportFilter));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    if (IsTableFile(path) || IsDataFolderFile(path)) {
        TMessageBox::Show(owner,
                          Text(IsTableFile(path) ? texts::kExportOwnFile : texts::kExportDataFolder)
                              .arg(FileName(path)),
                          title, TMessageBox::TKind::Stop);
        return;
    }
    const std::string bytes = WriteSpreadsheet(ReadTable(table));
    if (const std::error_code error =
            WriteBytesFile(QFile::encodeName(path).toStdString(), bytes)) {
        TMessageBox::Show(owner,
                          Text(texts::kExportWriteError).arg(FileName(path), SystemReason(error)),
                          title, TMessageBox::TKind::Stop);
        return;
    }
    TMessageBox::Show(owner, Text(texts::kExportDone).arg(FileName(path)), title,
                      TMessageBox::TKind::Information);
}
