#include "app/datafile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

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
            const int cause = errno;
            result = Exists(kDataFile)
                         ? TLoadResult{TLoadState::Unreadable, {cause, std::generic_category()}}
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
        if (!table.SaveToFile(kBackupFile)) return {errno, std::generic_category()};
    } catch (const TMlb2IOError& error) {
        return error.code();
    }
    return {};
}

TDataFile::TSaveResult TDataFile::Save(TMlb2& table) const {
    if (unread_) return {TSaveState::Kept, {}};
    if (table.SaveToFile(kDataFile)) return {TSaveState::Saved, {}};
    return {TSaveState::Failed, {errno, std::generic_category()}};
}

TOtherNames TDataFile::LoadOtherNames(std::error_code& reason) {
    reason.clear();
    std::ifstream file(kOtherNamesFile, std::ios::binary);
    if (!file) {
        if (Exists(kOtherNamesFile)) reason = {errno, std::generic_category()};
        return {};
    }
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (file.bad() || std::filesystem::is_directory(kOtherNamesFile)) {
        reason = std::make_error_code(std::errc::io_error);
        return {};
    }
    return ParseOtherNames(bytes);
}
