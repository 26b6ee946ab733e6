#include "tests/support/support.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace support {

namespace {

// Gives the owner every right on path and, for a folder, on all below it, so that it can
// be removed.
void Unlock(const fs::path& path) noexcept {
    std::error_code ignored;
    if (!fs::is_directory(fs::symlink_status(path, ignored))) return;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator entry(path, ignored), end; !ignored && entry != end;
         entry.increment(ignored)) {
        Unlock(entry->path());
    }
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

TScratchFolder::TScratchFolder(const fs::path& base) {
    std::string pattern =
        ((base.empty() ? fs::temp_directory_path() : base) / "kelmorin-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    folder_ = pattern;
}

TScratchFolder::~TScratchFolder() {
    Unlock(folder_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

TWorkingFolder::TWorkingFolder(const fs::path& base)
    : TScratchFolder(base), previous_(fs::current_path()) {
    fs::current_path(Folder());
}

TWorkingFolder::~TWorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

std::string TScratchFolder::Path(const std::string& name) const {
    return (folder_ / name).string();
}

std::string TScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    WriteFile(folder_ / name, bytes);
    return Path(name);
}

std::string TScratchFolder::Read(const std::string& name) const {
    return ReadFile(folder_ / name);
}

int TScratchFolder::EntryCount() const {
    return static_cast<int>(std::distance(fs::directory_iterator(folder_), {}));
}

std::string Extension(TFormat format) {
    switch (format) {
        case TFormat::TXT:
            return "TXT";
        case TFormat::MLB:
            return "MLB";
        case TFormat::CSV:
            break;
    }
    return "CSV";
}

std::string SaveToBytes(const TMlb2& table, TFormat format) {
    TMemorySink sink;
    switch (format) {
        case TFormat::CSV:
            table.SaveToCSV(sink);
            break;
        case TFormat::TXT:
            table.SaveToTXT(sink);
            break;
        case TFormat::MLB:
            table.SaveToMLB(sink);
            break;
    }
    return sink.Bytes();
}

bool LoadFromBytes(TMlb2& table, TFormat format, const std::string& bytes) {
    TMemorySource source(bytes);
    switch (format) {
        case TFormat::CSV:
            table.LoadFromCSV(source);
            return true;
        case TFormat::TXT:
            table.LoadFromTXT(source);
            return true;
        case TFormat::MLB:
            break;
    }
    return table.LoadFromMLB(source);
}

Rows Content(const TMlb2& table) {
    Rows content(1);
    for (int c = 1; c <= table.FieldCount(); ++c) content[0].push_back(table.GetFieldName(c));
    for (int r = 1; r <= table.RowCount(); ++r) {
        content.emplace_back();
        for (int c = 1; c <= table.FieldCount(); ++c) {
            content.back().push_back(table.GetDataByIndex(c, r));
        }
    }
    return content;
}

std::vector<std::string> Types(const TMlb2& table) {
    std::vector<std::string> types;
    for (int c = 1; c <= table.FieldCount(); ++c) types.push_back(table.GetFieldType(c));
    return types;
}

void Fill(TMlb2& table, const Rows& content, const std::vector<std::string>& types) {
    for (const std::string& name : content.front()) table.AddField(name);
    for (std::size_t c = 0; c < types.size(); ++c) {
        table.SetFieldType(static_cast<int>(c) + 1, types[c]);
    }
    for (std::size_t r = 1; r < content.size(); ++r) {
        table.AddRow();
        for (std::size_t c = 0; c < content[r].size(); ++c) {
            table.SetDataByIndex(static_cast<int>(c) + 1, content[r][c]);
        }
    }
}

std::size_t TTrickleSource::Read(char* buffer, std::size_t size) {
    return bytes_.Read(buffer, std::min(size, step_));
}

std::size_t TFailingSource::Read(char* buffer, std::size_t size) {
    const std::size_t n = bytes_.Read(buffer, size);
    if (n == 0) throw TMlb2IOError(EIO, "read");
    return n;
}

}  // namespace support
