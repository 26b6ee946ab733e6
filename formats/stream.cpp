#include "formats/stream.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/mlb2.h"

namespace {

constexpr std::size_t kSinkBuffer = 1 << 16;

[[noreturn]] void ThrowIOError(int errorNumber, const std::string& what) {
    throw TMlb2IOError(errorNumber, what);
}

// Puts the system's reason for a failed open into error; returns false.
bool Failed(int errorNumber, std::error_code& error) {
    error.assign(errorNumber, std::generic_category());
    return false;
}

// Writes all of data at the descriptor's position, retrying partial writes.
void WriteAll(int fd, const char* data, std::size_t size, const std::string& name) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIOError(errno, "write " + name);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The folder part of a path, "." when it has none.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file part of a path.
std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files are hidden beside their target and named after it and their process:
// ".<name>.tmp<pid>-<counter>-<attempt>".
std::string TemporaryPrefix(const std::string& base) {
    return "." + base + ".tmp";
}

std::string TemporaryName(const std::string& folder, const std::string& base, int attempt) {
    static unsigned counter = 0;
    return folder + "/" + TemporaryPrefix(base) + std::to_string(::getpid()) + "-" +
           std::to_string(++counter) + "-" + std::to_string(attempt);
}

}  // namespace

TFileSource::~TFileSource() {
    if (fd_ >= 0) ::close(fd_);
}

bool TFileSource::Open(const std::string& fileName, std::error_code& error) {
    error.clear();
    if (fileName.empty()) return Failed(ENOENT, error);
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Failed(errno, error);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int cause = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return Failed(cause, error);
    }
    fd_ = fd;
    return true;
}

std::size_t TFileSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) ThrowIOError(errno, "read");
    }
}

TFileSink::~TFileSink() {
    Discard();
}

void TFileSink::Discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool TFileSink::Create(const std::string& fileName, std::error_code& error) {
    error.clear();
    const std::string base = BaseOf(fileName);
    if (base.empty()) return Failed(fileName.empty() ? ENOENT : EISDIR, error);
    const std::string folder = FolderOf(fileName);
    target_ = fileName;

    struct stat st {};
    const bool exists = ::stat(fileName.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return Failed(errno, error);
    if (exists && S_ISDIR(st.st_mode)) return Failed(EISDIR, error);

    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a pipe cannot be replaced by renaming: write it in place. A pipe
        // without a reader must not hang the caller, hence the non-blocking open.
        fd_ = ::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) return Failed(errno, error);
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        return true;
    }
    if (exists) {
        // The old file must be writable, as it would be for a write in place.
        const int probe = ::open(fileName.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (probe < 0) return Failed(errno, error);
        ::close(probe);
    }
    int cause = EEXIST;
    for (int attempt = 0; attempt < 100 && cause == EEXIST; ++attempt) {
        std::string name = TemporaryName(folder, base, attempt);
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = std::move(name);
            break;
        }
        cause = errno;
    }
    if (fd_ < 0) return Failed(cause, error);
    if (exists) {
        // The replacement keeps the old file's permissions and, where allowed, its owner;
        // failing to give it away is normal for anyone but root.
        const bool ownerKept = ::fchown(fd_, st.st_uid, st.st_gid) == 0;
        static_cast<void>(ownerKept);
        ::fchmod(fd_, st.st_mode & 07777);
    }
    return true;
}

void TFileSink::Write(const char* data, std::size_t size) {
    if (buffer_.size() + size > kSinkBuffer) {
        Flush();
        if (size >= kSinkBuffer) {
            WriteAll(fd_, data, size, target_);
            flushed_ += static_cast<std::int64_t>(size);
            written_ += static_cast<std::int64_t>(size);
            return;
        }
    }
    buffer_.append(data, size);
    written_ += static_cast<std::int64_t>(size);
}

void TFileSink::Flush() {
    WriteAll(fd_, buffer_.data(), buffer_.size(), target_);
    flushed_ += static_cast<std::int64_t>(buffer_.size());
    buffer_.clear();
}

void TFileSink::WriteAt(std::int64_t offset, const char* data, std::size_t size) {
    // The part already on disk is rewritten there; the rest still sits in the buffer.
    while (size > 0 && offset < flushed_) {
        const std::size_t n =
            std::min<std::size_t>(size, static_cast<std::size_t>(flushed_ - offset));
        const ssize_t done = ::pwrite(fd_, data, n, offset);
        if (done < 0) {
            if (errno == EINTR) continue;
            ThrowIOError(errno, "write " + target_);
        }
        offset += done;
        data += done;
        size -= static_cast<std::size_t>(done);
    }
    if (size > 0) buffer_.replace(static_cast<std::size_t>(offset - flushed_), size, data, size);
}

void TFileSink::Commit() {
    Flush();
    if (temporary_.empty()) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) ThrowIOError(errno, "close " + target_);
        return;
    }
    if (::fsync(fd_) != 0) ThrowIOError(errno, "write " + target_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) ThrowIOError(errno, "close " + target_);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ThrowIOError(errno, "rename " + target_);
    }
    temporary_.clear();
    // Make the rename itself durable; a folder that cannot be synced is no reason to fail.
    const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

int TFileSink::RemoveLeftovers(const std::string& fileName) {
    const std::string base = BaseOf(fileName);
    if (base.empty()) return 0;
    const std::string folder = FolderOf(fileName);
    const std::string prefix = TemporaryPrefix(base);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (end == name.c_str() + prefix.size() || *end != '-' || pid <= 0) continue;
        const bool running = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
        if (!running && ::unlink((folder + "/" + name).c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::size_t TMemorySource::Read(char* buffer, std::size_t size) {
    const std::size_t n = std::min(size, bytes_.size() - pos_);
    std::memcpy(buffer, bytes_.data() + pos_, n);
    pos_ += n;
    return n;
}

void TMemorySink::WriteAt(std::int64_t offset, const char* data, std::size_t size) {
    bytes_.replace(static_cast<std::size_t>(offset), size, data, size);
}
