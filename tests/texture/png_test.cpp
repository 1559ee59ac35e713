#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "base/error.h"
#include "texture_test_support.h"

namespace orv::texture {
namespace {

using test::Rgba;

TEST(PngTest, WrittenPictureReadsBackUnchanged) {
    test::ScratchFolder folder;
    const Image source = test::MakeImage(37, 21, [](int x, int y) {
        return Rgba{std::uint8_t(7 * x), std::uint8_t(11 * y), std::uint8_t(x ^ y), std::uint8_t(255 - 3 * x)};
    });
    WritePng(source, folder.Path() / "a.png");
    const Image back = ReadPng(folder.Path() / "a.png");
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 21);
    EXPECT_EQ(back.rgba, source.rgba);
}

TEST(PngTest, ReplacesAnExistingFileAndLeavesNothingElse) {
    test::ScratchFolder folder;
    folder.Write("icon.png", "old contents");
    WritePng(test::MakeImage(2, 2, [](int, int) { return Rgba{1, 2, 3, 4}; }), folder.Path() / "icon.png");
    EXPECT_EQ(ReadPng(folder.Path() / "icon.png").rgba.size(), 16u);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// Pictures of other tools come in other layouts; every one reads as 8-bit RGBA.
struct Layout {
    const char* name;
    std::string_view bytes;
    std::vector<int> rgba;
};

class PngLayoutTest : public testing::TestWithParam<Layout> {};

TEST_P(PngLayoutTest, ReadsAsRgba) {
    test::ScratchFolder folder;
    const Image image = ReadPng(folder.Write("layout.png", GetParam().bytes));
    EXPECT_EQ(std::vector<int>(image.rgba.begin(), image.rgba.end()), GetParam().rgba);
}

using namespace std::string_view_literals;
INSTANTIATE_TEST_SUITE_P(
    Layouts, PngLayoutTest,
    testing::Values(
        Layout{"Rgb8",
               "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
               "\x01\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8"
               "\xcf\x00\x04\xff\x01\x07\x00\x01\xff\xe2\x23\x9e\x59\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
               "\x42\x60\x82"sv,
               {255, 0, 0, 255, 0, 0, 255, 255}},
        Layout{"Grey16",
               "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
               "\x01\x10\x00\x00\x00\x00\x81\xd9\xfc\x15\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\x68"
               "\x60\xf8\xff\x1f\x00\x05\x02\x02\x7f\x16\x5e\xc4\x65\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
               "\x42\x60\x82"sv,
               {128, 128, 128, 255, 255, 255, 255, 255}}),
    [](const testing::TestParamInfo<Layout>& paramInfo) { return paramInfo.param.name; });

TEST(PngTest, DamagedFileIsATextureError) {
    test::ScratchFolder folder;
    const auto path = folder.Write("bad.png", "\x89PNG\r\n\x1a\n but nothing else");
    try {
        ReadPng(path);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.Kind().c_str(), kTextureError);
        EXPECT_NE(std::string(e.what()).find("bad.png"), std::string::npos);
    }
}

TEST(PngTest, EmptyPictureIsNotWritten) {
    test::ScratchFolder folder;
    EXPECT_THROW(WritePng(Image{}, folder.Path() / "empty.png"), Error);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "empty.png"));
}

}  // namespace
}  // namespace orv::texture
