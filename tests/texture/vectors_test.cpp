// The test vectors: textures written by outside encoders and their expected decoding, written
// by an independent decoder.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "texture_test_support.h"

namespace orv::texture {
namespace {

using test::kData;

struct Vector {
    const char* texture;
    const char* expected;
};

class VectorTest : public testing::TestWithParam<Vector> {};

// Where the two pictures differ first, for a readable failure.
std::string FirstDifference(const Image& actual, const Image& expected) {
    for (std::size_t i = 0; i < actual.rgba.size(); ++i) {
        if (actual.rgba[i] != expected.rgba[i]) {
            const std::size_t texel = i / 4;
            return "texel (" + std::to_string(texel % std::size_t(actual.width)) + ", " +
                   std::to_string(texel / std::size_t(actual.width)) + ") channel " + std::to_string(i % 4) + ": " +
                   std::to_string(actual.rgba[i]) + " instead of " + std::to_string(expected.rgba[i]);
        }
    }
    return "";
}

TEST_P(VectorTest, DecodesExactlyToTheExpectedPicture) {
    const Image actual = DecodeDds(kData / GetParam().texture);
    const Image expected = ReadPng(kData / GetParam().expected);
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    EXPECT_EQ(FirstDifference(actual, expected), "");
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, VectorTest,
    testing::Values(Vector{"syn_bc7_ispc_modes0-5_7.dds", "syn_bc7_ispc_modes0-5_7.expected.png"},
                    Vector{"syn_bc7_cpp_modes1_5_6_7.dds", "syn_bc7_cpp_modes1_5_6_7.expected.png"},
                    Vector{"syn_bc7_127x125.dds", "syn_bc7_127x125.expected.png"},
                    Vector{"syn_bc7_srgb99.dds", "syn_bc7_srgb99.expected.png"},
                    Vector{"syn_dxt1.dds", "syn_dxt1.expected.png"}, Vector{"syn_dxt5.dds", "syn_dxt5.expected.png"},
                    Vector{"syn_bc1_dx10.dds", "syn_bc1_dx10.expected.png"},
                    Vector{"syn_bc3_dx10.dds", "syn_bc3_dx10.expected.png"},
                    Vector{"syn_bc4_ati1.dds", "syn_bc4_ati1.expected.png"},
                    Vector{"syn_bc5_ati2.dds", "syn_bc5_ati2.expected.png"}),
    [](const testing::TestParamInfo<Vector>& paramInfo) {
        std::string name = paramInfo.param.texture;
        name = name.substr(0, name.find('.'));
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace orv::texture
