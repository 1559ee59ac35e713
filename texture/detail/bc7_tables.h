#pragma once
// The fixed tables of BC7 (BPTC): the eight modes, the partition shapes of two and three
// subsets, the anchor texels and the interpolation weights. They are part of the format:
// every decoder uses the same values.
#include <cstdint>

namespace orv::texture::bc7 {

struct ModeInfo {
    int subsets;
    int partitionBits;
    int rotationBits;
    int indexSelectionBits;
    int colourBits;
    int alphaBits;  // 0: the mode stores no alpha, which then decodes as 255
    bool pBitPerEndpoint;
    bool pBitPerSubset;
    int indexBits;
    int secondIndexBits;  // 0: colour and alpha share the first index set
};

extern const ModeInfo kModes[8];

// The subset (0 to 2) of texel `texel` (row by row) in shape `partition`.
int Subset(int subsets, int partition, int texel);
// The texel whose index is stored with one bit less, for each subset.
int Anchor(int subsets, int partition, int subset);
// Weights out of 64 for 2-, 3- and 4-bit indices.
const std::uint8_t* Weights(int indexBits);

}  // namespace orv::texture::bc7
