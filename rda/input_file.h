#pragma once
// Positioned reads from an archive file with 64-bit offsets. Archives of the game are several
// gigabytes, so nothing here ever reads the file whole.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace orv::rda {

class InputFile {
public:
    // Throws Error(kArchiveError) naming the file when it cannot be opened.
    explicit InputFile(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return path_; }
    uint64_t Size() const { return size_; }
    // Reads exactly `n` bytes at `offset`. Callers check ranges against Size() first, so a
    // short read means the file shrank under us; it throws Error(kArchiveError).
    void ReadAt(uint64_t offset, char* out, size_t n);
    std::string ReadAt(uint64_t offset, size_t n);

private:
    std::filesystem::path path_;
    std::ifstream in_;
    uint64_t size_ = 0;
};

}  // namespace orv::rda
