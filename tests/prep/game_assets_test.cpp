// The assets picked out of assets.xml must answer every question the steps ask exactly as the
// whole file read as a plain document does. How the picked assets are read and written back is
// the xml layer's part (asset_subset_test); here: the choice and the look-ups outside it.
#include <gtest/gtest.h>

#include "game_data.h"
#include "prep/game_assets.h"
#include "prep_fixture.h"
#include "xml/document.h"

namespace orv::prep::test {
namespace {

using GameAssetsTest = PrepTest;

// The nodes in the program's own file layout, to compare them byte for byte.
std::string Written(const xml::NodeList& nodes) {
    xml::Document doc = xml::Document::Parse("<AssetList/>");
    for (const xml::Node& n : nodes) doc.Root().AppendChild(n);
    return doc.Serialize();
}

std::string Asset(const std::string& kind, const std::string& guid, const std::string& rest = "") {
    return "<Asset><Template>" + kind + "</Template><Values><Standard><GUID>" + guid + "</GUID></Standard>" + rest +
           "</Values></Asset>";
}

// Everything the steps ask: the three pool queries and the GUID look-ups.
void ExpectSameAnswers(const fs::path& file, const std::vector<std::string>& guids) {
    GameAssets lean(file);
    const xml::Document whole = xml::Document::Load(file);
    ASSERT_TRUE(whole.HasRoot()) << whole.LoadError();
    ASSERT_TRUE(lean.Document().HasRoot());
    for (const Pool& pool : kPools) {
        const char* query = "//Asset[Template=$t]";
        EXPECT_EQ(Written(lean.Document().Root().Select(query, {{"t", pool.templateName}})),
                  Written(whole.Root().Select(query, {{"t", pool.templateName}})))
            << pool.templateName;
    }
    const xml::GuidIndex index = xml::GuidIndex::ForAssets(whole.Root());
    for (const std::string& guid : guids) {
        const xml::Node expected = index.Find(guid), found = lean.Find(guid);
        ASSERT_EQ(found.IsNull(), expected.IsNull()) << guid;
        if (found) {
            EXPECT_EQ(Written({found}), Written({expected})) << guid;
        }
    }
}

TEST_F(GameAssetsTest, AnswersAsTheWholeFileDoes) {
    const std::string buffValues = "<ItemAction><ActiveBuff> 30 </ActiveBuff></ItemAction>";
    PlaceAssets(AssetsXml({
        // The crafter's profile lists items by GUID, blanks around them included.
        ProfileAsset("77", "<Template>Profile_3rdParty_ItemCrafter</Template>", {"10", " 11 "}, {"12"}),
        ProfileAsset("117422", "<BaseAssetGUID>77</BaseAssetGUID>", {}, {"13"}),
        Asset("GuildhouseItem", "10", buffValues),
        Asset("HarborOfficeItem", "11"),
        Asset("TownhallItem", "12"),
        // The first asset of a GUID counts, also when a later one is a pool asset.
        Asset("Other", "20"),
        Asset("Product", "20"),
        Asset("Product", "21", "<Nested>" + Asset("ExplodingProjectile", "22") + "</Nested>"),
        Asset("Other", "23", "<Nested>" + Asset("ItemEffectTargetPool", "24") + "</Nested>"),
        Asset("BuffAsset", "30"),
        Asset("BuffAsset", " 31 "),
        "<Asset><Template>Pro<!-- -->duct</Template><Values><Standard><GUID>25</GUID></Standard></Values></Asset>",
        Asset("ItemEffectTargetPool", "26"),
    }));
    ExpectSameAnswers(folders_.org / "assets.xml", {"77", "117422", "10", "11", "12", "13", "20", "21", "22", "23",
                                                    "24", "25", "26", "30", " 31 ", "31", "99", ""});
}

TEST_F(GameAssetsTest, KeepsOnlyWhatThePreparationCopies) {
    PlaceStandardGame();
    const fs::path file = folders_.org / "assets.xml";
    ExpectSameAnswers(file, {"77", "117422", "112548", "113412", "1010017", "4711"});
    GameAssets lean(file);
    const size_t kept = lean.Document().Root().Select("//Asset").size();
    EXPECT_LT(kept, xml::Document::Load(file).Root().Select("//Asset").size());
    EXPECT_GT(kept, 0u);
}

TEST_F(GameAssetsTest, AFileThatDoesNotLoadTellsWhyAsThePlainReadingDoes) {
    const fs::path file = folders_.org / "assets.xml";
    for (const char* content : {"", "<AssetList><Asset></AssetList>"}) {
        WriteText(file, content);
        GameAssets lean(file);
        EXPECT_FALSE(lean.Document().HasRoot());
        EXPECT_EQ(lean.Document().LoadError(), xml::Document::Load(file).LoadError());
        EXPECT_TRUE(lean.Find("77").IsNull());
    }
    GameAssets missing(folders_.org / "missing.xml");
    EXPECT_EQ(missing.Document().LoadError(), xml::Document::Load(folders_.org / "missing.xml").LoadError());
}

}  // namespace
}  // namespace orv::prep::test
