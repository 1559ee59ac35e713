// BC7: one of eight modes per block, chosen by the position of the lowest set bit of the first
// byte. The fields follow in a fixed order: mode, partition shape, rotation, index selection,
// the endpoints channel by channel, p-bits, then the one or two index sets.
#include <cstring>
#include <utility>

#include "texture/detail/bc7_tables.h"
#include "texture/detail/block_decode.h"

namespace orv::texture::bc {

namespace {

// The block as a 128-bit little-endian number read from its low end.
class BitReader {
public:
    explicit BitReader(const std::uint8_t* block) {
        std::memcpy(&low_, block, 8);
        std::memcpy(&high_, block + 8, 8);
    }
    int Take(int count) {
        if (count == 0) return 0;
        const int value = int(low_ & ((1ull << count) - 1));
        low_ = (low_ >> count) | (high_ << (64 - count));
        high_ >>= count;
        return value;
    }

private:
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};

struct Endpoints {
    int value[3][2][4] = {};  // subset, end, channel
    int pBit[3][2] = {};
};

Endpoints ReadEndpoints(BitReader& bits, const bc7::ModeInfo& mode) {
    Endpoints ep;
    const int channels = mode.alphaBits > 0 ? 4 : 3;
    for (int ch = 0; ch < channels; ++ch) {
        const int width = ch < 3 ? mode.colourBits : mode.alphaBits;
        for (int s = 0; s < mode.subsets; ++s) {
            for (int e = 0; e < 2; ++e) ep.value[s][e][ch] = bits.Take(width);
        }
    }
    for (int s = 0; s < mode.subsets; ++s) {
        if (mode.pBitPerEndpoint) {
            ep.pBit[s][0] = bits.Take(1);
            ep.pBit[s][1] = bits.Take(1);
        } else if (mode.pBitPerSubset) {
            ep.pBit[s][0] = ep.pBit[s][1] = bits.Take(1);
        }
    }
    return ep;
}

// To 8 bits: the p-bit appended below the stored bits, then the top bits replicated below.
void Unquantize(Endpoints& ep, const bc7::ModeInfo& mode) {
    const bool hasPBit = mode.pBitPerEndpoint || mode.pBitPerSubset;
    for (int s = 0; s < mode.subsets; ++s) {
        for (int e = 0; e < 2; ++e) {
            for (int ch = 0; ch < 4; ++ch) {
                int width = ch < 3 ? mode.colourBits : mode.alphaBits;
                int& v = ep.value[s][e][ch];
                if (width == 0) {
                    v = 255;
                    continue;
                }
                if (hasPBit) {
                    v = v << 1 | ep.pBit[s][e];
                    ++width;
                }
                v <<= 8 - width;
                v |= v >> width;
            }
        }
    }
}

void ReadIndices(BitReader& bits, int indexBits, int subsets, int partition, int* indices) {
    for (int t = 0; t < 16; ++t) {
        const bool anchor = t == bc7::Anchor(subsets, partition, bc7::Subset(subsets, partition, t));
        indices[t] = bits.Take(anchor ? indexBits - 1 : indexBits);
    }
}

int Interpolate(int a, int b, int weight) { return ((64 - weight) * a + weight * b + 32) >> 6; }

}  // namespace

void DecodeBc7(const std::uint8_t* block, std::uint8_t* out) {
    int modeNumber = 0;
    while (modeNumber < 8 && !((block[0] >> modeNumber) & 1)) ++modeNumber;
    if (modeNumber == 8) {  // reserved mode: the format defines these blocks as transparent black
        std::memset(out, 0, 64);
        return;
    }
    const bc7::ModeInfo& mode = bc7::kModes[modeNumber];
    BitReader bits(block);
    bits.Take(modeNumber + 1);
    const int partition = bits.Take(mode.partitionBits);
    const int rotation = bits.Take(mode.rotationBits);
    const int indexSelection = bits.Take(mode.indexSelectionBits);
    Endpoints ep = ReadEndpoints(bits, mode);
    Unquantize(ep, mode);

    int first[16], second[16] = {};
    ReadIndices(bits, mode.indexBits, mode.subsets, partition, first);
    if (mode.secondIndexBits > 0) ReadIndices(bits, mode.secondIndexBits, 1, 0, second);

    // Mode 4 may swap which index set drives the colour and which the alpha.
    const bool swapped = indexSelection == 1;
    const int* colourIndex = swapped ? second : first;
    const int* alphaIndex = mode.secondIndexBits > 0 && !swapped ? second : first;
    const std::uint8_t* colourWeights = bc7::Weights(swapped ? mode.secondIndexBits : mode.indexBits);
    const std::uint8_t* alphaWeights =
        bc7::Weights(mode.secondIndexBits > 0 && !swapped ? mode.secondIndexBits : mode.indexBits);

    for (int t = 0; t < 16; ++t) {
        const auto& e = ep.value[bc7::Subset(mode.subsets, partition, t)];
        int texel[4];
        for (int ch = 0; ch < 3; ++ch) texel[ch] = Interpolate(e[0][ch], e[1][ch], colourWeights[colourIndex[t]]);
        texel[3] = Interpolate(e[0][3], e[1][3], alphaWeights[alphaIndex[t]]);
        if (rotation > 0) std::swap(texel[3], texel[rotation - 1]);
        for (int ch = 0; ch < 4; ++ch) out[4 * t + ch] = std::uint8_t(texel[ch]);
    }
}

}  // namespace orv::texture::bc
