#include "rda/input_file.h"

#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "rda/detail/damage.h"

namespace orv::rda {

InputFile::InputFile(const std::filesystem::path& path) : path_(path) {
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    if (regular) in_.open(path, std::ios::binary);
    if (!regular || !in_)
        Fail(kArchiveError,
             FillIn(Tr("Messages", "Das Archiv \"%1\" kann nicht geöffnet werden."), {PathToUtf8(path)}));
    in_.seekg(0, std::ios::end);
    size_ = static_cast<uint64_t>(static_cast<std::streamoff>(in_.tellg()));
}

namespace {
void CheckRange(const std::filesystem::path& path, uint64_t size, uint64_t offset, uint64_t n) {
    if (offset > size || n > size - offset)
        Damaged(path, FillIn(Tr("Messages", "Lesebereich %1+%2 liegt hinter dem Dateiende"),
                             {std::to_string(offset), std::to_string(n)}));
}
}  // namespace

void InputFile::ReadAt(uint64_t offset, char* out, size_t n) {
    CheckRange(path_, size_, offset, n);
    if (n == 0) return;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(out, static_cast<std::streamsize>(n));
    if (!in_ || static_cast<size_t>(in_.gcount()) != n)
        Damaged(path_, FillIn(Tr("Messages", "an Position %1 nicht lesbar"), {std::to_string(offset)}));
}

std::string InputFile::ReadAt(uint64_t offset, size_t n) {
    CheckRange(path_, size_, offset, n);  // before allocating
    std::string bytes(n, '\0');
    ReadAt(offset, bytes.data(), n);
    return bytes;
}

}  // namespace orv::rda
