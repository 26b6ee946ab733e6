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
// - The other names (Kelmorin-noms.csv) only help the search: nothing of them stops a start.
// User-interface thread only; owns nothing but its state.
#pragma once

#include <string>
#include <system_error>

#include "app/names.h"

class TMlb2;

class TDataFile final {
public:
    static constexpr char kDataFile[] = "Kelmorin.csv";
    static constexpr char kBackupFile[] = "Kelmorin.bak";
    static constexpr char kOtherNamesFile[] = "Kelmorin-noms.csv";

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
    // Returns Saved, Kept or Failed with the reason the file could not be created. An error
    // after the file was opened (a full disk) is thrown as TMlb2IOError, the file unchanged.
    TSaveResult Save(TMlb2& table) const;

    // Returns the other names of the destinations. A missing file gives none, silently:
    // the table's own names still work. A file that cannot be read gives none and reason.
    static TOtherNames LoadOtherNames(std::error_code& reason);

    // The data file is there but could not be read by the last Load.
    bool Unread() const { return unread_; }

private:
    bool loaded_ = false;
    bool unread_ = false;
};
