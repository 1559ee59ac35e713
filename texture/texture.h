#pragma once
// DDS textures to PNG pictures: decode mip level 0 to straight RGBA, resample with a cubic
// filter in premultiplied space (so that colour stored under transparent pixels never bleeds
// into the edges), and write 8-bit RGBA PNG.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace orv::texture {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// Throws Error(kTextureError) naming the file for unknown formats and damaged files.
Image DecodeDds(const std::filesystem::path& path);
Image DecodeDds(std::string_view bytes, std::string_view sourceName);
Image Resize(const Image& source, int width, int height);
void WritePng(const Image& image, const std::filesystem::path& path);  // replaces atomically
Image ReadPng(const std::filesystem::path& path);

// What the preparation run needs: "<name>.dds" to a PNG of the given size.
void ConvertDdsToPng(const std::filesystem::path& dds, const std::filesystem::path& png,
                     int width, int height);

}  // namespace orv::texture
