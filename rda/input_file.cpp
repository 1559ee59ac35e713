#include "rda/input_file.h"

#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "rda/detail/damage.h"

namespace orv::rda {

InputFile::InputFile(const std::filesystem::path& path) : path_(path) {
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    if (regular) in_.open(path, std::ios::binary);
    if (!regular || !in_) Fail(kArchiveError, "Das Archiv \"" + PathToUtf8(path) + "\" kann nicht geöffnet werden.");
    in_.seekg(0, std::ios::end);
    size_ = static_cast<uint64_t>(static_cast<std::streamoff>(in_.tellg()));
}

namespace {
void CheckRange(const std::filesystem::path& path, uint64_t size, uint64_t offset, uint64_t n) {
    if (offset > size || n > size - offset)
        Damaged(path,
                "Lesebereich " + std::to_string(offset) + "+" + std::to_string(n) + " liegt hinter dem Dateiende");
}
}  // namespace

void InputFile::ReadAt(uint64_t offset, char* out, size_t n) {
    CheckRange(path_, size_, offset, n);
    if (n == 0) return;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(out, static_cast<std::streamsize>(n));
    if (!in_ || static_cast<size_t>(in_.gcount()) != n)
        Damaged(path_, "an Position " + std::to_string(offset) + " nicht lesbar");
}

std::string InputFile::ReadAt(uint64_t offset, size_t n) {
    CheckRange(path_, size_, offset, n);  // before allocating
    std::string bytes(n, '\0');
    ReadAt(offset, bytes.data(), n);
    return bytes;
}

}  // namespace orv::rda
