/*
 * Tests the prep steps that add buffs and reward pools to the item store, collect icon names, copy
 * the listed textures and convert them to 128-pixel PNG pictures. Most tests first run the
 * extraction step and the three crafter steps, in that order, so that NPCFullItemAssets.xml exists
 * before CreateBuffList reads and rewrites it. Other tests place the XML and text list files by
 * hand. Results are checked through the written files, the PrepTest recorder and the context's
 * lists.
 */
#include <gtest/gtest.h>

#include "base/error.h"
#include "game_data.h"
#include "prep/steps.h"
#include "prep_fixture.h"
#include "texture/texture.h"
#include "xml/document.h"

namespace orv::prep::test {
namespace {

class BuffsAndIcons : public PrepTest {
protected:
    // Each step reads what the one before it wrote, so the order of these calls must stay as it
    // is.
    void PrepareStandardGame() {
        PlaceStandardGame();
        ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
        ASSERT_TRUE(CreateCrafterProfile(Ctx()));
        ASSERT_TRUE(CreateCraftableItemAssets(Ctx()));
        ASSERT_TRUE(CreateShortItemList(Ctx()));
    }
    // Collects the GUID of each root child of the store, in document order.
    std::vector<std::string> StoreGuids() {
        std::vector<std::string> guids;
        const xml::Document doc = xml::Document::Load(folders_.xml / "NPCFullItemAssets.xml");
        for (const xml::Node& a : doc.Root().Children()) guids.push_back(a.SelectSingle("Values/Standard/GUID").Text());
        return guids;
    }
};

TEST_F(BuffsAndIcons, BuffsFollowTheItemsWithoutRegionAndWithoutBom) {
    PrepareStandardGame();
    CreateBuffList(Ctx());
    // The six items written by the crafter steps come first, followed by the two buff GUIDs.
    EXPECT_EQ(StoreGuids(), (std::vector<std::string>{"112548", "112365", "112386", "112558", "112551", "112553",
                                                      "112901", "113412"}));
    const std::string bytes = ReadText(folders_.xml / "NPCFullItemAssets.xml");
    // rfind at position 0 only matches a prefix, so this proves the file starts with the
    // declaration and has no byte order mark before it.
    EXPECT_EQ(bytes.rfind("<?xml", 0), 0u);
    const xml::Document doc = xml::Document::Load(folders_.xml / "NPCFullItemAssets.xml");
    // The appended buff carries no region mark, unlike the crafted items.
    EXPECT_FALSE(doc.Root().Children().back().Has("Location"));
}

// The reward pools a passive trade draws from join the store after the buffs, a pool inside a
// pool too, each once; the goods of a replaced input bring their icons to the icon list.
TEST_F(BuffsAndIcons, RewardPoolsJoinTheStoreAndReplacedGoodsTheirIcons) {
    const auto asset = [](const std::string& guid, const std::string& values) {
        return "<Asset><Values><Standard><GUID>" + guid + "</GUID></Standard>" + values + "</Values></Asset>";
    };
    const auto pool = [&](const std::string& guid, const std::string& links) {
        return asset(guid, "<RewardPool><ItemsPool>" + links + "</ItemsPool></RewardPool>");
    };
    // Pool 70 links good 60 and pool 71, and pool 71 links good 61 and back to 70, which forms a
    // cycle; pool 72 is never drawn from.
    PlaceAssets("<AssetList>" + pool("70", "<Item><ItemLink>60</ItemLink></Item><Item><ItemLink>71</ItemLink></Item>") +
                pool("71", "<Item><ItemLink>61</ItemLink></Item><Item><ItemLink>70</ItemLink></Item>") +
                pool("72", "<Item><ItemLink>61</ItemLink></Item>") + "</AssetList>");
    // Asset 1 draws from pool 70 and replaces input 60 by 61, so the icons of both goods are
    // expected in the list.
    WriteText(folders_.xml / "NPCFullItemAssets.xml",
              "<AssetList>" +
                  asset("1",
                        "<PassiveTradeGoodGenUpgrade><GenPool>70</GenPool></PassiveTradeGoodGenUpgrade>"
                        "<FactoryUpgrade><ReplaceInputs><Item><OldInput>60</OldInput><NewInput>61</NewInput>"
                        "</Item></ReplaceInputs></FactoryUpgrade>") +
                  "</AssetList>");
    const auto good = [](const std::string& guid, const std::string& icon) {
        return "<Asset><Values><Standard><GUID>" + guid + "</GUID><IconFilename>data/ui/" + icon +
               ".png</IconFilename></Standard></Values></Asset>";
    };
    // Only the icon file's base name is expected in the list, without folder or ".png".
    WriteText(folders_.xml / "ProductPool.xml",
              "<AssetList>" + good("60", "icon_coal") + good("61", "icon_wood") + "</AssetList>");
    // The buff id list is empty, so only the reward pools join the store.
    WriteText(folders_.temp / "BUFFIDLIST.TXT", "");
    WriteText(folders_.temp / "ICONLIST.TXT", "icon_item\r\n");
    CreateBuffList(Ctx());
    // Pools 70 and 71 appear once each despite the cycle, and 72 is absent because nothing draws
    // from it.
    EXPECT_EQ(StoreGuids(), (std::vector<std::string>{"1", "70", "71"}));
    // The existing entry is kept and merged in, and the result is in alphabetical order.
    EXPECT_EQ(CrLfLines(ReadText(folders_.temp / "ICONLIST.TXT")),
              (std::vector<std::string>{"icon_coal", "icon_item", "icon_wood"}));
}

TEST_F(BuffsAndIcons, EmptyBuffListKeepsTheStoreContent) {
    PrepareStandardGame();
    WriteText(folders_.temp / "BUFFIDLIST.TXT", "");
    CreateBuffList(Ctx());
    // The six crafted items remain when no buff is listed.
    EXPECT_EQ(StoreGuids().size(), 6u);
    EXPECT_EQ(ReadText(folders_.xml / "NPCFullItemAssets.xml").rfind("<?xml", 0), 0u);
}

TEST_F(BuffsAndIcons, UnknownBuffKeepsThePreviousStore) {
    PrepareStandardGame();
    const std::string before = ReadText(folders_.xml / "NPCFullItemAssets.xml");
    // GUID 404 is not in the game data, so the step throws before the store is replaced.
    WriteText(folders_.temp / "BUFFIDLIST.TXT", "112901\r\n404\r\n");
    EXPECT_THROW(CreateBuffList(Ctx()), Error);
    EXPECT_EQ(ReadText(folders_.xml / "NPCFullItemAssets.xml"), before);
}

TEST_F(BuffsAndIcons, CopiesTheListedTexturesAndReportsTheMissingOnce) {
    fs::create_directories(folders_.iconStaging);
    WriteText(folders_.iconStaging / "icon_airship_0.dds", "a");
    WriteText(folders_.iconStaging / "icon_fire_brigade_2d_0.dds", "f");
    WriteText(folders_.iconStaging / "icon_unlisted_0.dds", "u");
    // The list names omit the "_0" that the staging files carry; "Nothing" has no texture, and a
    // name with a parent-folder part is reported missing as well.
    WriteText(folders_.temp / "ICONLIST.TXT", "icon_airship\r\nIcon_fire_brigade_2d\r\nNothing\r\n../x\r\n");
    CopyTheIcons(Ctx());
    // Copies take the list entry's letter case and drop "_0"; upper case sorts first in byte
    // order, and the unlisted texture is not copied.
    EXPECT_EQ(FileNames(folders_.icon), (std::vector<std::string>{"Icon_fire_brigade_2d.dds", "icon_airship.dds"}));
    EXPECT_EQ(ReadText(folders_.icon / "icon_airship.dds"), "a");
    // Each missing texture is reported once, under the "_0.dds" name that was looked for.
    EXPECT_EQ(recorder_.missing, (std::vector<std::string>{"Nothing_0.dds", "../x_0.dds"}));
    EXPECT_EQ(Ctx().MissingTextureList().size(), 2u);
}

TEST_F(BuffsAndIcons, ConvertsEveryTextureToA128PixelPicture) {
    // A non-square 16 by 8 texture must still come out 128 by 128.
    WriteText(folders_.icon / "icon_airship.dds", SmallDds(16, 8));
    // The upper-case extension is converted too.
    WriteText(folders_.icon / "icon_scrap.DDS", SmallDds());
    WriteText(folders_.icon / "broken.dds", "not a texture");
    ConvertTheImages(Ctx());
    for (const char* png : {"icon_airship.png", "icon_scrap.png"}) {
        const texture::Image image = texture::ReadPng(folders_.icon / png);
        EXPECT_EQ(image.width, 128) << png;
        EXPECT_EQ(image.height, 128) << png;
    }
    EXPECT_FALSE(fs::exists(folders_.icon / "broken.png"));
    ASSERT_EQ(Ctx().Unconverted().size(), 1u);
    // The entry begins with the file name and the error kind.
    EXPECT_EQ(Ctx().Unconverted()[0].rfind("broken.dds: ETextureError", 0), 0u) << Ctx().Unconverted()[0];
    // Three texture files were given, and the recorder must have counted at least three pumps of
    // the window.
    EXPECT_GE(recorder_.pumps, 3);
}

TEST_F(BuffsAndIcons, NoTexturesNoPictures) {
    // An empty icon folder gives no pictures and no error.
    ConvertTheImages(Ctx());
    EXPECT_TRUE(FileNames(folders_.icon).empty());
}

}  // namespace
}  // namespace orv::prep::test
