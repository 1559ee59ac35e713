#pragma once
// The DDS container: the legacy 128-byte header (magic, DDS_HEADER with its pixel format) and
// the optional 20-byte DX10 extension. The reader turns a header into the layout of mip level 0;
// the writer builds headers for the encoder (and for tests that need hand-made textures).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv::texture::dds {

// How the texels of a level are stored.
enum class Codec { kBc1, kBc2, kBc3, kBc4, kBc5, kBc7, kRgba32 };

// Byte positions of the channels inside a 32-bit texel; alpha -1 means opaque.
struct ByteChannels {
    int r = 0;
    int g = 1;
    int b = 2;
    int a = 3;
};

struct Layout {
    int width = 0;
    int height = 0;
    Codec codec = Codec::kRgba32;
    ByteChannels channels;
    std::size_t dataOffset = 0;  // where mip level 0 starts
    std::size_t levelSize = 0;   // bytes of mip level 0
};

// Bytes of one block (or texel for kRgba32) and the texel edge of a block (4, or 1).
int BlockBytes(Codec codec);
int BlockEdge(Codec codec);
std::size_t LevelSize(Codec codec, int width, int height);

// Reads and checks the header; every size is checked against the file's length.
// Throws Error(kTextureError) naming `sourceName` for damaged files and unknown formats.
Layout ParseHeader(std::string_view bytes, std::string_view sourceName);

// What a written header says. dxgiFormat 0 writes a legacy header: with fourCC when set,
// otherwise as 32-bit texels with the masks below.
struct HeaderSpec {
    int width = 0;
    int height = 0;
    int mipLevels = 1;
    std::uint32_t fourCC = 0;
    std::uint32_t dxgiFormat = 0;
    std::uint32_t masks[4] = {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u};  // R, G, B, A
    std::size_t level0Size = 0;                                                     // the pitch or linear size field
    bool compressed = true;
};
std::string MakeHeader(const HeaderSpec& spec);

constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | std::uint32_t(std::uint8_t(b)) << 8 | std::uint32_t(std::uint8_t(c)) << 16 |
           std::uint32_t(std::uint8_t(d)) << 24;
}

inline constexpr std::size_t kLegacyHeaderBytes = 128;  // magic + DDS_HEADER
inline constexpr std::size_t kDx10HeaderBytes = 148;    // plus DDS_HEADER_DXT10
inline constexpr int kMaxEdge = 16384;                  // the largest texture D3D11 allows

}  // namespace orv::texture::dds
