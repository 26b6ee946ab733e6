// TDataFile: the rules for the application's data file and its backup, without a window.
//
// The data file (Kelmorin.csv) holds the table; the backup (Kelmorin.bak) is a copy written
// at every start. File names are relative to the working directory. The rules:
// - Load removes the temporary files that killed saves left, then reads the data file and
//   says whether it was Loaded, Missing or Unreadable (with the system's reason). A table
//   read only in part is cleared: a truncated table is not the data.
// - WriteBackup copies the table to the backup, except when the data file was not loaded
//   and a backup exists: that backup may be the only copy left.
// - Save writes the table to the data file after a change, except when the data file is
//   there but could not be read at start: it is never replaced by what little the table
//   holds.
// User-interface thread only; owns nothing but its state.
#pragma once

#include <string>
#include <system_error>

#include "country/tablefile.h"

class TMlb2;

class TDataFile final {
public:
    static constexpr const auto& kDataFile = ::kDataFile;
    static constexpr const auto& kBackupFile = ::kBackupFile;

    enum class TLoadState { Loaded, Missing, Unreadable };
    struct TLoadResult {
        TLoadState state;
        std::error_code reason;  // set when Unreadable
    };

    enum class TSaveState { Saved, Kept, Failed };
    struct TSaveResult {
        TSaveState state;        // Kept: refused, the data file was unreadable at start
        std::error_code reason;  // set when Failed
    };

    // Returns what became of the data file; the table holds its rows only when Loaded.
    TLoadResult Load(TMlb2& table);
    // Returns the system's reason when the backup could not be written; empty otherwise,
    // skipped included.
    std::error_code WriteBackup(TMlb2& table) const;
    // Returns Saved, Kept or Failed with the system's reason, whether the file could not be
    // created or the disk filled during the write; a failure leaves the file unchanged.
    TSaveResult Save(TMlb2& table) const;

    // The data file is there but could not be read by the last Load.
    bool Unread() const { return unread_; }

private:
    bool loaded_ = false;
    bool unread_ = false;
};
