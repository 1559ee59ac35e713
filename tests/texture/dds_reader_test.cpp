// What the reader accepts beyond the test vectors (uncompressed layouts, header quirks, edge
// blocks) and how it refuses damaged files and unknown formats.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/error.h"
#include "texture/detail/dds_header.h"
#include "texture_test_support.h"

namespace orv::texture {
namespace {

using test::Rgba;

void PutU32(std::string& bytes, std::size_t offset, std::uint32_t v) { std::memcpy(&bytes[offset], &v, 4); }

std::string Texture(const dds::HeaderSpec& spec, const std::string& data) { return dds::MakeHeader(spec) + data; }

dds::HeaderSpec Spec(int width, int height) {
    dds::HeaderSpec spec;
    spec.width = width;
    spec.height = height;
    return spec;
}

TEST(Bc7Test, ReservedModeBlockIsTransparentBlack) {
    dds::HeaderSpec spec = Spec(4, 4);
    spec.dxgiFormat = 98;
    std::string block(16, '\xff');
    block[0] = 0;  // no mode bit set in the first byte
    const Image image = DecodeDds(Texture(spec, block), "reserved.dds");
    EXPECT_EQ(image.rgba, std::vector<std::uint8_t>(64, 0));
}

// One texel stored as the bytes 10, 20, 30, 40 in each layout.
struct Uncompressed {
    const char* name;
    std::uint32_t dxgiFormat;  // 0: legacy header with the masks below
    std::uint32_t masks[4];
    Rgba expected;
};

class UncompressedTest : public testing::TestWithParam<Uncompressed> {};

TEST_P(UncompressedTest, ReadsChannelsWhereTheFormatPutsThem) {
    dds::HeaderSpec spec = Spec(1, 1);
    spec.compressed = false;
    spec.dxgiFormat = GetParam().dxgiFormat;
    std::memcpy(spec.masks, GetParam().masks, sizeof spec.masks);
    const Image image = DecodeDds(Texture(spec, std::string("\x0a\x14\x1e\x28", 4)), "one.dds");
    const Rgba t = test::TexelAt(image, 0, 0);
    const Rgba e = GetParam().expected;
    EXPECT_EQ((std::vector<int>{t.r, t.g, t.b, t.a}), (std::vector<int>{e.r, e.g, e.b, e.a}));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UncompressedTest,
    testing::Values(Uncompressed{"LegacyRgba", 0, {0xff, 0xff00, 0xff0000, 0xff000000}, {10, 20, 30, 40}},
                    Uncompressed{"LegacyBgra", 0, {0xff0000, 0xff00, 0xff, 0xff000000}, {30, 20, 10, 40}},
                    Uncompressed{"LegacyBgrx", 0, {0xff0000, 0xff00, 0xff, 0}, {30, 20, 10, 255}},
                    Uncompressed{"Dx10Rgba", 28, {}, {10, 20, 30, 40}},
                    Uncompressed{"Dx10RgbaSrgb", 29, {}, {10, 20, 30, 40}},
                    Uncompressed{"Dx10Bgra", 87, {}, {30, 20, 10, 40}},
                    Uncompressed{"Dx10Bgrx", 88, {}, {30, 20, 10, 255}},
                    Uncompressed{"Dx10BgraSrgb", 91, {}, {30, 20, 10, 40}}),
    [](const testing::TestParamInfo<Uncompressed>& paramInfo) { return paramInfo.param.name; });

// Sizes that are not multiples of 4 end in partial blocks; the decoded picture keeps its size
// and every texel lands where it belongs.
class EdgeBlockTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EdgeBlockTest, PartialBlocksAreCutToThePicture) {
    const auto [width, height] = GetParam();
    const Image source = test::MakeImage(width, height, [](int x, int y) {
        return Rgba{std::uint8_t(x * 255 / 140), std::uint8_t(y * 255 / 140), 90, 255};
    });
    const Image exact = DecodeDds(EncodeDds(source, DdsFormat::kBgra8, 1), "edge.dds");
    EXPECT_EQ(exact.rgba, source.rgba);
    const Image bc7 = DecodeDds(EncodeDds(source, DdsFormat::kBc7, 1), "edge.dds");
    ASSERT_EQ(bc7.width, width);
    ASSERT_EQ(bc7.height, height);
    for (const auto& [x, y] : {std::pair{width - 1, height - 1}, std::pair{width - 1, 0}, std::pair{0, height - 1}}) {
        const Rgba t = test::TexelAt(bc7, x, y), s = test::TexelAt(source, x, y);
        EXPECT_NEAR(t.r, s.r, 4) << x << "," << y;
        EXPECT_NEAR(t.g, s.g, 4) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EdgeBlockTest,
                         testing::Values(std::pair{127, 125}, std::pair{132, 132}, std::pair{128, 129}, std::pair{1, 1},
                                         std::pair{5, 3}));

// Header fields that writers fill in different ways and that do not matter for level 0.
struct Quirk {
    const char* name;
    std::uint32_t mipCount;
    bool mipCountFlag;
};

class HeaderQuirkTest : public testing::TestWithParam<Quirk> {};

TEST_P(HeaderQuirkTest, DecodesLevelZero) {
    const Image source = test::MakeImage(8, 8, [](int x, int y) {
        return Rgba{std::uint8_t(30 * x), std::uint8_t(30 * y), 7, 200};
    });
    std::string bytes = EncodeDds(source, DdsFormat::kBgra8, 4);
    PutU32(bytes, 28, GetParam().mipCount);
    std::uint32_t flags;
    std::memcpy(&flags, &bytes[8], 4);
    flags = GetParam().mipCountFlag ? flags | 0x20000 : flags & ~0x20000u;
    PutU32(bytes, 8, flags);
    EXPECT_EQ(DecodeDds(bytes, "quirk.dds").rgba, source.rgba);
}

INSTANTIATE_TEST_SUITE_P(Headers, HeaderQuirkTest,
                         testing::Values(Quirk{"CountZeroWithFlag", 0, true}, Quirk{"CountZeroWithoutFlag", 0, false},
                                         Quirk{"CountWithoutFlag", 4, false}, Quirk{"CountLargerThanStored", 9, true}),
                         [](const testing::TestParamInfo<Quirk>& paramInfo) { return paramInfo.param.name; });

// A damaged or unknown texture: each case changes a good BC7 texture of 8 × 8 texels.
struct Refusal {
    const char* name;
    void (*damage)(std::string&);
    const char* mentions;  // besides the file name
};

class RefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, ThrowsTextureErrorNamingTheFile) {
    const Image source = test::MakeImage(8, 8, [](int x, int) { return Rgba{std::uint8_t(x * 30), 0, 0, 255}; });
    std::string bytes = EncodeDds(source, DdsFormat::kBc7, 1);
    GetParam().damage(bytes);
    try {
        DecodeDds(bytes, "icon_broken_0.dds");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.Kind().c_str(), kTextureError);
        EXPECT_NE(std::string(e.what()).find("icon_broken_0.dds"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damage, RefusalTest,
    testing::Values(Refusal{"Empty", [](std::string& b) { b.clear(); }, "keine DDS"},
                    Refusal{"NotDds", [](std::string& b) { b[0] = 'P'; }, "keine DDS"},
                    Refusal{"TruncatedHeader", [](std::string& b) { b.resize(100); }, "Kopf"},
                    Refusal{"TruncatedDx10Header", [](std::string& b) { b.resize(140); }, "DX10-Kopf"},
                    Refusal{"TruncatedData", [](std::string& b) { b.pop_back(); }, "nur 63"},
                    Refusal{"ZeroWidth", [](std::string& b) { PutU32(b, 16, 0); }, "0 × 8"},
                    Refusal{"ZeroHeight", [](std::string& b) { PutU32(b, 12, 0); }, "8 × 0"},
                    Refusal{"AbsurdSize", [](std::string& b) { PutU32(b, 16, 0x40000000); }, "1073741824"},
                    Refusal{"SizeBeyondData", [](std::string& b) { PutU32(b, 16, 4096); }, "32768"},
                    Refusal{"UnknownDxgiFormat", [](std::string& b) { PutU32(b, 128, 95); }, "DXGI-Format 95"},
                    Refusal{"UnknownFourCC", [](std::string& b) { PutU32(b, 84, dds::FourCC('A', 'B', 'C', 'D')); },
                            "\"ABCD\""},
                    Refusal{"TwentyFourBitTexels",
                            [](std::string& b) {
                                PutU32(b, 80, 0x40);  // RGB, no FourCC
                                PutU32(b, 84, 0);
                                PutU32(b, 88, 24);
                            },
                            "24-Bit"}),
    [](const testing::TestParamInfo<Refusal>& paramInfo) { return paramInfo.param.name; });

TEST(DdsFileTest, MissingFileIsAFileError) {
    try {
        DecodeDds(std::filesystem::path(test::kData / "no_such_texture.dds"));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.Kind().c_str(), kFileError);
    }
}

}  // namespace
}  // namespace orv::texture
