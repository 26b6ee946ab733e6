// The data file's rules, without a window: what start-up makes of each state of the two
// files, and when a save is refused.
#include "app/shell/datafile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "engine/mlb2.h"
#include "tests/support/support.h"
#include "tests/support/tableheader.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeader = support::kNineFieldsHeader;
const std::string kFrance = kHeader + "FRANCE;a;b;c;d;e;f;g;h\r\n";
const std::string kPerou = kHeader + "PEROU;a;b;c;d;e;f;g;h\r\n";

// What a start finds in its folder.
enum class TData { Table, None, Folder, ReadError };

struct TStartCase {
    const char* name;
    TData data;
    bool backup;  // a backup holding kPerou is there
    TDataFile::TLoadState state;
    int rows;
    const char* backupAfter;  // "" when the backup must not exist
};

class DataFileTest : public testing::TestWithParam<TStartCase> {
protected:
    static void Write(const char* name, const std::string& bytes) {
        support::WriteFile(name, bytes);
    }
    static std::string Read(const char* name) {
        return fs::exists(name) ? support::ReadFile(name) : "<missing>";
    }

    support::TWorkingFolder folder_;
};

}  // namespace

TEST_P(DataFileTest, StartReadsTheDataAndKeepsTheOnlyCopy) {
    const TStartCase& c = GetParam();
    switch (c.data) {
        case TData::Table:
            Write(TDataFile::kDataFile, kFrance);
            break;
        case TData::None:
            break;
        case TData::Folder:
            fs::create_directory(TDataFile::kDataFile);
            break;
        case TData::ReadError:
            fs::create_symlink("/proc/self/mem", TDataFile::kDataFile);
            break;
    }
    if (c.backup) Write(TDataFile::kBackupFile, kPerou);

    TMlb2 table;
    TDataFile data;
    const TDataFile::TLoadResult result = data.Load(table);
    EXPECT_EQ(result.state, c.state);
    EXPECT_EQ(static_cast<bool>(result.reason), c.state == TDataFile::TLoadState::Unreadable)
        << result.reason.message();
    EXPECT_EQ(table.RowCount(), c.rows);
    EXPECT_EQ(data.Unread(), c.state == TDataFile::TLoadState::Unreadable);

    EXPECT_FALSE(data.WriteBackup(table));
    EXPECT_EQ(Read(TDataFile::kBackupFile), c.backupAfter);

    // A change is written unless the data file is there unread.
    table.AddRow();
    table.SetData("PAYS", "X");
    const TDataFile::TSaveResult saved = data.Save(table);
    if (c.state == TDataFile::TLoadState::Unreadable) {
        EXPECT_EQ(saved.state, TDataFile::TSaveState::Kept);
        EXPECT_EQ(fs::is_directory(TDataFile::kDataFile), c.data == TData::Folder);
        EXPECT_EQ(fs::is_symlink(TDataFile::kDataFile), c.data == TData::ReadError);
    } else {
        EXPECT_EQ(saved.state, TDataFile::TSaveState::Saved);
        EXPECT_TRUE(fs::is_regular_file(TDataFile::kDataFile));
        EXPECT_EQ(Read(TDataFile::kDataFile).find("X") != std::string::npos, c.rows > 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DataFileTest, testing::Values(
    TStartCase{"Table",                TData::Table,     false, TDataFile::TLoadState::Loaded,     1, kFrance.c_str()},
    TStartCase{"TableOverOldBackup",   TData::Table,     true,  TDataFile::TLoadState::Loaded,     1, kFrance.c_str()},
    TStartCase{"FirstStart",           TData::None,      false, TDataFile::TLoadState::Missing,    0, ""},
    TStartCase{"NoneWithBackup",       TData::None,      true,  TDataFile::TLoadState::Missing,    0, kPerou.c_str()},
    TStartCase{"FolderWithBackup",     TData::Folder,    true,  TDataFile::TLoadState::Unreadable, 0, kPerou.c_str()},
    TStartCase{"FolderAlone",          TData::Folder,    false, TDataFile::TLoadState::Unreadable, 0, ""},
    TStartCase{"ReadErrorWithBackup",  TData::ReadError, true,  TDataFile::TLoadState::Unreadable, 0, kPerou.c_str()},
    TStartCase{"ReadErrorAlone",       TData::ReadError, false, TDataFile::TLoadState::Unreadable, 0, ""}),
    [](const testing::TestParamInfo<TStartCase>& test) { return std::string(test.param.name); });
// clang-format on

TEST_F(DataFileTest, SaveSaysWhyTheFileCannotBeMade) {
    TMlb2 table;
    TDataFile data;
    ASSERT_EQ(data.Load(table).state, TDataFile::TLoadState::Missing);
    fs::create_directory(TDataFile::kDataFile);
    const TDataFile::TSaveResult saved = data.Save(table);
    EXPECT_EQ(saved.state, TDataFile::TSaveState::Failed);
    EXPECT_EQ(saved.reason, std::errc::is_a_directory) << saved.reason.message();
}

// A write that fails once the file is open (here a file size limit, as a full disk would)
// is said as a file that cannot be made: Failed with the reason, the file as it was, no
// temporary file left.
TEST_F(DataFileTest, SaveSaysWhyTheWriteFailedAndKeepsTheFile) {
    Write(TDataFile::kDataFile, kFrance);
    TMlb2 table;
    TDataFile data;
    ASSERT_EQ(data.Load(table).state, TDataFile::TLoadState::Loaded);
    for (int i = 0; i < 2000; ++i) {
        table.AddRow();
        table.SetData("PAYS", "DESTINATION " + std::to_string(i));
    }
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const TDataFile::TSaveResult saved = data.Save(table);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(saved.state, TDataFile::TSaveState::Failed);
    EXPECT_EQ(saved.reason, std::errc::file_too_large) << saved.reason.message();
    EXPECT_EQ(Read(TDataFile::kDataFile), kFrance);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(DataFileTest, LoadRemovesTheTemporaryFilesOfKilledSaves) {
    Write(".Kelmorin.csv.tmp999999999-1-0", "half a save");
    Write(".Kelmorin.bak.tmp999999999-2-0", "half a backup");
    TMlb2 table;
    TDataFile().Load(table);
    EXPECT_FALSE(fs::exists(".Kelmorin.csv.tmp999999999-1-0"));
    EXPECT_FALSE(fs::exists(".Kelmorin.bak.tmp999999999-2-0"));
}

namespace {

// What changes on disk between the load and the save, the window having added MALI.
enum class TOnDisk { RowAdded, SameRowChanged, Removed, Unreadable, NoLongerTheTable };

struct TDiskCase {
    const char* name;
    TOnDisk change;
    bool takeConflicts;
    TDataFile::TSaveState first;  // what Save says
    const char* fileAfter;        // after SaveMerged when Changed, else after Save
    bool datedCopy;               // a dated file beside it
};

class DiskChangeTest : public testing::TestWithParam<TDiskCase> {
protected:
    support::TWorkingFolder folder_;
};

}  // namespace

TEST_P(DiskChangeTest, NeverWritesOverWhatChanged) {
    const TDiskCase& c = GetParam();
    support::WriteFile(TDataFile::kDataFile, kFrance);
    TMlb2 table;
    TDataFile data;
    ASSERT_EQ(data.Load(table).state, TDataFile::TLoadState::Loaded);
    table.GoFirst();
    table.SetData("RAGE", "Mien");  // f before
    table.AddRow();
    table.SetData("PAYS", "MALI");

    const std::string onDisk = kHeader + "FRANCE;a;b;c;d;e;Livr\xE9;g;h\r\n";
    switch (c.change) {
        case TOnDisk::RowAdded:
            support::WriteFile(TDataFile::kDataFile, kFrance + "PEROU;1;2;3;4;5;6;7;8\r\n");
            break;
        case TOnDisk::SameRowChanged:
            support::WriteFile(TDataFile::kDataFile, onDisk);
            break;
        case TOnDisk::Removed:
            fs::remove(TDataFile::kDataFile);
            break;
        case TOnDisk::Unreadable:
            fs::remove(TDataFile::kDataFile);
            fs::create_symlink("/proc/self/mem", TDataFile::kDataFile);
            break;
        case TOnDisk::NoLongerTheTable:
            support::WriteFile(TDataFile::kDataFile, "NOM;PAYS\r\nPeru;PEROU\r\n");
            break;
    }
    const std::string before = c.change == TOnDisk::Unreadable || c.change == TOnDisk::Removed
                                   ? std::string()
                                   : support::ReadFile(TDataFile::kDataFile);

    TDataFile::TSaveResult saved = data.Save(table);
    ASSERT_EQ(saved.state, c.first);
    if (saved.state == TDataFile::TSaveState::Changed) {
        // Nothing written yet; the merge keeps the file as found in a dated copy.
        EXPECT_EQ(support::ReadFile(TDataFile::kDataFile), before);
        std::set<int> taken;
        for (std::size_t i = 0; c.takeConflicts && i < saved.changes.size(); ++i) {
            taken.insert(static_cast<int>(i));
        }
        saved = data.SaveMerged(table, taken);
        ASSERT_EQ(saved.state, TDataFile::TSaveState::Saved);
        EXPECT_EQ(support::ReadFile(saved.copy), before);
        // The window's table is the merge, one row per line after the header.
        const std::string after = c.fileAfter;
        EXPECT_EQ(table.RowCount(), std::count(after.begin(), after.end(), '\n') - 1);
    }
    if (c.change == TOnDisk::Unreadable) {
        EXPECT_TRUE(fs::is_symlink(TDataFile::kDataFile));
    } else {
        EXPECT_EQ(support::ReadFile(TDataFile::kDataFile), c.fileAfter);
    }
    EXPECT_EQ(!saved.copy.empty(), c.datedCopy);
    if (c.change == TOnDisk::Unreadable || c.change == TOnDisk::NoLongerTheTable) {
        EXPECT_EQ(support::ReadFile(saved.copy),
                  kHeader + "FRANCE;a;b;c;d;e;Mien;g;h\r\nMALI;;;;;;;;\r\n");
    }
    // What was saved is the new base: a second save finds nothing changed.
    if (saved.state == TDataFile::TSaveState::Saved) {
        EXPECT_EQ(data.Save(table).state, TDataFile::TSaveState::Saved);
        EXPECT_FALSE(data.ChangedOnDisk());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DiskChangeTest, testing::Values(
    TDiskCase{"RowAddedOnDisk", TOnDisk::RowAdded, false, TDataFile::TSaveState::Changed,
              "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ\r\n"
              "FRANCE;a;b;c;d;e;Mien;g;h\r\nPEROU;1;2;3;4;5;6;7;8\r\nMALI;;;;;;;;\r\n", true},
    TDiskCase{"SameFieldChangedKeepsMine", TOnDisk::SameRowChanged, false,
              TDataFile::TSaveState::Changed,
              "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ\r\n"
              "FRANCE;a;b;c;d;e;Mien;g;h\r\nMALI;;;;;;;;\r\n", true},
    TDiskCase{"SameFieldChangedTakenFromDisk", TOnDisk::SameRowChanged, true,
              TDataFile::TSaveState::Changed,
              "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ\r\n"
              "FRANCE;a;b;c;d;e;Livr\xE9;g;h\r\nMALI;;;;;;;;\r\n", true},
    TDiskCase{"FileRemoved", TOnDisk::Removed, false, TDataFile::TSaveState::Saved,
              "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ\r\n"
              "FRANCE;a;b;c;d;e;Mien;g;h\r\nMALI;;;;;;;;\r\n", false},
    TDiskCase{"FileUnreadable", TOnDisk::Unreadable, false, TDataFile::TSaveState::KeptAside,
              "", true},
    TDiskCase{"NoLongerTheTable", TOnDisk::NoLongerTheTable, false,
              TDataFile::TSaveState::KeptAside, "NOM;PAYS\r\nPeru;PEROU\r\n", true}),
    [](const testing::TestParamInfo<TDiskCase>& test) { return std::string(test.param.name); });
// clang-format on

// A file whose bytes Kelmorin did not write (here LF line ends, as an editor may leave) is
// copied byte for byte, once, before its first rewrite; a file in Kelmorin's own form is not.
TEST_F(DataFileTest, KeepsTheFileAsFoundBeforeItsFirstRewrite) {
    const std::string theirs =
        "PAYS;FIEVREJ;DTPOLIO;HVA;HVB;TYPHIM;RAGE;MENINGOAC;ENCEPHALJ\n"
        "FRANCE;a;b;c;d;e;f;g;h\n";
    Write(TDataFile::kDataFile, theirs);
    TMlb2 table;
    TDataFile data;
    ASSERT_EQ(data.Load(table).state, TDataFile::TLoadState::Loaded);
    table.AddRow();
    table.SetData("PAYS", "MALI");
    const TDataFile::TSaveResult first = data.Save(table);
    ASSERT_EQ(first.state, TDataFile::TSaveState::Saved);
    ASSERT_FALSE(first.copy.empty());
    EXPECT_EQ(Read(first.copy.c_str()), theirs);
    EXPECT_EQ(Read(TDataFile::kDataFile), kFrance + "MALI;;;;;;;;\r\n");
    // Once the file is Kelmorin's, no more copies.
    EXPECT_TRUE(data.Save(table).copy.empty());

    Write(TDataFile::kDataFile, kFrance);
    TDataFile ours;
    ASSERT_EQ(ours.Load(table).state, TDataFile::TLoadState::Loaded);
    EXPECT_TRUE(ours.Save(table).copy.empty());
}

// The shipped table is in the writer's own form: a first change keeps no copy of it.
TEST_F(DataFileTest, TheShippedTableIsKelmorinsOwn) {
    const std::string shipped = support::ReadFile(std::string(KELMORIN_DATA_DIR) + "/Kelmorin.csv");
    Write(TDataFile::kDataFile, shipped);
    TMlb2 table;
    TDataFile data;
    ASSERT_EQ(data.Load(table).state, TDataFile::TLoadState::Loaded);
    EXPECT_EQ(data.Save(table).copy, "");
    EXPECT_EQ(Read(TDataFile::kDataFile), shipped);
}

namespace {

// What copies the data file aside before writing over it.
enum class TCopying { Merge, Import };

class FullDiskTest : public testing::TestWithParam<TCopying> {
protected:
    support::TWorkingFolder folder_;
};

std::string BigTable() {
    std::string bytes = kHeader;
    for (int i = 0; i < 2000; ++i)
        bytes += "DESTINATION " + std::to_string(i) + ";a;b;c;d;e;f;g;h\r\n";
    return bytes;
}

}  // namespace

// The disk fills while the file as found is copied aside (here a file size limit, as a full
// disk would): the step fails with the system's reason, and neither a half copy nor a
// temporary file is left; the table file is as it was.
TEST_P(FullDiskTest, LeavesNoHalfDatedCopy) {
    const std::string big = BigTable();
    TMlb2 table;
    TDataFile data;
    TDataFile::TSaveResult result;
    const auto limited = [&result](const std::function<TDataFile::TSaveResult()>& step) {
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limit = before;
        limit.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        result = step();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    };
    if (GetParam() == TCopying::Merge) {
        support::WriteFile(TDataFile::kDataFile, kFrance);
        ASSERT_EQ(data.Load(table).state, TDataFile::TLoadState::Loaded);
        table.AddRow();
        table.SetData("PAYS", "MALI");
        support::WriteFile(TDataFile::kDataFile, big);
        ASSERT_EQ(data.Save(table).state, TDataFile::TSaveState::Changed);
        limited([&] { return data.SaveMerged(table, {}); });
    } else {
        support::WriteFile(TDataFile::kDataFile, big);
        ASSERT_EQ(data.Load(table).state, TDataFile::TLoadState::Loaded);
        TMlb2 small;
        support::LoadFromBytes(small, support::TFormat::CSV, kPerou);
        limited([&] { return data.Import(table, ReadTable(small)); });
    }
    EXPECT_EQ(result.state, TDataFile::TSaveState::Failed);
    EXPECT_EQ(result.reason, std::errc::file_too_large) << result.reason.message();
    EXPECT_EQ(support::ReadFile(TDataFile::kDataFile), big);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{TDataFile::kDataFile});
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDiskTest, testing::Values(TCopying::Merge, TCopying::Import),
                         [](const testing::TestParamInfo<TCopying>& test) {
                             return test.param == TCopying::Merge ? "Merge" : "Import";
                         });
