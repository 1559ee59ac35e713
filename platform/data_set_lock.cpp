#include "platform/data_set_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "base/error.h"
#include "base/save_file.h"
#include "dataset/names.h"
#include "dataset/sets.h"

namespace orv::platform {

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
