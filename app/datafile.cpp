#include "app/datafile.h"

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
    try {
        if (!table.LoadFromFile(kDataFile)) {
            result = Exists(kDataFile) ? TLoadResult{TLoadState::Unreadable, table.SystemError()}
                                       : TLoadResult{TLoadState::Missing, {}};
        }
    } catch (const TMlb2IOError& error) {
        table.Clear();
        result = {TLoadState::Unreadable, error.code()};
    }
    loaded_ = result.state == TLoadState::Loaded;
    unread_ = result.state == TLoadState::Unreadable;
    return result;
}

std::error_code TDataFile::WriteBackup(TMlb2& table) const {
    std::error_code ignored;
    if (!loaded_ && std::filesystem::exists(kBackupFile, ignored)) return {};
    try {
        if (!table.SaveToFile(kBackupFile)) return table.SystemError();
    } catch (const TMlb2IOError& error) {
        return error.code();
    }
    return {};
}

TDataFile::TSaveResult TDataFile::Save(TMlb2& table) const {
    if (unread_) return {TSaveState::Kept, {}};
    if (table.SaveToFile(kDataFile)) return {TSaveState::Saved, {}};
    return {TSaveState::Failed, table.SystemError()};
}

TOtherNames TDataFile::LoadOtherNames(std::error_code& reason) {
    reason.clear();
    if (!Exists(kOtherNamesFile)) return {};
    TFileSource source;
    if (!source.Open(kOtherNamesFile, reason)) return {};
    std::string bytes;
    try {
        char block[65536];
        for (std::size_t got; (got = source.Read(block, sizeof block)) > 0;)
            bytes.append(block, got);
    } catch (const TMlb2IOError& error) {
        reason = error.code();
        return {};
    }
    return ParseOtherNames(bytes);
}
