#include "country/tablefile.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/mlb2.h"
#include "formats/stream.h"

namespace {

// A load or save that failed without a system reason (content that is no table of its
// format) is still a failure to report.
std::error_code Reason(const TMlb2& table) {
    return table.SystemError() ? table.SystemError() : std::make_error_code(std::errc::io_error);
}

}  // namespace

std::error_code RegularOrAbsent(const std::string& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return error;
    if (std::filesystem::is_directory(status))
        return std::make_error_code(std::errc::is_a_directory);
    if (!std::filesystem::is_regular_file(status))
        return std::make_error_code(std::errc::invalid_argument);
    return {};
}

std::error_code ProtectedFile(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) return {};
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & write) == fs::perms::none)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code CopyFileWhole(const std::string& from, const std::string& to) {
    std::string bytes;
    if (const std::error_code error = ReadBytesFile(from, bytes)) return error;
    return WriteBytesFile(to, bytes);
}

std::error_code LoadTableFile(TMlb2& table, const std::string& file) {
    // A pipe or a device would hold the reader for ever, or feed it without end.
    if (const std::error_code error = RegularOrAbsent(file)) {
        table.Clear();
        return error;
    }
    try {
        if (table.LoadFromFile(file)) return {};
        const std::error_code reason = Reason(table);
        table.Clear();
        return reason;
    } catch (const TMlb2IOError& error) {
        table.Clear();
        return error.code();
    }
}

std::error_code SaveTableFile(TMlb2& table, const std::string& file) {
    try {
        return table.SaveToFile(file) ? std::error_code() : Reason(table);
    } catch (const TMlb2IOError& error) {
        return error.code();
    }
}

std::error_code ReadBytesFile(const std::string& file, std::string& bytes) {
    constexpr std::uintmax_t kLargest = 256u << 20;
    bytes.clear();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) return error;
    if (const std::error_code other = RegularOrAbsent(file)) return other;
    if (std::filesystem::file_size(file, error) > kLargest) {
        return std::make_error_code(std::errc::file_too_large);
    }
    if (error) return error;
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    // In blocks, to the end as it is now, whatever size the file had a moment ago.
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.append(block, static_cast<std::size_t>(in.gcount()));
        if (in.eof()) break;
    }
    if (in.bad()) {
        bytes.clear();
        return std::make_error_code(std::errc::io_error);
    }
    return {};
}

std::error_code WriteBytesFile(const std::string& file, std::string_view bytes) {
    TFileSink sink;
    std::error_code error;
    if (!sink.Create(file, error)) return error;
    try {
        sink.Write(bytes.data(), bytes.size());
        sink.Commit();
    } catch (const TMlb2IOError& failure) {
        return failure.code();
    }
    return {};
}

TFileSignature SignFile(const std::string& file, bool* readable, std::string* bytes) {
    TFileSignature signature;
    if (readable != nullptr) *readable = false;
    if (bytes != nullptr) bytes->clear();
    std::error_code error;
    // A device may never end (/dev/zero): what is not a file has no content to compare.
    if (!std::filesystem::is_regular_file(file, error)) return signature;
    signature.exists = true;
    signature.size = std::filesystem::file_size(file, error);
    signature.modified = std::filesystem::last_write_time(file, error);
    std::ifstream in(file, std::ios::binary);
    if (!in) return signature;
    // FNV-1a over eight bytes at a time, each step turned: every step is one-to-one, so a
    // change of any one word always shows; nothing here is an adversary. A block is a whole
    // number of words, so the same bytes always hash the same.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        const auto size = static_cast<std::size_t>(in.gcount());
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, block + i, sizeof word);
            hash = std::rotl((hash ^ word) * 0x100000001b3ULL, 29);
        }
        for (; i < size; ++i) {
            hash = (hash ^ static_cast<unsigned char>(block[i])) * 0x100000001b3ULL;
        }
        if (bytes != nullptr) bytes->append(block, size);
        if (in.eof()) break;
    }
    signature.hash = hash;
    if (readable != nullptr) *readable = !in.bad();
    return signature;
}

std::string DatedCopyName(const std::string& day) {
    std::string name = "Kelmorin-" + day + ".csv";
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(name, ignored); ++n) {
        name = "Kelmorin-" + day + "-" + std::to_string(n) + ".csv";
    }
    return name;
}

TTableRead ReadTableFile(TMlb2& table, const std::string& file) {
    TTableRead read;
    std::string bytes;
    read.signature = SignFile(file, nullptr, &bytes);
    read.reason = LoadTableFile(table, file);
    if (read.reason) return read;
    read.check = CheckLoadedTable(table, bytes, &read.foreign);
    read.cut = EndsMidLine(bytes);
    if (read.check.problem != TTableCheck::TProblem::None) table.Clear();
    return read;
}
