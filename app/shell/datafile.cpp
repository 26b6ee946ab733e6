#include "app/shell/datafile.h"

#include <QDate>
#include <algorithm>
#include <filesystem>

#include "country/table.h"

#include "engine/mlb2.h"
#include "formats/stream.h"

namespace {

bool Exists(const char* name) {
    std::error_code ignored;
    // A dangling link or a folder in the way still counts as there: it is not ours to replace.
    return std::filesystem::symlink_status(name, ignored).type() !=
           std::filesystem::file_type::not_found;
}

// Returns the rows of a table file in Kelmorin's form without loading it: its lines but the
// header and blank ones (a value's line break is written \n, on the same line).
int CountRows(const char* name) {
    std::string bytes;
    if (ReadBytesFile(name, bytes)) return 0;
    int lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        if (bytes.find_first_not_of(" \r", start) < end) ++lines;
        start = end + 1;
    }
    return lines > 0 ? lines - 1 : 0;
}

}  // namespace

TDataFile::TLoadResult TDataFile::Load(TMlb2& table, TAccess access) {
    access_ = access;
    if (access == TAccess::Write) {
        TFileSink::RemoveLeftovers(kDataFile);
        TFileSink::RemoveLeftovers(kBackupFile);
    }
    table.Clear();
    const TTableRead read = ReadTableFile(table, kDataFile);
    signature_ = read.signature;
    foreign_ = read.foreign;
    TLoadResult result{TLoadState::Loaded, {}};
    if (read.reason) {
        result = Exists(kDataFile) ? TLoadResult{TLoadState::Unreadable, read.reason}
                                   : TLoadResult{TLoadState::Missing, {}};
    } else if (read.check.problem != TTableCheck::TProblem::None) {
        result = {TLoadState::Refused, {}, read.check};
    }
    loaded_ = result.state == TLoadState::Loaded;
    unread_ = result.state == TLoadState::Unreadable || result.state == TLoadState::Refused;
    thin_ = TThin::None;
    backupCopy_.clear();
    if (loaded_) {
        // The backup is the last table read whole: a table much smaller than it, or cut
        // short, may be a save that went wrong rather than the practitioner's choice.
        const int rows = table.RowCount();
        const int backupRows = CountRows(kBackupFile);
        if (rows == 0) {
            thin_ = TThin::Empty;
        } else if (2 * rows < backupRows) {
            thin_ = TThin::Fewer;
        } else if (read.cut) {
            thin_ = TThin::Cut;
        } else if (read.check.shortLine != 0) {
            thin_ = TThin::Short;
            result.check = read.check;
        }
        result.thin = thin_;
        result.rows = rows;
        result.backupRows = backupRows;
    }
    base_ = ReadTable(table);
    return result;
}

std::error_code TDataFile::WriteBackup(TMlb2& table) {
    if (access_ == TAccess::Read) return {};
    if (!loaded_ && Exists(kBackupFile)) return {};
    // A pipe in its place would hold the writer for ever.
    if (const std::error_code error = RegularOrAbsent(kBackupFile)) return error;
    if (thin_ != TThin::None && SignFile(kBackupFile).exists) {
        const std::string copy = DatedCopyName(Today());
        if (const std::error_code error = CopyFileWhole(kBackupFile, copy)) return error;
        backupCopy_ = copy;
    }
    return SaveTableFile(table, kBackupFile);
}

bool TDataFile::ChangedOnDisk() const {
    return SignFile(kDataFile) != signature_;
}

