#include "rda/detail/damage.h"

#include "base/error.h"
#include "base/path_text.h"

namespace orv::rda {

void Damaged(const std::filesystem::path& archive, const std::string& what) {
    Fail(kArchiveError, "Das Archiv \"" + PathToUtf8(archive) + "\" ist beschädigt: " + what + ".");
}

}  // namespace orv::rda
