#include "rda/detail/cipher.h"

namespace orv::rda {

uint16_t XorCipher::NextKey() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<uint16_t>((state_ >> 16) & 0x7FFF);
}

void XorCipher::Apply(char* data, size_t n, bool endsRegion) {
    auto* p = reinterpret_cast<unsigned char*>(data);
    size_t i = 0;
    if (highHalfNext_ && n > 0) {  // finish the word begun in the previous piece
        p[i++] ^= static_cast<unsigned char>(key_ >> 8);
        highHalfNext_ = false;
    }
    for (; i + 1 < n; i += 2) {
        const uint16_t key = NextKey();
        p[i] ^= static_cast<unsigned char>(key & 0xFF);
        p[i + 1] ^= static_cast<unsigned char>(key >> 8);
    }
    if (i < n && !endsRegion) {  // a word split between two pieces
        key_ = NextKey();
        p[i] ^= static_cast<unsigned char>(key_ & 0xFF);
        highHalfNext_ = true;
    }
}

}  // namespace orv::rda
