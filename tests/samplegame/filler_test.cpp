// The full-size game's filler, grown to small targets around the real sample: same bytes for
// the same seed, well-formed XML, the sample's groups and texts unchanged in the middle, GUIDs
// that collide with nothing in the sample, the English texts as a translation of the German
// ones, and filler icons spread over the archives.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>

#include "sample_game.h"
#include "tools/samplegame/filler_assets.h"
#include "tools/samplegame/filler_icons.h"
#include "tools/samplegame/filler_texts.h"
#include "tools/samplegame/older_copy.h"
#include "tools/samplegame/xml_split.h"

namespace orv::samplegame_test {
namespace {

using namespace orv::samplegame;

FillerTargets SmallTargets() {
    FillerTargets t;
    t.assetsBytes = 4 << 20;
    t.assets = 2500;
    t.textsBytes = 1 << 20;
    t.icons = 300;
    return t;
}

class Filler : public ::testing::Test {
protected:
    Filler()
        : reserved_(NumbersInXml(Sample().textsBytes, NumbersInXml(Sample().assetsBytes))),
          icons_(11, SmallTargets().icons),
          assets_(11, reserved_, icons_, SmallTargets()),
          texts_(11, reserved_, SmallTargets().textsBytes) {}

    std::string Assets(std::string_view sample, size_t* pieces = nullptr) {
        std::string out;
        assets_.Produce(sample, [&](std::string_view piece) {
            out += piece;
            if (pieces) ++*pieces;
        });
        return out;
    }

    std::string Texts() {
        std::string out;
        texts_.Produce(Sample().textsBytes, assets_.Records(Sample().assetsBytes),
                       [&](std::string_view piece) { out += piece; });
        return out;
    }

    std::string EnglishTexts(FillerTexts& texts) {
        std::string out;
        texts.ProduceEnglish(Sample().englishBytes, Sample().textsBytes, assets_.Records(Sample().assetsBytes),
                             [&](std::string_view piece) { out += piece; });
        return out;
    }

    GuidSet reserved_;
    FillerIcons icons_;
    FillerAssets assets_;
    FillerTexts texts_;
};

TEST_F(Filler, GrowsAssetsToTheTargetsAroundTheSample) {
    size_t pieces = 0;
    const std::string grown = Assets(Sample().assetsBytes, &pieces);
    EXPECT_GE(grown.size(), SmallTargets().assetsBytes);
    EXPECT_EQ(assets_.Bytes(), grown.size());
    EXPECT_GE(assets_.AssetCount(), SmallTargets().assets);
    EXPECT_GT(pieces, 3u);  // streamed, never handed over whole
    const XmlSplit sample = SplitAtChildren(Sample().assetsBytes, "Groups", "sample");
    const size_t at = grown.find(sample.body);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, grown.size() / 4);  // the crafter's assets lie in the middle of the file
    EXPECT_LT(at, grown.size() * 3 / 4);
    EXPECT_TRUE(grown.starts_with(sample.head));
    EXPECT_TRUE(grown.ends_with(sample.tail));
}

TEST_F(Filler, AssetsAreWellFormedWithGuidsOfTheirOwn) {
    const std::string grown = Assets(Sample().assetsBytes);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(grown.data(), grown.size()));
    std::set<std::string> guids;
    size_t assets = 0;
    for (const pugi::xpath_node& n : doc.select_nodes("//Assets/Asset[Values/Standard/GUID]")) {
        const std::string guid = n.node().child("Values").child("Standard").child_value("GUID");
        EXPECT_TRUE(guids.insert(guid).second) << "GUID twice: " << guid;
        ++assets;
    }
    EXPECT_EQ(assets, assets_.AssetCount());
    for (const FillerRecord& r : assets_.Records(Sample().assetsBytes))
        EXPECT_FALSE(reserved_.count(r.guid)) << r.guid << " is a number of the sample";
    EXPECT_EQ(assets_.Records(Sample().assetsBytes).size() + Sample().assetsByGuid.size(), assets);
}

