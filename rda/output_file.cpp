#include "rda/output_file.h"

#include "base/error.h"

namespace orv::rda {

OutputFile::OutputFile(const std::filesystem::path& path)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
    Check();
}

void OutputFile::Check() {
    if (!out_) Fail(kFileError, "Die Datei \"" + path_.string() + "\" kann nicht geschrieben werden.");
}

void OutputFile::Write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check();
    position_ += bytes.size();
}

void OutputFile::PatchAt(uint64_t offset, std::string_view bytes) {
    out_.seekp(static_cast<std::streamoff>(offset));
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out_.seekp(static_cast<std::streamoff>(position_));
    Check();
}

void OutputFile::Close() {
    out_.close();
    Check();
}

}  // namespace orv::rda
