#pragma once
// The writer's side of decoder.h: one region (a file, a directory, a memory-resident blob)
// is deflated and/or XOR-obfuscated as it is fed, and goes to the output in pieces.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/save_file.h"
#include "rda/detail/cipher.h"

namespace orv::rda {

class RegionEncoder {
public:
    // `flags` are block flags; only compression and encryption matter. `level` is a zlib
    // compression level (-1 for zlib's default).
    RegionEncoder(SaveFile& out, uint32_t flags, int level);
    ~RegionEncoder();
    RegionEncoder(const RegionEncoder&) = delete;
    RegionEncoder& operator=(const RegionEncoder&) = delete;

    void Write(std::string_view raw);
    // Ends the region and returns its stored size. A region that received no bytes is stored
    // as nothing at all, not as an empty zlib stream.
    uint64_t Finish();
    uint64_t RawSize() const { return raw_; }

private:
    void Deflate(std::string_view raw, bool finish);
    void Emit(std::string_view encoded);

    struct Zlib;
    SaveFile& out_;
    uint32_t flags_;
    int level_;
    std::unique_ptr<Zlib> zlib_;
    XorCipher cipher_;
    std::string pending_;  // encoded bytes not yet written
    std::string deflated_;
    uint64_t raw_ = 0;
    uint64_t stored_ = 0;
};

}  // namespace orv::rda
