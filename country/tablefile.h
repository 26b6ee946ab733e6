// A table file read or written with one error value: the system's reason, whether the file
// could not be opened or created or a read or write failed after that (a full disk). Callers
// need no errno, no SystemError() and no catch of their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "country/tablecheck.h"

class TMlb2;

// The country table's file and its backup, relative to the working directory.
inline constexpr char kDataFile[] = "Kelmorin.csv";
inline constexpr char kBackupFile[] = "Kelmorin.bak";

// Returns permission_denied when file is a regular file that nobody may write (the
// practitioner protected it): no save replaces it, whoever runs the program. Empty
// otherwise.
std::error_code ProtectedFile(const std::string& file);

// Returns invalid_argument when file is there but is no regular file once links are
// followed (a pipe, a device), is_a_directory for a folder; empty for a regular file or
// none. What the table and the files beside it are read from must be a regular file.
std::error_code RegularOrAbsent(const std::string& file);

// Copies from to to, byte for byte, through the same writer as the saves: to is whole or
// untouched. Returns the reason either file could not be read or written.
std::error_code CopyFileWhole(const std::string& from, const std::string& to);

// Loads file into table (format by its name). A file that is there but no regular file is
// refused at once (RegularOrAbsent). Returns the reason it could not be read;
// the table is then empty: a table read in part is not the data. Empty on success.
std::error_code LoadTableFile(TMlb2& table, const std::string& file);
// Saves table to file, replaced whole or not at all. Returns the reason it could not be
// written, the file then unchanged; empty on success.
std::error_code SaveTableFile(TMlb2& table, const std::string& file);

// Reads file whole into bytes: a regular file (a link followed) of at most 256 MiB, far
// more than any table. Returns the system's reason it could not be read; empty on success.
std::error_code ReadBytesFile(const std::string& file, std::string& bytes);
// Writes bytes to file, replaced whole or not at all. Returns the system's reason it could
// not be written, the file then unchanged; empty on success.
std::error_code WriteBytesFile(const std::string& file, std::string_view bytes);

// What a file was when it was last read or written, to tell whether someone changed it
// since: its size, its modification time and a hash of its bytes.
struct TFileSignature {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    std::uint64_t hash = 0;
    bool operator==(const TFileSignature&) const = default;
};

// Returns the signature of file now. Only a regular file (a link followed) is signed:
// anything else (missing, a folder, a device) gives exists false, and readable tells
// whether a regular file could be read whole.
// bytes (optional) receives the file's content.
TFileSignature SignFile(const std::string& file, bool* readable = nullptr,
                        std::string* bytes = nullptr);

// Returns the name of a dated copy of the table for day (AAAA-MM-JJ) that no file has yet:
// Kelmorin-AAAA-MM-JJ.csv, then -2, -3 and on.
std::string DatedCopyName(const std::string& day);

// What reading a table file gave: the system's reason it could not be read (the table then
// empty), or what its bytes say (CheckLoadedTable; a problem leaves the table empty too),
// whether Kelmorin's own writer would not have written them, and the file's signature,
// taken before it was read so that a change made meanwhile still shows.
struct TTableRead {
    std::error_code reason;
    TTableCheck check;
    bool foreign = false;
    bool cut = false;  // the last line has no line end (EndsMidLine)
    TFileSignature signature;
};
TTableRead ReadTableFile(TMlb2& table, const std::string& file);
