// The single-instance lock on Windows: the named mutex "Orvelin", owned by the process's main
// thread and held until the process ends (the handle is never closed; the system releases it
// with the process, also after a crash, and the next copy then takes the abandoned mutex). The
// runtime folder plays no part here. A mutex is owned recursively: the thread that holds it gets
// it again (a process that opens its window twice), every other process is refused.
#include "platform/detail/instance_lock.h"

#include <windows.h>

namespace orv::platform {

LockResult AcquireInstanceLock(const std::filesystem::path&) {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Orvelin");
    if (!mutex) return LockResult::Unavailable;
    switch (WaitForSingleObject(mutex, 0)) {
        case WAIT_OBJECT_0:
        case WAIT_ABANDONED:
            return LockResult::Acquired;  // the handle stays open on purpose
        case WAIT_TIMEOUT:
            CloseHandle(mutex);
            return LockResult::HeldElsewhere;
        default:
            CloseHandle(mutex);
            return LockResult::Unavailable;
    }
}

}  // namespace orv::platform
