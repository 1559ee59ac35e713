#include "base/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>

#include "base/error.h"
#include "base/pause_point.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;
constexpr std::string_view kTemporaryMark = ".tmp";

mode_t ModeOf(fs::perms permissions) { return static_cast<mode_t>(permissions & fs::perms::mask); }

// A new file under a free temporary name beside the target; -1 when none can be created.
int CreateTemporary(const fs::path& target, mode_t mode, fs::path& temporary) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() /
                    (target.filename().string() + std::string(kTemporaryMark) + std::to_string(rd() % 1000000));
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// write(2) until every byte is out, at the end or at `offset` (when not negative).
bool WriteAll(int fd, std::string_view bytes, off_t offset = -1) {
    while (!bytes.empty()) {
        const ssize_t n = offset < 0 ? write(fd, bytes.data(), bytes.size())
                                     : pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
        if (offset >= 0) offset += n;
    }
    return true;
}

bool IsDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

thread_local DeferredFlush* tCurrentFlush = nullptr;

[[noreturn]] void CannotRead(const fs::path& path) {
    Fail(kFileError, "Die Datei \"" + path.string() + "\" kann nicht gelesen werden.");
}

}  // namespace

SaveFile::SaveFile(const fs::path& target, fs::perms permissions) : target_(target) {
    fd_ = CreateTemporary(target, ModeOf(permissions), temporary_);
    if (fd_ < 0) CannotWrite();
    buffer_.reserve(kBufferSize);
}

SaveFile::~SaveFile() {
    if (committed_) return;
    if (fd_ >= 0) close(fd_);
    std::error_code ec;
    fs::remove(temporary_, ec);
}

void SaveFile::CannotWrite() const {
    Fail(kFileError, "Die Datei \"" + target_.string() + "\" kann nicht geschrieben werden.");
}

void SaveFile::Flush() {
    if (!WriteAll(fd_, buffer_)) CannotWrite();
    buffer_.clear();
}

void SaveFile::Write(std::string_view bytes) {
    if (committed_) CannotWrite();
    if (buffer_.size() + bytes.size() > kBufferSize) {
        Flush();
        if (bytes.size() >= kBufferSize) {
            if (!WriteAll(fd_, bytes)) CannotWrite();
            size_ += bytes.size();
            return;
        }
    }
    buffer_.append(bytes);
    size_ += bytes.size();
}

void SaveFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
    if (committed_ || offset + bytes.size() > size_) CannotWrite();
    Flush();
    if (!WriteAll(fd_, bytes, static_cast<off_t>(offset))) CannotWrite();
}

void SaveFile::Commit() {
    if (committed_) CannotWrite();
    Flush();
    // The data must be on the disk before the name points at it: a rename that reaches the
    // disk first would leave an empty file after a power cut.
    const bool deferred = DeferredFlush::Active();
    if (!deferred && fsync(fd_) != 0) CannotWrite();
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) CannotWrite();
    PausePoint("save:" + target_.filename().string());
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec) Fail(kFileError, "Die Datei \"" + target_.string() + "\" kann nicht ersetzt werden.");
    committed_ = true;
    if (!deferred) SyncFolder(target_.parent_path());
}

DeferredFlush::DeferredFlush() : outer_(tCurrentFlush) { tCurrentFlush = this; }

DeferredFlush::~DeferredFlush() { tCurrentFlush = outer_; }

bool DeferredFlush::Active() { return tCurrentFlush != nullptr; }

void WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    SaveFile file(path);
    file.Write(bytes);
    file.Commit();
}

void CopyFileAtomic(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::error_code ec;
    const fs::perms permissions = fs::status(from, ec).permissions();
    if (!in || ec) CannotRead(from);
    SaveFile file(to, permissions);
    std::string piece(kBufferSize, '\0');
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
        file.Write(std::string_view(piece.data(), static_cast<size_t>(in.gcount())));
    if (in.bad()) CannotRead(from);
    file.Commit();
}

void SyncFileSystem(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        sync();
        return;
    }
    syncfs(fd);
    close(fd);
}

void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool IsTemporaryName(std::string_view fileName) {
    const size_t mark = fileName.rfind(kTemporaryMark);
    return mark != std::string_view::npos && mark > 0 && IsDigits(fileName.substr(mark + kTemporaryMark.size()));
}

std::size_t RemoveTemporaries(const fs::path& folder, bool recursive) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        if (it->is_directory(entryEc) && !it->is_symlink(entryEc)) {
            if (recursive) removed += RemoveTemporaries(it->path(), true);
        } else if (IsTemporaryName(it->path().filename().string()) && fs::remove(it->path(), entryEc)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace orv