TDataFile::TSaveResult TDataFile::Save(TMlb2& table) {
    if (unread_) return {TSaveState::Kept, {}, {}, {}};
    bool readable = false;
    const TFileSignature now = SignFile(kDataFile, &readable);
    const auto KeepsTheFields = [this](TMlb2& disk) {
        // A file without the fields the table had is no longer this table: merging it
        // would take every destination away.
        for (const std::string& field : TCountryTable::Standard().RequiredFields()) {
            const bool had =
                std::find(base_.fields.begin(), base_.fields.end(), field) != base_.fields.end();
            if (had && FieldColumn(disk, field) == 0) return false;
        }
        return true;
    };
    // Unchanged, or no file with content to lose (gone, or something that is no file,
    // which the write then reports as it finds it).
    if (now == signature_ || !now.exists) return Write(table);

    // Read as strictly as a start reads it: a file start would refuse is never merged.
    TMlb2 disk;
    const TTableRead read = readable ? ReadTableFile(disk, kDataFile) : TTableRead{};
    if (!readable || read.reason || read.check.problem != TTableCheck::TProblem::None ||
        !KeepsTheFields(disk)) {
        const std::string copy = DatedCopyName(Today());
        if (const std::error_code error = SaveTableFile(table, copy)) {
            return {TSaveState::Failed, error, {}, {}};
        }
        return {TSaveState::KeptAside, {}, copy, {}, read.check};
    }
    diskSignature_ = now;
    disk_ = ReadTable(disk);
    mine_ = ReadTable(table);
    changes_ = DiffTables(base_, mine_, disk_);
    return {TSaveState::Changed, {}, {}, changes_};
}

TDataFile::TSaveResult TDataFile::SaveMerged(TMlb2& table, const std::set<int>& taken) {
    if (SignFile(kDataFile) != diskSignature_) return Save(table);
    const std::string copy = DatedCopyName(Today());
    if (const std::error_code error = CopyFileWhole(kDataFile, copy))
        return {TSaveState::Failed, error, {}, {}};
    // The copy just made is the file as found: no second one.
    foreign_ = false;
    const TTableData merged = ApplyChanges(mine_, disk_, changes_, taken);
    // The table takes the merge only once it is written: a failure leaves the window's.
    TMlb2 written;
    WriteTable(merged, written);
    TSaveResult result = Write(written);
    if (result.state != TSaveState::Saved) return result;
    WriteTable(merged, table);
    result.copy = copy;
    return result;
}

TDataFile::TSaveResult TDataFile::Import(TMlb2& table, const TTableData& imported) {
    if (const std::error_code error = ProtectedFile(kDataFile))
        return {TSaveState::Failed, error, {}, {}};
    // The import replaces the file whole, whoever wrote it: keep it as it is.
    std::string copy;
    if (SignFile(kDataFile).exists) {
        copy = DatedCopyName(Today());
        if (const std::error_code error = CopyFileWhole(kDataFile, copy))
            return {TSaveState::Failed, error, {}, {}};
    }
    TMlb2 written;
    WriteTable(imported, written);
    if (const std::error_code error = SaveTableFile(written, kDataFile)) {
        return {TSaveState::Failed, error, {}, {}};
    }
    foreign_ = false;
    WriteTable(imported, table);
    Adopt(table);
    return {TSaveState::Saved, {}, copy, {}};
}

void TDataFile::Adopt(TMlb2& table) {
    signature_ = SignFile(kDataFile);
    base_ = ReadTable(table);
    loaded_ = true;
    unread_ = false;
}

std::error_code TDataFile::KeepAsFound() {
    copy_.clear();
    if (!foreign_ || !SignFile(kDataFile).exists) return {};
    const std::string copy = DatedCopyName(Today());
    if (const std::error_code error = CopyFileWhole(kDataFile, copy)) return error;
    copy_ = copy;
    foreign_ = false;
    return {};
}

TDataFile::TSaveResult TDataFile::Write(TMlb2& table) {
    // The writer would replace a protected file all the same when it may (as root).
    if (const std::error_code error = ProtectedFile(kDataFile))
        return {TSaveState::Failed, error, {}, {}};
    if (const std::error_code error = KeepAsFound()) return {TSaveState::Failed, error, {}, {}};
    const std::string copy = copy_;
    if (const std::error_code error = SaveTableFile(table, kDataFile)) {
        return {TSaveState::Failed, error, {}, {}};
    }
    Adopt(table);
    return {TSaveState::Saved, {}, copy, {}};
}

std::string TDataFile::Today() {
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}
