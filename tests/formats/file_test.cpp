#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "engine/mlb2.h"
#include "formats/reasons.h"
#include "formats/stream.h"
#include "tests/support/support.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own.
class FileTest : public ::testing::Test, protected support::TScratchFolder {
protected:
    TMlb2 table;
};

TEST(Extension, LastThreeCharactersUpperCased) {
    const std::pair<const char*, const char*> cases[] = {
        {"Kelmorin.csv", "CSV"},
        {"a.Txt", "TXT"},
        {"listetxt", "TXT"},
        {"csv", "CSV"},
        {"cs", ""},
        {"", ""},
        {"x.bak", "BAK"},
        {"\xE9t\xE9", "\xE9T\xE9"},
    };
    for (auto [name, extension] : cases) EXPECT_EQ(TMlb2::GetExtension(name), extension) << name;
}

TEST_F(FileTest, LoadsAndSavesByExtension) {
    table.AddField("PAYS");
    table.AddRow();
    table.SetData("PAYS", "PEROU");
    for (const char* name : {"t.csv", "t.bak", "t.dat", "ab", "t.Txt", "t.mlb"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table.SaveToFile(Path(name)));
        TMlb2 loaded;
        ASSERT_TRUE(loaded.LoadFromFile(Path(name)));
        EXPECT_EQ(loaded.GetData("PAYS"), "PEROU");
    }
    EXPECT_EQ(Read("t.bak"), "PAYS\r\nPEROU\r\n");
    EXPECT_EQ(Read("ab"), Read("t.csv"));
    EXPECT_EQ(Read("t.Txt"), "\"PAYS\"\r\n\"PEROU\"\r\n");
    EXPECT_EQ(Read("t.mlb").substr(0, 3), "MLB");
}

TEST_F(FileTest, MissingFileLeavesTheLoadedTableAlone) {
    Write("Kelmorin.csv", "PAYS\r\nFRANCE\r\n");
    ASSERT_TRUE(table.LoadFromFile(Path("Kelmorin.csv")));
    EXPECT_EQ(table.GetTableName(), "Kelmorin");
    const std::pair<std::string, std::errc> cases[] = {
        {Path("absent.csv"), std::errc::no_such_file_or_directory},
        {"   ", std::errc::no_such_file_or_directory},
        {"", std::errc::no_such_file_or_directory},
        {Folder().string(), std::errc::is_a_directory},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(table.LoadFromFile(name));
        EXPECT_EQ(table.ErrorCode(), 3);
        EXPECT_EQ(table.ErrorMessage(), "1-Unable to open the file for reading");
        EXPECT_EQ(table.SystemError(), std::make_error_code(reason));
        EXPECT_EQ(table.GetData("PAYS"), "FRANCE");
        EXPECT_EQ(table.GetTableName(), "Kelmorin");
    }
    ASSERT_TRUE(table.LoadFromFile(Path("Kelmorin.csv")));
    EXPECT_EQ(table.ErrorCode(), 0);
    EXPECT_EQ(table.ErrorMessage(), "");
    EXPECT_EQ(table.SystemError(), std::error_code());

    // A file that opened but holds no table has no system reason behind its error.
    ASSERT_FALSE(table.LoadFromFile(Path("absent.mlb")));
    Write("bad.mlb", "not a table");
    EXPECT_FALSE(table.LoadFromFile(Path("bad.mlb")));
    EXPECT_EQ(table.ErrorCode(), 2);
    EXPECT_EQ(table.SystemError(), std::error_code());
}

TEST_F(FileTest, EmptyTableIsAnEmptyFile) {
    ASSERT_TRUE(table.SaveToFile(Path("Kelmorin.bak")));
    EXPECT_EQ(fs::file_size(Path("Kelmorin.bak")), 0u);
    table.AddField("X");
    ASSERT_TRUE(table.LoadFromFile(Path("Kelmorin.bak")));
    EXPECT_EQ(table.FieldCount(), 0);
    EXPECT_EQ(table.GetTableName(), "Kelmorin");
}

