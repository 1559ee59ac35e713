#include "base/save_file.h"

#include <random>
#include <system_error>

#include "base/error.h"

namespace orv {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void CannotWrite(const fs::path& target) {
    Fail(kFileError, "Die Datei \"" + target.string() + "\" kann nicht geschrieben werden.");
}

}  // namespace

SaveFile::SaveFile(const fs::path& target) : target_(target) {
    std::random_device rd;
    temporary_ = target.parent_path() / (target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
    out_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!out_) CannotWrite(target_);
}

SaveFile::~SaveFile() {
    if (committed_) return;
    out_.close();
    std::error_code ec;
    fs::remove(temporary_, ec);
}

void SaveFile::Write(std::string_view bytes) {
    if (!out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) CannotWrite(target_);
}

void SaveFile::Commit() {
    out_.close();
    if (!out_) CannotWrite(target_);
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec) Fail(kFileError, "Die Datei \"" + target_.string() + "\" kann nicht ersetzt werden.");
    committed_ = true;
}

}  // namespace orv
