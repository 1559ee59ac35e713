#pragma once
// Sequential archive output that can go back and fill in a pointer once its target is known
// (the first block offset in the file header, the next-block offset of the previous header).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace orv::rda {

class OutputFile {
public:
    // Creates or truncates the file; throws Error(kFileError) naming it on failure.
    explicit OutputFile(const std::filesystem::path& path);

    uint64_t Position() const { return position_; }
    void Write(std::string_view bytes);
    // Overwrites bytes already written at `offset`, then continues at the end.
    void PatchAt(uint64_t offset, std::string_view bytes);
    void Close();

private:
    void Check();

    std::filesystem::path path_;
    std::ofstream out_;
    uint64_t position_ = 0;
};

}  // namespace orv::rda
