#pragma once
// DDS textures to PNG pictures: decode mip level 0 to straight RGBA, resample with a cubic
// filter in premultiplied space (so that colour stored under transparent pixels never bleeds
// into the edges), and write 8-bit RGBA PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::texture {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// Mip level 0 of a DDS texture: BC1 to BC5 (legacy FourCC or DX10 header), BC7 and 32-bit
// uncompressed texels; sRGB variants decode to the same bytes. Throws Error(kTextureError)
// naming the file for unknown formats and damaged files (Error(kFileError) when the file
// cannot be read).
Image DecodeDds(const std::filesystem::path& path);
Image DecodeDds(std::string_view bytes, std::string_view sourceName);
// Cubic resampling in premultiplied space; the same size returns a copy. A size below 1 (or a
// source without texels) gives an empty picture.
Image Resize(const Image& source, int width, int height);
// 8-bit RGBA PNG. Writing replaces the file atomically; both throw Error(kTextureError) for a
// picture or file libpng refuses, and Error(kFileError) when the file cannot be read or written.
void WritePng(const Image& image, const std::filesystem::path& path);
Image ReadPng(const std::filesystem::path& path);

// What the preparation run needs: "<name>.dds" to a PNG of the given size.
void ConvertDdsToPng(const std::filesystem::path& dds, const std::filesystem::path& png, int width, int height);

// The texture formats the game's files use, for writing textures of our own (the sample game).
enum class DdsFormat {
    kBc7,      // DX10 header, BC7_UNORM (DXGI 98), as the game's icons
    kBc3,      // legacy header, FourCC "DXT5"
    kBc1,      // legacy header, FourCC "DXT1"; alpha below 128 becomes transparent black
    kBc3Dx10,  // DX10 header, BC3_UNORM (DXGI 77)
    kBc1Dx10,  // DX10 header, BC1_UNORM (DXGI 71)
    kBgra8,    // legacy header, uncompressed 32-bit B8G8R8A8 by channel masks
};

// The picture as the bytes of a DDS file with `mipLevels` levels, each a box-filtered half of
// the one before; 0 (or more than there can be) writes the full chain down to 1 × 1. The block
// encoders are simple and fast, not the best possible. Throws Error(kTextureError) for a
// picture without texels or larger than 16384 × 16384.
std::string EncodeDds(const Image& image, DdsFormat format, int mipLevels);

}  // namespace orv::texture
