#include "app/shell/datafile.h"

#include <filesystem>

#include "engine/mlb2.h"
#include "formats/stream.h"

namespace {

bool Exists(const char* name) {
    std::error_code ignored;
    // A dangling link or a folder in the way still counts as there: it is not ours to replace.
    return std::filesystem::symlink_status(name, ignored).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

TDataFile::TLoadResult TDataFile::Load(TMlb2& table) {
    TFileSink::RemoveLeftovers(kDataFile);
    TFileSink::RemoveLeftovers(kBackupFile);
    table.Clear();
    TLoadResult result{TLoadState::Loaded, {}};
    if (const std::error_code error = LoadTableFile(table, kDataFile)) {
        result = Exists(kDataFile) ? TLoadResult{TLoadState::Unreadable, error}
                                   : TLoadResult{TLoadState::Missing, {}};
    }
    loaded_ = result.state == TLoadState::Loaded;
    unread_ = result.state == TLoadState::Unreadable;
    return result;
}

std::error_code TDataFile::WriteBackup(TMlb2& table) const {
    std::error_code ignored;
    if (!loaded_ && std::filesystem::exists(kBackupFile, ignored)) return {};
    return SaveTableFile(table, kBackupFile);
}

TDataFile::TSaveResult TDataFile::Save(TMlb2& table) const {
    if (unread_) return {TSaveState::Kept, {}};
    if (const std::error_code error = SaveTableFile(table, kDataFile)) {
        return {TSaveState::Failed, error};
    }
    return {TSaveState::Saved, {}};
}
