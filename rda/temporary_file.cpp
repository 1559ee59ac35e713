#include "rda/temporary_file.h"

#include <random>
#include <system_error>

#include "base/error.h"

namespace orv::rda {

TemporaryFile::TemporaryFile(const std::filesystem::path& target) : target_(target) {
    std::random_device rd;
    path_ = target.parent_path() /
            (target.filename().string() + ".part" + std::to_string(rd() % 1000000));
}

TemporaryFile::~TemporaryFile() {
    std::error_code ec;
    if (!committed_) std::filesystem::remove(path_, ec);
}

void TemporaryFile::Commit() {
    std::error_code ec;
    std::filesystem::rename(path_, target_, ec);
    if (ec) Fail(kFileError, "Die Datei \"" + target_.string() + "\" kann nicht ersetzt werden.");
    committed_ = true;
}

}  // namespace orv::rda
