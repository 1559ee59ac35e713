#pragma once
// The one way the program writes a file. The bytes go to a temporary file in the target's
// folder ("<name>.tmp<digits>"); Commit() flushes it to the disk, renames it over the target
// and flushes the folder, so that neither a failure nor a kill nor a power cut ever leaves a
// truncated, empty or half-written file where the previous one stood: afterwards the target
// is either the complete old file or the complete new one.
//
// Many files written for a folder that is published as a whole later (a new data set staged
// beside the current one) are flushed together instead: while a DeferredFlush lives, Commit()
// renames without flushing, and whoever publishes the folder flushes its file system once
// first (SyncFileSystem). Work files that no later start reads as they are (the extractor's
// output, the textures collected for a run) need no flush at all.
//
// A temporary file that a killed run left behind is recognised by its name
// (IsTemporaryName) and removed at the next start (RemoveTemporaries).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

class SaveFile {
public:
    // Creates the temporary file; throws Error(kFileError) naming the target when it cannot.
    // `permissions` are the new file's permission bits (before the umask, as for any new file).
    explicit SaveFile(const std::filesystem::path& target,
                      std::filesystem::perms permissions = std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::group_write |
                                                           std::filesystem::perms::others_read |
                                                           std::filesystem::perms::others_write);
    ~SaveFile();  // removes the temporary file unless Commit() succeeded
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Appends the bytes; throws Error(kFileError) naming the target.
    void Write(std::string_view bytes);
    // Overwrites bytes written before at `offset` (a pointer filled in once its target is
    // known); the next Write appends at the end again. The range must lie within Size().
    void WriteAt(std::uint64_t offset, std::string_view bytes);
    // The number of bytes written so far.
    std::uint64_t Size() const { return size_; }

    // Flushes the file to the disk, renames it over the target and flushes the folder (the
    // flushes wait for the DeferredFlush, when one lives in this thread); throws
    // Error(kFileError) and leaves the target as it was when any of it fails.
    void Commit();

    const std::filesystem::path& Target() const { return target_; }

private:
    void Flush();
    [[noreturn]] void CannotWrite() const;

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t size_ = 0;
    bool committed_ = false;
};

// While it lives, the SaveFiles of this thread commit without flushing (see above). Scopes nest.
class DeferredFlush {
public:
    DeferredFlush();
    ~DeferredFlush();
    DeferredFlush(const DeferredFlush&) = delete;
    DeferredFlush& operator=(const DeferredFlush&) = delete;

    static bool Active();  // in this thread

private:
    DeferredFlush* outer_;
};

// Flushes everything written to the file system that holds `folder` (every file of a staged
// folder in one call, before the folder is published).
void SyncFileSystem(const std::filesystem::path& folder);

// The whole file in one call.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// A copy of `from` at `to` through a SaveFile, with the permission bits of `from`; throws
// Error(kFileError) naming the file that cannot be read or written.
void CopyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a folder's entries (created, renamed or removed names) to the disk; a folder that
// cannot be opened is passed over (there is nothing of ours to flush then).
void SyncFolder(const std::filesystem::path& folder);

// True for "<name>.tmp<digits>", the name of a SaveFile's temporary file.
bool IsTemporaryName(std::string_view fileName);
// Removes the temporary files of SaveFiles that never committed (a killed run's) in `folder`
// and, when `recursive`, in every folder below it. Only call it while no SaveFile of another
// run can be writing there. Returns how many it removed; what cannot be removed is passed over.
std::size_t RemoveTemporaries(const std::filesystem::path& folder, bool recursive);

}  // namespace orv
