// Shared by the fuzz targets: feeding bytes through a real file, and comparing tables.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/mlb2.h"
#include "formats/stream.h"

namespace fuzz {

// A file holding the fuzzer's bytes, removed when done; the name ends in extension so that
// LoadFromFile picks the format.
class TInputFile {
public:
    TInputFile(const std::uint8_t* data, std::size_t size, const std::string& extension) {
        path_ = "/tmp/kelmorin-fuzz-" + std::to_string(::getpid()) + "." + extension;
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
            std::abort();
        }
    }
    ~TInputFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Aborts (a fuzzer finding) unless two tables hold the same fields, types and values.
inline void ExpectSameTable(const TMlb2& a, const TMlb2& b, bool compareNames, bool compareTypes) {
    if (a.FieldCount() != b.FieldCount() || a.RowCount() != b.RowCount()) std::abort();
    for (int column = 1; column <= a.FieldCount(); ++column) {
        if (compareNames && a.GetFieldName(column) != b.GetFieldName(column)) std::abort();
        if (compareTypes && a.GetFieldType(column) != b.GetFieldType(column)) std::abort();
    }
    for (int row = 1; row <= a.RowCount(); ++row) {
        for (int column = 1; column <= a.FieldCount(); ++column) {
            if (a.GetDataByIndex(column, row) != b.GetDataByIndex(column, row)) std::abort();
        }
    }
}

// Hands out the bytes one at a time, which sends every line and field of a reader down
// its general path: what a reader finds in one scan must be what it finds that way.
class TOneByteSource final : public TByteSource {
public:
    TOneByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        if (pos_ == size_ || size == 0) return 0;
        buffer[0] = static_cast<char>(data_[pos_++]);
        return 1;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Aborts unless loading data byte by byte gives the same table as table, which loaded it
// whole, with the same current row.
template <typename Load>
void ExpectSameByteByByte(const TMlb2& table, const std::uint8_t* data, std::size_t size,
                          Load load) {
    TOneByteSource source(data, size);
    TMlb2 slow;
    load(slow, source);
    ExpectSameTable(table, slow, true, true);
    if (table.GetPosition() != slow.GetPosition()) std::abort();
}

}  // namespace fuzz
