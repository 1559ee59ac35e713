#pragma once
// The single-instance lock: a lock file in the user's runtime folder, held with flock for
// the life of the process. The kernel releases the lock when the process ends in any way,
// so a crashed copy never blocks the next start.
#include <filesystem>

namespace orv::platform {

enum class LockResult { Acquired, HeldElsewhere, Unavailable };

// Takes the lock "Orvelin" in `runtimeDir` (created with mode 0700 when missing) and keeps
// it until the process ends. On Windows the lock is the named mutex "Orvelin" and
// `runtimeDir` plays no part. HeldElsewhere when another open of the lock holds it (another
// copy of the program); Unavailable when the lock file cannot be used at all.
LockResult AcquireInstanceLock(const std::filesystem::path& runtimeDir);

}  // namespace orv::platform
