// What the tests share: a scratch folder of their own, a table's content as one comparable
// value, tables saved to and loaded from bytes in memory in each format, and sources that
// hand out their bytes slowly or then fail.
//
// Plain C++ with std::filesystem and no test framework, so that GoogleTest and Qt Test
// executables alike can use it. Failures of the helpers themselves are thrown.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/mlb2.h"
#include "formats/stream.h"

namespace support {

// Returns the bytes of the file at path. Throws std::runtime_error when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Replaces the file at path with bytes. Throws std::runtime_error when it cannot be written.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// A new, empty folder of its own under the system's temporary folder, removed with all it
// holds when the object goes, whatever permissions a test left inside. Throws
// std::system_error when the folder cannot be made. A child process that leaves by _exit
// leaves the folder to its parent.
class TScratchFolder {
public:
    // The folder is made inside base when one is given.
    explicit TScratchFolder(const std::filesystem::path& base = {});
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // Returns the path of name inside the folder.
    std::string Path(const std::string& name) const;
    // Replaces the file name with bytes and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // Returns the bytes of the file name.
    std::string Read(const std::string& name) const;
    // Returns how many entries the folder holds, hidden ones included.
    int EntryCount() const;

private:
    std::filesystem::path folder_;
};

// A scratch folder that is the working folder while the object lives; the folder that was
// the working folder before is the working folder again afterwards.
class TWorkingFolder : public TScratchFolder {
public:
    explicit TWorkingFolder(const std::filesystem::path& base = {});
    ~TWorkingFolder();

private:
    std::filesystem::path previous_;
};

enum class TFormat { CSV, TXT, MLB };

// Returns "CSV", "TXT" or "MLB": the extension that selects the format.
std::string Extension(TFormat format);
// Returns what SaveToCSV, SaveToTXT or SaveToMLB writes of table, with its settings.
std::string SaveToBytes(const TMlb2& table, TFormat format);
// Loads bytes into table through LoadFromCSV, LoadFromTXT or LoadFromMLB, with the
// table's settings. Returns the load's result: always true for CSV and TXT.
bool LoadFromBytes(TMlb2& table, TFormat format, const std::string& bytes);

// A table's content: the field names, then every row.
using Rows = std::vector<std::vector<std::string>>;

Rows Content(const TMlb2& table);
std::vector<std::string> Types(const TMlb2& table);
// Adds content's names as fields, gives the first columns types, and adds content's rows;
// the last row is left current.
void Fill(TMlb2& table, const Rows& content, const std::vector<std::string>& types = {});

// Hands out at most step bytes per read, so that every refill path of a reader runs.
class TTrickleSource final : public TByteSource {
public:
    TTrickleSource(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    TMemorySource bytes_;
    std::size_t step_;
};

// Hands out its bytes, then fails with EIO as a disk would.
class TFailingSource final : public TByteSource {
public:
    explicit TFailingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    TMemorySource bytes_;
};

}  // namespace support
