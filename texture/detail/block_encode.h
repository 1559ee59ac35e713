#pragma once
// Encoders of one 4 × 4 block: 16 texels row by row as straight RGBA bytes (64 bytes at
// `texels`) to the block's 8 or 16 bytes. Simple fits, good enough for pictures of our own.
#include <cstdint>

namespace orv::texture::bc {

// BC1; with `transparency`, texels with alpha below 128 become transparent black through the
// three-colour mode, otherwise alpha is ignored.
void EncodeBc1(const std::uint8_t* texels, bool transparency, std::uint8_t* block);
void EncodeBc3(const std::uint8_t* texels, std::uint8_t* block);
// BC7 in mode 6 (one subset, 7-bit RGBA endpoints with p-bits, 4-bit indices).
void EncodeBc7(const std::uint8_t* texels, std::uint8_t* block);

}  // namespace orv::texture::bc
