#include "app/update/update.h"

#include "country/englishtexts.h"
#include "country/profile.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "country/table.h"
#include "country/tablefile.h"
#include "engine/mlb2.h"

namespace {

bool HasRequiredFields(const TTableData& data) {
    const std::vector<std::string> required = TCountryTable::Standard().RequiredFields();
    return std::all_of(required.begin(), required.end(), [&data](const std::string& field) {
        return std::find(data.fields.begin(), data.fields.end(), field) != data.fields.end();
    });
}

// Reads file into data as a start reads the table; false when it cannot be read whole, a
// start would refuse it, or it lacks a field.
bool ReadChecked(const std::string& file, TTableData& data) {
    TMlb2 table;
    const TTableRead read = ReadTableFile(table, file);
    if (read.reason || read.check.problem != TTableCheck::TProblem::None) return false;
    data = ReadTable(table);
    return HasRequiredFields(data);
}

bool Same(const TTableData& a, const TTableData& b) {
    return a.fields == b.fields && a.rows == b.rows;
}

std::error_code Save(const TTableData& data, const std::string& file) {
    TMlb2 table;
    WriteTable(data, table);
    return SaveTableFile(table, file);
}

}  // namespace

TTableUpdate::TState TTableUpdate::Check(TMlb2& mine, const std::string& shippedDir) {
    changes_.clear();
    std::string folder = shippedDir;
    if (folder.empty()) {
        const char* variable = std::getenv(kShippedDirVariable);
        if (variable == nullptr || *variable == '\0') return TState::None;
        folder = variable;
    }
    shippedFile_ = (std::filesystem::path(folder) / kDataFile).string();
    if (!ReadChecked(shippedFile_, shipped_)) return TState::BadShipped;
    mine_ = ReadTable(mine);
    std::error_code ignored;
    const bool hasBase = std::filesystem::exists(kBaseFile, ignored);
    if (hasBase) {
        if (!ReadChecked(kBaseFile, base_)) return TState::BadBase;
    } else {
        base_ = mine_;
    }
    if (Same(base_, shipped_)) {
        // A first run: the table is the shipped one, which becomes the base, so that the
        // practitioner's later edits are known as theirs.
        if (!hasBase) Save(shipped_, kBaseFile);
        return TState::None;
    }
    changes_ = DiffTables(base_, mine_, shipped_);
    if (!hasBase) {
        // Without a base, a destination the release no longer has cannot be told from one
        // the practitioner added: it stays.
        std::erase_if(changes_, [](const TTableChange& change) {
            return change.kind == TTableChange::TKind::RemoveRow;
        });
        // Nor can a value the release corrects be told from one the practitioner typed: it
        // is theirs until they choose the shipped one.
        for (TTableChange& change : changes_) {
            if (change.kind == TTableChange::TKind::Field)
                change.kind = TTableChange::TKind::Conflict;
        }
    }
    if (changes_.empty()) {
        // Already as shipped: the base only has to follow.
        Save(shipped_, kBaseFile);
        return TState::None;
    }
    TTableData declined;
    if (std::filesystem::exists(kDeclinedFile, ignored) && ReadChecked(kDeclinedFile, declined) &&
        Same(declined, shipped_)) {
        return TState::Declined;
    }
    return TState::Offer;
}

std::error_code TTableUpdate::Apply(TMlb2& mine, const std::set<int>& taken,
                                    std::string& copyName) {
    const std::string day =
        QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    copyName = DatedCopyName(day);
    if (std::error_code error = ProtectedFile(kDataFile)) return error;
    std::error_code ignored;
    if (std::error_code error = Save(mine_, copyName)) return error;
    const TTableData merged = ApplyChanges(mine_, shipped_, changes_, taken);
    if (std::error_code error = Save(merged, kDataFile)) return error;
    WriteTable(merged, mine);
    // The table is updated; a base left behind only makes the next start offer nothing new.
    Save(shipped_, kBaseFile);
    std::filesystem::remove(kDeclinedFile, ignored);
    return {};
}

std::error_code TTableUpdate::Decline() {
    return Save(shipped_, kDeclinedFile);
}

namespace {

// Takes a release's file, shipped in folder, into the practitioner's file through merge
// (base, mine, shipped), then keeps the release's as baseFile, so that only the next
// release changes the file again. Nothing when folder has no such file or its release was
// taken already. Returns the reason a file could not be read or written; the
// practitioner's file is then as it was.
template <class TMerged, class TMergeFiles>
std::error_code TakeRelease(const std::string& folder, const char* file, const char* baseFile,
                            TMergeFiles mergeFiles, TMerged& merged) {
    const std::string shippedFile = (std::filesystem::path(folder) / file).string();
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(shippedFile, ignored)) return {};
    const auto read = [](const std::string& name, std::string& bytes) {
        std::error_code missing;
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, missing)))
            return std::error_code();
        return ReadBytesFile(name, bytes);
    };
    std::string shipped, base, mine;
    if (std::error_code reason = ReadBytesFile(shippedFile, shipped)) return reason;
    if (std::error_code reason = read(baseFile, base)) return reason;
    if (base == shipped) return {};
    if (std::error_code reason = read(file, mine)) return reason;
    TMerged merge = mergeFiles(base, mine, shipped);
    if (merge.changed) {
        if (std::error_code reason = WriteBytesFile(file, merge.bytes)) return reason;
    }
    // The release is taken only once the practitioner's file holds it.
    if (std::error_code reason = WriteBytesFile(baseFile, shipped)) return reason;
    merged = std::move(merge);
    return {};
}

// The folder the launcher names for the shipped files; empty when there is none.
std::string ShippedFolder(const std::string& shippedDir) {
    if (!shippedDir.empty()) return shippedDir;
    const char* variable = std::getenv(TTableUpdate::kShippedDirVariable);
    return variable == nullptr ? std::string() : std::string(variable);
}

}  // namespace

TProfileFilesUpdate UpdateProfileFiles(const std::string& shippedDir) {
    TProfileFilesUpdate update;
    const std::string folder = ShippedFolder(shippedDir);
    if (folder.empty()) return update;
    if ((update.reason = TakeRelease(folder, kRulesFile, TProfileFilesUpdate::kRulesBaseFile,
                                     MergeKeyedFiles, update.rules))) {
        update.file = kRulesFile;
        return update;
    }
    if ((update.reason =
             TakeRelease(folder, kSchedulesFile, TProfileFilesUpdate::kSchedulesBaseFile,
                         MergeKeyedFiles, update.schedules)))
        update.file = kSchedulesFile;
    return update;
}

TAlertsUpdate UpdateAlerts(const std::string& shippedDir) {
    TAlertsUpdate update;
    const std::string folder = ShippedFolder(shippedDir);
    if (!folder.empty())
        update.reason = TakeRelease(folder, kAlertsFile, TAlertsUpdate::kBaseFile, MergeAlertFiles,
                                    update.merge);
    return update;
}

TEnglishTextsUpdate UpdateEnglishTexts(const std::string& shippedDir) {
    TEnglishTextsUpdate update;
    const std::string folder = ShippedFolder(shippedDir);
    const auto merge = [](std::string_view base, std::string_view mine, std::string_view shipped) {
        return MergeKeyedFilesBy(base, mine, shipped, kEnglishTextsKeyFields);
    };
    if (!folder.empty())
        update.reason = TakeRelease(folder, kEnglishTextsFile, TEnglishTextsUpdate::kBaseFile,
                                    merge, update.merge);
    return update;
}
