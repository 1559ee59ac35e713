// The picture collections: entries by name, the choice of the source picture, cubic scaling
// and the pictures of the icon folder.
#include <gtest/gtest.h>

#include <QImage>

#include "app/collection_image_source.h"
#include "app/image_collection.h"
#include "app/layout_pictures.h"
#include "app_support.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;

QImage Solid(int width, int height, QColor colour = Qt::red) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

CollectionPicture Raster(int side, const QString& origin = {}) {
    return CollectionPicture::Raster(Solid(side, side), origin);
}

class ImageCollectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApplication(); }
};

TEST_F(ImageCollectionTest, EntriesAreFoundWithoutLetterCase) {
    ImageCollection c;
    c.Add("Icon_Fire", Raster(8));
    c.Add("other", Raster(8));
    c.Add("ICON_FIRE", Raster(16));  // one more source of the first entry
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.IndexOf("icon_fire"), 0);
    EXPECT_EQ(c.IndexOf("OTHER"), 1);
    EXPECT_EQ(c.IndexOf("missing"), -1);
    EXPECT_EQ(c.Entry(0).sources.size(), 2u);
    EXPECT_EQ(c.Entry(0).name, "Icon_Fire");
}

TEST_F(ImageCollectionTest, SourceChoice) {
    const struct {
        std::vector<int> sides;  // in the order added
        int width, height;
        int chosen;  // index of the chosen source in `sides`
    } cases[] = {
        {{64}, 128, 128, 0},          // the only one, even when smaller
        {{64, 128, 32}, 100, 20, 1},  // the smallest that reaches the larger requested side
        {{64, 128, 32}, 20, 20, 2},
        {{64, 128, 32}, 64, 10, 0},
        {{64, 128, 32}, 300, 300, 1},  // none reaches: the largest
        {{64, 64}, 64, 64, 0},         // equal sizes keep their order
        {{0}, 64, 64, 0},              // a single empty picture is still the source
    };
    for (const auto& c : cases) {
        ImageCollection collection;
        for (std::size_t i = 0; i < c.sides.size(); ++i) collection.Add("x", Raster(c.sides[i], QString::number(i)));
        const CollectionPicture* chosen = collection.ChosenSource(0, c.width, c.height);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen, &collection.Entry(0).sources[static_cast<std::size_t>(c.chosen)])
            << c.width << "x" << c.height;
    }
    EXPECT_EQ(ImageCollection().ChosenSource(-1, 8, 8), nullptr);
}

TEST_F(ImageCollectionTest, ScaledPicturesHaveExactlyTheRequestedSize) {
    ImageCollection c;
    c.Add("red", CollectionPicture::Raster(Solid(128, 128)));
    const QImage scaled = ScaledCollectionImage(c, 0, 64, 40);
    ASSERT_EQ(scaled.size(), QSize(64, 40));
    EXPECT_EQ(scaled.pixelColor(32, 20), QColor(Qt::red));
    EXPECT_EQ(scaled.pixelColor(0, 0), QColor(Qt::red));  // no dark rim from the filter
    EXPECT_TRUE(ScaledCollectionImage(c, -1, 64, 64).isNull());

    const QPixmap sharp = ScaledCollectionPixmap(c, 0, 64, 64, 2.0);
    EXPECT_EQ(sharp.size(), QSize(128, 128));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(64, 64));
}

TEST_F(ImageCollectionTest, DrawingsRenderAtAnySize) {
    ImageCollection help;
    FillHelpImageCollection(help);
    EXPECT_EQ(help.Count(), 7);
    for (const char* symbol : kMessageSymbols) {
        const int index = help.IndexOf(symbol);
        ASSERT_GE(index, 0) << symbol;
        EXPECT_EQ(ScaledCollectionImage(help, index, 64, 64).size(), QSize(64, 64)) << symbol;
    }
    EXPECT_FALSE(LayoutPixmap("AbortBtn:disabled", QSize(20, 20), 1.0).isNull());
    EXPECT_TRUE(LayoutPixmap("NoSuchControl", QSize(20, 20), 1.0).isNull());
}

TEST_F(ImageCollectionTest, IconFolderPictures) {
    test::Sandbox sandbox;
    const fs::path folder = sandbox / "ICO";
    fs::create_directories(folder / "folder.png");
    Solid(128, 128).save(QString::fromStdString((folder / "Icon_fire_brigade_2d.png").string()));
    Solid(32, 32).save(QString::fromStdString((folder / "upper.PNG").string()));
    test::WriteBytes(folder / "notes.txt", "not a picture");

    ImageCollection c;
    AddIconFolderPictures(c, folder);
    EXPECT_EQ(c.Count(), 2);
    ASSERT_GE(c.IndexOf("icon_fire_brigade_2d"), 0);
    EXPECT_GE(c.IndexOf("upper"), 0);
    EXPECT_EQ(c.IndexOf("folder"), -1);

    // Read again: the same file stays one source; a changed file replaces its picture.
    AddIconFolderPictures(c, folder);
    EXPECT_EQ(c.Entry(c.IndexOf("upper")).sources.size(), 1u);
    Solid(48, 48).save(QString::fromStdString((folder / "upper.PNG").string()));
    fs::last_write_time(folder / "upper.PNG", fs::last_write_time(folder / "upper.PNG") + std::chrono::seconds(5));
    AddIconFolderPictures(c, folder);
    ASSERT_EQ(c.Entry(c.IndexOf("upper")).sources.size(), 1u);
    EXPECT_EQ(c.Entry(c.IndexOf("upper")).sources[0].Size(), QSize(48, 48));

    AddIconFolderPictures(c, sandbox / "missing");  // nothing to add, nothing to report
    EXPECT_EQ(c.Count(), 2);
}

TEST_F(ImageCollectionTest, TheBrowserSeesTheChosenSourcesSize) {
    ImageCollection c;
    c.Add("small", Raster(64, "a"));
    c.Add("small", Raster(256, "b"));
    c.Add("empty", CollectionPicture::Raster(QImage()));
    const CollectionImageSource source(c);
    const auto size = source.ChosenSize("SMALL", 128, 128);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 256);
    EXPECT_FALSE(source.ChosenSize("missing", 128, 128).has_value());
    EXPECT_FALSE(source.ChosenSize("empty", 128, 128).has_value());
}

}  // namespace
}  // namespace orv::app