TEST_F(FileTest, UncreatableTargetsReportWithoutRaising) {
    table.AddField("PAYS");
    fs::create_directory(Folder() / "sub");
    const std::pair<std::string, std::errc> cases[] = {
        {Path("missing/x.csv"), std::errc::no_such_file_or_directory},
        {Path("sub"), std::errc::is_a_directory},
        {Path("sub/"), std::errc::is_a_directory},
        {"", std::errc::no_such_file_or_directory},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        table.SetDistinct(true);
        EXPECT_FALSE(table.SaveToFile(name));
        EXPECT_EQ(table.ErrorCode(), 3);
        EXPECT_EQ(table.ErrorMessage(), "1-Unable to open the file for writing");
        EXPECT_EQ(table.SystemError(), std::make_error_code(reason));
        EXPECT_EQ(table.FieldCount(), 1);
    }
    EXPECT_TRUE(fs::is_directory(Folder() / "sub"));
    ASSERT_TRUE(table.SaveToFile(Path("sub/x.csv")));
    EXPECT_EQ(table.SystemError(), std::error_code());
}

// Runs check in a child process, as an unprivileged user when the tests run as root (root
// writes read-only files), and returns its exit status.
template <typename Check>
int InChildAsUser(Check check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST_F(FileTest, ReadOnlyOrUnreadableFilesAreRefusedWithTheSystemsReason) {
    Write("ro.csv", "old");
    fs::permissions(Path("ro.csv"), fs::perms::all & ~fs::perms::owner_write &
                                        ~fs::perms::group_write & ~fs::perms::others_write);
    Write("secret.csv", "PAYS\r\nFRANCE\r\n");
    fs::permissions(Path("secret.csv"), fs::perms::owner_write);
    fs::create_directory(Folder() / "ro");
    fs::permissions(Folder(), fs::perms::all);
    fs::permissions(Folder() / "ro", fs::perms::owner_all);
    table.AddField("PAYS");
    const int status = InChildAsUser([&] {
        const std::error_code denied = std::make_error_code(std::errc::permission_denied);
        // The folder is writable, so only a check of the file itself refuses the save.
        if (table.SaveToFile(Path("ro.csv"))) return 1;
        if (table.ErrorCode() != 3 ||
            table.ErrorMessage() != "1-Unable to open the file for writing")
            return 2;
        if (table.SystemError() != denied) return 4;
        if (table.SaveToFile(Path("ro/new.csv")) || table.ErrorCode() != 3) return 3;
        if (table.SystemError() != denied) return 5;
        if (table.LoadFromFile(Path("secret.csv")) || table.ErrorCode() != 3) return 6;
        if (table.SystemError() != denied || table.FieldCount() != 1) return 7;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read("ro.csv"), "old");
    EXPECT_EQ(EntryCount(), 3);
}

TEST_F(FileTest, ReplacingKeepsPermissionsAndLeavesNoTemporaryFile) {
    Write("Kelmorin.csv", "old content");
    fs::permissions(Path("Kelmorin.csv"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    table.AddField("PAYS");
    ASSERT_TRUE(table.SaveToFile(Path("Kelmorin.csv")));
    EXPECT_EQ(Read("Kelmorin.csv"), "PAYS\r\n");
    EXPECT_EQ(fs::status(Path("Kelmorin.csv")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntryCount(), 1);
}

// A save through a symbolic link replaces the file the link leads to, in that file's
// folder, and leaves the link as it was: a shared copy keeps receiving the changes.
TEST_F(FileTest, SavesThroughLinksReplaceWhatTheyLeadTo) {
    fs::create_directory(Folder() / "shared");
    fs::create_directory(Folder() / "sub");
    const std::string data = Path("shared/data.csv");
    struct Case {
        const char* link;
        std::string leadsTo;  // the link's own text
        std::string file;     // the file written
    };
    const Case cases[] = {
        {"link.csv", "shared/data.csv", data},
        {"sub/link.csv", "../shared/data.csv", data},
        {"absolute.csv", data, data},
        {"chain.csv", "link.csv", data},
        // A dangling link: the file it names is made.
        {"dangling.csv", "shared/new.csv", Path("shared/new.csv")},
    };
    for (const Case& c : cases) fs::create_symlink(c.leadsTo, Path(c.link));
    table.AddField("PAYS");
    table.AddRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        support::WriteFile(data, "PAYS\r\nANCIEN\r\n");
        table.SetData("PAYS", std::string("NOUVEAU PAR ") + c.link);
        ASSERT_TRUE(table.SaveToFile(Path(c.link))) << table.ErrorMessage();
        EXPECT_TRUE(fs::is_symlink(Path(c.link)));
        EXPECT_EQ(fs::read_symlink(Path(c.link)).string(), c.leadsTo);
        EXPECT_EQ(support::ReadFile(c.file), "PAYS\r\nNOUVEAU PAR " + std::string(c.link) + "\r\n");
    }
    // Nothing left beside the links or the files.
    EXPECT_EQ(EntryCount(), 6);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder() / "shared"), {}), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder() / "sub"), {}), 1);
    // A killed save's temporary file lies beside the file, and is found through the link.
    Write("shared/.data.csv.tmp999999999-1-0", "half a save");
    EXPECT_EQ(TFileSink::RemoveLeftovers(Path("sub/link.csv")), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder() / "shared"), {}), 2);
}

