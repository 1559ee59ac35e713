#include "platform/data_set_lock.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <system_error>

#include "base/error.h"
#include "base/save_file.h"
#include "dataset/names.h"
#include "dataset/sets.h"

namespace orv::platform {

#ifdef _WIN32
// On Windows a byte-range lock on the file's handle, which the system releases with the handle
// or the process; the handle is kept as a C runtime descriptor, the form the lock keeps.
DataSetLock::DataSetLock(const std::filesystem::path& dataRoot) {
    const std::filesystem::path file = dataRoot / dataset::kLockFile;
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    OVERLAPPED first{};
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
        CloseHandle(handle);
        return;
    }
    fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
    if (fd_ < 0) CloseHandle(handle);
}

DataSetLock::~DataSetLock() {
    if (fd_ >= 0) _close(fd_);  // closing releases the lock
}
#else
DataSetLock::DataSetLock(const std::filesystem::path& dataRoot) {
    const std::filesystem::path file = dataRoot / dataset::kLockFile;
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return;
    }
    fd_ = fd;
}

DataSetLock::~DataSetLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
}
#endif

void RepairLocked(const Folders& folders) {
    RemoveTemporaries(folders.IconStagingFolder, /*recursive=*/false);
    dataset::RepairDataSet(folders.DataRoot);
}

bool RepairWorkingRoot(const Folders& folders) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folders.DataRoot, ec)) return true;
    const DataSetLock lock(folders.DataRoot);
    if (!lock.Held()) return false;
    try {
        RepairLocked(folders);
        return true;
    } catch (const Error&) {
        return false;  // the journal stays; the next start tries again
    }
}

}  // namespace orv::platform
