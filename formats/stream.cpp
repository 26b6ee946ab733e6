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

#include "engine/ioerror.h"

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

// Writes all of data at offset, retrying partial writes. Returns false with errno set.
bool WriteAllAt(int fd, const char* data, std::size_t size, std::int64_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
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

// name inside folder.
std::string Join(const std::string& folder, const std::string& name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Follows symbolic links from path to the file they lead to, which need not exist yet (a
// dangling link leads to the file it names). Returns false with the system's reason for a
// link that cannot be read, or a loop.
bool FollowLinks(std::string path, std::string& target, std::error_code& error) {
    constexpr int kMostLinks = 40;  // as the system's own limit
    for (int hops = 0; hops < kMostLinks; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = std::move(path);
            return true;
        }
        std::string link(static_cast<std::size_t>(st.st_size) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
            if (n < 0) return Failed(errno, error);
            if (static_cast<std::size_t>(n) < link.size()) {
                link.resize(static_cast<std::size_t>(n));
                break;
            }
            link.resize(link.size() * 2);  // the link changed, or its size was not told
        }
        path = link.front() == '/' ? link : Join(FolderOf(path), link);
    }
    return Failed(ELOOP, error);
}

// Temporary files are hidden beside their target and named after it and their process:
// ".<name>.tmp<pid>-<counter>-<attempt>".
std::string TemporaryPrefix(const std::string& base) {
    return "." + base + ".tmp";
}

std::string TemporaryName(const std::string& folder, const std::string& base, int attempt) {
    static unsigned counter = 0;
    return Join(folder, TemporaryPrefix(base)) + std::to_string(::getpid()) + "-" +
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
    if (BaseOf(fileName).empty()) return Failed(fileName.empty() ? ENOENT : EISDIR, error);
    // Through a link, the file it leads to is the one replaced; the link stays.
    if (!FollowLinks(fileName, target_, error)) return false;
    const std::string base = BaseOf(target_);
    if (base.empty()) return Failed(EISDIR, error);
    const std::string folder = FolderOf(target_);

    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return Failed(errno, error);
    if (exists && S_ISDIR(st.st_mode)) return Failed(EISDIR, error);

    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a pipe cannot be replaced by renaming: write it in place. A pipe
        // without a reader must not hang the caller, hence the non-blocking open.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) return Failed(errno, error);
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        mode_ = TMode::Stream;
        return true;
    }
    int old = -1;
    if (exists) {
        // The old file must be writable, as it would be for a write in place.
        old = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (old < 0) return Failed(errno, error);
        if (st.st_nlink > 1) {
            // Renaming would part this name from the file's other names.
            fd_ = old;
            mode_ = TMode::InPlace;
            return true;
        }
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
    if (fd_ < 0) {
        if (old >= 0 && (cause == EACCES || cause == EPERM)) {
            // A writable file in a folder that takes no new file: written in place.
            fd_ = old;
            mode_ = TMode::InPlace;
            return true;
        }
        if (old >= 0) ::close(old);
        return Failed(cause, error);
    }
    if (old >= 0) ::close(old);
    mode_ = TMode::Replace;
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
    // In place, nothing reaches the file before the whole content is known.
    if (mode_ != TMode::InPlace && buffer_.size() + size > kSinkBuffer) {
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
    if (mode_ == TMode::InPlace) {
        CommitInPlace();
    } else {
        Flush();
    }
    if (mode_ != TMode::Replace) {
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

void TFileSink::CommitInPlace() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowIOError(errno, "write " + target_);
    const auto oldSize = static_cast<std::size_t>(st.st_size);
    const std::size_t newSize = buffer_.size();
    // What goes beyond the old end is written first and flushed: a disk too small for the
    // new content fails here, and the file is cut back to its old content.
    if (newSize > oldSize) {
        if (!WriteAllAt(fd_, buffer_.data() + oldSize, newSize - oldSize,
                        static_cast<std::int64_t>(oldSize)) ||
            ::fsync(fd_) != 0) {
            const int cause = errno;
            const bool restored = ::ftruncate(fd_, st.st_size) == 0;
            static_cast<void>(restored);
            ThrowIOError(cause, "write " + target_);
        }
    }
    // Then the bytes over the old ones, and only then is a longer old file shortened.
    if (!WriteAllAt(fd_, buffer_.data(), std::min(oldSize, newSize), 0) || ::fsync(fd_) != 0) {
        ThrowIOError(errno, "write " + target_);
    }
    if (newSize < oldSize &&
        (::ftruncate(fd_, static_cast<off_t>(newSize)) != 0 || ::fsync(fd_) != 0)) {
        ThrowIOError(errno, "write " + target_);
    }
    buffer_.clear();
}

int TFileSink::RemoveLeftovers(const std::string& fileName) {
    // Saves through a link leave theirs beside the file the link leads to.
    std::string target;
    std::error_code ignored;
    if (!FollowLinks(fileName, target, ignored)) target = fileName;
    const std::string base = BaseOf(target);
    if (base.empty()) return 0;
    const std::string folder = FolderOf(target);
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
        if (!running && ::unlink(Join(folder, name).c_str()) == 0) ++removed;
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
