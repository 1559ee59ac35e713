#include <gtest/gtest.h>

#include "base/error.h"
#include "texture_test_support.h"

namespace orv::texture {
namespace {

class ConvertTest : public testing::TestWithParam<const char*> {};

TEST_P(ConvertTest, WritesA128By128Png) {
    test::ScratchFolder folder;
    ConvertDdsToPng(test::kData / GetParam(), folder.Path() / "icon.png", 128, 128);
    const Image png = ReadPng(folder.Path() / "icon.png");
    EXPECT_EQ(png.width, 128);
    EXPECT_EQ(png.height, 128);
}

INSTANTIATE_TEST_SUITE_P(Textures, ConvertTest,
                         testing::Values("syn_bc7_ispc_modes0-5_7.dds", "syn_bc7_127x125.dds", "syn_dxt1.dds"));

TEST(ConvertTest, SameSizeKeepsTheDecodedTexels) {
    test::ScratchFolder folder;
    ConvertDdsToPng(test::kData / "syn_bc7_cpp_modes1_5_6_7.dds", folder.Path() / "icon.png", 128, 128);
    EXPECT_EQ(ReadPng(folder.Path() / "icon.png").rgba,
              ReadPng(test::kData / "syn_bc7_cpp_modes1_5_6_7.expected.png").rgba);
}

TEST(ConvertTest, BadTextureWritesNothing) {
    test::ScratchFolder folder;
    const auto dds = folder.Write("broken.dds", "DDS |");
    EXPECT_THROW(ConvertDdsToPng(dds, folder.Path() / "broken.png", 128, 128), Error);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "broken.png"));
}

}  // namespace
}  // namespace orv::texture
