#pragma once
// A whole file in writable memory, for a parser that works in place.
#include <cstddef>
#include <filesystem>

namespace orv::xml {

class FileBuffer {
public:
    // Reads the file; Ok() tells whether all of it could be read. On Linux the memory is asked
    // for in huge pages: touching a quarter of a gigabyte page by page costs tens of thousands
    // of page faults, a noticeable part of the time that reading the game's assets.xml takes.
    explicit FileBuffer(const std::filesystem::path& path);
    ~FileBuffer();
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    bool Ok() const { return ok_; }
    // The file's bytes, followed by one NUL byte that is not counted in Size().
    char* Data() { return data_; }
    std::size_t Size() const { return size_; }

private:
    void Allocate(std::size_t size);
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // the length of the mapping, where there is one
    bool ok_ = false;
};

}  // namespace orv::xml
