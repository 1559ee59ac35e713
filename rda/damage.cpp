#include "rda/detail/damage.h"

#include "base/error.h"

namespace orv::rda {

void Damaged(const std::filesystem::path& archive, const std::string& what) {
    Fail(kArchiveError, "Das Archiv \"" + archive.string() + "\" ist beschädigt: " + what + ".");
}

}  // namespace orv::rda