TEST_F(FileTest, LinksInALoopAreRefused) {
    fs::create_symlink("loop.csv", Path("loop.csv"));
    table.AddField("PAYS");
    EXPECT_FALSE(table.SaveToFile(Path("loop.csv")));
    EXPECT_EQ(table.ErrorCode(), 3);
    EXPECT_EQ(table.SystemError(), std::make_error_code(std::errc::too_many_symbolic_link_levels));
    EXPECT_TRUE(fs::is_symlink(Path("loop.csv")));
}

// A table of n rows, each a long name, saved in place over files of other sizes.
void FillRows(TMlb2& table, int rows, const std::string& name) {
    table.Clear();
    table.AddField("PAYS");
    for (int i = 0; i < rows; ++i) {
        table.AddRow();
        table.SetData("PAYS", name + " " + std::to_string(i));
    }
}

// Every name of a file with several hard links sees the new content: the file is written
// in place rather than replaced, whether the content grows or shrinks.
TEST_F(FileTest, HardLinkedFilesKeepTheirOtherNames) {
    for (const support::TFormat format :
         {support::TFormat::CSV, support::TFormat::MLB, support::TFormat::TXT}) {
        const std::string first = Path("a." + support::Extension(format));
        const std::string second = Path("b." + support::Extension(format));
        for (const int rows : {1, 3000, 10, 0}) {
            SCOPED_TRACE(first + ", " + std::to_string(rows) + " rows");
            if (!fs::exists(first)) {
                support::WriteFile(first, std::string(5000, 'x'));
                fs::create_hard_link(first, second);
            }
            FillRows(table, rows, "REPUBLIQUE");
            ASSERT_TRUE(table.SaveToFile(first));
            EXPECT_EQ(fs::hard_link_count(first), 2u);
            EXPECT_TRUE(fs::equivalent(first, second));
            EXPECT_EQ(support::ReadFile(second), support::SaveToBytes(table, format));
        }
    }
    EXPECT_EQ(EntryCount(), 6);
}

// A writable file in a folder where no file can be made (so no temporary file either) is
// still saved, in place. Run as an unprivileged user, since root writes anywhere.
TEST_F(FileTest, WritableFileInAReadOnlyFolderIsSavedInPlace) {
    fs::create_directory(Folder() / "ro");
    for (const char* name : {"ro/t.csv", "ro/t.mlb"}) {
        Write(name, std::string(2000, 'x'));
        fs::permissions(Path(name), fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read | fs::perms::group_write |
                                        fs::perms::others_read | fs::perms::others_write);
    }
    fs::permissions(Folder(), fs::perms::all);
    fs::permissions(Folder() / "ro", fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    const int status = InChildAsUser([&] {
        for (const char* name : {"ro/t.csv", "ro/t.mlb"}) {
            for (const int rows : {500, 2}) {
                FillRows(table, rows, "SAINT-VINCENT-ET-LES-GRENADINES");
                if (!table.SaveToFile(Path(name))) return 1;
                TMlb2 loaded;
                if (!loaded.LoadFromFile(Path(name))) return 2;
                if (support::Content(loaded) != support::Content(table)) return 3;
            }
        }
        // A new file there is still refused.
        if (table.SaveToFile(Path("ro/new.csv")) || table.ErrorCode() != 3) return 4;
        if (table.SystemError() != std::errc::permission_denied) return 5;
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: not saved, 2: not loaded, 3: other content, 4-5: new file";
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder() / "ro"), {}), 2);
}

