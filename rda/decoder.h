#pragma once
// Turns one stored region of an archive (a file, a directory or a memory-resident blob)
// back into its bytes: read in pieces, undo the XOR key stream, inflate the zlib stream.
// Large files pass through fixed buffers and never lie in memory whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rda/input_file.h"

namespace orv::rda {

// Receives decoded bytes piece by piece, in order.
using ChunkSink = std::function<void(std::string_view)>;

struct Region {
    uint64_t offset = 0;   // absolute position in the archive file
    uint64_t stored = 0;   // bytes in the file
    uint64_t decoded = 0;  // bytes it must decode to
    uint32_t flags = 0;    // the block's flags; only compression and encryption matter here
};

// The most a zlib stream of `stored` bytes can inflate to (deflate never exceeds 1032:1).
// Sizes above it are lies, and checking them keeps every allocation bounded by the file.
uint64_t MaxInflatedSize(uint64_t stored);

class RegionDecoder {
public:
    explicit RegionDecoder(InputFile& file);
    ~RegionDecoder();
    RegionDecoder(const RegionDecoder&) = delete;
    RegionDecoder& operator=(const RegionDecoder&) = delete;

    // Streams the decoded bytes to `sink`. Throws Error(kArchiveError) naming the archive and
    // `what` (e.g. "Datei \"a/b.xml\"") when the stream is damaged or decodes to another size
    // than the region promises. The caller has checked that the region lies inside the file.
    void Decode(const Region& region, const ChunkSink& sink, const std::string& what);

private:
    void Copy(const Region& region, const ChunkSink& sink);
    void Inflate(const Region& region, const ChunkSink& sink, const std::string& what);

    struct Zlib;
    InputFile& file_;
    std::unique_ptr<Zlib> zlib_;
    std::string in_;
    std::string out_;
};

}  // namespace orv::rda
