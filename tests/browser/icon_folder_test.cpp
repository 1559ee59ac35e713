// The icon folder as the command line sees it: the names of its PNG pictures and their sizes
// from the files' headers, chosen among several pictures of one name as the window chooses.
#include <gtest/gtest.h>

#include <string>

#include "browser/image_source.h"
#include "tests/support/scratch_folder.h"

namespace orv::browser {
namespace {

// The signature and the IHDR chunk's start: all the reader looks at.
std::string PngHead(unsigned width, unsigned height) {
    std::string bytes = "\x89PNG\r\n\x1A\n";
    bytes += std::string("\0\0\0\x0D", 4) + "IHDR";
    for (unsigned v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

bool SameSize(const std::optional<TextSize>& size, int width, int height) {
    return size && size->width == width && size->height == height;
}

TEST(IconFolder, NamesAndSizesComeFromThePngFiles) {
    orv::test::ScratchFolder folder("orvelin-icons");
    folder.Write("icon_a.png", PngHead(64, 64));
    folder.Write("ICON_B.PNG", PngHead(96, 64));
    folder.Write("broken.png", "not a picture at all, but long enough");
    folder.Write("short.png", "\x89PNG");
    folder.Write("notes.txt", PngHead(10, 10));
    folder.Write("sub.png/inner.png", PngHead(10, 10));
    FixedImageSource images;
    AddIconFolder(images, folder.Path());
    EXPECT_TRUE(SameSize(images.ChosenSize("icon_a", 128, 128), 64, 64));
    EXPECT_TRUE(SameSize(images.ChosenSize("icon_b", 128, 128), 96, 64));
    for (const char* name : {"broken", "short", "notes", "sub", "inner", "elsewhere"})
        EXPECT_FALSE(images.Has(name)) << name;
}

// Names compare without letter case, so two files can be one entry with two pictures.
TEST(IconFolder, SeveralPicturesOfANameAreChosenByTheWindowsRule) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows folder cannot hold two names that differ in letter case only";
#endif
    orv::test::ScratchFolder folder("orvelin-icons");
    folder.Write("twice.png", PngHead(32, 32));
    folder.Write("TWICE.png", PngHead(256, 200));
    FixedImageSource images;
    AddIconFolder(images, folder.Path());
    EXPECT_TRUE(SameSize(images.ChosenSize("twice", 128, 128), 256, 200));
    EXPECT_TRUE(SameSize(images.ChosenSize("twice", 24, 24), 32, 32));
    EXPECT_TRUE(SameSize(images.ChosenSize("twice", 512, 512), 256, 200));
}

TEST(IconFolder, WithoutAFolderEveryNameHasA128Picture) {
    FixedImageSource images;
    AddIconFolder(images, "/nonexistent/orvelin/icons");
    EXPECT_TRUE(SameSize(images.ChosenSize("anything", 128, 128), 128, 128));
}

}  // namespace
}  // namespace orv::browser
