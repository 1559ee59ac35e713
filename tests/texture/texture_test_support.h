#pragma once
// Small fixtures for the texture tests: a scratch folder and pictures made in code.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/scratch_folder.h"
#include "texture/texture.h"

namespace orv::texture::test {

inline const std::filesystem::path kData = ORVELIN_TEST_DATA;

using orv::test::ScratchFolder;

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A picture whose texel (x, y) is `paint(x, y)`.
inline Image MakeImage(int width, int height, const std::function<Rgba(int, int)>& paint) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = paint(x, y);
            std::uint8_t* t = &image.rgba[(std::size_t(y) * width + x) * 4];
            t[0] = c.r;
            t[1] = c.g;
            t[2] = c.b;
            t[3] = c.a;
        }
    }
    return image;
}

inline Rgba TexelAt(const Image& image, int x, int y) {
    const std::uint8_t* t = &image.rgba[(std::size_t(y) * image.width + x) * 4];
    return {t[0], t[1], t[2], t[3]};
}

}  // namespace orv::texture::test
