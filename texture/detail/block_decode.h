#pragma once
// Decoders of one 4 × 4 block of the block-compressed formats. Each writes the block's 16
// texels row by row as straight RGBA bytes (64 bytes at `out`).
#include <cstdint>

namespace orv::texture::bc {

void DecodeBc1(const std::uint8_t* block, std::uint8_t* out);
void DecodeBc2(const std::uint8_t* block, std::uint8_t* out);
void DecodeBc3(const std::uint8_t* block, std::uint8_t* out);
void DecodeBc4(const std::uint8_t* block, std::uint8_t* out);  // (R, R, R, 255)
void DecodeBc5(const std::uint8_t* block, std::uint8_t* out);  // (R, G, 0, 255)
void DecodeBc7(const std::uint8_t* block, std::uint8_t* out);

// The palettes behind the decoders, for the encoders to pick indices from exactly what a
// decoder will show. Colours are RGBA; `threeColourAllowed` is false for BC2/BC3 colour.
void ColourPalette(std::uint16_t c0, std::uint16_t c1, bool threeColourAllowed, std::uint8_t palette[4][4]);
void ValuePalette(int v0, int v1, int values[8]);

}  // namespace orv::texture::bc
