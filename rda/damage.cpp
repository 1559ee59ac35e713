#include "rda/detail/damage.h"
#include "base/program_text.h"

#include "base/error.h"
#include "base/path_text.h"

namespace orv::rda {

void Damaged(const std::filesystem::path& archive, const std::string& what) {
    Fail(kArchiveError, FillIn(Tr("Messages", "Das Archiv \"%1\" ist beschädigt: %2."), {PathToUtf8(archive), what}));
}

}  // namespace orv::rda
