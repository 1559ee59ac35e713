// The data set lock on Linux (platform/data_set_lock.h): flock on the lock file.
#include "platform/data_set_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "dataset/names.h"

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

}  // namespace orv::platform