TEST_F(Filler, SameSeedSameBytesAndStaleCopiesShareTheFiller) {
    const std::string first = Assets(Sample().assetsBytes);
    EXPECT_EQ(Assets(Sample().assetsBytes), first);
    const std::string older = Assets(ApplyChange(Sample().assetsBytes, OlderReleaseChange()));
    ASSERT_EQ(older.size(), first.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.size(); ++i) differing += first[i] != older[i];
    EXPECT_GT(differing, 0u);
    EXPECT_LE(differing, OlderReleaseChange().value.size());
}

TEST_F(Filler, TextsHoldTheSampleAndANameForTheFillerAssets) {
    const std::string texts = Texts();
    EXPECT_GE(texts.size(), SmallTargets().textsBytes);
    EXPECT_EQ(texts_.Bytes(), texts.size());
    EXPECT_NE(texts.find(SplitAtChildren(Sample().textsBytes, "Texts", "sample").body), std::string::npos);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(texts.data(), texts.size()));
    std::multiset<std::string> guids;
    for (const pugi::xpath_node& n : doc.select_nodes("/TextExport/Texts/Text"))
        guids.insert(n.node().child_value("GUID"));
    EXPECT_EQ(guids.size(), texts_.TextCount());
    for (const FillerRecord& r : assets_.Records(Sample().assetsBytes))
        EXPECT_EQ(guids.count(std::to_string(r.guid)), r.role == FillerRole::kSound ? 0u : 1u) << r.guid;
}

// Every record of the German file but the sample's gaps, in the same order, in English with the
// German text's markup; the same bytes whether or not the German file was written first.
TEST_F(Filler, EnglishTextsTranslateTheGermanRecordForRecord) {
    const std::string german = Texts();
    const std::string english = EnglishTexts(texts_);
    EXPECT_EQ(texts_.EnglishBytes(), english.size());
    FillerTexts alone(11, reserved_, SmallTargets().textsBytes);  // the German file not yet written
    EXPECT_EQ(EnglishTexts(alone), english);
    pugi::xml_document de, en;
    ASSERT_TRUE(de.load_buffer(german.data(), german.size()));
    ASSERT_TRUE(en.load_buffer(english.data(), english.size()));
    const pugi::xpath_node_set enRecords = en.select_nodes("/TextExport/Texts/Text");
    EXPECT_EQ(enRecords.size(), texts_.EnglishTextCount());
    std::size_t e = 0, translated = 0;
    for (const pugi::xpath_node& d : de.select_nodes("/TextExport/Texts/Text")) {
        const std::string guid = d.node().child_value("GUID");
        if (kEnglishGaps.count(guid)) continue;
        ASSERT_LT(e, enRecords.size());
        const pugi::xml_node record = enRecords[e++].node();
        ASSERT_EQ(record.child_value("GUID"), guid);
        const std::string text = record.child_value("Text"), germanText = d.node().child_value("Text");
        EXPECT_EQ(Markup(text), Markup(germanText)) << guid << ": " << text;
        translated += text != germanText;
    }
    EXPECT_EQ(e, enRecords.size());
    EXPECT_GT(translated, enRecords.size() * 9 / 10);
}

TEST(FillerIconSet, SpreadsUniqueIconsOverTwentyTwoArchives) {
    const FillerIcons icons(1, 3000);
    EXPECT_EQ(FillerIcons::Archives().size(), 22u);
    std::set<std::string> names;
    for (size_t i = 0; i < icons.Count(); ++i) {
        const std::string& file = icons.IconFilename(i);
        EXPECT_TRUE(file.starts_with("data/ui/2kimages/main/")) << file;
        EXPECT_TRUE(file.ends_with(".png")) << file;
        names.insert(file.substr(file.rfind('/') + 1));
    }
    EXPECT_EQ(names.size(), 3000u);
    GamePlan plan;
    const IconLevels look = {"a", "b", "c"};
    icons.AddTo(plan, {&look});
    EXPECT_EQ(plan.IconCount(), 3000u);
    EXPECT_EQ(plan.IconArchiveCount(), 22u);
}

}  // namespace
}  // namespace orv::samplegame_test
