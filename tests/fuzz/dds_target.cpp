// Icon textures come from the game's archives: any DDS file must decode, resample to the icon
// size and go through PNG without a fault, and every picture must hold exactly its texels.
#include <string>
#include <string_view>

#include "base/error.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "texture/texture.h"

namespace orv::fuzz {

namespace {

constexpr int kIconSize = 128;  // what the preparation run makes of every icon

void CheckShape(const texture::Image& image, const char* what) {
    Check(image.width >= 0 && image.height >= 0 &&
              image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4,
          std::string(what) + ": " + std::to_string(image.width) + " x " + std::to_string(image.height) + " with " +
              std::to_string(image.rgba.size()) + " bytes");
}

// A second size from the picture's own first texel, so that shrinking, growing and
// stretching all get their turn.
std::pair<int, int> OtherSize(const texture::Image& image) {
    const int w = 1 + (image.rgba[0] % 64);
    const int h = 1 + (image.rgba[1] % 64);
    return {w, h};
}

}  // namespace

int DdsTarget(const std::uint8_t* data, std::size_t size) {
    texture::Image image;
    try {
        image = texture::DecodeDds(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.dds");
    } catch (const Error&) {
        return 0;
    }
    CheckShape(image, "decoded");
    if (image.rgba.empty()) return 0;
    const texture::Image icon = texture::Resize(image, kIconSize, kIconSize);
    CheckShape(icon, "resampled");
    Check(icon.width == kIconSize && icon.height == kIconSize, "the icon has another size");
    const auto [w, h] = OtherSize(image);
    CheckShape(texture::Resize(image, w, h), "resampled to another size");

    const fs::path png = FreshScratch("dds") / "icon.png";
    texture::WritePng(icon, png);
    const texture::Image back = texture::ReadPng(png);
    Check(back.width == icon.width && back.height == icon.height && back.rgba == icon.rgba,
          "the PNG reads back differently");
    return 0;
}

}  // namespace orv::fuzz
