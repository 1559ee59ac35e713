// Resampling: sizes, flat areas, and above all the edges of transparent areas, whose hidden
// colour must not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "texture_test_support.h"

namespace orv::texture {
namespace {

using test::Rgba;

constexpr Rgba kOrange{230, 120, 20, 255};
constexpr Rgba kHidden{0, 40, 255, 0};  // what a painter left under the transparent texels

// An orange square with a half-transparent rim, on transparent texels that hide blue.
Image Badge(int width, int height) {
    return test::MakeImage(width, height, [=](int x, int y) {
        const int inset = std::min({x, y, width - 1 - x, height - 1 - y});
        if (inset < 10) return kHidden;
        if (inset < 14) return Rgba{kOrange.r, kOrange.g, kOrange.b, std::uint8_t(40 * (inset - 9))};
        return kOrange;
    });
}

struct FringeCase {
    const char* name;
    int width;
    int height;
    DdsFormat format;
    int tolerance;  // per channel, in the decoded texture before scaling
};

class FringeTest : public testing::TestWithParam<FringeCase> {};

// How far the visible texels of a picture stray from orange, channel by channel at most.
int LargestDeviation(const Image& image, int* partlyVisible) {
    int largest = 0;
    *partlyVisible = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba t = test::TexelAt(image, x, y);
            if (t.a == 0) continue;
            *partlyVisible += t.a < 255;
            largest =
                std::max({largest, std::abs(t.r - kOrange.r), std::abs(t.g - kOrange.g), std::abs(t.b - kOrange.b)});
        }
    }
    return largest;
}

// Block compression may already tint the rim a little (the encoder sees the hidden colour
// too); scaling must not add to that.
TEST_P(FringeTest, VisibleEdgeTexelsKeepTheirColour) {
    const FringeCase& c = GetParam();
    const Image decoded = DecodeDds(EncodeDds(Badge(c.width, c.height), c.format, 1), "badge.dds");
    int partlyVisible = 0;
    const int before = LargestDeviation(decoded, &partlyVisible);
    EXPECT_LE(before, c.tolerance);
    const Image scaled = Resize(decoded, 128, 128);
    ASSERT_EQ(scaled.width, 128);
    ASSERT_EQ(scaled.height, 128);
    EXPECT_LE(LargestDeviation(scaled, &partlyVisible), before + 1);
    EXPECT_GT(partlyVisible, 4 * 100);  // the rim is there to be looked at
}

INSTANTIATE_TEST_SUITE_P(Textures, FringeTest,
                         testing::Values(FringeCase{"Bgra132x132", 132, 132, DdsFormat::kBgra8, 0},
                                         FringeCase{"Bgra128x129", 128, 129, DdsFormat::kBgra8, 0},
                                         FringeCase{"Bc7_132x132", 132, 132, DdsFormat::kBc7, 12},
                                         FringeCase{"Bc7_128x129", 128, 129, DdsFormat::kBc7, 12}),
                         [](const testing::TestParamInfo<FringeCase>& paramInfo) { return paramInfo.param.name; });

TEST(ResizeTest, SameSizeIsACopy) {
    const Image source = Badge(128, 128);
    EXPECT_EQ(Resize(source, 128, 128).rgba, source.rgba);
}

class FlatResizeTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FlatResizeTest, FlatPictureStaysFlat) {
    const Image source = test::MakeImage(GetParam().first, GetParam().second, [](int, int) {
        return Rgba{12, 200, 99, 180};
    });
    const Image scaled = Resize(source, 128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const Rgba t = test::TexelAt(scaled, x, y);
            ASSERT_EQ((std::vector<int>{t.r, t.g, t.b, t.a}), (std::vector<int>{12, 200, 99, 180})) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FlatResizeTest,
                         testing::Values(std::pair{512, 512}, std::pair{132, 132}, std::pair{128, 129},
                                         std::pair{33, 33}, std::pair{1, 1}));

// Shrinking by four must average, not pick: a one-texel checkerboard becomes its mean grey.
TEST(ResizeTest, ShrinkingAveragesFineDetail) {
    const Image source = test::MakeImage(512, 512, [](int x, int y) {
        const std::uint8_t v = (x + y) % 2 ? 255 : 0;
        return Rgba{v, v, v, 255};
    });
    const Image scaled = Resize(source, 128, 128);
    for (int y = 4; y < 124; ++y) {
        for (int x = 4; x < 124; ++x) ASSERT_NEAR(test::TexelAt(scaled, x, y).r, 128, 2) << x << "," << y;
    }
}

TEST(ResizeTest, FullyTransparentAreasStayTransparent) {
    const Image scaled = Resize(Badge(132, 132), 128, 128);
    const Rgba corner = test::TexelAt(scaled, 0, 0);
    EXPECT_EQ((std::vector<int>{corner.r, corner.g, corner.b, corner.a}), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace orv::texture
