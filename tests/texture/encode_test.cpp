// The encoder for our own textures: what it writes decodes back close to the picture, in every
// format, with the mip chain asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/error.h"
#include "texture/detail/dds_header.h"
#include "texture_test_support.h"

namespace orv::texture {
namespace {

using test::Rgba;

// Smooth colour and alpha ramps: what the sample game's pictures look like.
Image Smooth() {
    return test::MakeImage(128, 128, [](int x, int y) {
        return Rgba{std::uint8_t(2 * x), std::uint8_t(255 - 2 * y),
                    std::uint8_t(128 + 100 * std::sin(x / 20.0) * std::cos(y / 15.0)),
                    std::uint8_t(y < 64 ? 255 : 4 * (127 - y))};
    });
}

// The test vectors' source picture: gradients, but also noise and three-colour blocks that no
// block format keeps well (the outside encoders' errors on it are a mean of 8 to 12).
Image Synthetic() { return ReadPng(test::kData / "synthetic_128.png"); }

struct RoundTrip {
    const char* name;
    DdsFormat format;
    Image (*picture)();
    double meanError;  // per channel over the visible picture
    int maxError;
    bool oneBitAlpha;  // BC1: alpha below 128 is transparent black, above it opaque
};

class RoundTripTest : public testing::TestWithParam<RoundTrip> {};

// What a viewer sees differ: colour weighted by alpha, and alpha itself.
std::pair<double, int> VisibleErrors(const Image& a, const Image& b) {
    double sum = 0;
    int worst = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (std::size_t ch = 0; ch < 4; ++ch) {
            const double weight = ch == 3 ? 1.0 : a.rgba[i + 3] / 255.0;
            const int error = int(std::lround(weight * std::abs(a.rgba[i + ch] - b.rgba[i + ch])));
            sum += error;
            worst = std::max(worst, error);
        }
    }
    return {sum / double(a.rgba.size()), worst};
}

// What BC1 can keep of a picture at best.
Image OneBitAlpha(Image image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] < 128) {
            std::fill_n(&image.rgba[i], 4, 0);
        } else {
            image.rgba[i + 3] = 255;
        }
    }
    return image;
}

TEST_P(RoundTripTest, DecodesCloseToThePicture) {
    Image source = GetParam().picture();
    const Image back = DecodeDds(EncodeDds(source, GetParam().format, 0), "round_trip.dds");
    if (GetParam().oneBitAlpha) source = OneBitAlpha(source);
    ASSERT_EQ(back.width, source.width);
    ASSERT_EQ(back.height, source.height);
    const auto [mean, worst] = VisibleErrors(source, back);
    EXPECT_LE(mean, GetParam().meanError);
    EXPECT_LE(worst, GetParam().maxError);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest,
                         testing::Values(RoundTrip{"Bc7Smooth", DdsFormat::kBc7, Smooth, 1.0, 12, false},
                                         RoundTrip{"Bc3Smooth", DdsFormat::kBc3, Smooth, 1.5, 12, false},
                                         RoundTrip{"Bc3Dx10Smooth", DdsFormat::kBc3Dx10, Smooth, 1.5, 12, false},
                                         RoundTrip{"Bc1Smooth", DdsFormat::kBc1, Smooth, 1.5, 12, true},
                                         RoundTrip{"Bc1Dx10Smooth", DdsFormat::kBc1Dx10, Smooth, 1.5, 12, true},
                                         RoundTrip{"Bgra8Smooth", DdsFormat::kBgra8, Smooth, 0, 0, false},
                                         RoundTrip{"Bc7Synthetic", DdsFormat::kBc7, Synthetic, 12, 255, false},
                                         RoundTrip{"Bc3Synthetic", DdsFormat::kBc3, Synthetic, 10, 255, false},
                                         RoundTrip{"Bc1Synthetic", DdsFormat::kBc1, Synthetic, 10, 255, true},
                                         RoundTrip{"Bgra8Synthetic", DdsFormat::kBgra8, Synthetic, 0, 0, false}),
                         [](const testing::TestParamInfo<RoundTrip>& paramInfo) { return paramInfo.param.name; });

