/*
 * Writes every file through a temporary beside its target. SaveFile keeps appended bytes in a
 * buffer of up to 256 KiB and writes them out through a few per-system calls. Commit then flushes
 * the data, closes the file, renames it over the target and flushes the folder, in that order. A
 * thread-local chain of DeferredFlush scopes makes Commit skip both flushes. Temporaries that
 * never committed are deleted by the destructor, or found by name at the next start.
 */
#include "base/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "base/pause_point.h"
#include "base/program_text.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 256 * 1024;
constexpr std::string_view kTemporaryMark = ".tmp";

// --- The few calls that differ between the systems ------------------------------------------

#ifdef _WIN32
using FileOffset = long long;

// Permission bits are a Linux matter; on Windows the file takes its folder's access rules.
int OpenNew(const fs::path& path, fs::perms) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, std::string_view bytes, FileOffset offset) {
    // _write takes no offset, so the position is moved, the bytes are written, and the position is
    // put back at the end. The count is capped at 1 GiB because _write takes an unsigned count;
    // WriteAll loops for the rest.
    if (offset >= 0 && _lseeki64(fd, offset, SEEK_SET) < 0) return -1;
    const long n = _write(fd, bytes.data(), static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30)));
    if (offset >= 0 && _lseeki64(fd, 0, SEEK_END) < 0) return -1;  // the next Write appends again
    return n;
}
bool FlushToDisk(int fd) { return _commit(fd) == 0; }
bool CloseFile(int fd) { return _close(fd) == 0; }
// Written through, so that the new name is on the disk when the call returns.
bool MoveOver(const fs::path& from, const fs::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
// NTFS keeps the folder's entries in its journal, and the rename above was written through:
// there is no folder to flush on Windows.
void FlushFolder(const fs::path&) {}
void FlushFileSystemOf(const fs::path&) {}
#else
using FileOffset = off_t;

int OpenNew(const fs::path& path, fs::perms permissions) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                static_cast<mode_t>(permissions & fs::perms::mask));
}
long WriteSome(int fd, std::string_view bytes, FileOffset offset) {
    return offset < 0 ? write(fd, bytes.data(), bytes.size()) : pwrite(fd, bytes.data(), bytes.size(), offset);
}
bool FlushToDisk(int fd) { return fsync(fd) == 0; }
bool CloseFile(int fd) { return close(fd) == 0; }
bool MoveOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}
void FlushFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
void FlushFileSystemOf(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        sync();
        return;
    }
    syncfs(fd);
    close(fd);
}
#endif

