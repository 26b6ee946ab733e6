// Byte sources and sinks under the table's loaders and writers. The loaders and writers
// work on these so that tests can run them in memory and make them fail on purpose;
// LoadFromFile and SaveToFile and the per-format file operations are thin wrappers.
//
// Every failure after a file was opened is thrown as TMlb2IOError with the system's error
// number. Opening reports through its result and an error code instead, so that callers
// can set the error slots of the table and keep the system's reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "engine/ioerror.h"

// Where a loader reads its bytes from.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Reads up to size bytes into buffer. Returns the number read, 0 only at the end.
    // Throws TMlb2IOError on a read error.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Where a writer puts its bytes. Nothing written counts until Commit succeeds.
class TByteSink {
public:
    virtual ~TByteSink() = default;
    // Appends size bytes. Throws TMlb2IOError on a write error.
    virtual void Write(const char* data, std::size_t size) = 0;
    void Write(const std::string& s) { Write(s.data(), s.size()); }
    // Returns the number of bytes written so far.
    virtual std::int64_t Position() const = 0;
    // Overwrites bytes already written at offset (offset + size <= Position()), without
    // moving the end. Used for lengths only known once their content is written.
    virtual void WriteAt(std::int64_t offset, const char* data, std::size_t size) = 0;
    // Makes what was written the content of the destination. Throws TMlb2IOError.
    virtual void Commit() = 0;
};

// Reads a file through the system's unbuffered reads; the caller buffers.
class TFileSource final : public TByteSource {
public:
    TFileSource() = default;
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    // Opens an existing file for reading. Returns false, with the system's reason in error,
    // when it cannot be opened, a directory included; on success error is cleared.
    bool Open(const std::string& fileName, std::error_code& error);
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    int fd_ = -1;
};

// Writes a file so that it is replaced whole or not at all. A regular file (or a new
// one) is written to a temporary file in its folder, flushed to disk and renamed over it
// by Commit; the replaced file's permissions are kept. A name that is a symbolic link is
// followed: the file it leads to is replaced, in that file's folder, and the link stays.
//
// Two kinds of file are written in place instead, once the whole content is known and
// kept in memory: a file with several hard links, which a rename would part from its
// other names, and a writable file in a folder that takes no new file. Commit then writes
// what goes beyond the old end first and flushes it, so that a disk too small fails before
// the old bytes are touched (and the file is cut back), then the bytes over the old ones,
// flushes, and only then shortens the file.
//
// Any other existing target (a device, a pipe) is written in place as the bytes come.
// Destroying an uncommitted sink removes its temporary file, so the target keeps its old
// content.
class TFileSink final : public TByteSink {
public:
    TFileSink() = default;
    ~TFileSink() override;
    TFileSink(const TFileSink&) = delete;
    TFileSink& operator=(const TFileSink&) = delete;

    // Returns false, with the system's reason in error, when the target cannot be written:
    // a read-only file, a new file in a missing or read-only folder, a directory, a loop of
    // links. On success error is cleared.
    bool Create(const std::string& fileName, std::error_code& error);
    void Write(const char* data, std::size_t size) override;
    std::int64_t Position() const override { return written_; }
    void WriteAt(std::int64_t offset, const char* data, std::size_t size) override;
    void Commit() override;

    // Removes the temporary files that saves of fileName (or of the file it links to) left
    // behind when their process was killed; those of a process still running are left
    // alone. Returns how many.
    static int RemoveLeftovers(const std::string& fileName);

private:
    enum class TMode { Replace, InPlace, Stream };

    void Flush();
    void CommitInPlace();
    void Discard() noexcept;

    int fd_ = -1;
    TMode mode_ = TMode::Replace;
    std::string target_;     // the file written, links followed
    std::string temporary_;  // empty unless replacing
    std::string buffer_;
    std::int64_t flushed_ = 0;
    std::int64_t written_ = 0;
};

// A source over bytes in memory.
class TMemorySource final : public TByteSource {
public:
    explicit TMemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

// A sink into memory; Bytes() holds what was written.
class TMemorySink final : public TByteSink {
public:
    void Write(const char* data, std::size_t size) override { bytes_.append(data, size); }
    std::int64_t Position() const override { return static_cast<std::int64_t>(bytes_.size()); }
    void WriteAt(std::int64_t offset, const char* data, std::size_t size) override;
    void Commit() override { committed_ = true; }
    const std::string& Bytes() const { return bytes_; }
    bool Committed() const { return committed_; }

private:
    std::string bytes_;
    bool committed_ = false;
};
