/*
 * Holds a whole file in one buffer of size+1 bytes, ending in a NUL. The constructor asks for the
 * size, allocates through the platform's Allocate, reads and terminates, and Ok is true only when
 * every byte arrived. On Windows this is new[]; elsewhere it is an anonymous mapping, freed by
 * munmap in the destructor.
 */
#include "xml/detail/file_buffer.h"

#ifdef _WIN32
#include <new>
#else
#include <sys/mman.h>
#endif

#include <fstream>
#include <system_error>

namespace orv::xml {

FileBuffer::FileBuffer(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // On failure ok_ stays false and data_ stays null.
    if (ec || !in) return;
    Allocate(static_cast<std::size_t>(size));
    if (!data_) return;
    in.read(data_, static_cast<std::streamsize>(size));
    size_ = static_cast<std::size_t>(in.gcount());
    data_[size_] = '\0';
    ok_ = size_ == size;
}

FileBuffer::~FileBuffer() { Release(); }

#ifdef _WIN32

void FileBuffer::Allocate(std::size_t size) { data_ = new (std::nothrow) char[size + 1]; }
void FileBuffer::Release() { delete[] data_; }

#else

void FileBuffer::Allocate(std::size_t size) {
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    // Rounded up past the size to a 2 MiB multiple: a 2 MiB file gets 4 MiB, a one-byte-shorter
    // file gets 2 MiB.
    const std::size_t length = (size + kHugePage) & ~(kHugePage - 1);  // room for the NUL after the data
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    madvise(p, length, MADV_HUGEPAGE);  // a hint: without huge pages the memory is there all the same
    data_ = static_cast<char*>(p);
    mapped_ = length;
}

void FileBuffer::Release() {
    if (data_) munmap(data_, mapped_);
}

#endif

}  // namespace orv::xml
