// The data set lock on Windows (platform/data_set_lock.h): a byte-range lock on the file's
// handle, which the system releases with the handle or the process. The handle is kept as a C
// runtime descriptor, the form the lock keeps.
#include "platform/data_set_lock.h"

#include <io.h>
#include <windows.h>

#include "dataset/names.h"

namespace orv::platform {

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

}  // namespace orv::platform
