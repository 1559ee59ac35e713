#pragma once
// The data set of a working root is changed by one program at a time: a preparation run (of
// the window or of orvelin-cli), the repair before the data is read, the unpacking of the
// default data. The lock is the file XMLN/LOCK held with flock (LockFileEx on Windows); the
// system releases it when the process ends in any way, so a killed run never blocks the next one.
#include <filesystem>

#include "platform/folders.h"

namespace orv::platform {

class DataSetLock {
public:
    // Tries to take the lock of the data root (creating the lock file); does not wait.
    explicit DataSetLock(const std::filesystem::path& dataRoot);
    ~DataSetLock();
    DataSetLock(const DataSetLock&) = delete;
    DataSetLock& operator=(const DataSetLock&) = delete;

    // False when another program holds it, or the lock file cannot be used at all.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Before the data of a working root is read or replaced: finishes a swap that a killed run
// interrupted and removes what killed runs and starts left (a staging set, temporary files in
// the data root and in the icon staging folder). The caller holds the DataSetLock. Throws
// Error(kFileError) when an interrupted swap cannot be finished.
void RepairLocked(const Folders& folders);

// The same for a program that only reads the data: takes the lock for the repair and leaves
// the data alone while another program holds it. A missing data root is left as it is. False
// when the data set was not repaired (held elsewhere, or the repair failed).
bool RepairWorkingRoot(const Folders& folders);

}  // namespace orv::platform
