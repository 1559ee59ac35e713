/*
 * Tests CreateCrafterProfile, CreateCraftableItemAssets and the text pass ItemStoreTextPass. The
 * fixture asset lists are placed as game data; the profile step writes NPCAssets.xml, and the item
 * step reads that file to write NPCFullItemAssets.xml. The checks cover the exact bytes of the
 * store, the order of profiles, items and regions, and the text pass on its own. They also check
 * that a failing step reports exactly one step failure and leaves the previous file as it was.
 */
#include <gtest/gtest.h>

#include "game_data.h"
#include "prep/steps.h"
#include "prep_fixture.h"
#include "xml/document.h"

namespace orv::prep::test {
namespace {

using CraftableItems = PrepTest;

// The UTF-8 byte order mark, which the store file must start with.
const std::string kBom = "\xEF\xBB\xBF";

// Builds the smallest asset the item step needs: a template and a GUID.
std::string Tiny(const std::string& guid, const std::string& kind) {
    return "<Asset><Template>" + kind + "</Template><Values><Standard><GUID>" + guid +
           "</GUID></Standard></Values></Asset>";
}

// Returns, for each root child, the text of the first node matching the query.
std::vector<std::string> Children(const fs::path& file, const std::string& query) {
    std::vector<std::string> values;
    const xml::Document doc = xml::Document::Load(file);
    for (const xml::Node& asset : doc.Root().Children()) values.push_back(asset.SelectSingle(query).Text());
    return values;
}

TEST_F(CraftableItems, StoreHoldsTheProfilesItemsWithTheirRegionInTheFixedByteForm) {
    // Profile 117422 builds on profile 77 through BaseAssetGUID; 77 lists item 1 in its first
    // region list, and 117422 lists item 2 in its second.
    PlaceAssets(AssetsXml({
        ProfileAsset("77", "<Template>Profile_3rdParty_ItemCrafter</Template>", {"1"}, {}),
        ProfileAsset("117422", "<BaseAssetGUID>77</BaseAssetGUID>", {}, {"2"}),
        Tiny("1", "HarborOfficeItem"),
        Tiny("2", "GuildhouseItem"),
    }));
    ASSERT_TRUE(CreateCrafterProfile(Ctx()));
    ASSERT_TRUE(CreateCraftableItemAssets(Ctx()));
    // The expected bytes are a BOM, CRLF endings and tab indents, with HarborOfficeItem renamed by
    // the text pass and each Location joined to its closing </Asset> on one line.
    EXPECT_EQ(ReadText(folders_.xml / "NPCFullItemAssets.xml"),
              kBom +
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                  "<AssetList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
                  "\t<Asset>\r\n"
                  "\t\t<Template>HarbourOfficeItem</Template>\r\n"
                  "\t\t<Values>\r\n"
                  "\t\t\t<Standard>\r\n"
                  "\t\t\t\t<GUID>1</GUID>\r\n"
                  "\t\t\t</Standard>\r\n"
                  "\t\t</Values>\r\n"
                  "\t\t<Location>Moderate</Location></Asset>\r\n"
                  "\t<Asset>\r\n"
                  "\t\t<Template>GuildhouseItem</Template>\r\n"
                  "\t\t<Values>\r\n"
                  "\t\t\t<Standard>\r\n"
                  "\t\t\t\t<GUID>2</GUID>\r\n"
                  "\t\t\t</Standard>\r\n"
                  "\t\t</Values>\r\n"
                  "\t\t<Location>Arctic</Location></Asset>\r\n"
                  "</AssetList>\r\n");
    EXPECT_TRUE(recorder_.stepFailures.empty());
}

TEST_F(CraftableItems, ProfilesAndItemsStandInListOrder) {
    PlaceStandardGame();
    ASSERT_TRUE(CreateCrafterProfile(Ctx()));
    ASSERT_TRUE(CreateCraftableItemAssets(Ctx()));
    // The profiles stand in the order 77, then 117422.
    EXPECT_EQ(Children(folders_.xml / "NPCAssets.xml", "Values/Standard/GUID"),
              (std::vector<std::string>{"77", "117422"}));
    const fs::path store = folders_.xml / "NPCFullItemAssets.xml";
    // The empty Moderate list of 117422 adds nothing; Moderate before Arctic per profile.
    EXPECT_EQ(Children(store, "Values/Standard/GUID"),
              (std::vector<std::string>{"112548", "112365", "112386", "112558", "112551", "112553"}));
    // The first three items are Moderate and the last three are Arctic, following the order of the
    // region lists.
    EXPECT_EQ(Children(store, "Location"),
              (std::vector<std::string>{"Moderate", "Moderate", "Moderate", "Arctic", "Arctic", "Arctic"}));
    const xml::Document doc = xml::Document::Load(store);
    for (const xml::Node& asset : doc.Root().Children()) {
        // Each item gets exactly one region mark, placed as its last child.
        EXPECT_EQ(asset.Select("Location").size(), 1u);
        EXPECT_EQ(asset.Children().back().Name(), "Location");
    }
    // The loaded game document is not marked: later steps read it again.
    EXPECT_FALSE(Ctx().FindAsset("112548").Has("Location"));
}

// With every region list empty, the store is still written, with a root element and no children.
TEST_F(CraftableItems, EmptyRegionListsAddNoItems) {
    PlaceAssets(AssetsXml({
        ProfileAsset("77", "<Template>P</Template>", {}, {}),
        ProfileAsset("117422", "<BaseAssetGUID>77</BaseAssetGUID>", {}, {}),
    }));
    ASSERT_TRUE(CreateCrafterProfile(Ctx()));
    ASSERT_TRUE(CreateCraftableItemAssets(Ctx()));
    const xml::Document doc = xml::Document::Load(folders_.xml / "NPCFullItemAssets.xml");
    ASSERT_TRUE(doc.HasRoot());
    EXPECT_TRUE(doc.Root().Children().empty());
}

struct PassCase {
    const char* line;
    const char* expected;
};

// Only lines holding the exact spelling are changed, and every letter-case variant in such a line
// is replaced; the output gains a BOM and keeps CRLF, and multi-byte UTF-8 text passes through
// untouched.
TEST(ItemStoreTextPass, ReplacesHarborOfficeOnlyInLinesWithTheExactSpelling) {
    const PassCase kCases[] = {
        {"\t\t\t<Allocation>HarborOffice</Allocation>", "\t\t\t<Allocation>HarbourOffice</Allocation>"},
        {"HarborOffice and HARBOROFFICE", "HarbourOffice and HarbourOffice"},
        {"only HARBOROFFICE here", "only HARBOROFFICE here"},
        {"HarbourOffice stays", "HarbourOffice stays"},
        {"\xE2\x80\x9EHafen\xE2\x80\x9C \xE2\x80\x93 Gr\xC3\xB6\xC3\x9F"
         "e HarborOfficeItem",
         "\xE2\x80\x9EHafen\xE2\x80\x9C \xE2\x80\x93 Gr\xC3\xB6\xC3\x9F"
         "e HarbourOfficeItem"},
    };
    for (const PassCase& c : kCases)
        EXPECT_EQ(ItemStoreTextPass(std::string(c.line) + "\r\n"), "\xEF\xBB\xBF" + std::string(c.expected) + "\r\n")
            << c.line;
}

// Only a Location line followed by "\t</Asset>" is joined; other lines before </Asset> keep their
// own line.
TEST(ItemStoreTextPass, JoinsOnlyARegionMarkToTheFollowingAssetEnd) {
    EXPECT_EQ(
        ItemStoreTextPass("\t\t<Location>Arctic</Location>\r\n\t</Asset>\r\n\t\t<Other>x</Other>\r\n\t</Asset>\r\n"),
        "\xEF\xBB\xBF\t\t<Location>Arctic</Location></Asset>\r\n\t\t<Other>x</Other>\r\n\t</Asset>\r\n");
}

// Item 404 is not in the game, so the step returns false, names 404 in its single failure and
// keeps the old store.
TEST_F(CraftableItems, ItemMissingFromTheGameKeepsThePreviousStore) {
    PlaceAssets(AssetsXml({
        ProfileAsset("77", "<Template>P</Template>", {"1", "404"}, {}),
        ProfileAsset("117422", "<BaseAssetGUID>77</BaseAssetGUID>", {}, {}),
        Tiny("1", "GuildhouseItem"),
    }));
    ASSERT_TRUE(CreateCrafterProfile(Ctx()));
    WriteText(folders_.xml / "NPCFullItemAssets.xml", "previous store");
    EXPECT_FALSE(CreateCraftableItemAssets(Ctx()));
    ASSERT_EQ(recorder_.stepFailures.size(), 1u);
    EXPECT_NE(recorder_.stepFailures[0].find("404"), std::string::npos);
    EXPECT_EQ(ReadText(folders_.xml / "NPCFullItemAssets.xml"), "previous store");
}

// Profile 117422 is missing from the game, so the profile file is not replaced.
TEST_F(CraftableItems, MissingProfileKeepsThePreviousProfileFile) {
    PlaceAssets(AssetsXml({ProfileAsset("77", "<Template>P</Template>", {}, {})}));
    WriteText(folders_.xml / "NPCAssets.xml", "previous profiles");
    EXPECT_FALSE(CreateCrafterProfile(Ctx()));
    ASSERT_EQ(recorder_.stepFailures.size(), 1u);
    EXPECT_NE(recorder_.stepFailures[0].find("117422"), std::string::npos);
    EXPECT_EQ(ReadText(folders_.xml / "NPCAssets.xml"), "previous profiles");
}

// No profile file was written, so the item step fails once and leaves the store untouched.
TEST_F(CraftableItems, MissingProfileFileIsAStepFailure) {
    PlaceStandardGame();
    WriteText(folders_.xml / "NPCFullItemAssets.xml", "previous store");
    EXPECT_FALSE(CreateCraftableItemAssets(Ctx()));
    EXPECT_EQ(recorder_.stepFailures.size(), 1u);
    EXPECT_EQ(ReadText(folders_.xml / "NPCFullItemAssets.xml"), "previous store");
}

}  // namespace
}  // namespace orv::prep::test