// A new file under a free temporary name beside the target; -1 when none can be created.
int CreateTemporary(const fs::path& target, fs::perms permissions, fs::path& temporary) {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        // A random suffix below one million, so "save.dat" becomes for example
        // "save.dat.tmp482913", the form IsTemporaryName recognises.
        temporary += std::string(kTemporaryMark) + std::to_string(rd() % 1000000);
        const int fd = OpenNew(temporary, permissions);
        // Only a taken name (EEXIST) leads to another try; success or any other failure ends the
        // search, and 100 taken names in a row give -1.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes until every byte is out, at the end or at `offset` (when not negative).
bool WriteAll(int fd, std::string_view bytes, FileOffset offset = -1) {
    while (!bytes.empty()) {
        const long n = WriteSome(fd, bytes, offset);
        // An interrupted write is repeated. Zero bytes written counts as a failure, so the loop
        // cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
        // After a partial write at an offset, the next piece must land right after the bytes
        // already written.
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

// The innermost DeferredFlush of this thread. Each scope links to the one around it, so the chain
// unwinds as the scopes are destroyed.
thread_local DeferredFlush* tCurrentFlush = nullptr;

[[noreturn]] void CannotRead(const fs::path& path) {
    Fail(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht gelesen werden."), {PathToUtf8(path)}));
}

}  // namespace

SaveFile::SaveFile(const fs::path& target, fs::perms permissions) : target_(target) {
    fd_ = CreateTemporary(target, permissions, temporary_);
    if (fd_ < 0) CannotWrite();
    buffer_.reserve(kBufferSize);
}

SaveFile::~SaveFile() {
    if (committed_) return;
    // The temporary is removed whether the failure came before or during Commit.
    if (fd_ >= 0) CloseFile(fd_);
    std::error_code ec;
    fs::remove(temporary_, ec);
}

void SaveFile::CannotWrite() const {
    Fail(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht geschrieben werden."), {PathToUtf8(target_)}));
}

void SaveFile::Flush() {
    if (!WriteAll(fd_, buffer_)) CannotWrite();
    buffer_.clear();
}

void SaveFile::Write(std::string_view bytes) {
    if (committed_) CannotWrite();
    // Bytes that would overflow the buffer flush it first. A piece of at least 256 KiB then goes
    // straight to the file; a smaller one starts the empty buffer. With 200 KiB buffered, adding
    // 100 KiB writes out the 200 and buffers the 100.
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
    // Only bytes already written can be overwritten. size_ counts the buffered bytes too, so the
    // buffer is flushed first to put them in the file.
    if (committed_ || offset + bytes.size() > size_) CannotWrite();
    Flush();
    if (!WriteAll(fd_, bytes, static_cast<FileOffset>(offset))) CannotWrite();
}

void SaveFile::Commit() {
    if (committed_) CannotWrite();
    Flush();
    // The data must be on the disk before the name points at it: a rename that reaches the
    // disk first would leave an empty file after a power cut.
    const bool deferred = DeferredFlush::Active();
    if (!deferred && !FlushToDisk(fd_)) CannotWrite();
    // The descriptor is cleared before closing, so the destructor never closes it a second time,
    // even when this close fails.
    const int fd = fd_;
    fd_ = -1;
    if (!CloseFile(fd)) CannotWrite();
    PausePoint("save:" + PathToUtf8(target_.filename()));
    // committed_ stays false until the rename succeeds. A failure therefore leaves the target as
    // it was, and the destructor removes the temporary.
    if (!MoveOver(temporary_, target_))
        Fail(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht ersetzt werden."), {PathToUtf8(target_)}));
    committed_ = true;
    // The folder flush makes the new name itself durable; under a DeferredFlush, the later
    // SyncFileSystem covers it instead.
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
    // The last read hits the end of the file but can still deliver a partial piece, counted by
    // gcount. The loop stops when a read yields nothing.
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
        file.Write(std::string_view(piece.data(), static_cast<size_t>(in.gcount())));
    // bad() marks a read error, as opposed to the end of file that ended the loop. The copy then
    // throws before Commit, and the target is left untouched.
    if (in.bad()) CannotRead(from);
    file.Commit();
}

void SyncFileSystem(const fs::path& folder) { FlushFileSystemOf(folder); }

void SyncFolder(const fs::path& folder) { FlushFolder(folder); }

bool IsTemporaryName(std::string_view fileName) {
    const size_t mark = fileName.rfind(kTemporaryMark);
    // mark > 0 demands a name before ".tmp", and only digits may follow it. "a.dat.tmp42" matches;
    // ".tmp42", "a.tmp" and "a.tmp4x" do not.
    return mark != std::string_view::npos && mark > 0 && IsDigits(fileName.substr(mark + kTemporaryMark.size()));
}

std::size_t RemoveTemporaries(const fs::path& folder, bool recursive) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        // Links to folders are not followed, so a recursive walk cannot loop or leave the tree. A
        // link is judged by its own name instead.
        if (it->is_directory(entryEc) && !it->is_symlink(entryEc)) {
            if (recursive) removed += RemoveTemporaries(it->path(), true);
        } else if (IsTemporaryName(PathToUtf8(it->path().filename())) && fs::remove(it->path(), entryEc)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace orv
