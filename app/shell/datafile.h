// TDataFile: the rules for the application's data file and its backup, without a window.
//
// The data file (Kelmorin.csv) holds the table; the backup (Kelmorin.bak) is a copy written
// at every start. File names are relative to the working directory. The rules:
// - Load removes the temporary files that killed saves left (only a writer: a reader must
//   not take away a writer's save in progress), then reads the data file and says whether
//   it was Loaded, Missing or Unreadable (with the system's reason), or Refused: bytes that
//   Kelmorin's writer would not have written and that a spreadsheet saved its own way
//   (country/tablecheck.h). A table read only in part, or refused, is cleared: it is not
//   the data, and the file is never written over.
// - Before the first save over a file whose bytes Kelmorin did not write (edited by hand or
//   in a spreadsheet), a dated byte-for-byte copy of it is kept, so that a misread can
//   always be undone.
// - WriteBackup copies the table to the backup, except for a reader, and when the data
//   file was not loaded and a backup exists: that backup may be the only copy left. A
//   table that looks like less than the backup (empty, under half its rows, cut in the
//   middle of its last line, or a line short of values) is said by Load, and the backup it
//   replaces is kept first as a dated copy.
// - Save writes the table to the data file after a change, except when the data file is
//   there but could not be read at start: it is never replaced by what little the table
//   holds. Nor is a file that changed on disk since it was loaded or last saved (another
//   program, a colleague): Save then writes nothing and returns the changes the file
//   brings, seen from the table (the three-way merge of country/tablemerge.h, the table as
//   loaded as its base); SaveMerged keeps a dated copy of the file, applies them and the
//   conflicts taken, and writes the result. A changed file that can no longer be read, that
//   start would refuse (country/tablecheck.h), or that lacks a field of the table's model
//   it had, is never replaced: the table goes to a dated file beside it.
// - Every dated copy is written whole or not at all, as the table is. A data file nobody
//   may write is never replaced: the save fails with permission denied, as it would for a
//   user who may not write it.
// User-interface thread only; owns nothing but its state.
#pragma once

#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "country/tablecheck.h"
#include "country/tablefile.h"
#include "country/tablemerge.h"

class TMlb2;

class TDataFile final {
public:
    static constexpr const auto& kDataFile = ::kDataFile;
    static constexpr const auto& kBackupFile = ::kBackupFile;

    // A writer holds the data folder's lock; a reader only reads.
    enum class TAccess { Write, Read };

    enum class TLoadState { Loaded, Missing, Unreadable, Refused };
    // A table loaded that looks like less than the backup holds.
    enum class TThin {
        None,
        Empty,  // no row
        Fewer,  // fewer than half the backup's rows
        Cut,    // the last line without its end: the file may have been cut short
        Short,  // a line with fewer values than names (check.shortLine): its last fields
                // read empty
    };
    struct TLoadResult {
        TLoadState state;
        std::error_code reason;  // set when Unreadable
        TTableCheck check = {};  // what was found, when Refused or Short
        TThin thin = TThin::None;
        int rows = 0;        // the table's rows, when thin
        int backupRows = 0;  // the backup's rows, when thin
    };

    enum class TSaveState {
        Saved,
        Kept,       // refused: the data file was unreadable at start
        Failed,     // the reason says why; the file is as it was
        Changed,    // the file changed on disk: nothing written, changes to merge
        KeptAside,  // the file changed and cannot be read: the table went to copy
    };
    struct TSaveResult {
        TSaveState state;
        std::error_code reason;             // set when Failed
        std::string copy;                   // the dated file written, when one was
        std::vector<TTableChange> changes;  // for Changed: what the file on disk brings
        TTableCheck check = {};             // for KeptAside: why start would refuse the file
    };

    // Returns what became of the data file; the table holds its rows only when Loaded.
    TLoadResult Load(TMlb2& table, TAccess access = TAccess::Write);
    // Returns the system's reason when the backup could not be written (nor, for a thin
    // table, the backup kept first); empty otherwise, skipped included.
    std::error_code WriteBackup(TMlb2& table);
    // The dated copy of the backup that WriteBackup kept before replacing it; empty when none.
    const std::string& BackupCopy() const { return backupCopy_; }
    // Returns Saved (copy: the dated copy of a file Kelmorin did not write, when one was
    // kept), Kept, Failed with the system's reason (whether the file could not be
    // created or the disk filled during the write; the file then unchanged), Changed with
    // the changes to merge, or KeptAside with the dated file that holds the table.
    TSaveResult Save(TMlb2& table);
    // After Changed: copies the file on disk to a dated file, applies to table the changes
    // that are not conflicts and the conflicts in taken (indexes into the changes), and
    // writes table. Returns Saved with the copy's name, Failed, or Changed again when the
    // file changed once more meanwhile.
    TSaveResult SaveMerged(TMlb2& table, const std::set<int>& taken);
    // Keeps the dated byte-for-byte copy of a file Kelmorin did not write, before something
    // else of ours (an update) rewrites it; nothing for a file of its own. Returns the
    // reason the copy could not be made.
    std::error_code KeepAsFound();
    // Replaces the table and the data file with imported (a file a spreadsheet saved, read
    // and shown to the user), after a byte-for-byte dated copy of the data file as it is.
    // Returns Saved with the copy's name (none when there was no data file), or Failed
    // with the reason, the table and the file then as they were.
    TSaveResult Import(TMlb2& table, const TTableData& imported);
    // Takes table, just written to the data file by an update, as the one loaded.
    void Adopt(TMlb2& table);
    // Returns whether the data file is no longer the one loaded or last saved.
    bool ChangedOnDisk() const;
    // Returns whether the table holds a change that no file has: the last save failed, was
    // refused or was put off.
    bool Unsaved() const { return unsaved_; }
    // The window says the table is as saved, or not (a save put off by the user).
    void SetUnsaved(bool unsaved) { unsaved_ = unsaved; }

    // The data file is there but could not be read, or was refused, by the last Load.
    bool Unread() const { return unread_; }

private:
    // Writes table to the data file; on success it is the new base.
    TSaveResult Write(TMlb2& table);
    // Returns today as AAAA-MM-JJ, for the dated copies.
    static std::string Today();

    TAccess access_ = TAccess::Write;
    // The file as loaded holds bytes our writer would not write: copy it before replacing.
    bool foreign_ = false;
    std::string copy_;  // the copy KeepAsFound made last, if any
    bool loaded_ = false;
    bool unread_ = false;
    TThin thin_ = TThin::None;
    bool unsaved_ = false;
    std::string backupCopy_;
    // The data file as loaded or last saved: its signature and its content.
    TFileSignature signature_;
    TTableData base_;
    // Between Changed and SaveMerged: the file as found, and both sides.
    TFileSignature diskSignature_;
    TTableData disk_;
    TTableData mine_;
    std::vector<TTableChange> changes_;
};