// What the header says and how long the file is, for a chain of a given length.
struct Chain {
    const char* name;
    int width;
    int height;
    DdsFormat format;
    int askedLevels;
    int writtenLevels;
    std::size_t headerBytes;
};

class MipChainTest : public testing::TestWithParam<Chain> {};

TEST_P(MipChainTest, WritesEveryLevelDownToTheCount) {
    const Chain& c = GetParam();
    const Image source = test::MakeImage(c.width, c.height, [](int x, int y) {
        return Rgba{std::uint8_t(x), std::uint8_t(y), 0, 255};
    });
    const std::string bytes = EncodeDds(source, c.format, c.askedLevels);
    const dds::Layout layout = dds::ParseHeader(bytes, "chain.dds");
    std::size_t expected = c.headerBytes;
    for (int level = 0; level < c.writtenLevels; ++level) {
        expected += dds::LevelSize(layout.codec, std::max(1, c.width >> level), std::max(1, c.height >> level));
    }
    EXPECT_EQ(bytes.size(), expected);
    std::uint32_t count;
    std::memcpy(&count, &bytes[28], 4);
    EXPECT_EQ(count, std::uint32_t(c.writtenLevels));
    EXPECT_EQ(layout.dataOffset, c.headerBytes);
}

INSTANTIATE_TEST_SUITE_P(Chains, MipChainTest,
                         testing::Values(Chain{"Bc7Full", 128, 128, DdsFormat::kBc7, 0, 8, 148},
                                         Chain{"Bc7Four", 128, 128, DdsFormat::kBc7, 4, 4, 148},
                                         Chain{"Bc3TooMany", 64, 32, DdsFormat::kBc3, 20, 7, 128},
                                         Chain{"Bc1Odd", 33, 33, DdsFormat::kBc1, 0, 6, 128},
                                         Chain{"Bc1Dx10One", 16, 16, DdsFormat::kBc1Dx10, 1, 1, 148},
                                         Chain{"BgraFull", 5, 3, DdsFormat::kBgra8, 0, 3, 128}),
                         [](const testing::TestParamInfo<Chain>& paramInfo) { return paramInfo.param.name; });

// A smaller level averages by alpha: the colour under a transparent texel does not tint it.
TEST(MipChainTest, LevelsAverageWithoutHiddenColour) {
    const Image source = test::MakeImage(2, 2, [](int x, int y) {
        return x == 1 && y == 0 ? Rgba{0, 0, 255, 0} : Rgba{255, 0, 0, 255};
    });
    const std::string bytes = EncodeDds(source, DdsFormat::kBgra8, 2);
    const std::string level1 = bytes.substr(128 + 16);
    EXPECT_EQ(level1, std::string("\x00\x00\xff\xbf", 4));  // B, G, R, A = 0, 0, 255, 191
}

TEST(EncodeTest, RefusesAnEmptyPicture) { EXPECT_THROW(EncodeDds(Image{}, DdsFormat::kBc7, 1), Error); }

// BC1's three-colour mode carries transparency: a transparent texel comes back as (0,0,0,0).
TEST(EncodeTest, Bc1TransparentTexelsBecomeTransparentBlack) {
    const Image source = test::MakeImage(4, 4, [](int x, int) {
        return x < 2 ? Rgba{200, 100, 50, 255} : Rgba{9, 9, 9, 0};
    });
    const Image back = DecodeDds(EncodeDds(source, DdsFormat::kBc1, 1), "bc1.dds");
    const Rgba hidden = test::TexelAt(back, 3, 0), shown = test::TexelAt(back, 0, 0);
    EXPECT_EQ((std::vector<int>{hidden.r, hidden.g, hidden.b, hidden.a}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(shown.a, 255);
    EXPECT_NEAR(shown.r, 200, 4);
}

}  // namespace
}  // namespace orv::texture
