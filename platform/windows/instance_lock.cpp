// The single-instance lock on Windows: the named mutex "Orvelin", owned from its creation and
// held until the process ends (the handle is never closed; the system closes it with the
// process, also after a crash). The runtime folder plays no part here.
#include "platform/detail/instance_lock.h"

#include <windows.h>

namespace orv::platform {

LockResult AcquireInstanceLock(const std::filesystem::path&) {
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, L"Orvelin");
    if (!mutex) return LockResult::Unavailable;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return LockResult::HeldElsewhere;
    }
    return LockResult::Acquired;  // the handle stays open on purpose
}

}  // namespace orv::platform