// In place, a content that does not fit fails before the old bytes are touched, and the
// file is cut back to them.
TEST_F(FileTest, FailedInPlaceWriteKeepsTheOldFile) {
    FillRows(table, 10, "ANCIEN");
    ASSERT_TRUE(table.SaveToFile(Path("a.csv")));
    const std::string old = Read("a.csv");
    fs::create_hard_link(Path("a.csv"), Path("b.csv"));
    FillRows(table, 20000, "REPUBLIQUE CENTRAFRICAINE");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            table.SaveToFile(Path("a.csv"));
        } catch (const TMlb2IOError& error) {
            ::_exit(error.code().value() == EFBIG ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error raised, 2: another error";
    EXPECT_EQ(Read("a.csv"), old);
    EXPECT_EQ(Read("b.csv"), old);
    EXPECT_EQ(EntryCount(), 2);
}

TEST_F(FileTest, DevicesAreWrittenInPlace) {
    table.AddField("PAYS");
    ASSERT_TRUE(table.SaveToFile("/dev/null"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// A save that fails part-way (here the file size limit of a full disk) raises the
// input/output error, and the old file stays whole.
TEST_F(FileTest, FailedWriteKeepsTheOldFile) {
    const std::string old = "PAYS\r\nFRANCE\r\n";
    Write("Kelmorin.csv", old);
    table.AddField("PAYS");
    for (int i = 0; i < 20000; ++i) {
        table.AddRow();
        table.SetData("PAYS", "REPUBLIQUE CENTRAFRICAINE " + std::to_string(i));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            table.SaveToFile(Path("Kelmorin.csv"));
        } catch (const TMlb2IOError& error) {
            // The code, not the English what(), is what the user is told about.
            if (FrenchReason(error.code()) != "fichier trop volumineux") ::_exit(3);
            ::_exit(error.code() == std::errc::file_too_large ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error raised, 2: another error, 3: another reason";
    EXPECT_EQ(Read("Kelmorin.csv"), old);
    EXPECT_EQ(EntryCount(), 1);
}

// A save killed at any point leaves the old file or the new one, whole; the temporary file
// it leaves behind is removed on the next start.
TEST_F(FileTest, KilledSaveLeavesTheOldOrTheNewFileWhole) {
    TMlb2 older;
    TMlb2 newer;
    older.AddField("PAYS");
    newer.AddField("PAYS");
    for (int i = 0; i < 30000; ++i) {
        older.AddRow();
        older.SetData("PAYS", "ANCIEN " + std::to_string(i));
        newer.AddRow();
        newer.SetData("PAYS", "NOUVEAU " + std::to_string(i));
    }
    const std::string path = Path("Kelmorin.csv");
    ASSERT_TRUE(newer.SaveToFile(path));
    const std::string newBytes = Read("Kelmorin.csv");
    ASSERT_TRUE(older.SaveToFile(path));
    const std::string oldBytes = Read("Kelmorin.csv");

    std::mt19937 random(11);
    int leftovers = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                newer.SaveToFile(path);
                older.SaveToFile(path);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(1000, 40000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string bytes = Read("Kelmorin.csv");
        ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "round " << round;
        leftovers += TFileSink::RemoveLeftovers(path);
        ASSERT_EQ(EntryCount(), 1);
    }
    // Most kills land during a write; had none, the test would prove nothing.
    EXPECT_GT(leftovers, 0);
}

TEST_F(FileTest, LeftoversOfARunningSaveAreKept) {
    Write(
        "."
        "Kelmorin.csv.tmp" +
            std::to_string(::getpid()) + "-1-0",
        "mine");
    Write(".Kelmorin.csv.tmp999999999-1-0", "dead");
    Write(".Autre.csv.tmp999999999-1-0", "another file's");
    EXPECT_EQ(TFileSink::RemoveLeftovers(Path("Kelmorin.csv")), 1);
    EXPECT_EQ(EntryCount(), 2);
}

TEST_F(FileTest, ReadErrorIsRaised) {
    // Reading this file's first page fails with an input/output error.
    try {
        table.LoadFromFile("/proc/self/mem");
        FAIL() << "no error raised";
    } catch (const TMlb2IOError& error) {
        EXPECT_EQ(error.code().value(), EIO);
    }
}

}  // namespace
