#pragma once
// The XOR obfuscation of encrypted blocks. A 32-bit linear congruential generator (the
// constants of the MSVC rand()) yields one 15-bit key per little-endian 16-bit word; a
// lone last byte of a region stays as it is. Every region (the directory, each file, a
// memory-resident blob) starts again from the seed. XOR is its own inverse, so the same
// object encrypts and decrypts.
//
// The object works on a region handed over in pieces of any length: it remembers whether
// the next byte is the low or the high half of a word.
#include <cstddef>
#include <cstdint>

namespace orv::rda {

inline constexpr uint32_t kCipherSeed = 0x71C71C71;

class XorCipher {
public:
    // Transforms the next `n` bytes of the region in place. `endsRegion` says that these are
    // its last bytes, so that an odd final byte is left unchanged.
    void Apply(char* data, size_t n, bool endsRegion);

private:
    uint16_t NextKey();

    uint32_t state_ = kCipherSeed;
    uint16_t key_ = 0;
    bool highHalfNext_ = false;  // the low byte of the current word has been seen
};

}  // namespace orv::rda
