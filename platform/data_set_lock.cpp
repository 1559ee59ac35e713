/*
 * Repairs a working root's data set under the DataSetLock. RepairLocked does the work for a caller
 * who holds the lock, and RepairWorkingRoot takes the lock itself and reports failures as false.
 */
#include "platform/data_set_lock.h"

#include <system_error>

#include "base/error.h"
#include "base/save_file.h"
#include "dataset/sets.h"

namespace orv::platform {

void RepairLocked(const Folders& folders) {
    RemoveTemporaries(folders.IconStagingFolder, /*recursive=*/false);
    dataset::RepairDataSet(folders.DataRoot);
}

bool RepairWorkingRoot(const Folders& folders) {
    std::error_code ec;
    // A missing root counts as repaired, since there is nothing to fix.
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
