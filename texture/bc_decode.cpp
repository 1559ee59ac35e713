// BC1 to BC5: 5:6:5 colour endpoints with two interpolated colours, and 8-bit value endpoints
// with six (or four) interpolated values. Colours are rounded as Direct3D's reference decoder
// rounds them, values truncated as most decoders do, so that textures decode as the tools
// that made them show them.
#include <cstring>

#include "texture/detail/block_decode.h"

namespace orv::texture::bc {

namespace {

using Palette = std::uint8_t[4][4];

std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// The 5:6:5 fields of an endpoint and their largest values.
struct Quantized {
    int value[3];
};
constexpr int kFieldMax[3] = {31, 63, 31};

Quantized Split565(std::uint16_t c) { return {{(c >> 11) & 31, (c >> 5) & 63, c & 31}}; }

// (w0·q0 + w1·q1) / (w0 + w1) on the 0..1 scale of the fields, to 0..255 rounded half up.
// Interpolating the exact field values (not their 8-bit expansions) is what Direct3D's
// reference decoder does; with w1 = 0 it is the plain expansion of the first field.
std::uint8_t Blend(int q0, int q1, int w0, int w1, int fieldMax) {
    const int sum = w0 + w1;
    return std::uint8_t((2 * (w0 * q0 + w1 * q1) * 255 + sum * fieldMax) / (2 * sum * fieldMax));
}

void DecodeColour(const std::uint8_t* block, bool threeColourAllowed, std::uint8_t* out) {
    Palette palette;
    ColourPalette(U16(block), U16(block + 2), threeColourAllowed, palette);
    const std::uint32_t indices = U32(block + 4);
    for (int i = 0; i < 16; ++i) std::memcpy(out + 4 * i, palette[(indices >> (2 * i)) & 3], 4);
}

// Eight values from two 8-bit endpoints and 3-bit indices, written to one channel of `out`.
void DecodeValues(const std::uint8_t* block, std::uint8_t* out, int channel) {
    int values[8];
    ValuePalette(block[0], block[1], values);
    std::uint64_t indices = 0;
    for (int i = 0; i < 6; ++i) indices |= std::uint64_t(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i) out[4 * i + channel] = std::uint8_t(values[(indices >> (3 * i)) & 7]);
}

}  // namespace

// Three-colour mode (c0 <= c1, BC1 only): the midpoint and transparent black.
void ColourPalette(std::uint16_t c0, std::uint16_t c1, bool threeColourAllowed, Palette palette) {
    const Quantized a = Split565(c0), b = Split565(c1);
    const bool fourColours = c0 > c1 || !threeColourAllowed;
    for (int ch = 0; ch < 3; ++ch) {
        const int q0 = a.value[ch], q1 = b.value[ch], max = kFieldMax[ch];
        palette[0][ch] = Blend(q0, q1, 1, 0, max);
        palette[1][ch] = Blend(q0, q1, 0, 1, max);
        palette[2][ch] = fourColours ? Blend(q0, q1, 2, 1, max) : Blend(q0, q1, 1, 1, max);
        palette[3][ch] = fourColours ? Blend(q0, q1, 1, 2, max) : 0;
    }
    palette[0][3] = palette[1][3] = palette[2][3] = 255;
    palette[3][3] = fourColours ? 255 : 0;  // the three-colour mode's fourth index: transparent
}

// v0 > v1: six values between them; otherwise four, then 0 and 255.
void ValuePalette(int v0, int v1, int values[8]) {
    values[0] = v0;
    values[1] = v1;
    if (v0 > v1) {
        for (int i = 1; i < 7; ++i) values[i + 1] = ((7 - i) * v0 + i * v1) / 7;
        return;
    }
    for (int i = 1; i < 5; ++i) values[i + 1] = ((5 - i) * v0 + i * v1) / 5;
    values[6] = 0;
    values[7] = 255;
}

void DecodeBc1(const std::uint8_t* block, std::uint8_t* out) { DecodeColour(block, true, out); }

void DecodeBc2(const std::uint8_t* block, std::uint8_t* out) {
    DecodeColour(block + 8, false, out);
    for (int i = 0; i < 16; ++i) {
        const int a = (block[i / 2] >> (4 * (i % 2))) & 15;
        out[4 * i + 3] = std::uint8_t(a * 17);
    }
}

void DecodeBc3(const std::uint8_t* block, std::uint8_t* out) {
    DecodeColour(block + 8, false, out);
    DecodeValues(block, out, 3);
}

void DecodeBc4(const std::uint8_t* block, std::uint8_t* out) {
    DecodeValues(block, out, 0);
    for (int i = 0; i < 16; ++i) {
        out[4 * i + 1] = out[4 * i + 2] = out[4 * i];
        out[4 * i + 3] = 255;
    }
}

void DecodeBc5(const std::uint8_t* block, std::uint8_t* out) {
    DecodeValues(block, out, 0);
    DecodeValues(block + 8, out, 1);
    for (int i = 0; i < 16; ++i) {
        out[4 * i + 2] = 0;
        out[4 * i + 3] = 255;
    }
}

}  // namespace orv::texture::bc
