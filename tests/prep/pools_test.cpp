/*
 * Tests ExtractMainDataFromAssetsXML, which splits assets.xml into ProductPool.xml,
 * ProjectilePool.xml and TargetPool.xml in the xml folder, one file per template. The tests check
 * which assets each pool holds and in what order, the progress reported to the Recorder, the exact
 * file layout, that two runs give the same bytes, and that an ampersand survives. They also check
 * that a missing or broken assets.xml reports one failure and leaves the old pool files alone. The
 * last test covers WriteAssetListTemplate on its own.
 */
#include <gtest/gtest.h>

#include "game_data.h"
#include "prep/steps.h"
#include "prep_fixture.h"
#include "xml/document.h"

namespace orv::prep::test {
namespace {

using Pools = PrepTest;

// Reads the GUID of each child of the root, in file order, so the tests see both the content and
// the order of a pool.
std::vector<std::string> GuidsIn(const fs::path& file) {
    std::vector<std::string> guids;
    const xml::Document doc = xml::Document::Load(file);
    for (const xml::Node& asset : doc.Root().Children())
        guids.push_back(asset.SelectSingle("Values/Standard/GUID").Text());
    return guids;
}

// Order follows the file, not StandardAssets: 112518 (index 8) and 120008 (index 10) sit in the
// deep group, and 1010219 (index 9) in the shallow one after it. Likewise projectile 112927 (index
// 14) comes before 113402 (index 13).
TEST_F(Pools, HoldExactlyTheAssetsOfTheirTemplate) {
    PlaceStandardGame();
    ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
    // Not the derived good 112519, not the "product" of another letter case; the good three
    // groups down is found like those one group down.
    EXPECT_EQ(GuidsIn(folders_.xml / "ProductPool.xml"), (std::vector<std::string>{"112518", "120008", "1010219"}));
    EXPECT_EQ(GuidsIn(folders_.xml / "ProjectilePool.xml"), (std::vector<std::string>{"112927", "113402"}));
    EXPECT_EQ(GuidsIn(folders_.xml / "TargetPool.xml"), (std::vector<std::string>{"193856"}));
    // This step does not write the template file.
    EXPECT_FALSE(fs::exists(folders_.org / "New.xml"));
    // Each pool adds one gauge value and one text naming its template, in the order Product,
    // ExplodingProjectile, ItemEffectTargetPool.
    EXPECT_EQ(recorder_.gauges, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(recorder_.texts, (std::vector<std::string>{"Extrahiere Product.xml", "Extrahiere ExplodingProjectile.xml",
                                                         "Extrahiere ItemEffectTargetPool.xml"}));
    EXPECT_TRUE(recorder_.stepFailures.empty());
}

// The exact layout: a UTF-8 declaration, a root carrying the schema-instance namespace, tab
// indentation and CR LF line ends.
TEST_F(Pools, AreWrittenInTheAssetListLayout) {
    PlaceAssets(AssetsXml({TargetPoolAsset("193856")}));
    ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
    EXPECT_EQ(ReadText(folders_.xml / "TargetPool.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<AssetList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
              "\t<Asset>\r\n"
              "\t\t<Template>ItemEffectTargetPool</Template>\r\n"
              "\t\t<Values>\r\n"
              "\t\t\t<Standard>\r\n"
              "\t\t\t\t<GUID>193856</GUID>\r\n"
              "\t\t\t</Standard>\r\n"
              "\t\t\t<ItemEffectTargetPool>\r\n"
              "\t\t\t\t<EffectTargetGUIDs>\r\n"
              "\t\t\t\t\t<Item>\r\n"
              "\t\t\t\t\t\t<GUID>1010262</GUID>\r\n"
              "\t\t\t\t\t</Item>\r\n"
              "\t\t\t\t</EffectTargetGUIDs>\r\n"
              "\t\t\t</ItemEffectTargetPool>\r\n"
              "\t\t</Values>\r\n"
              "\t</Asset>\r\n"
              "</AssetList>\r\n");
    // A template with no matching asset still yields an empty AssetList, not a missing file.
    const xml::Document empty = xml::Document::Load(folders_.xml / "ProductPool.xml");
    ASSERT_TRUE(empty.HasRoot());
    EXPECT_TRUE(empty.Root().Children().empty());
}

TEST_F(Pools, RunningTwiceGivesIdenticalFiles) {
    PlaceStandardGame();
    ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
    const std::string first = ReadText(folders_.xml / "ProductPool.xml");
    // A fresh context drops the documents loaded by the first run, so the second run reads
    // assets.xml again.
    ASSERT_TRUE(ExtractMainDataFromAssetsXML(NewContext()));
    EXPECT_EQ(ReadText(folders_.xml / "ProductPool.xml"), first);
}

// The raw '&' in the icon path must be written as &amp; and read back as '&'.
TEST_F(Pools, KeepAGameTextWithAmpersandReadable) {
    PlaceAssets(AssetsXml({ProductAsset("1", "data/ui/a&b/icon_x.png")}));
    ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
    EXPECT_NE(ReadText(folders_.xml / "ProductPool.xml").find("a&amp;b"), std::string::npos);
    const xml::Document pool = xml::Document::Load(folders_.xml / "ProductPool.xml");
    EXPECT_EQ(pool.Root().SelectSingle("Asset/Values/Standard/IconFilename").Text(), "data/ui/a&b/icon_x.png");
}

// The old pool files stand in for earlier output, which must survive the failed step unchanged.
TEST_F(Pools, MissingAssetsFileStopsWithTheReportAndKeepsTheOldPools) {
    for (const char* pool : {"ProductPool.xml", "ProjectilePool.xml", "TargetPool.xml"})
        WriteText(folders_.xml / pool, std::string("old ") + pool);
    EXPECT_FALSE(ExtractMainDataFromAssetsXML(Ctx()));
    ASSERT_EQ(recorder_.stepFailures.size(), 1u);
    // Recorder stores kind and message joined, so rfind(..., 0) == 0 checks that the kind is
    // EXmlError.
    EXPECT_EQ(recorder_.stepFailures[0].rfind("EXmlError", 0), 0u) << recorder_.stepFailures[0];
    EXPECT_NE(recorder_.stepFailures[0].find("assets.xml"), std::string::npos);
    for (const char* pool : {"ProductPool.xml", "ProjectilePool.xml", "TargetPool.xml"})
        EXPECT_EQ(ReadText(folders_.xml / pool), std::string("old ") + pool);
    EXPECT_EQ(Ctx().Failures().at(0).step, "ExtractMainDataFromAssetsXML");
}

// A truncated file fails like a missing one: one reported failure and the old pool left as it was.
TEST_F(Pools, BrokenAssetsFileStopsLikeAMissingOne) {
    WriteText(folders_.xml / "ProductPool.xml", "old");
    PlaceAssets("<AssetList><Asset>");
    EXPECT_FALSE(ExtractMainDataFromAssetsXML(Ctx()));
    EXPECT_EQ(recorder_.stepFailures.size(), 1u);
    EXPECT_EQ(ReadText(folders_.xml / "ProductPool.xml"), "old");
}

// Only the declaration, the opening root tag and the closing root tag, each ended by CR LF.
TEST_F(Pools, TemplateIsThreeLinesWithTheSchemaInstanceNamespace) {
    WriteAssetListTemplate(folders_);
    EXPECT_EQ(ReadText(folders_.org / "New.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<AssetList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
              "</AssetList>\r\n");
}

}  // namespace
}  // namespace orv::prep::test
